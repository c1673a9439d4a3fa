#include "shell/fake_shell.h"
#include "shell/line_input.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace tavo::shell {
namespace {

namespace key = platform::key;
using platform::TestMachine;

// The series of the tests with the other rules of line input: a first Tab stays a Tab, and an
// erase leaves the cursor as it was.
const Series& plainInputSeries() {
    static const Series series = [] {
        Series s = fixtureSeries();
        s.lineInput = {.firstKeyTabReturnsEnter = false, .backspaceShowsCursor = false};
        return s;
    }();
    return series;
}

struct LineInputFixture : ::testing::Test {
    TestMachine m;
    FakeShell shell{m};

    // Types the keys, then reads one line in the mode.
    std::string readLine(std::int16_t mode, std::initializer_list<std::string> keys) {
        for (const std::string& k : keys) m.keys().type(k);
        std::string text = "unset";
        m.run([&](platform::Machine&) { inputLine(shell, mode, text); });
        return text;
    }
};

TEST_F(LineInputFixture, EndingKeysAndFirstKeys) {
    struct Case {
        std::int16_t mode;
        std::vector<std::string> keys;
        std::string result;
        const Series& series = fixtureSeries();
    };
    const Case cases[] = {
        {2, {key::Enter}, key::Enter},
        {2, {key::Tab}, key::Enter},            // a series that answers a first Tab with Enter
        {1, {key::Tab}, key::Enter},
        {2, {key::Tab}, key::Tab, plainInputSeries()},
        {1, {key::Tab}, key::Tab, plainInputSeries()},
        {2, {"a", key::Tab}, "a", plainInputSeries()},
        {1, {"x"}, "x"},
        {1, {key::Backspace}, key::Backspace},
        {2, {"a", "b", key::Esc}, key::Esc},    // never the partial line
        {2, {"a", key::Backspace, key::Enter}, ""},
        {2, {key::Backspace, "a", key::Tab}, "a"},
        {3, {"7"}, "7"},
        {3, {"A", "7", key::Enter}, "A7"},
        {3, {" ", "7", key::Enter}, " 7"},
        {2, {key::Left, key::F1, "a", key::Up, "b", key::Enter}, "ab"},
    };
    for (const Case& c : cases) {
        TestMachine machine;
        FakeShell s(machine, c.series);
        for (const std::string& k : c.keys) machine.keys().type(k);
        std::string text;
        machine.run([&](platform::Machine&) { inputLine(s, c.mode, text); });
        EXPECT_EQ(text, c.result) << "mode " << c.mode << ", first key code " << int(c.keys[0].back())
                                  << (&c.series == &fixtureSeries() ? "" : ", first Tab kept");
    }
}

TEST_F(LineInputFixture, BackspaceAtTheStartOfAWrappedRowErasesTheEndOfTheRowAbove) {
    shell.InputLimitKind = 3;
    m.screen().locate(10, 75);
    // Six characters fill columns 75 to 80; the seventh wraps to column 1 of row 11.
    EXPECT_EQ(readLine(2, {"a", "b", "c", "d", "e", "f", "g", key::Backspace, key::Backspace, key::Enter}),
              "abcde");
    EXPECT_EQ(m.row(10).substr(74), "abcde ");
    EXPECT_EQ(m.row(11).substr(0, 1), " ");
}

TEST_F(LineInputFixture, EchoesAtTheCursorAndErasesWithBackspace) {
    m.screen().locate(10, 5);
    m.screen().setCursorVisible(false);
    EXPECT_EQ(readLine(2, {"a", "b", "c", key::Backspace, key::Enter}), "ab");
    EXPECT_EQ(m.row(10).substr(4, 4), "ab  ");
    EXPECT_EQ(m.screen().column(), 7);
    EXPECT_TRUE(m.screen().cursor().visible);  // the series shows the cursor after an erase
    EXPECT_EQ(m.screen().cursor().startLine, 1);
    EXPECT_EQ(m.screen().cursor().stopLine, 15);

    TestMachine plain;
    FakeShell s(plain, plainInputSeries());
    plain.screen().locate(10, 5);
    plain.screen().setCursorVisible(false);
    for (const std::string& k : {std::string("a"), std::string("b"), key::Backspace, key::Enter}) plain.keys().type(k);
    std::string text;
    plain.run([&](platform::Machine&) { inputLine(s, 2, text); });
    EXPECT_EQ(text, "a");
    EXPECT_EQ(plain.row(10).substr(4, 2), "a ");
    EXPECT_FALSE(plain.screen().cursor().visible);  // an erase leaves the cursor hidden
}

TEST_F(LineInputFixture, DigitOfModeThreeIsNotEchoed) {
    m.screen().locate(3, 1);
    EXPECT_EQ(readLine(3, {"7"}), "7");
    EXPECT_EQ(m.row(3).substr(0, 1), " ");
}

TEST_F(LineInputFixture, LengthClassLimitsTheLine) {
    shell.InputLimitKind = 1;
    std::vector<std::string> keys;
    for (int i = 0; i < 22; ++i) keys.push_back(std::string(1, char('a' + i)));
    for (const std::string& k : keys) m.keys().type(k);
    m.keys().type(key::Backspace);
    m.keys().type("Z");
    m.keys().type("Y");  // the line is full again
    m.keys().type(key::Enter);
    std::string text;
    m.run([&](platform::Machine&) { inputLine(shell, 2, text); });
    EXPECT_EQ(text, "abcdefghijklmnopqrstZ");

    const std::pair<std::int16_t, std::size_t> limits[] = {{2, 11}, {3, 71}, {0, 100}, {7, 100}};
    for (const auto& [kind, length] : limits) {
        TestMachine machine;
        FakeShell s(machine);
        s.InputLimitKind = kind;
        machine.keys().typeText(std::string(100, 'x'));
        machine.keys().type(key::Enter);
        std::string line;
        machine.run([&](platform::Machine&) { inputLine(s, 2, line); });
        EXPECT_EQ(line.size(), length) << "class " << kind;
    }
}

struct MemoCase {
    std::vector<std::string> keys;
    std::string name, serialNumber;
};

TEST(EditMemoFields, EnterKeepsEscAbortsAndAnErasedLineEmpties) {
    const MemoCase cases[] = {
        {{"N", "e", "w", key::Enter, "7", key::Enter}, "New", "7"},
        {{key::Enter, key::Tab}, "Old name", "S1"},
        {{key::Esc}, "Old name", "S1"},
        {{"X", key::Enter, key::Esc}, "X", "S1"},
        {{"a", key::Backspace, key::Enter, key::Enter}, "", "S1"},
    };
    for (const MemoCase& c : cases) {
        TestMachine m;
        FakeShell shell(m);
        shell.MemoFields = {"Old name", "S1"};
        for (const std::string& k : c.keys) m.keys().type(k);
        m.run([&](platform::Machine&) { editMemoFields(shell); });
        EXPECT_EQ(shell.MemoFields.name, c.name);
        EXPECT_EQ(shell.MemoFields.serialNumber, c.serialNumber);
    }
}

TEST(EditMemoFields, TypesBehindTheLabelsUnderTheOldValues) {
    TestMachine m;
    FakeShell shell(m);
    shell.EscapeHint = "Pressing 'Esc' will abort operation and return to the Configuration Menu.";
    shell.MemoFields = {"Old", "S1"};
    m.screen().cls();
    m.keys().typeText("Ann");
    m.keys().type(key::Enter);
    m.keys().typeText("42");
    m.keys().type(key::Enter);
    m.run([&](platform::Machine&) { editMemoFields(shell); });
    EXPECT_EQ(m.row(1).substr(0, 20), "Pressing 'Esc' will ");
    EXPECT_EQ(m.row(3).substr(0, 9), "      Old");
    EXPECT_EQ(m.row(4).substr(0, 9), "Name: Ann");
    EXPECT_EQ(m.row(5).substr(0, 27), "      1.......10.........21");
    EXPECT_EQ(m.row(7).substr(0, 12), "          S1");
    EXPECT_EQ(m.row(8).substr(0, 12), "Serial #: 42");
    EXPECT_EQ(m.row(9).substr(0, 21), "          1........11");
    EXPECT_EQ(m.row(12).substr(0, 20), "Press 'Tab' or 'Ente");
    EXPECT_EQ(shell.InputLimitKind, 2);
}

}  // namespace
}  // namespace tavo::shell
