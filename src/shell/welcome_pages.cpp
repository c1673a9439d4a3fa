// The welcome page, the instruction page and, while the program is starting, the screen on
// which the user may type the Name and Serial # of the configuration. The three programs
// share the steps and the layout; their texts come from the Series.
#include "shell/welcome_pages.h"

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "shell/line_input.h"

namespace tavo::shell {

namespace {

void printLines(platform::Console& screen, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) screen.printLine(line);
}

void drawWelcomePage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    const Series& series = shell.series;
    const WelcomePageTexts& texts = series.welcome;
    screen.cls();
    shell.DevicePresence = "";
    screen.color(15, 0);
    screen.locate(1, 3);
    screen.print("\xDA" + std::string(71, '\xC4') + "\xBF");
    screen.locate(2, 3);
    screen.print("\xB3" + std::string(71, ' ') + "\xB3");
    screen.locate(3, 3);
    screen.print("\xC0" + std::string(71, '\xC4') + "\xD9");
    screen.locate(2, 4);
    screen.print(texts.title + series.programVersion);
    screen.newline();
    screen.newline();
    printLines(screen, texts.text);
    screen.printLine(" The start-up configuration is retrieved from the file called '" + series.startupConfigFile() +
                     "'.");
    screen.printLine("");
    screen.printLine(" EQUIPMENT NEEDED:");
    screen.printLine(" A. An MS-DOS compatible computer with at least 256K bytes of memory and a");
    screen.printLine("    25-pin male RS-232 serial port.");
    screen.printLine(" B. MS-DOS 2.1 or higher.");
    printLines(screen, texts.equipmentItems);
    screen.locate(25, 1);
    screen.print(shell.ContinuePrompt);
}

void drawInstructionPage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    const WelcomePageTexts& texts = shell.series.welcome;
    screen.cls();
    screen.printLine("                              INSTRUCTIONS");
    printLines(screen, texts.instructionSteps);
    screen.printLine("NOTE: Please be aware that this program turns off the 'NUMBERS LOCK' and");
    screen.printLine("   turns on the 'CAPITALS LOCK' function on your keyboard. This allows use");
    screen.printLine("   of the cursor control found on the keypad's 2, 4, 6" + texts.keypadKeysJoin + "and 8 keys.");
    screen.printLine("   They are: \x19 \x1B \x18 \x1A.");
    screen.printLine(" To enter numbers, use the numbers above the keyboard.");
    if (texts.blankLineAfterKeyboardNote) screen.printLine("");
    screen.locate(24, 1);
    screen.print(texts.pageUpLine);
    screen.locate(25, 1);
    screen.print(shell.ContinuePrompt);
}

void askForNameAndSerial(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    screen.color(7, 0);
    screen.printLine(" Please enter the Name and/or Serial Number.");
    screen.printLine("");
    screen.printLine(shell.series.welcome.startupFileLine);
    screen.printLine(" will NOT be loaded in and the Options will be set to 'default' values.");
    screen.printLine("");
    editMemoFields(shell);
}

}  // namespace

void showWelcomeScreens(Shell& shell) {
    shell.EscapeHint = "Pressing 'Esc' will abort operation and return to the Configuration Menu.";
    std::string key;
    for (;;) {
        drawWelcomePage(shell);
        waitForKey(shell, key);
        if (key == platform::key::Esc) break;
        drawInstructionPage(shell);
        waitForKey(shell, key);
        if (!key.empty() && key[0] == '\x1B') break;
        // Only the extended key PgUp goes back; the letter I (code 73 alone) is any other key.
        if (key.size() == 2 && key[1] == platform::scan::PgUp) continue;
        if (shell.StartupDone == 0) askForNameAndSerial(shell);
        break;
    }
    shell.pc.discardTypeAhead();
}

}  // namespace tavo::shell
