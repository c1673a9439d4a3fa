#include <gtest/gtest.h>

#include <functional>

#include "shell/line_input.h"
#include "support/printed_report.h"
#include "vkn/vkn_test_program.h"

namespace tavo::vkn {
namespace {

using platform::kSecond;
using platform::key::Enter;
using platform::key::Esc;
using testing::TestProgram;

using tavo::testing::installPrinterTrap;
using tavo::testing::printedReportLines;

TEST(VknPrintout, PrintsHeadingsMemoFieldsOptionsAndProgrammedChannels) {
    TestProgram t;
    installPrinterTrap(t);
    testing::fillRichConfiguration(t.program);
    // The keys are queued before the run, because printConfiguration reads the title lines while
    // it runs.
    t.machine.keys().typeText("TITLE");
    t.machine.keys().type(Enter);
    // With 71 characters, (80 - 71) / 2 = 4.5 blanks round down to the even 4, while TITLE's 37.5
    // round up to 38; together they tell this rounding from plain rounding up or down.
    t.machine.keys().typeText(std::string(71, 'x'));
    t.machine.keys().type(Enter);
    t.machine.keys().type(Enter);
    t.run([&] { t.program.printConfiguration(); });

    const std::string dots = " .....  ";
    // The report opens with a NUL byte. The Name line has 18 characters and gets (80 - 18) / 2 =
    // 31 blanks; the serial line has 17 and gets 31.5, rounded to 32.
    const std::vector<std::string> want = {
        std::string(1, '\0') + std::string(38, ' ') + "TITLE",  // 37.5 blanks, halves to even
        std::string(4, ' ') + std::string(71, 'x'),
        "",
        std::string(31, ' ') + "Name: NORTH YARD 7",
        std::string(32, ' ') + "Serial #: SN-4471",
        "",
        "Date: 01-01-2027   Time: 09:00:00",
        "",
        " Zendral (TM) channel =    12",
        " TX Time-Out Timer             =    32 Seconds",
        " Scan Delay                    =   0.5 Seconds",
        " Beep Mode                     =     N",
        " Busy Channel Lockout          =     Y",
        " Go to (TX) Priority (if on)   =     Y",
        " Priority = ZL                 =     N",
        " Radio Range                   =     3",
        "",
        "     Receive           Receive         Transmit          Transmit     Low Power",
        "CH  Frequency           Tone          Frequency            Tone          Lck.",
        "",
        " 1  450.0125" + dots + "001=CTCSS# 67.0   455.0125" + dots + "000=NONE            N",
        " 2  462.5625" + dots + "012=CTCSS#100.0   467.5625" + dots + "012=CTCSS#100.0     Y",
        " 3  460.0000" + dots + "019=CTCSS#127.3     0.0000" + dots + "005=CTCSS# 79.7     N",
        " 4  461.2500" + dots + "038=CTCSS#250.3   461.2500" + dots + "038=CTCSS#250.3     Y",
        " 5  470.0000" + dots + "000=NONE          475.0000" + dots + "000=NONE            N",
        " 6  480.1250" + dots + "040=DCS  # 23     485.1250" + dots + "040=DCS  # 23       N",
        " 7  450.0000" + dots + "143=DCS  # 754    450.0000" + dots + "143=DCS  # 754      Y",
        " 8  452.5000" + dots + "144=EXT    0.05   457.5000" + dots + "    NONE            N",
        " 9  453.7500" + dots + "150=EXT    0.88   458.7500" + dots + "100=DCS  # 356      N",
        "10  455.0000" + dots + "159=EXT    1.95     0.0000" + dots + "    NONE            Y",
        "20  512.0000" + dots + "000=NONE          403.4000" + dots + "000=NONE            N",
        "",
    };
    const std::vector<std::string> lines = testing::crlfLines(t.read(t.machine.printerPath()));
    // The loop below indexes both lists, so differing lengths have to stop the test here.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.machine.row(1).substr(0, 17), "Printing ........");
}

TEST(VknPrintout, OptionLinesByValueAndRange) {
    struct Case {
        const char* what;
        std::function<void(VknRadioOptions&)> set;
        std::size_t line;  // of the report, from the Name line
        std::string expected;
    };
    const Case cases[] = {
        {"TOT 65", [](VknRadioOptions& o) { o.TOT = 65; }, 6, " TX Time-Out Timer             =     1 Minute"},
        {"TOT 60", [](VknRadioOptions& o) { o.TOT = 60; }, 6, " TX Time-Out Timer             =     1 Minute"},
        {"TOT 16", [](VknRadioOptions& o) { o.TOT = 16; }, 6, " TX Time-Out Timer             =    16 Seconds"},
        {"TOT 0", [](VknRadioOptions& o) { o.TOT = 0; }, 6, " TX Time-Out Timer Disabled. "},
        {"SCDLY 4", [](VknRadioOptions& o) { o.SCDLY = 4; }, 7, " Scan Delay                    =   4.0 Seconds"},
        // Range 1 has no priority options: the range line follows the lockout line.
        {"range 1", [](VknRadioOptions& o) { o.RR = 1; }, 10, " Radio Range                   =     1"},
        {"range 2", [](VknRadioOptions& o) { o.RR = 2; }, 10, " Go to (TX) Priority (if on)   =     N"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        c.set(t.program.RadioOptions);
        const std::vector<std::string> lines = printedReportLines(t);
        ASSERT_GT(lines.size(), c.line) << c.what;
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

TEST(VknPrintout, CentredMemoLines) {
    // An empty name leaves 6 characters, so (80 - 6) / 2 = 37 blanks. A name of 90 makes 96
    // characters and the sum gives -8: the line then goes out whole, without blanks.
    const std::pair<std::string, std::string> cases[] = {
        {"", std::string(37, ' ') + "Name: "},
        {std::string(74, 'N'), "Name: " + std::string(74, 'N')},  // 80 characters: no room for blanks
        {std::string(90, 'N'), "Name: " + std::string(90, 'N')},
    };
    for (const auto& [name, line] : cases) {
        TestProgram t;
        t.program.MemoFields.name = name;
        const std::vector<std::string> lines = printedReportLines(t);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], line);
    }
}

TEST(VknPrintout, AChannelWithoutReceiveFrequencyIsNotPrinted) {
    TestProgram t;
    // 150.0000 MHz; the grid counts in units of 100 Hz.
    t.cell(column::TxFrequency, 4) = 1500000;
    const std::vector<std::string> lines = printedReportLines(t);
    ASSERT_GE(lines.size(), 3u);
    // The heading, the blank line under it and the closing blank line. A printed channel 4 would
    // stand between the two blanks.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"CH  Frequency           Tone          Frequency            Tone          Lck.", "", ""}));
}

}  // namespace
}  // namespace tavo::vkn
