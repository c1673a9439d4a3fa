#pragma once
// The radio range whose band plan, formulas and tables apply to a configuration.
#include <cstdint>

namespace tavo::vkn {

// A range the radios do not have (an imported file may bring one) counts as range 1, as an
// image with an unknown range code unpacks as range 1.
std::int16_t rangeForTables(std::int16_t radioRange);

}  // namespace tavo::vkn
