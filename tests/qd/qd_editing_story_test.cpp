// Whole-program stories of the configuration screen: typing into cells, moving, paging,
// inserting and the channel check on the status line.
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "platform/using_format.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

namespace key = platform::key;
using platform::kMillisecond;
using platform::kSecond;
using platform::TestMachine;
using platform::TestMachineOptions;

std::string at(const TestMachine& m, int row, int column, int length) {
    // Rows and columns are counted from 1 as on the screen, hence the column - 1.
    return m.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

// Keys typed before the menu is up are discarded, so the first one waits a little.
struct QdSession {
    explicit QdSession(TestMachineOptions options = {}) : m(std::move(options)), p(m) {
        // Esc leaves the welcome page; the menu discards keys typed before it is up.
        m.keys().type(platform::key::Esc);
        // The empty action carries only its delay: keys queued after it wait 100 ms, by which time
        // the menu accepts them.
        m.keys().then([] {}, 100 * kMillisecond);
    }
    void keys(std::initializer_list<std::string> keyTexts) {
        for (const std::string& k : keyTexts) m.keys().type(k);
    }
    // The whole key script has to be queued before this call; the tests then read the screen and
    // the program's fields after it returns, or from actions inside the script.
    void run() { m.run([&](platform::Machine&) { p.runStartup(); }); }
    // Declared before p, which is built from it and so must also be destroyed first.
    TestMachine m;
    QdProgram p;
};

TEST(QdEditing, TypedDigitsFillTheReceiveFrequencyFromTheLeft) {
    QdSession s;
    s.keys({"1", "5", "2"});
    s.run();
    EXPECT_EQ(at(s.m, 5, 13, 8), "152.0000");
    // Cells hold units of 0.0001 MHz. The digits 1, 5, 2 overwrite the first three of seven, which
    // gives 1520000.
    EXPECT_EQ(s.p.CellGrid[1], 1520000.0f);
    EXPECT_EQ(s.m.video().cell(5, 13).attribute, 0x0F);  // the cell under edit is bright
}

TEST(QdEditing, ToneCodeShowsItsKindAndValueOnTheStatusLine) {
    QdSession s;
    s.keys({key::Tab, "1", "2", "3"});
    s.run();
    EXPECT_EQ(at(s.m, 5, 22, 4), "123 ");
    // Columns are 99 cells apart, so the receive tone of channel 1 is cell 100, one column after
    // its frequency in cell 1.
    EXPECT_EQ(s.p.CellGrid[99 + 1], 123.0f);
    // The expected text is built from the program's own tone table, so this checks the layout and
    // the lookup by code rather than a literal tone value.
    EXPECT_EQ(at(s.m, 25, 3, 16),
              platform::formatUsing("&###      ", {"(DCS)  ", double(s.p.ToneTable[123])}));
}

TEST(QdEditing, StatusLineNamesEveryToneKind) {
    struct Case {
        std::int16_t cell;
        float code;
        std::string status;
    };
    // Cells 100 and 298 are the receive and transmit tone of channel 1 (99 + 1 and 3 * 99 + 1).
    // Code 155 shows a value of 0.000 on the receive side but no value on the transmit side.
    const Case cases[] = {
        {100, 1, "(CTCSS) 67.0    "}, {100, 51, "(DCS)   23      "}, {100, 155, "(EXT)  0.000    "},
        {298, 155, "(EXT)      "},
    };
    for (const Case& c : cases) {
        QdSession s;
        // The cell is set from inside the script, once the program is already running. The
        // captured references stay valid because run() returns before the loop body ends.
        s.m.keys().then([&] { s.p.CursorCell = c.cell; s.p.CellGrid[c.cell] = c.code; });
        s.keys({key::Left, key::Right});  // a fresh turn on the prepared cell
        s.run();
        EXPECT_EQ(at(s.m, 25, 3, static_cast<int>(c.status.size())), c.status) << c.code;
    }
    QdSession none;
    none.keys({key::Tab});
    none.run();
    EXPECT_EQ(at(none.m, 25, 3, 12), "(NONE)      ");
    EXPECT_EQ(none.m.video().cell(25, 3).attribute, 0x70);
}

TEST(QdEditing, EqualsCopiesReceiveToTransmit) {
    QdSession s;
    // The equals sign is typed while the cursor stands on the tone, yet frequency and tone are
    // both copied.
    s.keys({"1", "5", "2", key::Tab, "1", "2", "3", "="});
    s.run();
    EXPECT_EQ(s.p.CellGrid[2 * 99 + 1], 1520000.0f);
    EXPECT_EQ(s.p.CellGrid[3 * 99 + 1], 123.0f);
    EXPECT_EQ(at(s.m, 5, 26, 8), "152.0000");
    EXPECT_EQ(at(s.m, 5, 35, 3), "123");
}

TEST(QdEditing, DigitPositionCarriesDownToAProgrammedCell) {
    QdSession s;
    s.m.keys().then([&] { s.p.CellGrid[2] = 1460000; });
    // After 1, 5, 2 the entry position is 3, and Down keeps it: in channel 2 the 9 replaces the
    // fourth digit, turning 1460000 into 1469000. Channel 3 is empty, so its 4 goes to the front
    // and gives 4000000.
    s.keys({"1", "5", "2", key::Down, "9", key::Down, "4"});
    s.run();
    EXPECT_EQ(s.p.CellGrid[2], 1469000.0f);
    EXPECT_EQ(s.p.CellGrid[3], 4000000.0f);  // an empty cell starts at the first digit
}

TEST(QdEditing, BackspaceAndDelByCellKind) {
    QdSession freq;
    // In a frequency, Backspace zeroes the digit typed last and moves nothing: 1520000 becomes
    // 1500000.
    freq.keys({"1", "5", "2", key::Backspace});
    freq.run();
    EXPECT_EQ(freq.p.CellGrid[1], 1500000.0f);

    QdSession cleared;
    // Erasing the single digit leaves 0. Going right and back ends the edit, after which the cell
    // reads None instead of zeros.
    cleared.keys({"1", key::Backspace, key::Right, key::Left});
    cleared.run();
    EXPECT_EQ(cleared.p.CellGrid[1], 0.0f);
    EXPECT_EQ(at(cleared.m, 5, 13, 8), "  None  ");

    QdSession tone;
    // A tone code shifts right instead, so 123 becomes 012.
    tone.keys({key::Tab, "1", "2", "3", key::Backspace});
    tone.run();
    EXPECT_EQ(tone.p.CellGrid[100], 12.0f);

    QdSession del;
    // Del empties the code and starts entry at the left. A leading 5 would make 500, which is too
    // high, so it is stored as 050.
    del.keys({key::Tab, "1", "2", "3", key::Del, "5"});
    del.run();
    EXPECT_EQ(del.p.CellGrid[100], 50.0f);
}

TEST(QdEditing, FlagColumnsTakeTheirLetters) {
    QdSession s;
    // TX power of channel 1: L toggles. Busy lockout: Y needs a receive tone code.
    s.keys({key::Tab, key::Tab, key::Tab, key::Tab, "l", key::Tab, "y", key::Down, key::Up});
    s.run();
    EXPECT_EQ(s.p.CellGrid[4 * 99 + 1], 1.0f);
    // The receive tone of channel 1 is still 0, so the y has no effect.
    EXPECT_EQ(s.p.CellGrid[5 * 99 + 1], 0.0f);
    EXPECT_EQ(at(s.m, 5, 41, 1), "L");

    QdSession busy;
    // With a tone code in cell 100 the same key is accepted.
    busy.m.keys().then([&] { busy.p.CellGrid[100] = 5; });
    busy.keys({key::End, "y"});
    busy.run();
    EXPECT_EQ(busy.p.CellGrid[5 * 99 + 1], 1.0f);
    EXPECT_EQ(at(busy.m, 5, 44, 1), "Y");
}

TEST(QdEditing, AlphaAndDtmfSideColumns) {
    QdSession s;
    // Left into the Alpha column; m and t stay small letters, '=' and '<' are not taken.
    s.keys({key::Left, "a", "b", "=", "<", "M", "1", key::Tab, key::End, key::Right, "1", "2", "#", "4", "5",
            key::Backspace, key::Left});
    s.run();
    EXPECT_EQ(s.p.AlphaTag[1], "ABm1    ");
    // The field keeps the last four characters, so 1, 2, #, 4, 5 leave 2#45. Backspace drops the 5
    // and shifts right, and leaving the column stores the rest left-aligned with a trailing blank.
    EXPECT_EQ(s.p.DtmfDigits[1], "2#4 ");
    EXPECT_EQ(s.p.AlphaColumnActive, 0);
    EXPECT_EQ(s.p.DtmfColumnActive, 0);
    EXPECT_EQ(at(s.m, 5, 4, 8), "ABm1    ");
    EXPECT_EQ(at(s.m, 5, 46, 4), "2#4 ");
    EXPECT_EQ(at(s.m, 3, 51, 30), "I  = Zendral Chan         =  1");  // the panel is back
}

TEST(QdEditing, SideColumnsShowTheirHelpOverThePanel) {
    QdSession alpha;
    alpha.keys({key::Left});
    alpha.run();
    EXPECT_EQ(at(alpha.m, 2, 51, 30), " Tab moves to frequency field ");
    EXPECT_EQ(at(alpha.m, 8, 51, 30), " Special: + - / \\ _ ? $       ");
    // The help also blanks panel rows that it has no text for.
    EXPECT_EQ(at(alpha.m, 20, 51, 30), std::string(30, ' '));

    QdSession dtmf;
    dtmf.keys({key::End, key::Right});
    dtmf.run();
    EXPECT_EQ(at(dtmf.m, 2, 51, 30), "Left arrow moves to BCL field ");
    EXPECT_EQ(at(dtmf.m, 10, 51, 30), "          * = the 'Man' button");
}

TEST(QdEditing, PageDownShowsTheNextTwentyChannels) {
    QdSession s;
    s.keys({key::PgDn});
    s.run();
    EXPECT_EQ(at(s.m, 5, 1, 2), "21");
    EXPECT_EQ(at(s.m, 24, 1, 2), "40");
    EXPECT_EQ(s.p.CursorCell, 21);
}

TEST(QdEditing, InsertOnChannelFiveMovesTheRestDownAndLosesChannelNinetyNine) {
    QdSession s;
    s.m.keys().then([&] {
        for (int channel = 1; channel <= 99; ++channel) {
            // Each channel gets its own frequency and tag, so a row moved to the wrong place shows
            // up. Adding 100 keeps the number at three digits, which makes each tag exactly 8
            // characters.
            s.p.CellGrid[channel] = 1460000.0f + 50.0f * static_cast<float>(channel);
            s.p.AlphaTag[static_cast<std::size_t>(channel)] = "TAG" + std::to_string(100 + channel) + "  ";
        }
    });
    // Four times Down goes from channel 1 to channel 5.
    s.keys({key::Down, key::Down, key::Down, key::Down, key::Ins});
    s.run();
    EXPECT_EQ(s.p.CellGrid[5], 0.0f);
    EXPECT_EQ(s.p.AlphaTag[5], std::string(8, ' '));
    for (int channel = 6; channel <= 99; ++channel) {
        EXPECT_EQ(s.p.CellGrid[channel], 1460000.0f + 50.0f * static_cast<float>(channel - 1)) << channel;
        EXPECT_EQ(s.p.AlphaTag[static_cast<std::size_t>(channel)], "TAG" + std::to_string(100 + channel - 1) + "  ") << channel;
    }
    EXPECT_EQ(at(s.m, 9, 13, 8), "  None  ");
    // Row 10 is channel 6, which now carries the tag that channel 5 had.
    EXPECT_EQ(at(s.m, 10, 3, 10), "-TAG105  -");
}

struct PanelCase {
    std::vector<std::string> keys;
    int row;
    std::string line;
};

TEST(QdEditing, EveryOptionKeyChangesItsPanelLine) {
    // The expected lines depend on how often a key is pressed: one t gives 15 seconds, four give 2
    // minutes and a different unit label. The ] line gets its delay once d has switched DTMF
    // sending on.
    const PanelCase cases[] = {
        {{"i"}, 3, "I  = Zendral Chan         =  2"},
        {{"t"}, 4, "T  = TX Time-Out    (SEC) = 15"},
        {{"t", "t", "t", "t"}, 4, "T  = TX Time-Out   (MINS) =  2"},
        {{"s"}, 5, "S  = Scan Delay     (SEC) =1.0"},
        {{"p"}, 6, "P  = Priority Delay (SEC) =  2"},
        {{"k"}, 7, "K  = Keyboard Beep        =  N"},
        {{"a"}, 8, "A  = Areas (Number of)    =  2"},
        {{"g"}, 9, "G  = Go to Pri if in Pri  =  Y"},
        {{"!"}, 10, "!  = Priority = ZL        =  Y"},
        {{"o"}, 11, "O  = Off-Hook Scan        =  Y"},
        {{"c"}, 12, "C  = Ch 1 on Power-up     =  Y"},
        {{"x"}, 13, "X  = Xmit no audio (mSEC) =300"},
        {{"d"}, 14, "D  = DTMF sent on first PTT   "},
        {{"d"}, 15, "]  = DTMF sent W/DLY (SEC)=.55"},
        {{"d", "d"}, 14, "D  = DTMF sent on every PTT   "},
        {{"d", "d", "d"}, 14, "D  = DTMF not sent on PTT     "},
        {{"d", "]"}, 15, "]  = DTMF sent W/DLY (SEC)=.80"},
        {{"d", "]", "]"}, 15, "]  = DTMF sent W/DLY (SEC)=1.0"},
        {{"~"}, 16, "~  = Last Man. Ch = Pri   =  Y"},
        {{"["}, 17, "[  = Message '*' in-active    "},
        {{"*", "*"}, 18, "*  = *Radio Range         =  2"},
    };
    for (const PanelCase& c : cases) {
        // A new session for each case makes the presses count from the start-up settings, not from
        // what the previous case left.
        QdSession s;
        for (const std::string& k : c.keys) s.m.keys().type(k);
        s.run();
        EXPECT_EQ(at(s.m, c.row, 51, 30), c.line) << "keys " << c.keys.size() << " x " << c.keys[0];
    }
    QdSession armed;
    // The first star only highlights the line and leaves the range at 1; it takes a second one to
    // change it, as in the last case of the table.
    armed.keys({"*"});
    armed.run();
    EXPECT_EQ(armed.p.RadioOptions.RR, 1);
    EXPECT_EQ(armed.m.video().cell(18, 56).attribute, 0x0F);
}

TEST(QdEditing, OutOfRangeFrequencyIsReportedOnTheStatusLineWithinASecond) {
    QdSession s;
    s.keys({"1", "9", "0"});
    // The check result appears some time after the last key, so the expectations run from the
    // script one second later, while the program is still up.
    s.m.keys().then([&] {
        EXPECT_EQ(at(s.m, 24, 54, 27), "Chan(s)  1 Out of Range 1  ");
        // In the text-mode attribute, 0x8F is bright white with the blink bit set.
        EXPECT_EQ(s.m.video().cell(24, 54).attribute, 0x8F);
        EXPECT_EQ(s.p.ChannelCheckStatus, "Range Error");
    }, kSecond);
    s.run();
}

TEST(QdEditing, ChecksOffOnTheCommandLineSilencesTheStatusLine) {
    TestMachineOptions options;
    // The same 190 MHz that is reported in the previous test passes here without a message.
    options.commandTail = "A";
    QdSession s(std::move(options));
    s.keys({"1", "9", "0"});
    s.m.keys().then([&] {
        EXPECT_EQ(at(s.m, 24, 54, 26), "   All Chans. in  Range 1 ");
        EXPECT_EQ(s.m.video().cell(24, 54).attribute, 0x07);
    }, kSecond);
    s.run();
}

TEST(QdEditing, UnprogrammedZlChannelAndAStepFailure) {
    QdSession zl;
    // Nothing is typed; the empty action just keeps the program running long enough for the status
    // line to appear.
    zl.m.keys().then([] {}, kSecond);
    zl.run();
    EXPECT_EQ(at(zl.m, 24, 54, 27), "ZL CHAN  1 NOT PROGRAMMED  ");

    QdSession step;
    // Channel 1 is programmed because an empty one gives the message above. The transmit frequency
    // of channel 87 is check number 187, but the status line has to name the channel, 87.
    step.m.keys().then([&] { step.p.CellGrid[1] = 1460000; step.p.CellGrid[2 * 99 + 87] = 1460025; });
    step.m.keys().then([] {}, kSecond);
    step.run();
    EXPECT_EQ(at(step.m, 24, 54, 27), "Chan(s) 87 bad increment   ");
    EXPECT_EQ(step.p.ChannelCheckStatus, "Inc error");
}

}  // namespace
}  // namespace tavo::qd
