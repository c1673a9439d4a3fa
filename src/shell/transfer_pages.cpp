#include "shell/transfer_pages.h"

#include "shell/line_input.h"

namespace tavo::shell {

std::string showTransferPage(Shell& shell, std::initializer_list<std::string_view> lines, PageCursor cursor,
                             PageKey wait, bool lastLineOpen) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    std::size_t written = 0;
    for (std::string_view line : lines) {
        screen.print(line);
        if (++written < lines.size() || !lastLineOpen) screen.newline();
    }
    if (cursor == PageCursor::Hidden) {
        screen.setCursorVisible(false);
        screen.locate(1, 1);
    }
    std::string key;
    if (wait == PageKey::Fresh) waitForFreshKey(shell, key);
    else waitForKey(shell, key);
    return key;
}

bool isYes(const std::string& key) { return key == "Y" || key == "y"; }

void showRadioNotDetected(Shell& shell, std::string_view backLine) {
    showTransferPage(shell,
                     {" The Radio or Programmer is not detected.",
                      "Make sure the Radio or Programmer is connected, powered up,",
                      "and the communication port (com1: or com2:) is in working condition.", "", backLine},
                     PageCursor::AfterText);
}

bool validChannelsOnlyAccepted(Shell& shell) {
    return isYes(showTransferPage(shell,
                                  {"The Current configuration has a problem with either :",
                                   "   1). A channel(s) out of the frequency bounds (range).",
                                   "or 2). a channel(s) has an invalid increment.", "", "Press 'Y'to:",
                                   "    1). ONLY program the valid channel(s).",
                                   "and 2). program all invalid channel(s) as 'None'.", "",
                                   "Press any key to go back to the Configuration Menu......"},
                                  PageCursor::AfterText));
}

namespace {

bool inWindow(const BandEdgeChannels& c, int gridColumn, int channel) {
    return c.plan.inBandEdgeWindow(c.range, c.grid.at(gridColumn, channel));
}

}  // namespace

bool anyInWindow(const BandEdgeChannels& c) {
    for (int channel = 1; channel <= c.grid.channels(); ++channel)
        if (inWindow(c, c.receiveColumn, channel) || inWindow(c, c.transmitColumn, channel)) return true;
    return false;
}

bool bandEdgeWarningAccepted(Shell& shell, const BandEdgeChannels& c) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    for (const char* line : {" The Current configuration has at least one channel",
                             "that is outside of the Unit's normal operating range.", "",
                             "** Unit specifications are NOT guaranteed **",
                             " if operating outside this frequency range.", ""})
        screen.printLine(line);
    const auto number = [&](int channel) { return " " + std::to_string(channel) + (c.blankAfterNumber ? " " : ""); };
    for (int channel = 1; channel <= c.grid.channels(); ++channel)
        if (inWindow(c, c.receiveColumn, channel)) screen.printLine("Check Receive Channel No. " + number(channel));
    for (int channel = 1; channel <= c.grid.channels(); ++channel)
        if (inWindow(c, c.transmitColumn, channel)) screen.printLine("Check Transmit Channel No. " + number(channel));
    for (const char* line : {"", " Press 'Y' to program the channel(s) as is or",
                             "any other key to return to the Configuration Menu.", ""})
        screen.printLine(line);
    screen.print("?");
    std::string key;
    waitForKey(shell, key);
    return isYes(key);
}

}  // namespace tavo::shell
