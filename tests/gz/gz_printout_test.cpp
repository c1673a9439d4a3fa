/*
 * Prints a radio configuration into a trapped printer and compares the captured text line by line.
 * The first test follows the whole way, from the typed heading through options and channels to the
 * notice on the screen. The second changes one value at a time in the typical configuration and
 * looks at the one line it governs. The third takes the edges: a name wider than the page, and no
 * programmed channel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gz_test_program.h"
#include "shell/line_input.h"
#include "support/printed_report.h"

namespace tavo::gz {
namespace {

using platform::key::Enter;
using platform::key::Esc;
using testing::TestProgram;

using tavo::testing::installPrinterTrap;
using tavo::testing::printedReportLines;

TEST(GzPrintout, PrintsHeadingsMemoFieldsOptionsAndProgrammedChannels) {
    TestProgram t;
    installPrinterTrap(t);
    testing::fillTypicalConfiguration(t.program);
    // With EXT at 0 the decoder time prints as None and the tone columns show table codes. A value
    // such as 0.3 would put EXT in the receive tone column instead.
    t.program.RadioOptions.EXT = 0;
    // The keys are queued before the run, since printConfiguration takes its heading from the
    // keyboard while it runs.
    t.machine.keys().typeText("DEPOT");
    t.machine.keys().type(Enter);
    t.machine.keys().type(Enter);
    t.run([&] { t.program.printConfiguration(); });

    // Name and serial lines are centred on 80 columns like the heading: (80 - 12) / 2 gives 34
    // blanks, and (80 - 17) / 2 = 31.5 rounds to 32.
    const std::vector<std::string> want = {
        std::string(1, '\0') + std::string(38, ' ') + "DEPOT",  // 37.5 blanks, halves to even
        "",
        std::string(34, ' ') + "Name: Car 12",
        std::string(32, ' ') + "Serial #: GZ-0042",
        "",
        "Date: 01-01-2027   Time: 09:00:00",
        "",
        " Scan Delay                  =   1.3 Seconds",
        " TX Time-Out Timer           =    30 Seconds",
        " External Decoder Time       =  None",
        " Keyboard press causes Beep  =     N",
        " Channel 1 on power up       =     Y",
        " Go to Pri if in Priority    =     N",
        " Transmit no audio           =    .3 Seconds",
        " Off-Hook Scan               =     Y",
        " Priority channel            =     3",
        " Radio Range                 =     1",
        "",
        "     CH  Receive Freq.  Receive Tone    Xmit Freq.      Xmit Tone",
        "",
        "      1  148.0000 ..... 01=CTCSS# 67.0  148.5000 .....  12=CTCSS#100.0 ",
        "      2  150.0625 ..... 00=NONE           0.0000 .....  00=NONE        ",
        "      5  173.9950 ..... 50=CTCSS#254.1  160.0000 .....  39=CTCSS# 69.4 ",
        "     16  134.0000 ..... 30=CTCSS#186.2  134.0000 .....  45=CTCSS#189.9 ",
        "",
    };
    const std::vector<std::string> lines = testing::crlfLines(t.read(t.machine.printerPath()));
    // Stops here on a different count, as the loop below indexes both lists with one i.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.machine.row(1).substr(0, 17), "Printing ........");
    EXPECT_EQ(t.machine.row(1).substr(17), std::string(63, ' '));
}

TEST(GzPrintout, OptionAndToneLinesByValue) {
    struct Case {
        const char* what;
        std::function<void(GzProgram&)> set;
        std::size_t line;  // of the report, from the Name line
        std::string expected;
    };
    // Takes the position among the printed channel lines, not the channel number: channel 5 is the
    // third one printed, so its line would be 20.
    const auto channelLine = [](std::size_t n) { return 17 + n; };
    // Cells 1 to 16 are the first column, so CellGrid[17] is channel 1 in the second, its receive
    // tone.
    const Case cases[] = {
        {"SCDLY 0.68", [](GzProgram& p) { p.RadioOptions.SCDLY = 0.68f; }, 5, " Scan Delay                  =   0.7 Seconds"},
        {"SCDLY 2", [](GzProgram& p) { p.RadioOptions.SCDLY = 2; }, 5, " Scan Delay                  =   2.0 Seconds"},
        {"TOT 0", [](GzProgram& p) { p.RadioOptions.TOT = 0; }, 6, " TX Time-Out Timer Disabled. "},
        {"TOT 120", [](GzProgram& p) { p.RadioOptions.TOT = 120; }, 6, " TX Time-Out Timer           =   120 Seconds"},
        {"EXT 0.3", [](GzProgram& p) { p.RadioOptions.EXT = 0.3f; }, 7, " External Decoder Time       =    .3 Seconds"},
        {"XTIME 100", [](GzProgram& p) { p.RadioOptions.XTIME = 100; }, 11, " Transmit no audio           =    .1 Seconds"},
        {"PIR 0 prints as 16", [](GzProgram& p) { p.RadioOptions.PIR = 0; }, 13, " Priority channel            =    16"},
        {"RR 2", [](GzProgram& p) { p.RadioOptions.RR = 2; }, 14, " Radio Range                 =     2"},
        // With an external decoder the receive side names its time and the transmit side none.
        {"EXT 0.3 on the channel lines", [](GzProgram& p) { p.RadioOptions.EXT = 0.3f; }, channelLine(1),
         "      1  148.0000 ..... EXT  =  .3      148.5000 .....  NONE           "},
        {"a tone code the table lacks", [](GzProgram& p) { p.CellGrid[17] = 51; }, channelLine(1),
         "      1  148.0000 ..... 00=NONE         148.5000 .....  12=CTCSS#100.0 "},
    };
    for (const Case& c : cases) {
        TestProgram t;
        testing::fillTypicalConfiguration(t.program);
        // Has to come before c.set, or it would wipe out the value of the EXT cases.
        t.program.RadioOptions.EXT = 0;
        c.set(t.program);
        const std::vector<std::string> lines = printedReportLines(t);
        ASSERT_GT(lines.size(), c.line) << c.what;
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

TEST(GzPrintout, AConfigurationWithoutChannelsPrintsTheHeadingAndNoChannelLine) {
    TestProgram t;
    t.program.MemoFields.name = std::string(90, 'N');  // no room for blanks in front
    t.program.RadioOptions.PIR = 0;
    const std::vector<std::string> lines = printedReportLines(t);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Name: " + std::string(90, 'N'));
    // Channel lines would stand between the last two blank lines, so finding these three together
    // at the end shows that none was printed.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"     CH  Receive Freq.  Receive Tone    Xmit Freq.      Xmit Tone", "", ""}));
    EXPECT_EQ(t.program.RadioOptions.PIR, 16);  // the one change a printout makes
}

}  // namespace
}  // namespace tavo::gz
