#include "shell/startup.h"

#include "shell/binary_config_file.h"
#include "shell/error_trap.h"
#include "shell/serial_port.h"
#include "shell/welcome_pages.h"

namespace tavo::shell {

using platform::BiosDataArea;

void readComPortBases(Shell& shell) {
    shell.Com1Base = shell.pc.bios().peekWord(BiosDataArea::kCom1Base);
    shell.Com2Base = shell.pc.bios().peekWord(BiosDataArea::kCom2Base);
}

void choosePortByCommandLine(Shell& shell) {
    shell.ComPortNumber = shell.pc.commandTail().find('2') != std::string::npos ? 2 : 1;
}

void openPortGreetAndLoadStartupFile(Shell& shell) {
    openComPort(shell);
    installErrorTrap(shell);
    shell.MemoFields = {};
    showWelcomeScreens(shell);
    shell.snapshotConfiguration();
    if (shell.MemoFields.name.empty() && shell.MemoFields.serialNumber.empty()) {
        shell.CurrentFileName = shell.series.startupConfigFile();
        loadBinaryConfig(shell);
    }
    shell.StartupDone = 1;
    shell.snapshotConfiguration();
    shell.drawMainScreen();
    shell.pc.discardTypeAhead();
}

}  // namespace tavo::shell
