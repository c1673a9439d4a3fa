#pragma once
// The GZ channel table: all 16 channels at once, rows 7 to 22.
#include "shell/channel_table.h"

namespace tavo::gz {

const shell::ChannelPageShape& gzChannelPage();

}  // namespace tavo::gz
