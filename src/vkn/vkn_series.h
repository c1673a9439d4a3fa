#pragma once
// The VKN series as the shared routines see it, and the shapes of its channel grid and
// memory image.
#include "shell/series.h"

namespace tavo::vkn {

// The channel grid and the memory image: compile-time, since the image table and the
// per-channel arrays are shaped by them. The Series reads the same numbers.
constexpr int kChannels = 20;
constexpr int kGridColumns = 5;
// The bytes of the radio's memory image.
constexpr int kImageSize = 128;

const shell::Series& vknSeries();

}  // namespace tavo::vkn
