#pragma once
// The virtual PC under the programs. One Machine owns the clock, the screen, the keyboard,
// the BIOS data area, the two UARTs, the printer, the DOS file services and the error
// dispatch; the real machine and the test machine differ only in the parts' back ends.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/bios_data_area.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/dos_files.h"
#include "platform/error_dispatch.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/serial_backend.h"
#include "platform/uart8250.h"
#include "platform/video_memory.h"

namespace tavo::platform {

struct MachineParts {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<KeySource> keys;
    std::unique_ptr<Display> display;            // may be null
    std::unique_ptr<SerialBackend> com1, com2;   // null: the port is not installed
    std::unique_ptr<Printer> printer;
    std::filesystem::path currentDirectory;
    std::string commandTail;                     // the command line after the program name
    Nanos pollCost = 5 * kMicrosecond;           // an empty line-status read
};

class Machine {
public:
    static constexpr std::uint16_t kCom1Port = 0x3F8, kCom2Port = 0x2F8, kLpt1Port = 0x378;
    static constexpr std::uint16_t kBiosSegment = 0x0040, kColourVideoSegment = 0xB800,
                                   kMonoVideoSegment = 0xB000;

    explicit Machine(MachineParts parts);
    virtual ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Whoever looks at the time, or at the BIOS timer tick, finds every pause served.
    Clock& clock() {
        servePause();
        return *clock_;
    }
    VideoMemory& video() { return video_; }
    Console& screen() { return console_; }
    BiosDataArea& bios() {
        servePause();
        return bios_;
    }
    DosFiles& dos() { return *dos_; }
    ErrorDispatch& errors() { return errors_; }
    Printer& printer() { return *printer_; }
    const std::string& commandTail() const { return commandTail_; }

    // One keyboard read: "" when no key waits. The screen is brought up to date first. When
    // the program is idling (two empty reads in a row with no serial traffic and no pause
    // between them) an empty read sleeps until a key arrives or the time of day turns to its
    // next second, the only other change a key wait looks for, so a program waiting at a menu
    // wakes about once a second. Key checks between pauses and inside transfers stay free.
    std::string inkey();
    bool keyWaiting();
    void discardTypeAhead();

    // Memory of the segments the programs touch: the BIOS data area and text video memory.
    std::uint8_t peek(std::uint16_t segment, std::uint16_t offset);
    void poke(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);

    // Port I/O: COM1 3F8h-3FFh, COM2 2F8h-2FFh, the LPT1 status port 379h; every other
    // port floats and reads FFh.
    std::uint8_t inp(std::uint16_t port);
    void outp(std::uint16_t port, std::uint8_t value);

    // A pause of the program (a delay unit of the serial link): at least `duration` long. It
    // is served when the program next touches a port, reads the keyboard or looks at the
    // time, so pauses with nothing between them cost one wait together; reading a byte that
    // has already arrived (its line status, then the byte) does not serve it, since the byte
    // reads the same when the pause is over. A pause that follows
    // the previous one directly, with no byte sent or received between them, starts where
    // that one was due to end, so the host's wake-up latency does not add up over a run.
    void pause(Nanos duration);

    // The program is about to poll the line status at lineStatusPort up to `most` times for as
    // long as no byte comes, pausing `interval` after every poll that finds nothing (0: no
    // pause, the polls follow each other at the poll time's cost). The polls that would find
    // nothing pass in one wait, which ends when a byte arrives: returns how many they were,
    // with the clock, the pending pause and the poll-time debt as those polls one by one would
    // have left them, so the next poll comes when it would have and finds the byte. Returns 0
    // when the next poll may find a byte, or when nothing can be known ahead (no device, the
    // UART in loopback, a termination asked for). thenPause is a pause the program takes right
    // after the last of the polls' pauses: when every poll finds nothing, the wait runs on
    // through it too, so that pause, asked for next, costs no wait of its own.
    int skipQuietPolls(std::uint16_t lineStatusPort, Nanos interval, int most, Nanos thenPause = 0);

    // Polls the line status at lineStatusPort until one of transmitterBits (holding register
    // empty, transmitter empty) is set, and returns that status. The polls while the
    // transmitter is busy add to the poll-time debt that the one at the moment it changes
    // pays, so the machine waits there at once: the same moment, the same debt, without the
    // hundreds of reads in between.
    std::uint8_t awaitTransmitter(std::uint16_t lineStatusPort, std::uint8_t transmitterBits);

    // Shows the screen at least every 50 ms during long work; the waits call it.
    void service();
    void refreshDisplay();

    // Grows with every byte sent or received on either port.
    std::uint64_t serialActivity() const;

protected:
    Uart8250* uartAt(std::uint16_t port, int& offset);
    void servePause();
    // Where a pause asked for at `now` starts: where the last one ended when it follows that
    // one directly (nothing on the lines since, and no gap longer than the host's latency).
    Nanos pauseStart(Nanos now, Nanos lastEnd, bool linesQuietSinceLastEnd) const;
    struct QuietPolls;
    QuietPolls planQuietPolls(const Uart8250& uart, Nanos start, Nanos interval, int most, Nanos byteArrival) const;

    std::unique_ptr<Clock> clock_;
    VideoMemory video_;
    Console console_;
    BiosDataArea bios_;
    ErrorDispatch errors_;
    std::unique_ptr<KeySource> keys_;
    Keyboard keyboard_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Uart8250> com1_, com2_;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<DosFiles> dos_;
    std::string commandTail_;
    Nanos lastShown_ = 0;
    bool shownOnce_ = false;
    std::uint64_t changesShown_ = 0;
    CursorState cursorShown_;
    int bellsShown_ = 0;
    // What happened since the last empty keyboard read: bytes on the ports, pauses served.
    struct Activity {
        std::uint64_t serialBytes = 0, pauses = 0;
        bool operator==(const Activity&) const = default;
    };
    Activity activity() const { return {serialActivity(), pausesServed_}; }
    int emptyKeyReads_ = 0;
    Activity activityAtEmptyRead_;
    static constexpr Nanos kNoPause = -1;
    Nanos pauseDue_ = kNoPause;  // the end of the pause not yet served
    Nanos lastPauseEnd_ = 0;
    std::uint64_t serialActivityAtPauseEnd_ = 0;
    std::uint64_t pausesServed_ = 0;

private:
    // Ends the program with status 128 + signal once a termination signal has been noted.
    void endIfTerminationAsked();
};

}  // namespace tavo::platform
