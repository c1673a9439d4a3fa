/*
 * Plays key scripts against the welcome screens and compares the rows of the simulated display.
 * The path runs from the welcome page to the instruction page and, at start-up, on to the screen
 * for name and serial number; Page Up leads back and Esc leaves. StartupDone tells start-up from a
 * call for help and decides where the instruction page goes next. Keys are queued before the
 * routine runs, so checks of a page in passing are queued between them.
 */
#include "shell/fake_shell.h"
#include "shell/welcome_pages.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/test_machine.h"
#include "support/screen_rows.h"

namespace tavo::shell {
namespace {

namespace key = platform::key;
using platform::TestMachine;

const std::string kPrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
const std::string kInstructionHeading = "                              INSTRUCTIONS";
const std::string kNameScreenFirstLine = " Please enter the Name and/or Serial Number.";

using tavo::testing::padded;

// The machine must be declared before the shell, which is built from it; members are initialised
// in the order of their declaration.
struct Pages {
    // Set before a page is drawn, because the tests expect this very text in row 25.
    Pages() { shell.ContinuePrompt = kPrompt; }
    TestMachine machine;
    FakeShell shell{machine};
    // True when the routine returned before the key script ran out.
    bool show() {
        return machine.run([&](platform::Machine&) { showWelcomeScreens(shell); });
    }
};

TEST(WelcomePages, WelcomePageIsTheBoxedTitleAndTheEquipmentList) {
    Pages pages;
    // A leftover value, so that the check for an empty one below proves the page cleared it.
    pages.shell.DevicePresence = "T";
    pages.machine.keys().type(key::Esc);
    EXPECT_TRUE(pages.show());
    TestMachine& m = pages.machine;

    // The bytes are line-drawing characters of code page 437: two corners with 71 dashes between
    // them.
    EXPECT_EQ(m.row(1), padded("  \xDA" + std::string(71, '\xC4') + "\xBF"));
    std::string titleRow = "  TEST SERIES PROGRAMMING SOFTWARE  Ver. 9.87";  // the series' title and version
    // Filled up to the 71 columns inside the box, so that the right border lands under its corner.
    titleRow.resize(71, ' ');
    EXPECT_EQ(m.row(2), padded("  \xB3" + titleRow + "\xB3"));
    EXPECT_EQ(m.row(3), padded("  \xC0" + std::string(71, '\xC4') + "\xD9"));
    EXPECT_EQ(m.row(4), padded(" Welcome to the test series."));
    EXPECT_EQ(m.row(5), padded(" The start-up configuration is retrieved from the file called 'TEST9PC.CFG'."));
    EXPECT_EQ(m.row(10), padded(" B. MS-DOS 2.1 or higher."));
    EXPECT_EQ(m.row(11), padded(" C. A \"test\" cable."));
    EXPECT_EQ(m.row(25), padded(kPrompt));
    // A cell inside the title row: 0x0F is bright white on black in PC text mode, against the
    // normal 0x07.
    EXPECT_EQ(m.video().cell(2, 10).attribute, 0x0F);
    EXPECT_EQ(pages.shell.DevicePresence, "");
    EXPECT_EQ(pages.shell.EscapeHint,
              "Pressing 'Esc' will abort operation and return to the Configuration Menu.");
}

TEST(WelcomePages, InstructionPageEndsWithTheKeyboardNoteAndThePageUpLine) {
    Pages pages;
    // Marks the call as one from the help rather than from start-up.
    pages.shell.StartupDone = 1;
    // An ordinary key leaves the welcome page; the Esc behind it is then read on the instruction
    // page.
    pages.machine.keys().type("x");
    pages.machine.keys().type(key::Esc);
    EXPECT_TRUE(pages.show());
    TestMachine& m = pages.machine;

    EXPECT_EQ(m.row(1), padded(kInstructionHeading));
    EXPECT_EQ(m.row(3), padded(" 1. Connect the test unit."));  // the series' steps
    EXPECT_EQ(m.row(5), padded("NOTE: Please be aware that this program turns off the 'NUMBERS LOCK' and"));
    EXPECT_EQ(m.row(7), padded("   of the cursor control found on the keypad's 2, 4, 6 ~ and 8 keys."));
    // The bytes are the arrows of code page 437: down, left, up and right.
    EXPECT_EQ(m.row(8), padded("   They are: \x19 \x1B \x18 \x1A."));
    EXPECT_EQ(m.row(9), padded(" To enter numbers, use the numbers above the keyboard."));
    EXPECT_EQ(m.row(24), padded("Page Up line of the test series"));
    EXPECT_EQ(m.row(25), padded(kPrompt));
}

// The key pressed on the instruction page, at start-up or from the help.
TEST(WelcomePages, KeyOnTheInstructionPageDecidesWhatFollows) {
    const std::string box = padded("  \xDA" + std::string(71, '\xC4') + "\xBF");
    struct Case {
        const char* name;
        std::string key;
        std::int16_t startupDone;
        bool returns;
        std::string row1;
    };
    // Esc returns and Page Up goes back to the box whatever StartupDone holds. For the other keys
    // it decides: 0 leads on to the name screen, 1 returns with the instructions still showing.
    // Where a further page waits for input the script runs out, so returns is false.
    const Case cases[] = {
        {"Esc at start-up", key::Esc, 0, true, padded(kInstructionHeading)},
        {"PgUp at start-up", key::PgUp, 0, false, box},
        {"PgUp from help", key::PgUp, 1, false, box},
        {"letter I at start-up", "I", 0, false, padded(kNameScreenFirstLine)},
        {"letter I from help", "I", 1, true, padded(kInstructionHeading)},
        {"Enter at start-up", key::Enter, 0, false, padded(kNameScreenFirstLine)},
        {"F1 at start-up", key::F1, 0, false, padded(kNameScreenFirstLine)},
        {"Enter from help", key::Enter, 1, true, padded(kInstructionHeading)},
    };
    for (const Case& c : cases) {
        Pages pages;
        pages.shell.StartupDone = c.startupDone;
        // Takes the routine past the welcome page, so that the key under test is read on the
        // instruction page.
        pages.machine.keys().type("x");
        pages.machine.keys().type(c.key);
        // Waiting on a page (welcome again, memo editor) ends with the script.
        EXPECT_EQ(pages.show(), c.returns) << c.name;
        // Row 1 differs on the three pages, which makes it enough to tell where the routine stood
        // at the end.
        EXPECT_EQ(pages.machine.row(1), c.row1) << c.name;
    }
}

TEST(WelcomePages, PageUpShowsTheWelcomePageAgainEachTime) {
    Pages pages;
    pages.shell.StartupDone = 1;
    auto& keys = pages.machine.keys();
    // Two rounds show that going back is not limited to one time.
    for (int round = 0; round < 2; ++round) {
        keys.type("x");
        // Queued between the keys, so it looks at the instruction page before Page Up replaces it.
        keys.then([&] { EXPECT_EQ(pages.machine.row(1), padded(kInstructionHeading)); }, platform::kSecond);
        // Set anew in each round, since the previous welcome page has cleared it.
        keys.then([&] { pages.shell.DevicePresence = "T"; });
        keys.type(key::PgUp);
        keys.then([&] {
            EXPECT_EQ(pages.machine.row(3), padded("  \xC0" + std::string(71, '\xC4') + "\xD9"));
            EXPECT_EQ(pages.shell.DevicePresence, "");
        }, platform::kSecond);
    }
    keys.type(key::Esc);
    EXPECT_TRUE(pages.show());
    // Confirms that the queued checks were all reached and that no step was left over when Esc
    // ended the routine.
    EXPECT_TRUE(keys.finished());
}

TEST(WelcomePages, NameAndSerialScreenExplainsWhatAnEntryDoes) {
    Pages pages;
    auto& keys = pages.machine.keys();
    // The first key leaves the welcome page and the second the instruction page. StartupDone is
    // not set here, so the name screen follows.
    keys.type("x");
    keys.type("x");
    keys.then([&] {
        TestMachine& m = pages.machine;
        EXPECT_EQ(m.row(1), padded(kNameScreenFirstLine));
        EXPECT_EQ(m.row(2), padded(""));
        EXPECT_EQ(m.row(3), padded(" Test start-up file line (TEST9PC.CFG)."));
        EXPECT_EQ(m.row(4), padded(" will NOT be loaded in and the Options will be set to 'default' values."));
        // The hint is read from the shell because the welcome page fills it in on the way here.
        EXPECT_EQ(m.row(6), padded(pages.shell.EscapeHint));  // the memo editor starts below
        EXPECT_EQ(m.video().cell(1, 2).attribute, 0x07);
    }, platform::kSecond);
    keys.typeText("DEALER 7");
    // The first Enter closes the name field, the second leaves the serial number empty and ends
    // the screen.
    keys.type(key::Enter);
    keys.type(key::Enter);
    EXPECT_TRUE(pages.show());
    EXPECT_EQ(pages.shell.MemoFields.name, "DEALER 7");
    EXPECT_EQ(pages.shell.MemoFields.serialNumber, "");
}

TEST(WelcomePages, EscInTheNameFieldLeavesBothFieldsEmpty) {
    Pages pages;
    auto& keys = pages.machine.keys();
    keys.type("x");
    keys.type("x");
    keys.typeText("DEA");
    // The letters typed so far are dropped: they don't reach MemoFields when the entry is broken
    // off.
    keys.type(key::Esc);
    EXPECT_TRUE(pages.show());
    EXPECT_EQ(pages.shell.MemoFields.name, "");
    EXPECT_EQ(pages.shell.MemoFields.serialNumber, "");
}

TEST(WelcomePages, KeysTypedAheadAreDiscardedBeforeReturning) {
    // Leaves once from the welcome page and once from the instruction page, as either way out has
    // to empty the keyboard buffer.
    for (const bool throughThePages : {false, true}) {
        Pages pages;
        pages.shell.StartupDone = 1;
        auto& keys = pages.machine.keys();
        if (throughThePages) keys.type("x");
        // All typed at once: the ones behind the leaving key are still waiting when it returns.
        for (const std::string& k : {key::Esc, std::string("H"), key::F1, std::string("Q")}) keys.type(k);
        EXPECT_TRUE(pages.show());
        // A key left over here would be taken by whatever screen reads the keyboard next.
        EXPECT_FALSE(pages.machine.keyWaiting()) << throughThePages;
    }
}

}  // namespace
}  // namespace tavo::shell
