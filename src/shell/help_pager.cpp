/*
 * Builds help pages as lists of lines and runs them as a pager. Plain strings are wrapped into
 * lines, the hints page mixes text from the series with fixed lines, and the pager prints a page,
 * waits for a key and then goes on or leaves. Either way out ends in a cleared screen and the main
 * screen drawn again.
 */
#include "shell/help_pager.h"

#include "platform/keyboard.h"
#include "shell/line_input.h"
#include "shell/welcome_pages.h"

namespace tavo::shell {

namespace {

// Only the capital H matches; a lower-case h leaves the help like any other key.
bool turnsThePage(const std::string& key) {
    return key == "H" || key == platform::key::Enter || key == platform::key::F1;
}

}  // namespace

HelpPage plainHelpPage(const std::vector<std::string>& lines) {
    HelpPage page;
    for (const std::string& line : lines) page.push_back({line});
    return page;
}

HelpPage hintsHelpPage(const Series& series, const std::vector<std::string>& toneCodeLimitLines) {
    const std::string startupFile = series.startupConfigFile();
    HelpPage page = plainHelpPage({
        "                                Help Hints",
        "",
        "      'Ins' - Inserts a blank channel at the current cursor location.",
        "              Note: When Insert is pressed, Channel " + std::to_string(series.channelCount) + " is lost.",
        "",
        " The start-up configuration file, " + startupFile + ", is read upon program",
        " initialization and holds the default channel information and options. To",
        " change the default start-up configuration, set the frequencies and options",
        " as desired and save the configuration as " + startupFile + " in the File Utilities.",
        "",
        "To power-up on COM2: instead of COM1: type  '" + series.programName + " /2'.",
        "",
    });
    // Appended in a loop between the two fixed blocks, because the caller decides how many of
    // these lines there are.
    for (const std::string& line : toneCodeLimitLines) page.push_back({line});
    for (const char* line : {"",
                             " RADIO OPTIONS: The radio options are changed in the Configuration Menu by",
                             "                pressing the key indicated.",
                             "",
                             " FILE NAME: Use the standard file naming convention: eight characters or",
                             "            fewer, and none of: the blank : ; [ ] . | * = < > ? / \\ + \""})
        page.push_back({line});
    return page;
}

void showHelpPages(Shell& shell, const std::vector<HelpPage>& pages) {
    platform::Console& screen = shell.pc.screen();
    screen.color(7, 0);
    screen.cls();
    // The empty text differs from a poll outcome of "T" or "F", so checkClockAndPresence prints
    // the presence text again after the help has wiped it.
    shell.DevicePresence = "";
    std::string key;
    for (std::size_t number = 1; number <= pages.size(); ++number) {
        if (number > 1) screen.cls();
        const HelpPage& page = pages[number - 1];
        // No line end after the last line, so that a page may fill row 24 without a scroll.
        for (std::size_t i = 0; i < page.size(); ++i) {
            if (i > 0) screen.newline();
            screen.color(page[i].bright ? 15 : 7, 0);
            screen.print(page[i].text);
        }
        screen.color(7, 0);
        screen.locate(25, 1);
        screen.print(shell.ContinuePrompt);
        // Page numbers start at 1: with a setting of 2, pages 1 and 2 hide the cursor and later
        // pages leave its visibility as it is.
        if (number <= static_cast<std::size_t>(shell.series.help.pagesHidingCursor)) {
            screen.locate(1, 1);
            screen.setCursorVisible(false);
        }
        waitForKey(shell, key);
        if (!turnsThePage(key)) break;
        // Reached only after a turning key, so leaving the last page with another key skips the
        // welcome pages.
        if (number == pages.size()) showWelcomeScreens(shell);
    }
    screen.cls();
    shell.drawMainScreen();
}

}  // namespace tavo::shell
