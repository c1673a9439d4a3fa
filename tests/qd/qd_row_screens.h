#pragma once
// What the QD series shows and keeps where the series differ, for the shared suites of
// its screens: the configuration screen, the start-up and guard pages, the help, the
// printout, the key wait and the rows and checks of the grid.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "qd_row_core.h"

namespace tavo::qd::testing {

struct QdRowScreens : QdRowCore {
    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3  TAVO  IBM-PC  COMPATIBLE  QDW MOBILE PROGRAMMING SOFTWARE  Ver. 3.01 \xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{11, " The start-up configuration is retrieved from the file called 'QDW99PC.CFG'."},
                {22, "    4. The program disk."},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{19, "   of the cursor control found on the keypad's 2, 4, 6  and 8 keys."},
                {24, "Press 'Page Up' to see the first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (QDW99PC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit power,                    or", "4). Xmit or Receive frequencies,   or",
                "5). Xmit or Receive tones (codes), or", "6). Alpha channel indicator,       or",
                "7). Any of the Options,            or", "8). DTMF digits,", "",
                "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the File Utilities Menu and save this configuration.",
                "", "Press 'Q' or 'Enter' to acknowledge the loss of the current configuration,", "       or",
                "    'Esc' to go back to the Configuration Menu.", "", "(Q, Enter, or Esc) ?"};
    }
    // Where the guard asks its question.
    static constexpr int kGuardQuestionRow = 20;
    static constexpr const char* kGuardQuestion = "(Q, Enter, or Esc) ?";
    // The option keys (I moves only to a programmed channel); the guard does not compare the
    // number of areas of A.
    static constexpr std::array<const char*, 12> kOptionKeysCompared{"t", "s", "p", "k", "g", "!",
                                                                      "o", "c", "x", "d", "~", "["};
    static constexpr std::array<const char*, 1> kOptionKeysNotCompared{"a"};
    static bool keptTheOptionsNotCompared(const Options& o) { return o.MAXAREA == 2; }
    static std::vector<std::string> keysWithoutAHandler() { return {"Q", platform::key::Esc, "m", "M"}; }

    // The rows of the grid: every cell, tag and DTMF group tells its channel; the channel whose
    // values row `channel` holds, 0 for a blank row, -1 for values of different channels.
    static constexpr int kAnotherColumn = column::TxTone;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            for (int c = 0; c < 6; ++c) tavo::testing::gridCell(p, c, channel) = static_cast<float>(100 * channel + c);
            p.AlphaTag[static_cast<std::size_t>(channel)] = "CH" + std::to_string(100 + channel) + "   ";
            p.DtmfDigits[static_cast<std::size_t>(channel)] = std::to_string(1000 + channel);
        }
        p.drawMainScreen();
    }
    static int rowOrigin(Program& p, int channel) {
        const float v = tavo::testing::gridCell(p, 0, channel);
        for (int c = 0; c < 6; ++c)
            if (tavo::testing::gridCell(p, c, channel) != (v == 0 ? 0.0f : v + static_cast<float>(c))) return -1;
        const std::string& tag = p.AlphaTag[static_cast<std::size_t>(channel)];
        const std::string& digits = p.DtmfDigits[static_cast<std::size_t>(channel)];
        if (v == 0) return tag == std::string(8, ' ') && digits == "    " ? 0 : -1;
        const int source = static_cast<int>(v) / 100;
        if (tag != "CH" + std::to_string(100 + source) + "   " || digits != std::to_string(1000 + source)) return -1;
        return source;
    }
    // The channel checks on the status line, a row lower than in the other series.
    static constexpr tavo::testing::ScreenField kCheckStatus{24, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan(s)  2 Out of Range 1  "; }
    static std::string checkPasses() { return "   All Chans. in  Range 1  "; }

    // The configuration screen: its title, the date of the status line (without the time), the first
    // receive-frequency cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO QDW Programmer Version 3.01";
    static constexpr tavo::testing::ScreenField kClock{25, 44, 10};
    static std::string clockAt(int) { return "01-01-2027"; }
    static constexpr std::int16_t kFirstReceiveCell = 1;
    static constexpr tavo::testing::ScreenField kFirstReceive{5, 13, 8};
    static constexpr int kHelpTitleRow = 2;

    // The help pages, and the banner of the welcome page they lead into; the last two pages,
    // the tone tables, leave the cursor where their text ends.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return qd::helpPages(p); }
    static constexpr std::size_t kHelpPages = 10, kHelpLineWidth = 80, kHelpPagesWithTheCursorHidden = 8;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 30};
    static constexpr const char* kWelcomeBannerText = "  TAVO  IBM-PC  COMPATIBLE  QD";

    // The printout: a Tab as the first key of a heading is no heading of its own; the page of
    // a printer that is not ready.
    static constexpr bool kATabIsAHeading = false;
    static std::vector<std::string> printerNotReadyPage() {
        return {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
                "Make sure the power is on, verify the printer is properly connected and", "insert paper if necessary.", "",
                " Press 'Enter' to continue after the printer problem is corrected,",
                "               or Press 'Esc' to return to Configuration Menu."};
    }
};

}  // namespace tavo::qd::testing
