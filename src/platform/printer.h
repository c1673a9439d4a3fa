#pragma once
// LPT1: a spooler command ("|lp" and its words; text converted from code page 437 to
// UTF-8) or a path (a file, appended to, or a device such as /dev/usb/lp0, given the bytes
// as they are).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace tavo::platform {

class Printer {
public:
    virtual ~Printer() = default;
    // The status port (base + 1): 88h set (not busy, no error) when the printer can print.
    virtual std::uint8_t status() = 0;
    // Each returns 0 or a DOS error number (25 device fault, 27 out of paper).
    virtual int startJob() = 0;
    virtual int write(std::string_view bytes) = 0;
    virtual int endJob() = 0;  // submits the job
};

// A command has `commandPatience` to take each part of a job and, after its last byte, to
// end; a command that takes longer is stopped and the job is a device fault.
std::unique_ptr<Printer> makePrinter(const std::string& setting, Nanos commandPatience = 10 * kSecond);

}  // namespace tavo::platform
