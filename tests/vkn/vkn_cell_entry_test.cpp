/*
 * Checks the two rules behind typing a tone code: how a key changes the three digits under the
 * limit of a cell, and which kind a finished code belongs to.
 */
#include "vkn/vkn_cell_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavo::vkn {
namespace {

struct ToneCase {
    const char* cell;
    int limit;
    const char* from;
    const char* typed;
    std::vector<const char*> after;  // the digits after each key
};

TEST(VknToneEntry, DigitsShiftInFromTheRightAndStopAtTheLimit) {
    // If the shifted number passes the limit, its first digit becomes 0. With limit 143, 015 and
    // then 9 would be 159, so 059 remains; with limit 159 it stands.
    const ToneCase cases[] = {
        {"receive, range 2", 159, "023", "159", {"031", "015", "159"}},
        {"receive, range 1", 143, "023", "159", {"031", "015", "059"}},
        {"transmit", 143, "000", "150", {"001", "015", "050"}},
        {"receive, range 3", 159, "000", "160", {"001", "016", "060"}},
        {"at the limit", 143, "014", "3", {"143"}},
        {"a short text", 159, "7", "1", {"071"}},
    };
    for (const ToneCase& c : cases) {
        std::string digits = c.from;
        for (std::size_t i = 0; c.typed[i]; ++i) {
            digits = toneDigitsAfter(digits, c.typed[i], c.limit);
            EXPECT_EQ(digits, c.after[i]) << c.cell << ", key " << i + 1;
        }
    }
}

TEST(VknToneEntry, KindOfACode) {
    // The pairs sit on both sides of each boundary, with 39 as a gap between CTCSS and DCS.
    const std::pair<float, const char*> kinds[] = {
        {0, "(NONE)"},  {1, "(CTCSS)"}, {38, "(CTCSS)"}, {39, "(NONE)"},  {40, "(DCS)"},
        {143, "(DCS)"}, {144, "(EXT.)"}, {160, "(EXT.)"}, {161, "(NONE)"}, {-1, "(NONE)"},
    };
    for (const auto& [code, kind] : kinds) EXPECT_EQ(toneKind(code), kind) << code;
}

}  // namespace
}  // namespace tavo::vkn
