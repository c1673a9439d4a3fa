// Start-up, the configuration menu loop and its key dispatch.
#include "gz/gz_program.h"
#include "shell/file_menu.h"
#include "shell/grid_cursor.h"
#include "shell/key_dispatch.h"
#include "shell/option_keys.h"
#include "shell/quit_program.h"
#include "shell/serial_port.h"
#include "shell/startup.h"

namespace tavo::gz {

namespace {

using shell::CursorMove;
using shell::moveCursor;
using KeyHandler = shell::KeyHandler<GzProgram>;
using ScanCodeHandler = shell::ScanCodeHandler<GzProgram>;

// One-character keys: the first that equals the key runs.
constexpr KeyHandler kCommandKeys[] = {
    {"Q", [](GzProgram& p) { shell::quitProgram(p); }},
    {"H", [](GzProgram& p) { p.showHelp(); }},
    {"W", [](GzProgram& p) { p.sendImageToTarget(); }},
    {"R", [](GzProgram& p) { p.receiveImageFromTarget(); }},
    {"F", [](GzProgram& p) { shell::runFileOptions(p); }},
    {"T", [](GzProgram& p) { p.stepTimeOutTimer(); }},
    {"S", [](GzProgram& p) { p.stepScanDelay(); }},
    {"O", [](GzProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.OHS); }},
    {"P", [](GzProgram& p) { p.stepPriorityChannel(); }},
    {"*", [](GzProgram& p) { p.stepRadioRange(); }},
    {"E", [](GzProgram& p) { p.stepExtDecoderTime(); }},
    {"K", [](GzProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.BM); }},
    {"C", [](GzProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.CHN1); }},
    {"G", [](GzProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.OFPR); }},
    {"/", [](GzProgram& p) { shell::changeComPort(p); }},
    {"X", [](GzProgram& p) { p.stepXmitNoAudio(); }},
    {"-", [](GzProgram& p) { p.deleteChannel(); }},
};

// Otherwise the code of the key's last character (the scan code of an extended key): every
// equal one runs.
namespace scan = platform::scan;
// Since every equal entry runs, a second entry for a code already listed adds an action and does
// not replace the first. Shift-Tab shares its handler with the left arrow.
constexpr ScanCodeHandler kScanCodes[] = {
    {scan::Left, moveCursor<CursorMove::Left>},
    {scan::Right, moveCursor<CursorMove::Right>},
    {scan::Up, moveCursor<CursorMove::Up>},
    {scan::Down, moveCursor<CursorMove::Down>},
    {scan::PgUp, [](GzProgram& p) { p.ignoreKey(); }},
    {scan::PgDn, [](GzProgram& p) { p.ignoreKey(); }},
    {scan::AltBackslash, [](GzProgram& p) { p.ignoreKey(); }},
    {scan::Ins, [](GzProgram& p) { p.insertBlankChannel(); }},
    {scan::AltX, [](GzProgram& p) { p.ignoreKey(); }},
    {scan::Home, moveCursor<CursorMove::Home>},
    {scan::End, moveCursor<CursorMove::End>},
    {scan::ShiftTab, moveCursor<CursorMove::Left>},
};

// The whole key is compared first because letters and scan codes overlap: the left arrow's scan
// code is 75, which is also the character code of 'K'. A plain K therefore toggles the beep and
// stops there, while the arrow, an extended key longer than one character, equals no command key
// and reaches the scan codes.
void dispatch(GzProgram& p, const std::string& key) {
    if (!shell::runFirstEqualKey<GzProgram>(kCommandKeys, p, key)) shell::runEveryEqualScanCode<GzProgram>(kScanCodes, p, key);
}

}  // namespace

// The order counts. Built-in tables and default options are set before the start-up file is
// loaded, so that what the file brings is not overwritten, and the port bases are read before the
// command line chooses among the ports. The cursor is put on cell 1 after the load, just before
// the menu takes over.
void GzProgram::runStartup() {
    ContinuePrompt = shell::kContinuePrompt;
    lowLevel.calibrateDelayLoop();
    SavedKeyboardFlags = pc.bios().peek(platform::BiosDataArea::kKeyboardFlags);
    fillBuiltInTables();
    RadioOptions = GzRadioOptions{};
    StartupDone = 0;
    shell::readComPortBases(*this);
    shell::choosePortByCommandLine(*this);
    shell::openPortGreetAndLoadStartupFile(*this);
    CursorCell = 1;
    runConfigMenu();
}

// The callback gets no argument: dispatch takes the key from the CommandKey member, which must
// hold the pressed key by the time the menu calls back.
void GzProgram::runConfigMenu() {
    shell::runCellMenu(*this, [this] { dispatch(*this, CommandKey); });
}

}  // namespace tavo::gz
