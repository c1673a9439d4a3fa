/*
 * Looks up tone values by a float code: 149.6 rounds to entry 150, while codes outside the 256
 * entries, such as 256 or -3, give 0.
 */
#include "shell/tone_codes.h"

#include <gtest/gtest.h>

namespace tavo::shell {
namespace {

TEST(ToneValue, NearestCodeInsideTheTableElseZero) {
    std::vector<float> table(256, 0.0f);
    table[150] = 0.88f;
    table[255] = 7;
    for (const auto& [code, value] : {std::pair{150.0f, 0.88f}, {149.6f, 0.88f}, {255.0f, 7.0f}, {256.0f, 0.0f},
                                      {-3.0f, 0.0f}, {1e30f, 0.0f}})
        EXPECT_EQ(toneValue(table, code), value) << code;
}

}  // namespace
}  // namespace tavo::shell
