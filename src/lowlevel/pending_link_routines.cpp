// Link routines whose full form is still to come.
#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

void LowLevelSupport::calibrateDelayLoop() {}

}  // namespace tavo::lowlevel
