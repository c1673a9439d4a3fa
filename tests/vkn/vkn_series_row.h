#pragma once
// The VKN series as the shared suites see it: xt72pc, its simulated programmer unit with a
// radio behind it, and what the program shows and keeps where the series differ.
#include "vkn_row_files.h"
#include "vkn_row_link.h"
#include "vkn_row_screens.h"

namespace tavo::vkn::testing {

struct VknRow : VknRowScreens, VknRowFiles, VknRowLink {
    static constexpr const char* kName = "Vkn";
};

}  // namespace tavo::vkn::testing
