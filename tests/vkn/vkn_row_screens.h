#pragma once
// What the VKN series shows and keeps where the series differ, for the shared suites of
// its screens: the configuration screen, the start-up and guard pages, the help, the
// printout, the key wait and the rows and checks of the grid.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "vkn_row_core.h"
#include "support/common_texts.h"

namespace tavo::vkn::testing {

struct VknRowScreens : VknRowCore {
    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3 TAVO  IBM-PC  COMPATIBLE VKN PORTABLES PROGRAMMING SOFTWARE  Ver. 3.00\xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{9, " The start-up configuration is retrieved from the file called 'XT72PC.CFG'."},
                {21, "    4. The program disk."},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{15, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."},
                {24, "Press 'Page Up' to see first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (XT72PC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit power,                    or", "4). Xmit or Receive frequencies,   or",
                "5). Xmit or Receive tones (codes), or", "6). Options", "", "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the file menu and save this configuration.", "",
                "Press 'Q' or 'Enter' to confirm loss of current configuration,", "          or", "    'Esc' to go back.", "", "",
                "(Q, Enter, Esc) ?"};
    }
    // Where the guard asks its question.
    static constexpr int kGuardQuestionRow = 19;
    static constexpr const char* kGuardQuestion = "(Q, Enter, Esc) ?";
    // The option keys; the guard does not compare the two priority options of G and !.
    static constexpr std::array<const char*, 5> kOptionKeysCompared{"i", "t", "s", "m", "b"};
    static constexpr std::array<const char*, 2> kOptionKeysNotCompared{"g", "!"};
    static bool keptTheOptionsNotCompared(const Options& o) { return o.XPRG == "Y" && o.PPRG == "Y"; }
    static std::vector<std::string> keysWithoutAHandler() { return {platform::key::Esc, "Q"}; }

    // The rows of the grid: channel c holds c in its lock and c x 10000 + column in its other
    // cells; the channel whose cells row `channel` holds, 0 for an empty row, -1 for cells of
    // different channels.
    static constexpr int kAnotherColumn = column::LowPower;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            tavo::testing::gridCell(p, column::LowPower, channel) = static_cast<float>(channel);
            for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
                tavo::testing::gridCell(p, gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn);
        }
    }
    static int rowOrigin(Program& p, int channel) {
        const int lock = static_cast<int>(tavo::testing::gridCell(p, column::LowPower, channel));
        for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
            if (tavo::testing::gridCell(p, gridColumn, channel) !=
                (lock == 0 ? 0.0f : static_cast<float>(lock * 10000 + gridColumn)))
                return -1;
        return lock;
    }
    // The channel checks on the status line.
    static constexpr tavo::testing::ScreenField kCheckStatus{23, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan  2 Out of Range 2     "; }
    static std::string checkPasses() { return "All Chans. in  Range 2     "; }

    // The configuration screen: its title, the clock of the status line, the first receive-frequency
    // cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO  VKN  Programmer Version 3.00";
    static constexpr tavo::testing::ScreenField kClock{25, 62, 19};
    static std::string clockAt(int second) { return "01-01-2027 09:00:0" + std::to_string(second); }
    static constexpr std::int16_t kFirstReceiveCell = 21;
    static constexpr tavo::testing::ScreenField kFirstReceive{5, 13, 8};
    static constexpr int kHelpTitleRow = 1;

    // The help pages, and the banner of the welcome page they lead into.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return vkn::helpPages(p); }
    static constexpr std::size_t kHelpPages = 7, kHelpLineWidth = 80, kHelpPagesWithTheCursorHidden = 7;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 31};
    static constexpr const char* kWelcomeBannerText = " TAVO  IBM-PC  COMPATIBLE VKN P";

    // The printout: a Tab as the first key of a heading is a heading of its own, printed
    // centred; the page of a printer that is not ready.
    static constexpr bool kATabIsAHeading = true;
    static std::vector<std::string> printerNotReadyPage() { return tavo::testing::printerNotReadyPageOfTheShell(); }
};

}  // namespace tavo::vkn::testing
