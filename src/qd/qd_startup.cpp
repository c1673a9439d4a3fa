// Start-up, the configuration menu loop and its key dispatch, and quitting.
#include <algorithm>
#include <cctype>
#include <utility>

#include "qd/qd_program.h"
#include "shell/option_keys.h"
#include "shell/serial_port.h"
#include "shell/startup.h"

namespace tavo::qd {

using platform::BiosDataArea;

void QdProgram::readCommandLine() {
    std::string tail = pc.commandTail();
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    shell::choosePortByCommandLine(*this);
    ChecksOff = tail.find('A') != std::string::npos ? -1 : 0;
}

void QdProgram::runStartup() {
    SavedKeyboardFlags = pc.bios().peek(BiosDataArea::kKeyboardFlags);
    lowLevel.calibrateDelayLoop();
    ContinuePrompt = shell::kContinuePrompt;
    AlphaColumnActive = DtmfColumnActive = 0;
    std::fill(AlphaTag.begin() + 1, AlphaTag.end(), std::string(8, ' '));
    std::fill(DtmfDigits.begin() + 1, DtmfDigits.end(), std::string(4, ' '));
    fillBuiltInTables();
    PortOpen = 0;
    DetectionState = 0;
    std::fill(RadioImage.begin(), RadioImage.end(), 0);
    RadioOptions = QdRadioOptions{};
    PageFirstChannel = 1;
    CursorCell = 1;
    StartupDone = 0;
    shell::readComPortBases(*this);
    readCommandLine();
    shell::openPortGreetAndLoadStartupFile(*this);
    CursorCell = 1;
    runConfigMenu();
}

void QdProgram::runConfigMenu() {
    shell::runCellMenu(*this, [this] { dispatchCommand(); });
}

void QdProgram::dispatchCommand() {
    using Handler = void (QdProgram::*)();
    struct OptionToggle {
        char key;
        std::string QdRadioOptions::*option;
        const char* changesFrom;
    };
    static const std::pair<char, Handler> kCommandKeys[] = {
        {'Q', &QdProgram::quitProgram},      {'H', &QdProgram::showHelp},
        {'W', &QdProgram::sendImageToTarget}, {'F', &QdProgram::runFileOptions},
        {'T', &QdProgram::stepTimeOutTimer}, {'S', &QdProgram::stepScanDelay},
        {'D', &QdProgram::stepDtmfMode},     {']', &QdProgram::stepDtmfDelay},
        {'I', &QdProgram::stepZlChannel},    {'K', nullptr},
        {'*', &QdProgram::stepRadioRange},   {'/', &QdProgram::changeComPortKey},
        {'G', nullptr},                      {'C', nullptr},
        {'~', nullptr},                      {'A', &QdProgram::stepMaxAreas},
        {'P', &QdProgram::stepPriorityDelay}, {'-', &QdProgram::deleteChannel},
        {'O', nullptr},                      {'R', &QdProgram::receiveImageFromTarget},
        {'X', &QdProgram::stepXmitNoAudio},  {'!', nullptr},
        {'[', nullptr},
    };
    // The Yes/No options of the table above, by key.
    static const OptionToggle kToggles[] = {
        {'K', &QdRadioOptions::KBEEP, "N"}, {'G', &QdRadioOptions::OFPR, "N"},
        {'C', &QdRadioOptions::CHN1, "N"},  {'~', &QdRadioOptions::LMCP, "N"},
        {'O', &QdRadioOptions::OHS, "N"},   {'!', &QdRadioOptions::A1PZL, "N"},
        {'[', &QdRadioOptions::MESSAGE, "Y"},
    };
    namespace scan = platform::scan;
    static const std::pair<int, Handler> kScanCodes[] = {
        {scan::Left, &QdProgram::moveCursorLeft},      {scan::Right, &QdProgram::moveCursorRight},
        {scan::Up, &QdProgram::moveCursorUp},          {scan::Down, &QdProgram::moveCursorDown},
        {scan::PgUp, &QdProgram::movePageUp},          {scan::PgDn, &QdProgram::movePageDown},
        {scan::AltBackslash, &QdProgram::ignoreKey},   {scan::Ins, &QdProgram::insertBlankChannel},
        {scan::AltX, &QdProgram::ignoreKey},           {scan::Home, &QdProgram::moveCursorHome},
        {scan::End, &QdProgram::moveCursorEnd},        {scan::ShiftTab, &QdProgram::moveCursorLeft},
    };

    if (CommandKey.empty()) return;
    if (CommandKey.size() == 1) {
        for (const auto& [key, handler] : kCommandKeys) {
            if (CommandKey[0] != key) continue;
            if (handler) {
                (this->*handler)();
            } else {
                for (const OptionToggle& toggle : kToggles)
                    if (toggle.key == key) shell::toggleYesNoOption(*this, RadioOptions.*toggle.option, toggle.changesFrom);
            }
            return;
        }
    }
    const int code = static_cast<unsigned char>(CommandKey.back());
    for (const auto& [scanCode, handler] : kScanCodes) {
        if (scanCode == code) {
            (this->*handler)();
            return;
        }
    }
}

void QdProgram::changeComPortKey() { shell::changeComPort(*this); }

}  // namespace tavo::qd
