#pragma once
// What the GZ series shows and keeps where the series differ, for the shared suites of
// its screens: the configuration screen, the start-up and guard pages, the help, the
// printout, the key wait and the rows and checks of the grid.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gz_row_core.h"
#include "support/common_texts.h"

namespace tavo::gz::testing {

struct GzRowScreens : GzRowCore {
    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3 TAVO   IBM-PC COMPATIBLE    GZ MOBILE PROGRAMMING SOFTWARE  Ver. 3.00 \xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{9, " The start-up configuration is retrieved from the file called 'GZNPC.CFG'."},
                {15, " C. Part of kit WNSET070/WNSET080:"},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{14, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."},
                {24, "Press 'Page Up' to see first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (GZNPC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit or Receive frequencies,   or", "4). Xmit or Receive tones (codes), or", "5). Options", "",
                "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the file menu and save this configuration.", "",
                "Press 'Q' or 'Enter' to confirm loss of current configuration,", "          or", "    'Esc' to go back.", "",
                "(Q, Enter, or Esc) ?"};
    }
    // Where the guard asks its question.
    static constexpr int kGuardQuestionRow = 17;
    static constexpr const char* kGuardQuestion = "(Q, Enter, or Esc) ?";
    // The option keys: all change what the guard compares.
    static constexpr std::array<const char*, 9> kOptionKeysCompared{"s", "t", "e", "k", "c", "g", "x", "o", "p"};
    static constexpr std::array<const char*, 0> kOptionKeysNotCompared{};
    static bool keptTheOptionsNotCompared(const Options&) { return true; }
    // PgUp, PgDn, Alt-X, Alt-\ and a letter that is no command.
    static std::vector<std::string> keysWithoutAHandler() {
        namespace key = platform::key;
        return {"Q", key::Esc, key::PgUp, key::PgDn, key::extended(platform::scan::AltX),
                key::extended(platform::scan::AltBackslash), "m", "M"};
    }

    // The rows of the grid: channel c holds c x 10000 + column + 1 in each of its cells; the
    // channel whose cells row `channel` holds, 0 for an empty row, -1 for cells of different
    // channels.
    static constexpr int kAnotherColumn = column::TxTone;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel)
            for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
                tavo::testing::gridCell(p, gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn + 1);
    }
    static int rowOrigin(Program& p, int channel) {
        const int from = static_cast<int>(tavo::testing::gridCell(p, 0, channel)) / 10000;
        for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
            if (tavo::testing::gridCell(p, gridColumn, channel) !=
                (from == 0 ? 0.0f : static_cast<float>(from * 10000 + gridColumn + 1)))
                return -1;
        return from;
    }
    // The channel checks on the status line.
    static constexpr tavo::testing::ScreenField kCheckStatus{23, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan  2 Out of Range 1     "; }
    static std::string checkPasses() { return "All Chans. in  Range 1     "; }

    // The configuration screen: its title, the clock of the status line, the first receive-frequency
    // cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO GZ Programmer Version 3.00";
    static constexpr tavo::testing::ScreenField kClock{25, 62, 19};
    static std::string clockAt(int second) { return "01-01-2027 09:00:0" + std::to_string(second); }
    static constexpr std::int16_t kFirstReceiveCell = 1;
    static constexpr tavo::testing::ScreenField kFirstReceive{7, 11, 8};
    static constexpr int kHelpTitleRow = 1;

    // The help pages, and the banner of the welcome page they lead into.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return gz::helpPages(p); }
    static constexpr std::size_t kHelpPages = 5, kHelpLineWidth = 79, kHelpPagesWithTheCursorHidden = 5;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 31};
    static constexpr const char* kWelcomeBannerText = " TAVO   IBM-PC COMPATIBLE    GZ";

    // The printout: a Tab as the first key of a heading is a heading of its own, printed
    // centred; the page of a printer that is not ready.
    static constexpr bool kATabIsAHeading = true;
    static std::vector<std::string> printerNotReadyPage() { return tavo::testing::printerNotReadyPageOfTheShell(); }
};

}  // namespace tavo::gz::testing
