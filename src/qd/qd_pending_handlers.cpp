// Configuration-menu handlers and program routines whose full form is still to come. Each
// leaves the configuration as it is, so a key that reaches one does no harm.
#include "qd/qd_program.h"
#include "shell/serial_port.h"

namespace tavo::qd {

void QdProgram::showCellValue(float) {}

void QdProgram::editChannelCell(float&, float&, float&, std::string& commandKey, std::string&) {
    waitKeyWithIdle(commandKey);
    if (commandKey == platform::key::Tab || commandKey == platform::key::Enter)
        commandKey = platform::key::Right;
}

void QdProgram::checkChannelRange(std::int16_t) {}

void QdProgram::showHelp() {}
void QdProgram::runFileOptions() {}
void QdProgram::stepTimeOutTimer() {}
void QdProgram::stepScanDelay() {}
void QdProgram::stepDtmfMode() {}
void QdProgram::stepDtmfDelay() {}
void QdProgram::stepZlChannel() {}
void QdProgram::stepRadioRange() {}
void QdProgram::stepMaxAreas() {}
void QdProgram::stepPriorityDelay() {}
void QdProgram::stepXmitNoAudio() {}
void QdProgram::toggleYesNoOption(std::string&, const std::string&) {}
void QdProgram::changeComPortKey() { shell::changeComPort(*this); }
void QdProgram::deleteChannel() {}
void QdProgram::insertBlankChannel() {}
void QdProgram::moveCursorLeft() {}
void QdProgram::moveCursorRight() {}
void QdProgram::moveCursorUp() {}
void QdProgram::moveCursorDown() {}
void QdProgram::movePageUp() {}
void QdProgram::movePageDown() {}
void QdProgram::moveCursorHome() {}
void QdProgram::moveCursorEnd() {}
void QdProgram::snapshotConfiguration() {}
bool QdProgram::configurationChanged() const { return false; }

}  // namespace tavo::qd
