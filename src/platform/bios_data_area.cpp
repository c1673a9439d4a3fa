#include "platform/bios_data_area.h"

namespace tavo::platform {

namespace {
// The PC's timer runs at 1193180 Hz divided by 65536: about 18.2 ticks a second.
std::uint32_t ticksAt(Nanos now) {
    // Whole seconds and the rest apart, so the product stays within 64 bits.
    const std::int64_t seconds = now / kSecond, rest = now % kSecond;
    return static_cast<std::uint32_t>((seconds * 1193180 + rest * 1193180 / kSecond) / 65536);
}
}  // namespace

BiosDataArea::BiosDataArea(const Clock& clock) : clock_(clock) {
    pokeWord(kLpt1Base, 0x378);
    // Equipment word: colour text mode (bits 4-5 = 10b), one printer.
    pokeWord(kEquipment, 0x4020);
}

std::uint8_t BiosDataArea::peek(std::uint16_t offset) const {
    offset &= 0xFF;
    if (offset >= kTimerTick && offset < kTimerTick + 4) {
        const std::uint32_t ticks = ticksAt(clock_.now());
        return static_cast<std::uint8_t>(ticks >> (8 * (offset - kTimerTick)));
    }
    return bytes_[offset];
}

void BiosDataArea::poke(std::uint16_t offset, std::uint8_t value) { bytes_[offset & 0xFF] = value; }

std::uint16_t BiosDataArea::peekWord(std::uint16_t offset) const {
    return static_cast<std::uint16_t>(peek(offset) | peek(static_cast<std::uint16_t>(offset + 1)) << 8);
}

void BiosDataArea::pokeWord(std::uint16_t offset, std::uint16_t value) {
    poke(offset, static_cast<std::uint8_t>(value));
    poke(static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(value >> 8));
}

}  // namespace tavo::platform
