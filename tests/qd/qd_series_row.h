#pragma once
// The QD series as the shared suites see it: qdwpc, its simulated 99-channel radio, and what
// the program shows and keeps where the series differ.
#include "qd_row_files.h"
#include "qd_row_link.h"
#include "qd_row_screens.h"

namespace tavo::qd::testing {

struct QdRow : QdRowScreens, QdRowFiles, QdRowLink {
    static constexpr const char* kName = "Qd";
};

}  // namespace tavo::qd::testing
