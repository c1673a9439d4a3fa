#pragma once
// The band plan of the VKN radios: radio ranges 1 to 3.
#include "shell/band_plan.h"

namespace tavo::vkn {

const shell::BandPlan& vknBandPlan();

}  // namespace tavo::vkn
