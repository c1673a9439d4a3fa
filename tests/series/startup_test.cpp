// The start-up of every series and the ways out of the configuration menu: the welcome,
// instruction and Name/Serial # pages, the command line's port, a Name typed at start-up, a
// missing start-up file, Q with and without unsaved changes, and keys the menu has no
// handler for. Each program's own screen is its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bios_data_area.h"
#include "series_rows.h"
#include "support/screen_rows.h"

namespace tavo::testing {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::kSecond;

template <class Row>
class Startup : public ::testing::Test {};

TYPED_TEST_SUITE(Startup, EverySeries::Types);

// The welcome page, the instruction page and the page of the Name and Serial #, in the form of
// the series, each left with a key.
TYPED_TEST(Startup, TheWelcomeInstructionAndNameSerialPages) {
    using Row = TypeParam;
    platform::TestMachine m;
    typename Row::Program p(m);
    const auto expectRows = [&](const std::vector<std::pair<int, std::string>>& rows) {
        for (const auto& [row, text] : rows) EXPECT_EQ(m.row(row).substr(0, text.size()), text) << row;
    };
    m.keys().then([&] {
        const ScreenField banner = Row::kWelcomeTitle;
        EXPECT_EQ(m.row(banner.row).substr(static_cast<std::size_t>(banner.column - 1), static_cast<std::size_t>(banner.width)),
                  Row::kWelcomeTitleText);
        expectRows(Row::welcomePageRows());
       
    });
    m.keys().type("x");
    m.keys().then([&] { expectRows(Row::instructionPageRows()); }, kSecond);
    m.keys().type("x");
    m.keys().then([&] { expectRows(Row::nameSerialPageRows()); }, kSecond);
    m.keys().type(key::Esc);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_TRUE(m.keys().finished());
}

// COM2 is not installed on the test machine: its page takes the first key, the welcome page
// the second.
TYPED_TEST(Startup, ACommandLineWithATwoAnywhereOpensComTwo) {
    using Row = TypeParam;
    for (const auto& [tail, port] : {std::pair{"", 1}, {"/2", 2}, {"x2y", 2}, {"A", 1}}) {
        platform::TestMachineOptions options;
        options.commandTail = tail;
        ProgramSession<typename Row::Program> s(std::move(options));
        if (port == 2) s.keys({key::Esc});
        s.run();
        EXPECT_TRUE(s.m.keys().finished());
        EXPECT_EQ(s.p.ComPortNumber, port) << tail;
        EXPECT_EQ(s.p.PortOpen, port == 1 ? 1 : 0) << tail;
        EXPECT_EQ(s.at(Row::kPresence.row, Row::kPresence.column, 4), port == 1 ? "com1" : "com2") << tail;
    }
}

// A Name typed on the third page starts with the defaults, without the start-up file.
TYPED_TEST(Startup, ANameTypedAtStartUpKeepsTheDefaults) {
    using Row = TypeParam;
    platform::TestMachine m;
    typename Row::Program p(m);
    for (const std::string& k : {std::string("x"), std::string("x"), std::string("D"), std::string("7"), key::Enter, key::Enter})
        m.keys().type(k);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_EQ(m.row(2).substr(0, 9), "Name: D7 ");
    EXPECT_EQ(p.CurrentFileName, "");
    EXPECT_EQ(Row::optionValues(p.RadioOptions), Row::optionValues(typename Row::Options{}));
    EXPECT_EQ(p.CursorCell, Row::kFirstReceiveCell);
    EXPECT_EQ(p.StartupDone, 1);
}

TYPED_TEST(Startup, AMissingStartUpFileLeavesTheDefaultsWithoutAKeyWait) {
    using Row = TypeParam;
    ProgramSession<typename Row::Program> s;
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
    EXPECT_EQ(s.p.CurrentFileName, "");
    EXPECT_EQ(s.p.StartupDone, 1);
    EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
    EXPECT_EQ(Row::optionValues(s.p.RadioOptions), Row::optionValues(typename Row::Options{}));
}

// Both Shift keys and the Insert bit down at start-up: Insert stays, the Shift bits go.
TYPED_TEST(Startup, QuitWithoutChangesEndsAtOnceWithTheKeyboardFlagsOfTheStart) {
    using Row = TypeParam;
    ProgramSession<typename Row::Program> s;
    s.m.bios().poke(BiosDataArea::kKeyboardFlags, 0x83);
    s.keys({"q"});  // Caps Lock is forced on at the menu: q arrives as Q
    EXPECT_TRUE(s.run());
    EXPECT_TRUE(s.m.keys().finished());
    EXPECT_EQ(s.m.bios().peek(BiosDataArea::kKeyboardFlags), 0x80);
    EXPECT_EQ(s.m.row(1), std::string(80, ' '));
}

// The guard's page in the form of the series, the cursor behind its prompt; Esc goes back
// with the edit kept, and Q at the question asked again ends the program.
TYPED_TEST(Startup, QuitAfterAnEditAsksFirst) {
    using Row = TypeParam;
    ProgramSession<typename Row::Program> s;
    s.keys({"1", "q"});
    s.check([&] {
        const std::vector<std::string> page = Row::guardPage();
        for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(s.m.row(static_cast<int>(i) + 1), padded(page[i])) << i;
        EXPECT_EQ(s.m.screen().cursor().row, static_cast<int>(page.size()));
        EXPECT_EQ(s.m.screen().cursor().column, static_cast<int>(page.back().size()) + 1);
    });
    s.keys({key::Esc});
    s.check([&] {
        EXPECT_EQ(s.at(Row::kFirstReceive.row, Row::kFirstReceive.column, 8), "100.0000");
        EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
    });
    s.keys({"q", "q"});
    EXPECT_TRUE(s.run());
    EXPECT_TRUE(s.m.keys().finished());
}

// Every option key that changes a compared option counts as a change: Q asks first.
TYPED_TEST(Startup, EveryComparedOptionCountsAsAChange) {
    using Row = TypeParam;
    for (const char* optionKey : Row::kOptionKeysCompared) {
        ProgramSession<typename Row::Program> s;
        s.keys({optionKey, "q"});
        s.check([&] { EXPECT_TRUE(s.shows(Row::kGuardQuestion)) << optionKey; });
        s.keys({"q"});
        EXPECT_TRUE(s.run()) << optionKey;
        EXPECT_TRUE(s.m.keys().finished());
    }
}

// Keys that reach the menu without a handler, a small q among them (Shift with Caps Lock on),
// change nothing, and the options the guard does not compare change nothing it compares: Q
// ends the program at once, and the small q forced Caps Lock back on.
TYPED_TEST(Startup, KeysWithoutAHandlerChangeNothing) {
    using Row = TypeParam;
    ProgramSession<typename Row::Program> s;
    const int firstRow = Row::kFirstReceive.row;
    std::string rowBefore;
    s.setUp([&] { rowBefore = s.m.row(firstRow); });
    for (const std::string& k : Row::keysWithoutAHandler()) s.keys({k});
    for (const char* optionKey : Row::kOptionKeysNotCompared) s.keys({optionKey});
    s.check([&] {
        EXPECT_EQ(s.p.CursorCell, Row::kFirstReceiveCell);
        EXPECT_EQ(s.m.row(firstRow), rowBefore);
        EXPECT_TRUE(Row::keptTheOptionsNotCompared(s.p.RadioOptions));
        EXPECT_TRUE(s.m.bios().peek(BiosDataArea::kKeyboardFlags) & BiosDataArea::kCapsLock);
    });
    s.keys({"q"});
    EXPECT_TRUE(s.run());  // nothing changed: no question
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::testing
