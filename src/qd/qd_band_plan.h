#pragma once
// The band plan of the QD radios: radio ranges 1 to 6.
#include "shell/band_plan.h"

namespace tavo::qd {

const shell::BandPlan& qdBandPlan();

}  // namespace tavo::qd
