/*
 * Checks the text console by printing through Console and reading the characters and attributes
 * back from the VideoMemory it writes to. The cases fix the colour encoding, the wrap after column
 * 80, the scrolling of rows 1 to 24 above a fixed row 25, the print zones and the treatment of
 * control bytes. Several depend on the wrap being deferred: after column 80 the cursor reports the
 * next row, but nothing scrolls until more text or a line end comes.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include "support/screen_rows.h"

namespace tavo::platform {
namespace {

using tavo::testing::padded;

class ConsoleTest : public ::testing::Test {
protected:
    // Writes "row N" at the start of every row, so a scroll shows where rows went.
    void numberRows() {
        // Uses locate for each row rather than line ends, so that filling the screen does not
        // scroll it.
        for (int row = 1; row <= VideoMemory::kRows; ++row) {
            console.locate(row, 1);
            console.print("row " + std::to_string(row));
        }
    }

    VideoMemory video;
    // Declared after video because it is built on it.
    Console console{video};
};

TEST_F(ConsoleTest, PrintWritesAtTheCursorInTheCurrentColours) {
    console.color(15, 1);
    console.locate(3, 10);
    console.print("Hi");
    // The attribute is background times 16 plus foreground: 1 * 16 + 15 = 1Fh.
    EXPECT_EQ(video.cell(3, 10), (Cell{'H', 0x1F}));
    EXPECT_EQ(video.cell(3, 11), (Cell{'i', 0x1F}));
    EXPECT_EQ(video.cell(3, 12), Cell{});
    EXPECT_EQ(console.row(), 3);
    EXPECT_EQ(console.column(), 12);
}

TEST(ConsoleColourTest, AttributeFromForegroundAndBackground) {
    struct Case {
        int foreground, background;
        std::uint8_t attribute;
    };
    // Foreground 16 to 31 sets the top attribute bit: 31 is 16 + 15, giving 80h + 0Fh = 8Fh, and
    // 16 on 7 gives 80h + 70h = F0h.
    const Case cases[] = {
        {7, 0, 0x07}, {15, 0, 0x0F}, {31, 0, 0x8F}, {16, 7, 0xF0}, {0, 7, 0x70},
        {0, 15, 0x70},  // only three background bits: 15 on a PC background is 7
        {4, 1, 0x14},
    };
    VideoMemory video;
    Console console(video);
    for (const Case& c : cases) {
        console.color(c.foreground, c.background);
        EXPECT_EQ(console.attribute(), c.attribute) << c.foreground << " on " << c.background;
    }
}

TEST_F(ConsoleTest, ClsBlanksAllRowsInTheCurrentColoursAndHomesTheCursor) {
    numberRows();
    console.color(0, 7);
    console.cls();
    for (int row = 1; row <= VideoMemory::kRows; ++row) {
        for (int column = 1; column <= VideoMemory::kColumns; ++column) {
            // ASSERT stops at the first wrong cell instead of reporting up to 2000 of them.
            ASSERT_EQ(video.cell(row, column), (Cell{' ', 0x70})) << row << "," << column;
        }
    }
    EXPECT_EQ(console.row(), 1);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, LocateClampsToTheScreen) {
    console.locate(0, 0);
    EXPECT_EQ(console.row(), 1);
    EXPECT_EQ(console.column(), 1);
    console.locate(30, 99);
    EXPECT_EQ(console.row(), 25);
    EXPECT_EQ(console.column(), 80);
}

// Two columns are left on row 5, so the third character opens row 6 and the cursor ends behind it.
TEST_F(ConsoleTest, TextWrapsAfterColumn80) {
    console.locate(5, 79);
    console.print("ABC");
    EXPECT_EQ(video.cell(5, 79).character, 'A');
    EXPECT_EQ(video.cell(5, 80).character, 'B');
    EXPECT_EQ(video.cell(6, 1).character, 'C');
    EXPECT_EQ(console.row(), 6);
    EXPECT_EQ(console.column(), 2);
}

TEST_F(ConsoleTest, AFullLineAndItsLineEndTakeOneRow) {
    // The 80th character leaves a wrap pending and the line end uses it up; wrapping at once would
    // leave an empty row 2.
    console.printLine(std::string(80, '='));
    EXPECT_EQ(console.row(), 2);
    EXPECT_EQ(console.column(), 1);
    console.print("next");
    EXPECT_EQ(video.rowText(1), std::string(80, '='));
    EXPECT_EQ(video.rowText(2), padded("next"));
}

TEST_F(ConsoleTest, AfterColumn80TheCursorReportsTheStartOfTheNextRow) {
    console.locate(7, 76);
    console.print("12345");
    EXPECT_EQ(console.row(), 8);
    EXPECT_EQ(console.column(), 1);
    // Nothing moved yet: a locate now still decides where the next text goes.
    console.locate(7, 1);
    console.print("x");
    // The x goes to column 1, blanks follow up to column 75, and the five digits still stand in
    // columns 76 to 80.
    EXPECT_EQ(video.rowText(7), padded("x").substr(0, 75) + "12345");
    EXPECT_EQ(video.rowText(8), std::string(80, ' '));
}

TEST_F(ConsoleTest, ALineEndOnRow24ScrollsRows1To24AndKeepsRow25) {
    numberRows();
    console.color(15, 1);
    console.locate(24, 1);
    console.print("last");
    console.newline();
    EXPECT_EQ(video.rowText(1), padded("row 2"));
    // "last" covered the first four characters of "row 24", and the scroll then moved the row up
    // by one.
    EXPECT_EQ(video.rowText(23), padded("last24"));
    EXPECT_EQ(video.rowText(24), std::string(80, ' '));
    EXPECT_EQ(video.cell(24, 1).attribute, 0x1F);  // the new row in the current colours
    EXPECT_EQ(video.rowText(25), padded("row 25"));
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
}

// Columns 78 to 80 take "abc"; the d scrolls rows 1 to 24, which lifts "abc" to row 23, and "de"
// starts the new row 24.
TEST_F(ConsoleTest, WrappingOffRow24ScrollsToo) {
    numberRows();
    console.locate(24, 78);
    console.print("abcde");
    EXPECT_EQ(video.rowText(23).substr(77), "abc");
    EXPECT_EQ(video.rowText(24), padded("de"));
    EXPECT_EQ(video.rowText(25), padded("row 25"));
}

// Row 25 lies outside the scrolled area, so the cursor leaves it for row 24 and its text stays.
TEST_F(ConsoleTest, ALineEndOnRow25ScrollsRows1To24AndMovesToRow24) {
    numberRows();
    console.locate(25, 10);
    console.newline();
    EXPECT_EQ(video.rowText(1), padded("row 2"));
    EXPECT_EQ(video.rowText(24), std::string(80, ' '));
    EXPECT_EQ(video.rowText(25), padded("row 25"));
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, ALineEndAboveRow24DoesNotScroll) {
    numberRows();
    console.locate(23, 5);
    console.newline();
    EXPECT_EQ(video.rowText(1), padded("row 1"));
    EXPECT_EQ(console.row(), 24);
}

TEST(ConsoleZoneTest, CommaMovesToTheNextZoneStart) {
    struct Case {
        int from, row, column;
    };
    // Zones are 14 columns wide and start at 1, 15, 29, 43, 57 and 71. A zone start moves on to
    // the next one, and from 71 onwards the move goes to column 1 of the next row.
    const Case cases[] = {
        {1, 1, 15}, {2, 1, 15}, {14, 1, 15}, {15, 1, 29}, {28, 1, 29},
        {56, 1, 57}, {57, 1, 71}, {70, 1, 71}, {71, 2, 1}, {80, 2, 1},
    };
    for (const Case& c : cases) {
        VideoMemory video;
        Console console(video);
        console.locate(1, c.from);
        console.nextZone();
        EXPECT_EQ(console.row(), c.row) << "from " << c.from;
        EXPECT_EQ(console.column(), c.column) << "from " << c.from;
    }
}

TEST_F(ConsoleTest, ZoneGapIsWrittenWithBlanks) {
    console.print(std::string(20, '*'));
    console.locate(1, 3);
    console.color(0, 7);
    console.nextZone();
    console.print("Z");
    // From column 3 the gap covers columns 3 to 14, twelve blanks; Z lands on 15 and the stars in
    // 16 to 20 survive.
    EXPECT_EQ(video.rowText(1), padded("**" + std::string(12, ' ') + "Z*****"));
    EXPECT_EQ(video.cell(1, 3).attribute, 0x70);
}

// The pending wrap counts as row 2, column 1, so the next zone start is column 15 of that row.
TEST_F(ConsoleTest, ZoneAfterAFullRowStartsInTheNextRow) {
    console.print(std::string(80, '-'));
    console.nextZone();
    EXPECT_EQ(console.row(), 2);
    EXPECT_EQ(console.column(), 15);
}

TEST_F(ConsoleTest, BellCountsAndShowsNothing) {
    const auto before = video.changeCount();
    console.print("\a\a");
    EXPECT_EQ(console.bellCount(), 2);
    // An unchanged count shows that the bell did not even rewrite a cell with the same content.
    EXPECT_EQ(video.changeCount(), before);
    EXPECT_EQ(console.column(), 1);

    console.print("A\aB");
    EXPECT_EQ(video.rowText(1), padded("AB"));
    EXPECT_EQ(console.bellCount(), 3);
}

TEST_F(ConsoleTest, OtherControlBytesAreGlyphs) {
    // The length is given because the string ends in a NUL, which would otherwise cut it to three
    // bytes.
    console.print(std::string("\r\n\x1B\x00", 4));
    EXPECT_EQ(video.rowText(1).substr(0, 4), std::string("\r\n\x1B\x00", 4));
    EXPECT_EQ(console.column(), 5);
}

TEST_F(ConsoleTest, CursorVisibilityAndShapeAreRecorded) {
    console.setCursorVisible(false);
    console.setCursorShape(1, 15);
    EXPECT_FALSE(console.cursor().visible);
    EXPECT_EQ(console.cursor().startLine, 1);
    EXPECT_EQ(console.cursor().stopLine, 15);
}

}  // namespace
}  // namespace tavo::platform
