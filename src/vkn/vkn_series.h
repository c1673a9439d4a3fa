#pragma once
// The VKN series as the shared routines see it, and the shape of its channel grid.
#include "shell/series.h"

namespace tavo::vkn {

// The channel grid: compile-time, since the image table and the per-channel arrays are shaped
// by it. The Series reads the same numbers.
constexpr int kChannels = 20;
constexpr int kGridColumns = 5;

const shell::Series& vknSeries();

}  // namespace tavo::vkn
