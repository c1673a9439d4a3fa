#pragma once
// The QD series as the shared routines see it, and the shape of its channel grid.
#include "shell/series.h"

namespace tavo::qd {

// The channel grid: compile-time, since the image table and the per-channel arrays are shaped
// by it. The Series reads the same numbers.
constexpr int kChannels = 99;
constexpr int kGridColumns = 6;

const shell::Series& qdSeries();

}  // namespace tavo::qd
