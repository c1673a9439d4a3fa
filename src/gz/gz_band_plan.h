#pragma once
// The band plan of the GZ radios: radio ranges 1 and 2.
#include "shell/band_plan.h"

namespace tavo::gz {

const shell::BandPlan& gzBandPlan();

}  // namespace tavo::gz
