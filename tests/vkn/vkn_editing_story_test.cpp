// Whole-program stories of the configuration screen: typing into the cells of the grid.
#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

namespace key = platform::key;
using testing::VknSession;

TEST(VknEditing, DigitsFillTheFrequencyFromTheLeft) {
    VknSession s;
    s.keys({"1", "4", "6", "2", "5"});
    s.check([&] {
        EXPECT_EQ(s.at(5, 13, 8), "146.2500");
        EXPECT_EQ(s.p.CellGrid[21], 1462500.0f);
        EXPECT_EQ(s.attribute(5, 13), 0x0F);  // bright while it is edited
        EXPECT_EQ(s.m.screen().cursor().column, 13 + 5 + 1);  // behind the fifth digit, past the point
    });
    s.keys({"0", "1", "9"});  // the seventh digit fills the field; the eighth is ignored
    s.run();
    EXPECT_EQ(s.p.CellGrid[21], 1462501.0f);
}

TEST(VknEditing, ToneCodeStopsAtTheLimitOfItsCellAndRange) {
    struct Case {
        const char* cell;
        std::int16_t range;
        std::vector<std::string> keys;  // from channel 1's receive frequency
        int toneCell;
        const char* shown;
        const char* status;
    };
    const Case cases[] = {
        {"receive, range 2", 2, {key::Tab, "1", "5", "9"}, 41, "159 ", "(EXT.)1.950"},
        {"transmit, range 2", 2, {key::Tab, key::Tab, key::Tab, "1", "5", "9"}, 81, "059 ", "(DCS)122   "},
        {"receive, range 1", 1, {key::Tab, "1", "5", "9"}, 41, "059 ", "(DCS)122   "},
        {"receive, range 3", 3, {key::Tab, "1", "4", "3"}, 41, "143 ", "(DCS)754   "},
        {"a CTCSS tone", 2, {key::Tab, "1"}, 41, "001 ", "(CTCSS) 67.0"},
    };
    for (const Case& c : cases) {
        VknSession s;
        s.setUp([&] { s.p.RadioOptions.RR = c.range; });
        for (const std::string& k : c.keys) s.m.keys().type(k);
        s.run();
        const int column = c.toneCell > 60 ? 44 : 25;
        EXPECT_EQ(s.at(5, column, 4), c.shown) << c.cell;
        EXPECT_EQ(s.at(25, 3, static_cast<int>(std::string(c.status).size())), c.status) << c.cell;
        EXPECT_EQ(s.attribute(25, 3), 0x0F) << c.cell;
    }
}

TEST(VknEditing, StatusLineOfToneCodesThatNoKeyGives) {
    // A code 39 (from an import) is no tone; 150 is an external-decoder delay.
    VknSession none;
    none.setUp([&] { none.cell(column::RxTone, 1) = 39; });
    none.keys({key::Tab});
    none.run();
    EXPECT_EQ(none.at(5, 25, 4), "000 ");
    EXPECT_EQ(none.at(25, 3, 12), "(NONE)      ");
    EXPECT_EQ(none.attribute(25, 3), 0x70);  // reversed

    VknSession delay;
    delay.setUp([&] { delay.cell(column::RxTone, 1) = 150; delay.cell(column::TxTone, 1) = 150; });
    delay.keys({key::Tab});
    delay.check([&] { EXPECT_EQ(delay.at(25, 3, 17), "(EXT.)0.880      "); });
    delay.keys({key::Tab, key::Tab});  // a transmit tone shows no delay
    delay.run();
    EXPECT_EQ(delay.at(25, 3, 12), "(NONE)      ");
}

TEST(VknEditing, EqualsCopiesTheReceiveSideAndTheEditGoesOn) {
    VknSession s;
    s.setUp([&] { s.cell(column::RxTone, 3) = 150; s.cell(column::RxTone, 4) = 23; });
    s.keys({key::Down, key::Down, "1", "5", "0", "="});
    s.check([&] {
        EXPECT_EQ(s.cell(column::TxFrequency, 3), 1500000.0f);
        EXPECT_EQ(s.cell(column::TxTone, 3), 0.0f);  // a transmit tone cannot hold a decoder delay
        EXPECT_EQ(s.at(7, 32, 8), "150.0000");
        EXPECT_EQ(s.at(7, 44, 3), "000");
        EXPECT_EQ(s.p.CursorCell, 23);
    });
    // The edit goes on in the frequency at its digit place.
    s.keys({"1", key::Down, "="});
    s.run();
    EXPECT_EQ(s.cell(column::RxFrequency, 3), 1501000.0f);
    EXPECT_EQ(s.cell(column::TxTone, 4), 23.0f);
}

TEST(VknEditing, BackspaceAndDelByKindOfCell) {
    VknSession s;
    s.setUp([&] { s.cell(column::RxTone, 1) = 123; });
    s.keys({key::Tab, key::Backspace});
    s.check([&] { EXPECT_EQ(s.at(5, 25, 3), "012"); });
    s.keys({key::Del});
    s.check([&] { EXPECT_EQ(s.at(5, 25, 3), "000"); });
    s.keys({"4"});  // the edit goes on in the same cell
    s.check([&] { EXPECT_EQ(s.cell(column::RxTone, 1), 4.0f); });
    // A frequency: Backspace after the first digit clears the cell and ends the edit.
    s.keys({key::ShiftTab, "1", "5", key::Backspace});
    s.check([&] { EXPECT_EQ(s.at(5, 13, 8), "100.0000"); });
    s.keys({key::Backspace, key::Left, key::Right});
    s.check([&] {
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 0.0f);
        EXPECT_EQ(s.at(5, 13, 8), "  None  ");
    });
    s.keys({"1", "2", key::Del});
    s.run();
    EXPECT_EQ(s.cell(column::RxFrequency, 1), 0.0f);
    EXPECT_EQ(s.at(5, 13, 8), "  None  ");
}

TEST(VknEditing, AnyKeyButTheMenuKeysTogglesTheLowPowerLock) {
    VknSession s;
    s.keys({key::Left, "Z"});
    s.check([&] {
        EXPECT_EQ(s.p.CursorCell, 1);
        EXPECT_EQ(s.at(5, 8, 1), "L");
        EXPECT_EQ(s.cell(column::LowPower, 1), 1.0f);
    });
    s.keys({"7", " "});  // a digit toggles, a blank does not
    s.check([&] { EXPECT_EQ(s.at(5, 8, 1), "H"); });
    s.keys({"%", key::Backspace});  // Backspace always leaves it high
    s.check([&] { EXPECT_EQ(s.cell(column::LowPower, 1), 0.0f); });
    s.keys({"1", key::Enter});  // Enter moves on to the receive frequency
    s.run();
    EXPECT_EQ(s.p.CursorCell, 21);
    EXPECT_EQ(s.at(5, 8, 1), "L");
}

TEST(VknEditing, TheCursorKeysLeaveAFrequencyOnlyAtItsEnds) {
    VknSession s;
    s.keys({"1", "5", "0", key::Left, key::Left, "9"});
    s.check([&] { EXPECT_EQ(s.cell(column::RxFrequency, 1), 1900000.0f); });
    s.keys({key::Left, key::Left, key::Left});  // from the first place the cursor leaves the cell
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 1); });
    s.keys({key::Right, key::Right});  // the lock's cell hands Right on; the frequency is programmed
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 21); });
    s.keys({key::Enter});
    s.run();
    EXPECT_EQ(s.p.CursorCell, 41);
}

}  // namespace
}  // namespace tavo::vkn
