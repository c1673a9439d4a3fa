// Whole-program stories of the configuration screen: typing into the cells of the grid.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using testing::GzSession;

TEST(GzEditing, DigitsFillTheFrequencyFromTheLeft) {
    GzSession s;
    s.keys({"1", "5", "0", "1", "2", "5"});
    s.check([&] {
        EXPECT_EQ(s.at(7, 11, 8), "150.1250");
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 1501250.0f);
        EXPECT_EQ(s.attribute(7, 11), 0x0F);  // bright while it is edited
        EXPECT_EQ(s.m.screen().cursor().column, 11 + 6 + 1);  // before the seventh digit, past the point
        EXPECT_EQ(s.at(25, 1, 15), std::string(15, ' '));
    });
    s.keys({"7", "9"});  // the seventh digit fills the field; the eighth is ignored
    s.check([&] { EXPECT_EQ(s.cell(column::RxFrequency, 1), 1501257.0f); });
    s.keys({key::Enter});  // the edit ends in normal colours and the cursor moves right
    s.run();
    EXPECT_EQ(s.at(7, 11, 8), "150.1257");
    EXPECT_EQ(s.attribute(7, 11), 0x07);
    EXPECT_EQ(s.p.CursorCell, 17);
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzEditing, ToneCodesOfTwoDigitsWithTheirToneOnTheStatusLine) {
    struct Case {
        std::vector<std::string> keys;  // typed into the receive tone of channel 1
        float code;
        const char* cell;    // at column 22
        const char* status;  // from row 25, column 1
    };
    const Case cases[] = {
        {{"4", "5"}, 45, " 45 ", "(CTCSS)189.9     "},
        {{"4", "7"}, 47, " 47 ", "(CTCSS)199.5     "},
        {{"6", "3"}, 3, " 03 ", "(CTCSS) 74.4     "},
        {{"5", "0"}, 50, " 50 ", "(CTCSS)254.1     "},
        {{"4", "5", key::Backspace}, 45, " 04 ", "(CTCSS)189.9     "},  // the cell takes it when the edit ends
        {{"4", "5", key::Backspace, key::Down}, 4, " 04 ", "(NONE)          "},  // channel 2's tone
        {{"4", key::Del}, 0, " 00 ", "(NONE)          "},
        {{"4", key::Del, "2"}, 2, " 02 ", "(CTCSS) 71.9     "},  // the edit goes on in the cell
    };
    for (const Case& c : cases) {
        GzSession s;
        s.keys({key::Tab});
        for (const std::string& k : c.keys) s.m.keys().type(k);
        s.run();
        const std::string what = c.keys.front() + " x" + std::to_string(c.keys.size());
        EXPECT_EQ(s.cell(column::RxTone, 1), c.code) << what;
        EXPECT_EQ(s.at(7, 22, 4), c.cell) << what;
        EXPECT_EQ(s.at(25, 1, 16), std::string(c.status).substr(0, 16)) << what;
    }
}

TEST(GzEditing, StatusLineOfToneCells) {
    GzSession s;
    s.setUp([&] {
        s.cell(column::RxTone, 1) = 12;
        s.cell(column::TxTone, 1) = 63;  // only a damaged image can bring it
    });
    s.keys({key::Tab});
    s.check([&] {
        EXPECT_EQ(s.at(25, 1, 17), "(CTCSS)100.0     ");
        EXPECT_EQ(s.attribute(25, 1), 0x0F);
        EXPECT_EQ(s.attribute(25, 13), 0x07);
        EXPECT_EQ(s.m.screen().cursor().column, 25);  // behind the two digits
    });
    s.keys({key::Tab, key::Tab});
    s.check([&] {
        EXPECT_EQ(s.at(7, 40, 4), " 63 ");
        EXPECT_EQ(s.at(25, 1, 17), "(NONE)  0.0      ");
    });
    s.keys({key::Down});  // an empty tone cell: the label reversed
    s.run();
    EXPECT_EQ(s.at(25, 1, 17), "(NONE)           ");
    EXPECT_EQ(s.attribute(25, 1), 0x70);
    EXPECT_EQ(s.attribute(25, 7), 0x07);
}

TEST(GzEditing, WithTheExternalDecoderEveryToneCellShowsItsLabel) {
    GzSession s;
    s.setUp([&] { s.cell(column::RxTone, 2) = 12; });
    s.keys({"e", "e", "e", "e", "e", key::Tab});
    s.check([&] {
        EXPECT_EQ(s.at(7, 22, 4), " 00 ");  // the codes stay as they are
        EXPECT_EQ(s.at(25, 1, 17), "(EXT)    0.5     ");
        EXPECT_EQ(s.attribute(25, 1), 0x0F);
    });
    s.keys({key::Down});
    s.check([&] { EXPECT_EQ(s.at(25, 1, 17), "(EXT)    0.5     "); });
    s.keys({key::Tab, key::Tab});  // the transmit tone: the label alone
    s.run();
    EXPECT_EQ(s.p.CursorCell, 50);
    EXPECT_EQ(s.at(25, 1, 17), "(EXT)            ");
}

TEST(GzEditing, EqualsCopiesTheReceiveSideAndTheEditGoesOn) {
    GzSession s;
    s.setUp([&] { s.cell(column::RxTone, 3) = 45; s.cell(column::TxTone, 3) = 7; });
    s.keys({key::Down, key::Down, "1", "5", "0", "="});
    s.check([&] {
        EXPECT_EQ(s.cell(column::TxFrequency, 3), 1500000.0f);
        EXPECT_EQ(s.cell(column::TxTone, 3), 45.0f);
        EXPECT_EQ(s.at(9, 29, 8), "150.0000");
        EXPECT_EQ(s.at(9, 40, 4), " 45 ");
        EXPECT_EQ(s.p.CursorCell, 3);
        EXPECT_EQ(s.m.screen().cursor().column, 11 + 4);  // at its digit place in the frequency
    });
    s.keys({"1"});
    s.check([&] { EXPECT_EQ(s.cell(column::RxFrequency, 3), 1501000.0f); });
    // On a tone cell of another channel: that channel's receive side, empty, is copied.
    s.keys({key::Tab, key::Up, "="});
    s.run();
    EXPECT_EQ(s.p.CursorCell, 18);
    EXPECT_EQ(s.cell(column::TxFrequency, 2), 0.0f);
    EXPECT_EQ(s.cell(column::TxFrequency, 3), 1500000.0f);
}

TEST(GzEditing, BackspaceAndDelInAFrequency) {
    GzSession s;
    s.keys({"1", "5", "0", key::Backspace});
    s.check([&] {
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 1500000.0f);  // the third digit becomes 0
        EXPECT_EQ(s.m.screen().cursor().column, 13);
    });
    s.keys({"7", key::Del});
    s.check([&] {
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 0.0f);
        EXPECT_EQ(s.at(7, 11, 9), "  None   ");
        EXPECT_EQ(s.p.CursorCell, 1);
    });
    // Typing goes on in the cell from its first digit; Backspace before the first digit
    // clears the cell and goes to the menu, which does nothing with it.
    s.keys({"1", "6", key::Left, key::Left, key::Backspace});
    s.check([&] {
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 0.0f);
        EXPECT_EQ(s.at(7, 11, 8), "  None  ");
        EXPECT_EQ(s.p.CursorCell, 1);
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzEditing, TheCursorKeysLeaveAFrequencyOnlyAtItsEnds) {
    GzSession s;
    s.keys({"1", "5", "0", key::Left, key::Left, "9"});
    s.check([&] { EXPECT_EQ(s.cell(column::RxFrequency, 1), 1900000.0f); });
    s.keys({key::Left, key::Left, key::Left});  // from the first place the cursor leaves the cell
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 49); });
    s.keys({key::Right});
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 2); });  // Right from the last column: the next row
    s.keys({key::Up});  // into a programmed frequency: typing starts where the place was left
    s.check([&] { EXPECT_EQ(s.m.screen().cursor().column, 11); });
    for (int i = 0; i < 6; ++i) s.m.keys().type(key::Right);  // through the seven digits
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 1); });
    s.keys({key::Right});
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 17); });
    s.keys({key::ShiftTab, key::End});
    s.check([&] { EXPECT_EQ(s.p.CursorCell, 49); });
    s.keys({key::Home});
    s.run();
    EXPECT_EQ(s.p.CursorCell, 1);
    EXPECT_TRUE(s.m.keys().finished());
}

// The digit place of a tone cell is kept by the keys that leave it without moving the cursor
// within the grid: '-' there puts the cursor on its channel's receive frequency.
TEST(GzEditing, FromAToneCellIntoAProgrammedFrequencyTypingStartsAtTheThirdDigit) {
    GzSession s;
    s.setUp([&] { s.cell(column::RxFrequency, 2) = 1500000; });
    s.keys({key::Tab, "-"});
    s.check([&] {
        EXPECT_EQ(s.p.CursorCell, 1);
        EXPECT_EQ(s.m.screen().cursor().column, 13);
    });
    s.keys({"2"});
    s.check([&] { EXPECT_EQ(s.cell(column::RxFrequency, 1), 1520000.0f); });
    s.keys({key::Down});  // into an empty frequency: at the first digit
    s.run();
    EXPECT_EQ(s.m.screen().cursor().column, 11);
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::gz
