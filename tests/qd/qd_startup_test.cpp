/*
 * Runs the start-up of the QD program on a simulated machine and checks what it draws and what it
 * stores. Most tests queue their keys first and then call start(), since the run ends by itself
 * once the program waits for a key the script no longer has. They then read the screen and the
 * program's fields, or check a page while it still stands. The last two tests call single routines
 * directly, without a run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/keyboard.h"
#include "platform/test_machine.h"
#include "qd/qd_program.h"
#include "support/screen_rows.h"

namespace tavo::qd {
namespace {

using platform::TestMachine;
using platform::TestMachineOptions;

// Row r of the screen from column c on, `length` characters.
std::string at(const TestMachine& m, int row, int column, int length) {
    // Rows and columns count from 1 as on the screen, substr from 0: column 51 with length 30
    // takes characters 50 to 79, the right edge of an 80-column row.
    return m.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

struct QdRun {
    explicit QdRun(TestMachineOptions options = {}) : machine(std::move(options)), program(machine) {}
    bool start() {
        return machine.run([&](platform::Machine&) { program.runStartup(); });
    }
    // Must stay declared before program: members are built in this order, and program is
    // constructed from the machine.
    TestMachine machine;
    QdProgram program;
};

TEST(QdStartup, DrawsTheConfigurationScreenWithItsDefaults) {
    QdRun run;
    run.machine.keys().type(platform::key::Esc);  // past the welcome page
    const bool ended = run.start();
    EXPECT_FALSE(ended);  // it waits at the menu until the script runs out
    TestMachine& m = run.machine;

    // The title's 32 characters and 28 blanks reach column 60. The name of the file in use starts
    // at column 61 and is not compared here.
    EXPECT_EQ(at(m, 1, 1, 60), "TAVO QDW Programmer Version 3.01" + std::string(28, ' '));
    EXPECT_EQ(at(m, 2, 1, 50), "Name: " + std::string(22, ' ') + "Serial #: " + std::string(12, ' '));
    EXPECT_EQ(at(m, 3, 1, 49), "            Receive Rcv  Transmit Xmit TX BCL    ");
    EXPECT_EQ(at(m, 4, 1, 49), "CH  Alpha    Freq.  Tone  Freq.   Tone PWR   DTMF");
    // Channel n stands on row 4 + n, so channels 1 to 20 fill rows 5 to 24, between the headings
    // and the status line on row 25.
    for (int channel = 1; channel <= 20; ++channel) {
        char number[3];
        std::snprintf(number, sizeof number, "%02d", channel);
        EXPECT_EQ(at(m, 4 + channel, 1, 50),
                  std::string(number) + "-        -  None   000   None   000   H  N      ")
            << channel;
    }
    const char* panel[] = {
        "Key   Press to toggle option: ",
        "I  = Zendral Chan         =  1",
        "T  = TX Time-Out Disabled     ",
        "S  = Scan Delay     (SEC) =0.5",
        "P  = Priority Delay (SEC) =  1",
        "K  = Keyboard Beep        =  Y",
        "A  = Areas (Number of)    =  1",
        "G  = Go to Pri if in Pri  =  N",
        "!  = Priority = ZL        =  N",
        "O  = Off-Hook Scan        =  N",
        "C  = Ch 1 on Power-up     =  N",
        "X  = Xmit no audio (mSEC) =165",
        "D  = DTMF not sent on PTT     ",
        "                              ",
        "~  = Last Man. Ch = Pri   =  N",
        "[  = Message '*' active       ",
        "*  = *Radio Range         =  1",
        "=  = Simplex (TX=RX)          ",
        "F  = File Utilities           ",
        "H,/= Help, Change Com port    ",
        "R,W= Read,Write QD/XT7200     ",
        "Q,-,Ins= Quit,Del or Insert Ch",
    };
    // Entry i stands on row 2 + i, the last on row 23. The bound is written out, so it must change
    // with the number of panel entries.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(at(m, 2 + i, 51, 30), panel[i]) << "row " << 2 + i;
    EXPECT_EQ(at(m, 25, 21, 20), "(Configuration Menu)");
    // The keys of the panel are bright, the labels normal.
    EXPECT_EQ(m.video().cell(3, 51).attribute, 0x0F);
    // Column 56 is the first letter of the label: the key takes column 51 and the equals sign
    // column 54.
    EXPECT_EQ(m.video().cell(3, 56).attribute, 0x07);
    EXPECT_EQ(m.video().cell(2, 1).attribute, 0x0F);
}

// The welcome pages decide the load of the start-up file: a Name or Serial # typed on the
// third screen starts with the defaults instead.
TEST(QdStartup, TypedNameOrSerialSkipsTheStartupFile) {
    namespace key = platform::key;
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool loaded;
        std::string nameOnRow2;
    };
    // An "x" turns a page and Enter ends a field. In the third case a D is already typed when Esc
    // leaves the Name field, and the file is loaded all the same.
    const std::vector<Case> cases = {
        {"Esc on the welcome page", {key::Esc}, true, "FROM FILE"},
        {"Esc on the instruction page", {"x", key::Esc}, true, "FROM FILE"},
        {"Esc in the Name field", {"x", "x", "D", key::Esc}, true, "FROM FILE"},
        {"both fields skipped", {"x", "x", key::Enter, key::Enter}, true, "FROM FILE"},
        {"a Name typed", {"x", "x", "D", "E", "A", "L", "E", "R", " ", "7", key::Enter, key::Enter},
         false, "DEALER 7"},
        {"a Serial # typed", {"x", "x", key::Enter, "4", "2", key::Enter}, false, ""},
    };
    for (const Case& c : cases) {
        // A new machine and program for each case, so no file name or start-up flag carries over
        // from the case before.
        QdRun run;
        {
            // The inner block closes the stream, which puts the whole file on disk before start-up
            // looks for it.
            std::ofstream file(run.machine.directory() / "QDW99PC.CFG", std::ios::binary);
            // An image of 2048 zero bytes, then the memo lines. The Name in them shows on row 2
            // whether the file was loaded.
            file << std::string(2048, '\0') << "[MEMO1]FROM FILE\r\n[MEMO2]S-1\r\n";
        }
        for (const std::string& k : c.keys) run.machine.keys().type(k);
        run.start();
        // The name is padded and cut to its field of 22 characters, which with the 6 of the label
        // makes the 28 compared.
        EXPECT_EQ(at(run.machine, 2, 1, 28), "Name: " + (c.nameOnRow2 + std::string(22, ' ')).substr(0, 22)) << c.name;
        EXPECT_EQ(run.program.CurrentFileName, c.loaded ? "QDW99PC.CFG" : "") << c.name;
        EXPECT_EQ(run.program.StartupDone, 1) << c.name;
    }
}

TEST(QdStartup, KeysTypedOnTheWelcomePageNeverReachTheMenu) {
    QdRun run;
    // In the test above, queued keys carry on from page to page; here the two behind the Esc must
    // be dropped before the menu reads a key.
    for (const char* k : {"\x1b", "h", "q"}) run.machine.keys().type(k);
    EXPECT_FALSE(run.start());  // no Q reached the menu: it waits until the script runs out
    EXPECT_EQ(at(run.machine, 25, 21, 20), "(Configuration Menu)");  // and no H showed the help
}

TEST(QdStartup, WelcomeInstructionAndNameSerialPagesInTheirQdForm) {
    QdRun run;
    TestMachine& m = run.machine;
    using tavo::testing::padded;
    const std::string prompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
    // This check is part of the key script and runs before the "x" turns the page; after the run
    // the welcome page would be gone.
    m.keys().then([&] {
        EXPECT_EQ(m.row(2), padded("  \xB3  TAVO  IBM-PC  COMPATIBLE  QDW MOBILE PROGRAMMING SOFTWARE  Ver. 3.01 \xB3"));
        EXPECT_NE(m.screenText().find(" The start-up configuration is retrieved from the file called 'QDW99PC.CFG'."),
                  std::string::npos);
        EXPECT_NE(m.screenText().find("\"reverse-wired\""), std::string::npos);
        EXPECT_EQ(m.row(25), padded(prompt));
    });
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_EQ(m.row(17), padded("NOTE: Please be aware that this program turns off the 'NUMBERS LOCK' and"));
        EXPECT_EQ(m.row(19), padded("   of the cursor control found on the keypad's 2, 4, 6  and 8 keys."));
        EXPECT_EQ(m.row(20), padded("   They are: \x19 \x1B \x18 \x1A."));
        EXPECT_EQ(m.row(21), padded(" To enter numbers, use the numbers above the keyboard."));
        EXPECT_EQ(m.row(24), padded("Press 'Page Up' to see the first page again or"));
        EXPECT_EQ(m.row(25), padded(prompt));
    }, platform::kSecond);
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_EQ(m.row(3), padded(" If any information is entered, the start-up configuration file (QDW99PC.CFG)."));
    }, platform::kSecond);
    m.keys().type(platform::key::Esc);
    run.start();
    // The page checks sit inside the script, so one that was never reached would fail nothing.
    // This shows that all of them ran.
    EXPECT_TRUE(m.keys().finished());
}

TEST(QdStartup, CommandLineSelectsThePortAndTheChecks) {
    struct Case { const char* tail; int port; int checksOff; };
    // A 2 anywhere in the tail selects port 2, even behind a 1 as in "X12Y"; an A in either case,
    // before or after it, turns the checks off, stored as -1.
    for (const Case& c : {Case{"", 1, 0}, Case{"a2", 2, -1}, Case{"/2", 2, 0}, Case{"X12Y", 2, 0},
                          Case{"A", 1, -1}, Case{"2 a", 2, -1}}) {
        TestMachineOptions options;
        options.commandTail = c.tail;
        TestMachine machine(std::move(options));
        QdProgram program(machine);
        program.readCommandLine();
        EXPECT_EQ(program.ComPortNumber, c.port) << c.tail;
        EXPECT_EQ(program.ChecksOff, c.checksOff) << c.tail;
    }
}

TEST(QdStartup, ToneCodesBeyondTheTableReadAsZero) {
    QdRun run;
    run.program.fillBuiltInTables();
    EXPECT_FLOAT_EQ(run.program.ToneTable[1], 67.0f);
    EXPECT_FLOAT_EQ(run.program.ToneTable[51], 23.0f);
    EXPECT_FLOAT_EQ(run.program.ToneTable[189], 3.26f);
    // Code 189 is the last one checked with a tone; 190 and 256 lie behind it and must give
    // exactly zero.
    EXPECT_EQ(run.program.ToneTable[190], 0.0f);
    EXPECT_EQ(run.program.ToneTable[256], 0.0f);
    EXPECT_EQ(run.program.DisplayCharSet[39], " ");
    EXPECT_EQ(run.program.DisplayCharSet[51], "\x18");
    EXPECT_EQ(run.program.DisplayCharSet[54], "\x19");
    // This entry is an empty text, unlike entry 39, which is one blank.
    EXPECT_EQ(run.program.DisplayCharSet[55], "");
}

}  // namespace
}  // namespace tavo::qd
