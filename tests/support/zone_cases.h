#pragma once
// A band plan's zones asked about frequency by frequency: whether each lies in an extended
// zone of its range, and whether the band-edge warning names it.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "shell/band_plan.h"

namespace tavo::support {

struct ZoneCase {
    std::int16_t range;
    float frequency;
    bool inZone, warned;
};

inline void expectZones(const shell::BandPlan& plan, std::initializer_list<ZoneCase> cases) {
    for (const ZoneCase& c : cases) {
        EXPECT_EQ(plan.inExtendedZone(c.range, c.frequency), c.inZone) << c.range << " " << c.frequency;
        EXPECT_EQ(plan.inBandEdgeWindow(c.range, c.frequency), c.warned) << c.range << " " << c.frequency;
    }
}

}  // namespace tavo::support
