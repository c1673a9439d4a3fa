// Start-up, the configuration menu loop and its key dispatch.
#include <algorithm>
#include <cctype>

#include "qd/qd_program.h"
#include "shell/file_menu.h"
#include "shell/key_dispatch.h"
#include "shell/option_keys.h"
#include "shell/quit_program.h"
#include "shell/serial_port.h"
#include "shell/startup.h"

namespace tavo::qd {

namespace {

using KeyHandler = shell::KeyHandler<QdProgram>;
using ScanCodeHandler = shell::ScanCodeHandler<QdProgram>;

// One-character keys: the first that equals the key runs.
constexpr KeyHandler kCommandKeys[] = {
    {"Q", [](QdProgram& p) { shell::quitProgram(p); }},
    {"H", [](QdProgram& p) { p.showHelp(); }},
    {"W", [](QdProgram& p) { p.sendImageToTarget(); }},
    {"F", [](QdProgram& p) { shell::runFileOptions(p); }},
    {"T", [](QdProgram& p) { p.stepTimeOutTimer(); }},
    {"S", [](QdProgram& p) { p.stepScanDelay(); }},
    {"D", [](QdProgram& p) { p.stepDtmfMode(); }},
    {"]", [](QdProgram& p) { p.stepDtmfDelay(); }},
    {"I", [](QdProgram& p) { p.stepZlChannel(); }},
    {"K", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.KBEEP, "N"); }},
    {"*", [](QdProgram& p) { p.stepRadioRange(); }},
    {"/", [](QdProgram& p) { shell::changeComPort(p); }},
    {"G", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.OFPR, "N"); }},
    {"C", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.CHN1, "N"); }},
    {"~", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.LMCP, "N"); }},
    {"A", [](QdProgram& p) { p.stepMaxAreas(); }},
    {"P", [](QdProgram& p) { p.stepPriorityDelay(); }},
    {"-", [](QdProgram& p) { p.deleteChannel(); }},
    {"O", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.OHS, "N"); }},
    {"R", [](QdProgram& p) { p.receiveImageFromTarget(); }},
    {"X", [](QdProgram& p) { p.stepXmitNoAudio(); }},
    {"!", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.A1PZL, "N"); }},
    {"[", [](QdProgram& p) { shell::toggleYesNoOption(p, p.RadioOptions.MESSAGE, "Y"); }},
};

// Otherwise the code of the key's last character (the scan code of an extended key): every
// equal one runs.
namespace scan = platform::scan;
// Shift-Tab shares the handler of Left. A code entered twice here would run both handlers on one
// key press, while in the table above a second entry for the same key would never be reached.
constexpr ScanCodeHandler kScanCodes[] = {
    {scan::Left, [](QdProgram& p) { p.moveCursorLeft(); }},
    {scan::Right, [](QdProgram& p) { p.moveCursorRight(); }},
    {scan::Up, [](QdProgram& p) { p.moveCursorUp(); }},
    {scan::Down, [](QdProgram& p) { p.moveCursorDown(); }},
    {scan::PgUp, [](QdProgram& p) { p.movePageUp(); }},
    {scan::PgDn, [](QdProgram& p) { p.movePageDown(); }},
    {scan::AltBackslash, [](QdProgram& p) { p.ignoreKey(); }},
    {scan::Ins, [](QdProgram& p) { p.insertBlankChannel(); }},
    {scan::AltX, [](QdProgram& p) { p.ignoreKey(); }},
    {scan::Home, [](QdProgram& p) { p.moveCursorHome(); }},
    {scan::End, [](QdProgram& p) { p.moveCursorEnd(); }},
    {scan::ShiftTab, [](QdProgram& p) { p.moveCursorLeft(); }},
};

// The order keeps letters and cursor keys apart. Down has scan code 80, which is also the
// character code of 'P': with the scan codes tried first, a typed 'P' would move the cursor
// instead of stepping the priority delay.
void dispatch(QdProgram& p, const std::string& key) {
    if (!shell::runFirstEqualKey<QdProgram>(kCommandKeys, p, key)) shell::runEveryEqualScanCode<QdProgram>(kScanCodes, p, key);
}

}  // namespace

using platform::BiosDataArea;

void QdProgram::readCommandLine() {
    std::string tail = pc.commandTail();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    shell::choosePortByCommandLine(*this);
    // An 'A' at any place in the tail, in either case, sets the flag to -1; without one it is 0.
    ChecksOff = tail.find('A') != std::string::npos ? -1 : 0;
}

void QdProgram::runStartup() {
    // Read before the other steps, so this is the keyboard state the program found when it
    // started.
    SavedKeyboardFlags = pc.bios().peek(BiosDataArea::kKeyboardFlags);
    lowLevel.calibrateDelayLoop();
    ContinuePrompt = shell::kContinuePrompt;
    AlphaColumnActive = DtmfColumnActive = 0;
    // Entry 0 is skipped, as channels count from 1. The entries get the blank constants and are
    // not left empty, because drawChannelTable joins them without separators and relies on their
    // widths.
    std::fill(AlphaTag.begin() + 1, AlphaTag.end(), kBlankTag);
    std::fill(DtmfDigits.begin() + 1, DtmfDigits.end(), kBlankDtmfDigits);
    fillBuiltInTables();
    PortOpen = 0;
    DetectionState = 0;
    std::fill(RadioImage.begin(), RadioImage.end(), 0);
    RadioOptions = QdRadioOptions{};
    PageFirstChannel = 1;
    CursorCell = 1;
    StartupDone = 0;
    // The port bases are in place before readCommandLine chooses a port, and the choice is made
    // before the port is opened.
    shell::readComPortBases(*this);
    readCommandLine();
    shell::openPortGreetAndLoadStartupFile(*this);
    // Set a second time: wherever the greeting or the start-up file leaves the cursor, the menu
    // begins in the first cell. The menu loop comes last, so start-up returns only when that loop
    // ends.
    CursorCell = 1;
    runConfigMenu();
}

// The lambda reads CommandKey when it is called, not when it is made, so each pass acts on the key
// held at that moment.
void QdProgram::runConfigMenu() {
    shell::runCellMenu(*this, [this] { dispatch(*this, CommandKey); });
}

}  // namespace tavo::qd
