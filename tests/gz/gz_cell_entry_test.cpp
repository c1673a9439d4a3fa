#include "gz/gz_cell_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavo::gz {
namespace {

TEST(GzToneEntry, TwoDigitsShiftInAndACodePastFiftyStartsAgain) {
    struct Case {
        const char* from;
        const char* typed;
        std::vector<const char*> after;  // the digits after each key
    };
    const Case cases[] = {
        {"00", "45", {"04", "45"}},
        {"00", "47", {"04", "47"}},
        {"00", "63", {"06", "3"}},   // 63 would pass 50
        {"00", "50", {"05", "50"}},
        {"00", "51", {"05", "1"}},
        {"45", "9", {"9"}},          // 59
        {"3", "7", {"37"}},          // after a restart the lone digit moves to the tens
        {"12", "3", {"23"}},
        {"", "4", {"4"}},
    };
    for (const Case& c : cases) {
        std::string digits = c.from;
        for (std::size_t i = 0; c.typed[i]; ++i) {
            digits = toneDigitsAfter(digits, c.typed[i]);
            EXPECT_EQ(digits, c.after[i]) << "from " << c.from << ", key " << i + 1;
        }
    }
}

}  // namespace
}  // namespace tavo::gz
