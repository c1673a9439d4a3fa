#pragma once
// Turns the byte stream of a terminal in PARMRK mode back into characters with their line
// errors: a byte with an error arrives as FFh 00h c, a break as FFh 00h 00h, and a genuine
// FFh doubled as FFh FFh. The marks may be split across reads, so the decoder keeps state.
#include <cstdint>
#include <optional>

#include "platform/serial_backend.h"

namespace tavo::platform {

class ParmrkDecoder {
public:
    // The terminal does not say which error a marked byte had: with parity checked it is
    // reported as a parity error, without parity it can only have been a framing error.
    void setParityChecked(bool checked) { parityChecked_ = checked; }
    // Takes one byte as read from the terminal; returns a character once one is complete.
    std::optional<ReceivedByte> push(std::uint8_t raw);

private:
    enum class State { Plain, AfterMark, AfterMarkZero };
    State state_ = State::Plain;
    bool parityChecked_ = false;
};

}  // namespace tavo::platform
