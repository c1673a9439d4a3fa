#include "platform/parmrk_decoder.h"

namespace tavo::platform {

namespace {
constexpr std::uint8_t kMark = 0xFF;
}

std::optional<ReceivedByte> ParmrkDecoder::push(std::uint8_t raw) {
    switch (state_) {
    case State::Plain:
        if (raw == kMark) {
            state_ = State::AfterMark;
            return std::nullopt;
        }
        return ReceivedByte{raw};
    case State::AfterMark:
        if (raw == 0) {
            state_ = State::AfterMarkZero;
            return std::nullopt;
        }
        // FFh FFh is an escaped FFh; the terminal sends nothing else after a lone mark.
        state_ = State::Plain;
        return ReceivedByte{kMark};
    case State::AfterMarkZero: {
        state_ = State::Plain;
        ReceivedByte byte{raw};
        if (raw == 0) {
            byte.breakSignal = byte.framingError = true;
        } else if (parityChecked_) {
            byte.parityError = true;
        } else {
            byte.framingError = true;
        }
        return byte;
    }
    }
    return std::nullopt;
}

}  // namespace tavo::platform
