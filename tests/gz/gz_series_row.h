#pragma once
// The GZ series as the shared suites see it: gznpc, its simulated radio, and what the program
// shows and keeps where the series differ.
#include "gz_row_files.h"
#include "gz_row_link.h"
#include "gz_row_screens.h"

namespace tavo::gz::testing {

struct GzRow : GzRowScreens, GzRowFiles, GzRowLink {
    static constexpr const char* kName = "Gz";
};

}  // namespace tavo::gz::testing
