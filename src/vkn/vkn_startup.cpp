// Start-up, the configuration menu loop and its key dispatch.
#include <string_view>

#include "shell/file_menu.h"
#include "shell/grid_cursor.h"
#include "shell/key_dispatch.h"
#include "shell/line_input.h"
#include "shell/option_keys.h"
#include "shell/quit_program.h"
#include "shell/serial_port.h"
#include "shell/startup.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

using KeyHandler = shell::KeyHandler<VknProgram>;
using ScanCodeHandler = shell::ScanCodeHandler<VknProgram>;

// One-character keys: the first that equals the key runs.
constexpr KeyHandler kFirstMatchKeys[] = {
    {"Q", [](VknProgram& p) { shell::quitProgram(p); }},
    {"W", [](VknProgram& p) { p.sendImageToTarget("W"); }},
    {"R", [](VknProgram& p) { p.receiveImageFromTarget("R"); }},
    {"U", [](VknProgram& p) { p.receiveImageFromTarget("U"); }},
    {"D", [](VknProgram& p) { p.sendImageToTarget("D"); }},
    {"S", [](VknProgram& p) { p.stepScanDelay(); }},
    {"/", [](VknProgram& p) { shell::changeComPort(p); }},
    {"F", [](VknProgram& p) { shell::runFileOptions(p); }},
};

// Then every one of these that equals the key runs.
constexpr KeyHandler kOptionAndRowKeys[] = {
    {"B", [](VknProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.BCL); }},
    {"I", [](VknProgram& p) { p.stepZlChannel(); }},
    {"*", [](VknProgram& p) { p.stepRadioRange(); }},
    {"M", [](VknProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.BM); }},
    {"T", [](VknProgram& p) { p.stepTimeOutTimer(); }},
    {"H", [](VknProgram& p) { p.showHelp(); }},
    {"G", [](VknProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.XPRG); }},
    {"!", [](VknProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.PPRG); }},
    {"-", [](VknProgram& p) { p.deleteChannel(); }},
};

// Extended keys by scan code.
namespace scan = platform::scan;
// An extended key is looked up here only; Shift-Tab runs the same move as Left.
constexpr ScanCodeHandler kScanCodes[] = {
    {scan::Left, shell::moveCursor<shell::CursorMove::Left>},
    {scan::Right, shell::moveCursor<shell::CursorMove::Right>},
    {scan::Up, shell::moveCursor<shell::CursorMove::Up>},
    {scan::Down, shell::moveCursor<shell::CursorMove::Down>},
    {scan::Ins, [](VknProgram& p) { p.insertBlankChannel(); }},
    {scan::Home, shell::moveCursor<shell::CursorMove::Home>},
    {scan::End, shell::moveCursor<shell::CursorMove::End>},
    {scan::ShiftTab, shell::moveCursor<shell::CursorMove::Left>},
};

// Routes one key by the length of its text. A one-character key tries the first-match table, then
// the option table; any other length, an empty key included, goes to the scan codes. "B", for
// example, equals nothing in the first table, so the second toggles BCL.
void dispatch(VknProgram& p, const std::string& key) {
    if (key.size() == 1) {
        // A key found in the first table never reaches the second, so an entry with the same key
        // added there would not run.
        if (!shell::runFirstEqualKey<VknProgram>(kFirstMatchKeys, p, key))
            shell::runEveryEqualKey<VknProgram>(kOptionAndRowKeys, p, key);
        return;
    }
    shell::runEveryEqualScanCode<VknProgram>(kScanCodes, p, key);
}

}  // namespace

// Brings the program from its entry to the menu. Defaults and built-in tables are set before the
// startup file is loaded, so that what the file brings in is not overwritten.
void VknProgram::runStartup() {
    // Read ahead of every other step, so the value kept is the one found on entry.
    SavedKeyboardFlags = pc.bios().peek(platform::BiosDataArea::kKeyboardFlags);
    lowLevel.calibrateDelayLoop();
    ContinuePrompt = shell::kContinuePrompt;
    // A fresh object puts every option back to its default; done after the load, it would wipe the
    // options just read.
    RadioOptions = VknRadioOptions{};
    StartupDone = 0;
    fillBuiltInTables();
    shell::readComPortBases(*this);
    shell::choosePortByCommandLine(*this);
    shell::openPortGreetAndLoadStartupFile(*this);
    // Set after the load and right before the menu, which therefore opens with the cursor on this
    // cell.
    CursorCell = 21;
    runConfigMenu();
}

void VknProgram::runConfigMenu() {
    // The lambda holds the program, not a copy of the key, so each call dispatches what CommandKey
    // contains at that moment.
    shell::runCellMenu(*this, [this] { dispatch(*this, CommandKey); });
}

// Replaces the screen with the error page and waits for a key. The prompt text is the one
// runStartup stores, so that must have run first.
void VknProgram::showDeviceIoError() {
    platform::Console& screen = pc.screen();
    screen.cls();
    screen.printLine("  Device I/O error caused by disk not formatted, or disk");
    screen.printLine(" placed in drive incorrectly.");
    screen.printLine("");
    screen.print(ContinuePrompt);
    std::string key;
    // The key goes into a local string that is then dropped, so this routine does not pass it on
    // as a command.
    shell::waitForKey(*this, key);
}

}  // namespace tavo::vkn
