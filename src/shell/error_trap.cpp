// The error trap: one page of advice per error number, then the program goes on, runs the
// step again (printer faults) or ends.
#include "shell/error_trap.h"

#include <initializer_list>
#include <string>

#include "shell/line_input.h"

namespace tavo::shell {

namespace {

using platform::TrapAnswer;

void showPage(Shell& shell, std::initializer_list<const char*> lines) {
    platform::Console& screen = shell.pc.screen();
    ++shell.TrapPagesShown;
    screen.cls();
    for (const char* line : lines) screen.printLine(line);
}

// An empty line, the closing line and any key; the caller then goes on.
TrapAnswer tail(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.newline();
    screen.print(shell.series.trap.closingLine);
    if (shell.series.trap.closingLineEnded) screen.newline();
    std::string key;
    waitForKey(shell, key);
    return TrapAnswer::Continue;
}

TrapAnswer printerFault(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    showPrinterFaultPage(shell, shell.series.trap.printerKeyLines[1]);
    waitForKey(shell, shell.PrinterFaultKey);
    if (shell.PrinterFaultKey == platform::key::Esc) return TrapAnswer::Continue;
    screen.cls();
    return TrapAnswer::Retry;
}

// Parity or framing trouble and buffer overflow on the serial port: a note on the status line,
// the device counts as gone, and the program goes on where it failed.
TrapAnswer serialError(Shell& shell, int errorNumber) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();
    screen.locate(24, 57);
    if (shell.series.trap.serialErrorHidesCursor) {
        screen.setCursorVisible(false);
    } else {
        screen.setCursorVisible(true);
        screen.setCursorShape(1, 15);
    }
    shell.DevicePresence = "";
    if (errorNumber == platform::error::DeviceIo) {
        screen.print("\a");
        screen.print("com" + std::to_string(shell.ComPortNumber) + shell.series.trap.serialErrorText);
    }
    screen.locate(entry.row, entry.column);
    screen.setCursorVisible(true);
    screen.setCursorShape(1, 15);
    return TrapAnswer::Continue;
}

// A number is written as BASIC prints it: a blank for the sign, the digits, a blank. The
// screen is gone once the terminal is restored, so the same line, as it reads from its first
// column, also goes to standard error.
[[noreturn]] void stopByError(Shell& shell, int errorNumber) {
    platform::Console& screen = shell.pc.screen();
    const std::string number = "STOPPED BY ERROR NUMBER  " + std::to_string(errorNumber) + " ";
    const std::string location = " 0 ";  // the failing step carries no location number
    screen.print(number);
    screen.nextZone();
    screen.print(location);
    std::string line = number;
    // The number leaves the cursor in column size + 1; the location starts the next zone.
    const int zoneStart = platform::Console::zoneStartAfter(static_cast<int>(line.size()) + 1);
    line.resize(static_cast<std::size_t>(zoneStart - 1), ' ');
    line += location;
    line.erase(line.find_last_not_of(' ') + 1);
    throw platform::ProgramEnd(1, line);
}

}  // namespace

void showPrinterFaultPage(Shell& shell, std::string_view escLine) {
    platform::Console& screen = shell.pc.screen();
    showPage(shell, {"  Device fault. Printer is either off line ,turned off, or disconnected.", ""});
    screen.printLine(shell.series.trap.printerPowerLine);
    screen.printLine("insert paper if necessary.");
    screen.newline();
    screen.printLine(shell.series.trap.printerKeyLines[0]);
    screen.printLine(escLine);
}

TrapAnswer handleRuntimeError(Shell& shell, int errorNumber) {
    namespace error = platform::error;
    shell.LastErrorNumber = static_cast<std::int16_t>(errorNumber);
    switch (errorNumber) {
    case error::DiskMediaError:
        // Ending the program here would throw away the configuration that could not be saved,
        // so the page waits for a key and the caller sees the number instead.
        showPage(shell, {"  Disk media error. The controller card detected a hardware or media error.",
                         "Usually this means that the disk has gone bad. Copy any existing files to a ",
                         "disk and reformat the bad disk. If there are problems during reformating,",
                         "the disk should be discarded."});
        return tail(shell);
    case error::DiskFull:
        showPage(shell, {"  Disk full. All disk storage space is in use. If there are files on the disk",
                         "that you no longer need, erase them or use a formatted disk with enough space."});
        return tail(shell);
    case error::PermissionDenied:
        showPage(shell, {"  Disk write protect. You tried to write to a disk that was protected. Make sure",
                         "that you are using the right disk. If so remove the write-protect tab; then",
                         "retry the operation."});
        return tail(shell);
    case error::BadFileNumber:
        showPage(shell, {"The filename is invalid."});
        return tail(shell);
    case error::PathNotFound:
    case error::PathFileAccess:
        showPage(shell, {"  The path was not found. DOS was unable to find the path specified, or a Path",
                         "or file access error occurred (You tried to open a directory or volumne",
                         "identifier)."});
        return tail(shell);
    case error::FileNotFound: {
        const std::string line = " The file '" + shell.CurrentFileName + "' was not found in this sub-directory or disk.";
        showPage(shell, {line.c_str()});
        const bool startupFileMissing =
            shell.StartupDone == 0 && shell.CurrentFileName == shell.series.startupConfigFile();
        shell.CurrentFileName = "";
        // At start-up a missing start-up file only means the defaults stay; the configuration
        // screen is drawn over the line.
        if (startupFileMissing) return TrapAnswer::Continue;
        return tail(shell);
    }
    case error::BadFileName: {
        const std::string line = " The file '" + shell.CurrentFileName + "' is an invalid file name.";
        showPage(shell, {line.c_str()});
        shell.CurrentFileName = "";
        return tail(shell);
    }
    case error::DiskNotReady:
        showPage(shell, {"  Disk not ready. The drive door is open or a disk is not in the drive.",
                         "Place the correct disk in the drive and try again."});
        return tail(shell);
    case error::DeviceFault:
    case error::OutOfPaper:
        return printerFault(shell);
    case error::DeviceIo:
    case error::CommBufferOverflow:
        if (shell.series.trap.takesSerialErrors) return serialError(shell, errorNumber);
        stopByError(shell, errorNumber);
    default:
        stopByError(shell, errorNumber);
    }
}

void installErrorTrap(Shell& shell) {
    shell.pc.errors().install([&shell](int errorNumber) { return handleRuntimeError(shell, errorNumber); });
}

}  // namespace tavo::shell
