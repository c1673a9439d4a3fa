#pragma once
// The GZ series as the shared routines see it, and the shape of its channel grid.
#include "shell/series.h"

namespace tavo::gz {

// The channel grid: compile-time, since the image table and the per-channel arrays are shaped
// by it. The Series reads the same numbers.
constexpr int kChannels = 16;
constexpr int kGridColumns = 4;

const shell::Series& gzSeries();

}  // namespace tavo::gz
