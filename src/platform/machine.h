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
    Nanos idleKeyWait = 10 * kMillisecond;       // an empty keyboard read while idling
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

    Clock& clock() { return *clock_; }
    VideoMemory& video() { return video_; }
    Console& screen() { return console_; }
    BiosDataArea& bios() { return bios_; }
    DosFiles& dos() { return *dos_; }
    ErrorDispatch& errors() { return errors_; }
    Printer& printer() { return *printer_; }
    const std::string& commandTail() const { return commandTail_; }

    // One keyboard read: "" when no key waits. The screen is brought up to date first; when
    // the program is idling (two empty reads with no serial traffic between) an empty read
    // waits a little for a key, so a program waiting at a menu uses next to no CPU.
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

    // Shows the screen at least every 50 ms during long work; the waits call it.
    void service();
    void refreshDisplay();

    // Grows with every byte sent or received on either port.
    std::uint64_t serialActivity() const;

protected:
    Uart8250* uartAt(std::uint16_t port, int& offset);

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
    Nanos idleKeyWait_;
    Nanos lastShown_ = 0;
    bool shownOnce_ = false;
    std::uint64_t changesShown_ = 0;
    CursorState cursorShown_;
    int bellsShown_ = 0;
    int emptyKeyReads_ = 0;
    std::uint64_t serialActivityAtEmptyRead_ = 0;
};

}  // namespace tavo::platform
