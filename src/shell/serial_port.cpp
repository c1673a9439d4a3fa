// The programs' serial port outside the link driver: choosing and probing the COM port, the
// byte routines of the presence polls and the '/' key. The UART is polled; the link driver
// programs it (9600 baud, 8N2) when it probes the port.
#include "shell/serial_port.h"

#include <span>

#include "platform/using_format.h"
#include "shell/shared_texts.h"

namespace tavo::shell {

namespace {

constexpr std::size_t kReceiveBuffer = 0, kTransmitHolding = 1, kLineStatus = 6;
constexpr std::uint8_t kDataReady = 0x01, kLineErrors = 0x0E, kTransmitterReady = 0x60;
// No unit answers with more than a handful of bytes at a time: more than this in one call, or
// in one drain, is a far end that does not stop (a pty can deliver faster than any cable).
constexpr std::size_t kMostBytesPerCall = 64, kMostBytesPerDrain = 64;

std::string portDigit(const Shell& shell) { return platform::formatUsing("#", {double(shell.ComPortNumber)}); }

void fillPortTable(Shell& shell, std::uint16_t base) {
    const int offsets[] = {0, 0, 1, 2, 3, 4, 5, 6, 1, 0};
    for (std::size_t i = 0; i < shell.UartPortTable.size(); ++i)
        shell.UartPortTable[i] = static_cast<std::uint16_t>(base + offsets[i]);
}

// Writes text at a status-line place with the cursor hidden, then puts the cursor at
// returnTo, visible.
void writeAside(Shell& shell, int row, int column, const std::string& text,
                const platform::CursorState& returnTo) {
    platform::Console& screen = shell.pc.screen();
    screen.setCursorVisible(false);
    screen.locate(row, column);
    screen.print(text);
    screen.locate(returnTo.row, returnTo.column);
    screen.setCursorVisible(true);
    screen.setCursorShape(1, 15);
}

}  // namespace

void openComPort(Shell& shell) {
    const std::uint16_t base = shell.comPortBase();
    fillPortTable(shell, base);
    std::int16_t status = lowlevel::linkFunction::Probe;
    shell.lowLevel.runLinkFunction(status, base, std::span<std::int16_t>(shell.RadioImage));
    shell.PortOpen = 1;
    if (status == 1) return;
    shell.PortOpen = 0;
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    screen.printLine(std::string(20, ' ') + "Communications port " + " " +
                     std::to_string(shell.ComPortNumber) + " " + "cannot be opened.");
    screen.printLine(std::string(20, ' ') + "      Press any key to continue.");
    while (shell.pc.inkey().empty()) {
    }
    shell.drawMainScreen();
}

namespace {

// One poll of the line status: the waiting byte appended to text (and, in the series that
// pause there, half a delay unit after it), true; false when no byte waits, or when one waits
// with a line error, which the status line reports and the next poll takes.
bool takeWaitingByte(Shell& shell, std::string& text) {
    platform::Machine& pc = shell.pc;
    const std::uint8_t lineStatus = pc.inp(shell.UartPortTable[kLineStatus]);
    if (!(lineStatus & kDataReady)) return false;
    if (lineStatus & kLineErrors) {
        // The status read has cleared the error; the next call takes the byte.
        writeAside(shell, 24, 57, "\acom" + portDigit(shell) + kBadParityFramingText, pc.screen().cursor());
        return false;
    }
    text += static_cast<char>(pc.inp(shell.UartPortTable[kReceiveBuffer]));
    if (shell.series.port.pauseAfterReceivedByte) shell.lowLevel.delayHalfUnit();
    return true;
}

// One round of receiveInRounds, poll by poll: the bytes waiting, then the delay. A poll that
// would find nothing passes in one wait with the rounds after it that would find nothing too.
// Returns how many rounds have passed.
int receiveRound(Shell& shell, std::string& text, int roundsLeft, lowlevel::LowLevelSupport::Delay delay,
                 int unitsAfter) {
    lowlevel::LowLevelSupport& link = shell.lowLevel;
    for (std::size_t taken = 0; taken < kMostBytesPerCall; ++taken) {
        const int quiet = link.skipQuietPolls(shell.UartPortTable[kLineStatus], delay, roundsLeft, unitsAfter);
        if (quiet > 0) return quiet;
        if (!takeWaitingByte(shell, text)) break;
    }
    link.delay(delay);
    return 1;
}

}  // namespace

void receiveSerialBytes(Shell& shell, std::string& text) {
    if (shell.PortOpen != 1) {
        text.clear();
        return;
    }
    for (std::size_t taken = 0; taken < kMostBytesPerCall; ++taken)
        if (!takeWaitingByte(shell, text)) return;
}

void receiveInRounds(Shell& shell, std::string& text, int rounds, lowlevel::LowLevelSupport::Delay delay,
                     int unitsAfter) {
    lowlevel::LowLevelSupport& link = shell.lowLevel;
    if (shell.PortOpen == 1) {
        for (int round = 0; round < rounds;) round += receiveRound(shell, text, rounds - round, delay, unitsAfter);
    } else {
        text.clear();
        for (int round = 0; round < rounds; ++round) link.delay(delay);
    }
    for (int i = 0; i < unitsAfter; ++i) link.delayUnit();
}

void delayAndReceiveInRounds(Shell& shell, std::string& text, int rounds, lowlevel::LowLevelSupport::Delay delay) {
    if (rounds <= 0) return;
    shell.lowLevel.delay(delay);
    receiveInRounds(shell, text, rounds - 1, delay);
    receiveSerialBytes(shell, text);
}

void sendSerialBytes(Shell& shell, std::string& text) {
    if (shell.PortOpen != 1) {
        text.clear();
        return;
    }
    platform::Machine& pc = shell.pc;
    for (char c : text) {
        (void)pc.awaitTransmitter(shell.UartPortTable[kLineStatus], kTransmitterReady);
        pc.outp(shell.UartPortTable[kTransmitHolding], static_cast<std::uint8_t>(c));
    }
}

bool drainSerialBytes(Shell& shell, std::string& text) {
    std::size_t thrownAway = 0;
    for (;;) {
        text.clear();
        receiveSerialBytes(shell, text);
        if (text.empty()) return true;
        thrownAway += text.size();
        if (thrownAway > kMostBytesPerDrain) return false;
    }
}

bool waitForQuietLine(Shell& shell, std::string& text, int quietHalfUnits, int mostHalfUnits) {
    bool quiet = true;
    for (int quietFor = 0, rounds = 0; quietFor < quietHalfUnits && rounds < mostHalfUnits; ++rounds) {
        text.clear();
        receiveSerialBytes(shell, text);
        if (text.empty()) {
            ++quietFor;
        } else {
            quiet = false;
            quietFor = 0;
        }
        shell.lowLevel.delayHalfUnit();
    }
    return quiet;
}

void changeComPort(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();
    shell.ComPortNumber = shell.ComPortNumber == 1 ? 2 : 1;
    openComPort(shell);
    writeAside(shell, shell.series.port.comTextRow, shell.series.port.comTextColumn,
               "com" + portDigit(shell), entry);
}

}  // namespace tavo::shell
