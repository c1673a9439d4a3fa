/*
 * Formats the image as hexadecimal lines and pages them by counting the lines printed since the
 * last key.
 */
#include "shell/image_dump.h"

#include <cstdio>
#include <string>

#include "shell/line_input.h"

namespace tavo::shell {

void dumpRadioImage(Shell& shell) {
    constexpr int kLinesPerPage = 23, kWordsPerLine = 8;
    // The division drops an odd last element, so the second byte index of a word stays inside the
    // image.
    const int wordCount = static_cast<int>(shell.RadioImage.size() / 2);
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    std::string key;
    int lines = 0;
    for (int word = 0; word < wordCount; word += kWordsPerLine) {
        std::string line;
        for (int i = word; i < word + kWordsPerLine && i < wordCount; ++i) {
            char entry[16];
            std::snprintf(entry, sizeof entry, "%03X=%02X%02X  ", i,
                          shell.RadioImage[2 * static_cast<std::size_t>(i)] & 0xFF,
                          shell.RadioImage[2 * static_cast<std::size_t>(i) + 1] & 0xFF);
            line += entry;
        }
        screen.printLine(line);
        if (++lines == kLinesPerPage) {
            waitForKey(shell, key);
            lines = 0;
        }
    }
    // Zero means a full last page that has had its key, or no words at all; after 10 lines, 13
    // blank ones fill the page.
    if (lines == 0) return;
    for (; lines < kLinesPerPage; ++lines) screen.newline();
    waitForKey(shell, key);
}

}  // namespace tavo::shell
