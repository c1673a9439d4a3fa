// The File Utilities menu: its page, the file-name pages of D, G, S, I and X, the name
// test and the delete confirmation.
#include "shell/file_menu.h"

#include <cctype>

#include "platform/keyboard.h"
#include "shell/binary_config_file.h"
#include "shell/file_picker.h"
#include "shell/line_input.h"

namespace tavo::shell {

namespace {

// From row 1, at one row a line, the 18 upper lines and the four after them put lastLine on row
// 23, where the cursor waits for the choice at column 34. A line added or dropped here needs that
// row changed too.
void printMenuPage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    static const char* const kUpperLines[] = {
        "------------------------------- FILE OPTIONS -----------------------------------",
        "Pressing 'L' will List and/or Load all files in the directory.",
        "",
        "Pressing 'D' will Delete a configuration from the disk.",
        "Pressing 'G' will Get a configuration from the disk.",
        "Pressing 'S' will Save the configuration to the disk.",
        "",
        "Pressing 'I' will Import from the disk, the current configuration in ASCII.",
        "             This is recommended for importing from other programs.",
        "",
        "Pressing 'X' will eXport to the disk, the current configuration in ASCII.",
        "             This is recommended for exporting to other programs.",
        "             This is NOT recommended for saving data for archive purposes,",
        "             because ASCII files will take anywhere from 3 to 14 times more disk",
        "             space than binary ('archived') files.",
        "------------------------------ MEMO OPTIONS ------------------------------------",
        "Pressing 'H' will Hunt for the 'Name or Serial #' text in the current directory.",
        "",
    };
    for (const char* line : kUpperLines) screen.printLine(line);
    screen.printLine(shell.series.fileMenu.editLine);
    screen.printLine("------------------------------- PRINT OPTION -----------------------------------");
    screen.printLine("Pressing 'P' will send current configuration to the Printer. (LPT1:)");
    screen.printLine("");
    screen.print(shell.series.fileMenu.lastLine);
    screen.setCursorVisible(true);
    screen.setCursorShape(1, 15);
    screen.locate(23, 34);
}

void startSubPage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    screen.printLine(shell.EscapeHint);
    screen.printLine("");
}

// The pages of D, G and S: the numbered files of the program, then the choice and prompt.
void printConfigFilePage(Shell& shell, char key) {
    // D and G have their own wording and any other key gets that of S, so a further choice would
    // need its own branch. The digits and Enter promised here must stay in step with
    // chosenConfigFileName, which turns the answer into the name.
    platform::Console& screen = shell.pc.screen();
    const std::string& base = shell.series.baseFileName;
    screen.printLine("Enter any valid MSDOS filename (Using the standard file naming conventions) or :");
    screen.printLine("");
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string d(1, digit);
        if (key == 'D')
            screen.printLine("Press '" + d + "' deletes the file '" + base + d + ".CFG' from the disk.");
        else if (key == 'G')
            screen.printLine("Press '" + d + "' which retrieves the '" + base + d + ".CFG' file to the current settings.");
        else
            screen.printLine("Press '" + d + "' which stores the current settings to the file '" + base + d + ".CFG'.");
    }
    // Enter is shown as the base name plus .CFG, but chosenConfigFileName takes it from
    // series.startupConfigFile(); both must give the same name, or the page promises another file
    // than the one used.
    if (key == 'D')
        screen.printLine("Press 'Enter' deletes the file '" + base + ".CFG' from the disk.");
    else if (key == 'G')
        screen.printLine("Press 'Enter' which retrieves the '" + base + ".CFG' file to the current settings");
    else
        screen.printLine("Press 'Enter' which stores the current settings to the '" + base + ".CFG' file.");
    screen.printLine("");
    screen.printLine("Please enter either:");
    screen.printLine("");
    if (key == 'S') {
        screen.printLine("     1. A Filename.       (Using the standard file naming conventions).");
        screen.printLine("                          Note: If file exists, it will be overwritten.");
    } else {
        screen.printLine("     1. A Filename            (Using the standard file naming conventions).");
    }
    screen.printLine("or   2. A number (0-9).");
    screen.print(key == 'D' ? "     ?  " : "   ?    ");
}

void printExportPage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    for (const char* line : {"A note concerning file storage in ASCII:",
                             "Use of ASCII is recommended for importing/exporting from/to other programs.",
                             "ASCII is NOT recommended for saving data to disk for archive purposes.",
                             "ASCII files will take anywhere from 3 to 14 times more disk space than",
                             "binary files ('archived').", "",
                             "Enter any valid MSDOS filename (Using the standard file naming convention):", "",
                             "Note: If file exists, it will be overwritten.", ""})
        screen.printLine(line);
    screen.print("(Filename) ?");
}

void printImportPage(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.printLine(shell.series.fileMenu.importRecallLine);
    screen.printLine("under which it was saved (Using the standard file naming convention).");
    screen.printLine("");
    screen.print("Please enter (Filename) ?");
    shell.InputLimitKind = 3;
}

// Asks once more, then deletes. CurrentFileName holds `name` before the kill because the trap's
// pages for a missing file and an invalid name quote it. A cancelled or failed delete puts
// entryName back; a successful one leaves no current file.
void deleteConfigFile(Shell& shell, const std::string& name, const std::string& entryName) {
    platform::Console& screen = shell.pc.screen();
    shell.CurrentFileName = name;
    screen.printLine("");
    screen.print("        The file ");
    screen.color(15, 0);
    screen.print(name);
    screen.color(7, 0);
    screen.printLine(" will be deleted!");
    screen.printLine("Press 'D' again to delete this file or 'Esc' to return to Configuration Menu.");
    std::string key;
    waitForKey(shell, key);
    // Every key but D or d cancels, not just Esc.
    if (key != "D" && key != "d") {
        shell.CurrentFileName = entryName;
        return;
    }
    // handleRuntimeError sets this number and does not reset it, so one left by an earlier fault
    // would make a successful delete look failed.
    shell.LastErrorNumber = 0;
    if (!shell.pc.dos().kill(name) || shell.LastErrorNumber != 0) {
        shell.CurrentFileName = entryName;
        return;
    }
    screen.print("The file ");
    screen.color(15, 0);
    screen.print(name);
    screen.color(7, 0);
    screen.print(" was deleted! Press any key to return to Configuration Menu.");
    screen.setCursorVisible(false);
    screen.locate(24, 1);
    waitForKey(shell, key);
    shell.CurrentFileName = "";
}

// Refused: the invalid-name page; the key that closes it decides at the menu's loop test.
void refuseFileName(Shell& shell, const std::string& name, std::string& key) {
    platform::Console& screen = shell.pc.screen();
    startSubPage(shell);
    screen.printLine(" The file '" + name + "' is an invalid file name.");
    screen.printLine(shell.series.fileMenu.refusedNameBackLine);
    // The key goes back through the reference to runFileOptions: Esc ends its loop, any other key
    // brings the menu page again.
    waitForKey(shell, key);
}

// The keys that ask for a file name; true when the menu shows its page again.
bool runFileNameChoice(Shell& shell, char choice, const std::string& entryName, std::string& key) {
    startSubPage(shell);
    if (choice == 'X') printExportPage(shell);
    else if (choice == 'I') printImportPage(shell);
    else printConfigFilePage(shell, choice);

    std::string answer;
    inputLine(shell, choice == 'I' || choice == 'X' ? 2 : 3, answer);
    // Esc leaves here with CurrentFileName untouched; further down it would be taken for a file
    // name, since the name check lets control characters pass.
    if (answer == platform::key::Esc) return false;
    if (!isAcceptedFileName(answer)) {
        refuseFileName(shell, answer, key);
        return true;
    }
    if (choice == 'I' || choice == 'X') {
        // Import and export have no default file: without a name CurrentFileName is emptied and
        // neither of them runs.
        if (answer.empty() || answer == platform::key::Enter) {
            shell.CurrentFileName = "";
            return false;
        }
        // Neither call below is passed the name, so CurrentFileName has to hold it first.
        shell.CurrentFileName = answer;
        if (choice == 'I') {
            shell.importAsciiConfig();
        } else {
            // 0 for the export; the P choice calls the same routine with 1 for the printout.
            std::int16_t exportFlag = 0;
            shell.printOrExportConfig(exportFlag);
        }
        return false;
    }
    const std::string name = chosenConfigFileName(shell.series, answer);
    if (choice == 'D') {
        deleteConfigFile(shell, name, entryName);
        return false;
    }
    shell.CurrentFileName = name;
    if (choice == 'G') loadBinaryConfig(shell);
    else saveBinaryConfig(shell);
    return false;
}

}  // namespace

// Goes by character code: refuses 32 to 45 (the blank up to the minus sign), 47 (/), 59 to 61 (; <
// =) and 64 (@). The dot 46, the colon 58 and the backslash 92 pass, so C:\A.CFG is accepted while
// MY-FILE.CFG is refused for its code 45. An empty name passes too.
bool isAcceptedFileName(std::string_view name) {
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if ((code >= 32 && code <= 45) || (code >= 59 && code <= 61) || code == 64 || code == 47) return false;
    }
    return true;
}

std::string chosenConfigFileName(const Series& series, const std::string& answer) {
    if (answer == platform::key::Enter) return series.startupConfigFile();
    // Only a single digit picks a numbered file: 7 gives the base name plus 7.CFG, while 12 falls
    // through as a file called 12, with no extension added. The cast keeps isdigit defined for
    // characters above 127.
    if (answer.size() == 1 && std::isdigit(static_cast<unsigned char>(answer[0])))
        return series.baseFileName + answer + ".CFG";
    return answer;
}

// Runs one choice and then draws the main screen. The loop repeats for refused file names alone:
// after one, `continue` tests the key that closed the refusal page. Every other choice, and any
// key that fits no branch, reaches the break.
void runFileOptions(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    shell.DevicePresence = "";
    // Taken before a choice can change CurrentFileName, for deleteConfigFile to put back.
    const std::string entryName = shell.CurrentFileName;
    std::string key;
    while (key != platform::key::Esc) {
        printMenuPage(shell);
        inputLine(shell, 1, key);
        if (key == platform::key::Esc) break;
        screen.printLine("");
        screen.printLine("");
        shell.InputLimitKind = 3;
        // The size test guards key[0] against an empty answer. Only capitals match, here and in
        // the branches below.
        if (key.size() == 1 && std::string_view("DGSIX").find(key[0]) != std::string_view::npos) {
            // key[0] is passed by value, so the choice survives when a refusal page writes its
            // closing key into `key`.
            if (runFileNameChoice(shell, key[0], entryName, key)) continue;
        } else if (key == "L") {
            browseBinaryFiles(shell);
        } else if (key == "H") {
            runMemoHunt(shell);
        } else if (key == "E") {
            screen.cls();
            editMemoFields(shell);
        } else if (key == "P") {
            std::int16_t printFlag = 1;
            shell.printOrExportConfig(printFlag);
        }
        break;
    }
    shell.drawMainScreen();
}

}  // namespace tavo::shell
