#pragma once
// Screens compared row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "platform/video_memory.h"

namespace tavo::testing {

// A text as a row of the screen shows it: blanks to its width.
inline std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

// The rows of a page from row `first` on, each padded to the screen's width.
inline void expectPage(const platform::TestMachine& m, const std::vector<std::string>& lines, int first = 1) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + first;
        EXPECT_EQ(m.row(row), padded(lines[i])) << row;
    }
}

// Every row of actual but one as the same row of expected.
inline void expectSameRowsBut(const platform::TestMachine& actual, const platform::TestMachine& expected, int otherRow,
                              const std::string& what = "") {
    for (int row = 1; row <= platform::VideoMemory::kRows; ++row) {
        if (row != otherRow) {
            EXPECT_EQ(actual.row(row), expected.row(row)) << what << " row " << row;
        }
    }
}

// A fresh program on a test machine, for tests that draw its screens.
template <class Program>
struct DrawnScreen {
    // Row r of the screen from column c on, `length` characters.
    std::string at(int row, int column, int length) const {
        return m.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
    platform::TestMachine m;
    Program p{m};
};

// The configuration screen of a fresh program (a Screen, such as a DrawnScreen, holds the
// machine m and the program p) with `change` made to its options, against one with `fitting`
// made instead: the option row `row` reads panelRow from column 51, and every other row is
// alike.
template <class Screen, class Change, class Fitting>
void expectOnlyPanelRowDiffers(const Change& change, const Fitting& fitting, int row, const std::string& panelRow,
                               const std::string& what) {
    Screen expected;
    fitting(expected.p.RadioOptions);
    expected.p.drawMainScreen();
    Screen actual;
    change(actual.p.RadioOptions);
    actual.p.drawMainScreen();
    EXPECT_EQ(actual.m.row(row).substr(50), panelRow) << what;
    expectSameRowsBut(actual.m, expected.m, row, what);
}

}  // namespace tavo::testing
