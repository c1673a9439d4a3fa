/*
 * Prints a small configuration to a trapped printer and compares the output line by line. Title
 * lines are typed ahead into the keyboard queue, then the printout runs inside the machine and its
 * output is read back from the printer file.
 */
#include <gtest/gtest.h>

#include "qd/qd_test_program.h"
#include "shell/line_input.h"

namespace tavo::qd {
namespace {

using platform::kSecond;
using platform::key::Enter;
using platform::key::Esc;
using testing::TestProgram;

using tavo::testing::installPrinterTrap;

// The title keys must be queued before this call, because the printout takes them while it runs.
void print(TestProgram& t) {
    t.machine.run([&](platform::Machine&) { t.program.printConfiguration(); });
}

TEST(QdPrintout, PrintsHeadingsOptionsAndProgrammedChannels) {
    TestProgram t;
    installPrinterTrap(t);
    QdRadioOptions& o = t.program.RadioOptions;
    o.TOT = 120;
    o.DTMFDLY = 1000;
    o.SDTMF = "Y";
    o.ZL = 255;
    // The name has 27 characters, so its first six, "A NAME", are cut.
    t.program.MemoFields = {"A NAME LONGER THAN 21 CHARS", "SN1"};
    // Frequencies are in 100-Hz units: 1465200 prints as 146.5200.
    t.cell(column::RxFrequency, 1) = 1465200;
    t.cell(column::RxTone, 1) = 1;
    t.cell(column::TxTone, 1) = 156;
    t.cell(column::LowPower, 1) = 1;
    t.cell(column::RxFrequency, 2) = 4500000;
    t.cell(column::TxFrequency, 2) = 4550000;
    t.cell(column::RxTone, 2) = 156;
    t.cell(column::TxTone, 2) = 51;
    t.cell(column::BusyLockout, 2) = 1;
    t.cell(column::TxFrequency, 3) = 4550000;  // no receive frequency: not printed
    // Tags are padded to 8 characters and digit groups to 4.
    t.program.AlphaTag[2] = "GATE    ";
    t.program.DtmfDigits[2] = "12* ";
    t.machine.keys().typeText("TITLE");
    t.machine.keys().type(Enter);
    // Both titles fit centring in 80 columns with halves rounded to even: (80 - 5) / 2 = 37.5
    // gives 38 blanks, (80 - 71) / 2 = 4.5 gives 4.
    t.machine.keys().typeText(std::string(71, 'x'));
    t.machine.keys().type(Enter);
    // An empty entry ends the titles and prints no line.
    t.machine.keys().type(Enter);
    print(t);

    const std::vector<std::string> lines = testing::crlfLines(t.read(t.machine.printerPath()));
    const std::vector<std::string> want = {
        std::string(1, '\0') + std::string(38, ' ') + "TITLE",
        std::string(4, ' ') + std::string(71, 'x'),
        "Name: " + std::string(" LONGER THAN 21 CHARS") + std::string(29, ' ') + "Serial #: SN1",  // its last 21
        "Date: 01-01-2027   Time: 09:00:00",
        " Zendral (TM) chan. =    %255",
        " TX Time-Out Timer           =     2 Minutes",
        " Scan Delay                  =    .5 Second",
        " Priority Delay              =     1 Second(s)",
        " Keyboard press causes Beep  =     Y",
        " Areas (Number of)           =     1",
        " Go to Pri if in Priority    =     N",
        " Priority = ZL               =     N",
        " Off-Hook Scan               =     N",
        " Channel 1 on Power-up       =     N",
        " Transmit no audio           =   165 mSEC",
        " DTMF sent on every PTT",
        " DTMF sent with Delay        =   1.0 SEC",
        " Last Manual Chan = Prior.   =     N",
        " Message annunicator active  =     Y",
        " Radio Range                 =     1",
        "",
        "CH  Alpha    Rx Freq.  Code Tone        Tx Freq.   Code Tone       Pwr DTMF BCL",
        " 1           146.5200  001=CTCSS# 67.0    0.0000       EXT          L        N",
        " 2 GATE      450.0000  156=EXT   .096   455.0000   051=DCS  #23     H  12*   Y",
        "",
    };
    // Must stop here on a mismatch, since the loop below indexes lines by the length of want.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
    EXPECT_TRUE(t.errors.empty());
}

}  // namespace
}  // namespace tavo::qd
