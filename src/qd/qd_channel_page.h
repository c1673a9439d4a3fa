#pragma once
// The page of the QD channel table: 20 of the 99 channels at a time, rows 5 to 24, with the
// Alpha and DTMF columns beside the cells.
#include "shell/channel_table.h"

namespace tavo::qd {

const shell::ChannelPageShape& qdChannelPage();
const shell::NameColumns& qdNameColumns();

}  // namespace tavo::qd
