#pragma once
// The VKN channel table: all 20 channels at once, rows 5 to 24.
#include "shell/channel_table.h"

namespace tavo::vkn {

const shell::ChannelPageShape& vknChannelPage();

}  // namespace tavo::vkn
