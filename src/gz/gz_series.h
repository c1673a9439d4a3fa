#pragma once
// The GZ series as the shared routines see it, and the shapes of its channel grid and
// memory image.
#include "shell/series.h"

namespace tavo::gz {

// The channel grid and the memory image: compile-time, since the image table and the
// per-channel arrays are shaped by them. The Series reads the same numbers.
constexpr int kChannels = 16;
constexpr int kGridColumns = 4;
// The bytes of the radio's memory image.
constexpr int kImageSize = 128;

const shell::Series& gzSeries();

}  // namespace tavo::gz
