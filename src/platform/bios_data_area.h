#pragma once
// The BIOS data area at segment 0040h, as far as the programs read or write it.
#include <array>
#include <cstdint>

#include "platform/clock.h"

namespace tavo::platform {

class BiosDataArea {
public:
    static constexpr std::uint16_t kCom1Base = 0x00;
    static constexpr std::uint16_t kCom2Base = 0x02;
    static constexpr std::uint16_t kLpt1Base = 0x08;
    static constexpr std::uint16_t kEquipment = 0x10;
    static constexpr std::uint16_t kKeyboardFlags = 0x17;
    static constexpr std::uint16_t kTimerTick = 0x6C;  // 32 bits, 18.2 ticks a second

    static constexpr std::uint8_t kCapsLock = 0x40;
    static constexpr std::uint8_t kNumLock = 0x20;

    explicit BiosDataArea(const Clock& clock);
    std::uint8_t peek(std::uint16_t offset) const;  // the tick bytes are read from the clock
    void poke(std::uint16_t offset, std::uint8_t value);
    std::uint16_t peekWord(std::uint16_t offset) const;
    void pokeWord(std::uint16_t offset, std::uint16_t value);

private:
    const Clock& clock_;
    std::array<std::uint8_t, 256> bytes_{};
};

}  // namespace tavo::platform
