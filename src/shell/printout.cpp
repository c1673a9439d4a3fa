/*
 * Prints a report on LPT1 through DOS file 2. printReport waits for a ready printer, opens the
 * port, takes optional heading lines from the keyboard and then hands a Printout to the caller's
 * report function. The send methods all end in Printout::send, whose false result tells the sender
 * to stop. The Esc that stops a print is carried in the shell's PrinterFaultKey, which is cleared
 * before the printer is first tested.
 */
#include "shell/printout.h"

#include <cmath>

#include "platform/keyboard.h"
#include "shell/error_trap.h"
#include "shell/line_input.h"
#include "shell/number_format.h"

namespace tavo::shell {

namespace {

constexpr int kFileNumber = 2;
constexpr std::uint8_t kReadyBits = 0x88;  // not busy, no error
const std::string kLineEnd = "\r\n";

// False when Esc stopped the heading entry.
bool sendHeadings(Shell& shell, Printout& printout) {
    platform::Console& screen = shell.pc.screen();
    screen.printLine("Pressing 'Esc' will abort operation and return to the Configuration Menu.");
    screen.printLine("");
    screen.printLine("1. To add a heading, type the message and press 'Enter'.");
    screen.printLine("2. To start printing the configuration, press 'Enter'.");
    screen.printLine("");
    for (;;) {
        screen.newline();
        screen.print("?");
        // Limits a heading to 71 characters, which leaves room to centre it in 80 columns.
        shell.InputLimitKind = 3;
        std::string heading;
        inputLine(shell, 2, heading);
        if (heading == platform::key::Esc) return false;
        if (heading == platform::key::Enter) return true;
        // A false return therefore also covers a printer fault ended with Esc, not just Esc typed
        // at the prompt.
        if (!printout.sendCentred(heading)) return false;
    }
}

}  // namespace

bool Printout::send(std::string_view bytes) {
    shell_.pc.dos().print(kFileNumber, bytes);
    // The key is tested after the print, so a fault answered with Esc during this very call is
    // already reported by it.
    return shell_.PrinterFaultKey != platform::key::Esc;
}

bool Printout::sendLine(std::string_view line) { return send(std::string(line) + kLineEnd); }

bool Printout::sendUsing(std::string_view pattern, std::initializer_list<platform::UsingValue> values) {
    return sendLine(platform::formatUsing(pattern, values));
}

bool Printout::sendCentred(std::string_view text) { return sendLine(centredLine(text)); }

bool sendCentredMemoAndDate(Shell& shell, Printout& out) {
    const platform::LocalTime now = shell.pc.clock().localTime();
    // The && chain stops at the first line that fails, and the single clock reading keeps date and
    // time consistent.
    return out.sendLine("") && out.sendCentred("Name: " + shell.MemoFields.name) &&
           out.sendCentred("Serial #: " + shell.MemoFields.serialNumber) && out.sendLine("") &&
           out.sendLine("Date: " + platform::dosDate(now) + "   Time: " + platform::dosTime(now)) && out.sendLine("");
}

bool printerReady(Shell& shell) {
    const std::uint16_t base = shell.pc.bios().peekWord(platform::BiosDataArea::kLpt1Base);
    // A zero base address in the BIOS data area means there is no LPT1 to ask.
    if (base == 0) return false;
    // The status port follows the data port. Both bits must be set: 0x80 alone, not busy but with
    // an error, counts as not ready.
    return (shell.pc.inp(static_cast<std::uint16_t>(base + 1)) & kReadyBits) == kReadyBits;
}

void printReport(Shell& shell, const std::function<void(Printout&)>& report) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    shell.DevicePresence = "";
    shell.PrinterFaultKey = "";
    while (!printerReady(shell)) {
        showPrinterFaultPage(shell, "               or Press 'Esc' to return to Configuration Menu.");
        std::string key;
        waitForKey(shell, key);
        if (key == platform::key::Esc) return;
    }

    shell.LastErrorNumber = 0;
    if (!shell.pc.dos().open("LPT1:", platform::FileMode::Output, kFileNumber)) return;
    Printout printout(shell);
    // A single NUL goes out first, so a printer fault can show up before the user types any
    // headings.
    if (printout.send(std::string(1, '\0')) && sendHeadings(shell, printout)) {
        screen.cls();
        screen.print("Printing ........");
        report(printout);
    }
    // Reached after an aborted heading entry as well as a finished report, so file 2 is free for
    // the next print.
    shell.pc.dos().close(kFileNumber);
}

std::string centredLine(std::string_view text) {
    // Halves round to even in the default rounding mode: 75 characters give 2.5 and so 2 blanks,
    // 77 give 1.5 and also 2. Text over 80 characters gets none and is not cut.
    const double blanks = std::nearbyint((80.0 - static_cast<double>(text.size())) / 2.0);
    return std::string(blanks > 0 ? static_cast<std::size_t>(blanks) : 0, ' ') + std::string(text);
}

std::string fittedText(std::string text, std::size_t length) {
    // Pads short text with blanks and cuts long text at its end.
    text.resize(length, ' ');
    return text;
}

std::string printedCtcssTone(std::string_view codeDigits, float tone) {
    std::string t = numberToText(tone);
    if (t.find('.') == std::string::npos) t += ".0";
    // Aligns the tones on five characters: 88.5 gains a leading blank, while 100 has already
    // become 100.0.
    if (t.size() == 4) t = " " + t;
    return std::string(codeDigits) + "=CTCSS#" + t;
}

}  // namespace tavo::shell
