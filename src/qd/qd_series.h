#pragma once
// The QD series as the shared routines see it, and the shapes of its channel grid and
// memory image.
#include "shell/series.h"

namespace tavo::qd {

// The channel grid and the memory image: compile-time, since the image table and the
// per-channel arrays are shaped by them. The Series reads the same numbers.
constexpr int kChannels = 99;
constexpr int kGridColumns = 6;
// The bytes of the radio's memory image.
constexpr int kImageSize = 2048;

const shell::Series& qdSeries();

}  // namespace tavo::qd
