#pragma once
// A simulated unit on COM1 of a test machine and the link driver on it, the port probed as
// the programs open it; what the unit heard, as values and as the gaps between bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "lowlevel/low_level_support.h"
#include "peers/peer_line.h"
#include "platform/machine.h"
#include "platform/test_machine.h"

namespace tavo::support {

constexpr std::uint16_t kCom1 = platform::Machine::kCom1Port;

inline const platform::Nanos kByteTime = [] {
    platform::LineSettings s;
    s.stopBits = 2;
    return s.byteTime();
}();

inline std::vector<std::uint8_t> values(const std::vector<peers::HeardByte>& heard, std::size_t from = 0,
                                        std::size_t count = SIZE_MAX) {
    std::vector<std::uint8_t> v;
    for (std::size_t i = from; i < heard.size() && v.size() < count; ++i) v.push_back(heard[i].value);
    return v;
}

// The gap between two bytes heard by the unit: the pauses between them plus one byte time,
// with no more than the cost of a few empty polls on top.
inline void expectGap(const peers::HeardByte& before, const peers::HeardByte& after, platform::Nanos pauses) {
    const platform::Nanos gap = after.at - before.at;
    EXPECT_GE(gap, pauses + kByteTime);
    EXPECT_LT(gap, pauses + kByteTime + 400 * platform::kMicrosecond);
}

// The unit is taken as made, so that the faults set on it act from the probe on. Its memory
// then holds a pattern in which every byte tells where it came from.
template <class Unit>
struct UnitOnCom1 {
    explicit UnitOnCom1(Unit made = Unit{}) : unit(std::move(made)), machine(options()), driver(machine, 350) {
        machine.keys().grace = 1000 * platform::kSecond;
        driver.calibrateDelayLoop();
        probeStatus = run(lowlevel::linkFunction::Probe);
        EXPECT_EQ(probeStatus, 1);
        for (std::size_t i = 0; i < unit.memory.size(); ++i) unit.memory[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    }
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(unit, &line);
        return o;
    }
    std::int16_t run(std::int16_t function, std::uint16_t base = kCom1) {
        driver.runLinkFunction(function, base, image);
        return function;
    }
    std::vector<std::uint8_t> imageBytes() const {
        std::vector<std::uint8_t> v;
        for (std::int16_t e : image) v.push_back(static_cast<std::uint8_t>(e));
        return v;
    }
    std::vector<std::uint8_t> memory() const { return {unit.memory.begin(), unit.memory.end()}; }
    platform::Cell stripCell(int k) { return machine.video().cell(1 + k / 80, 1 + k % 80); }

    Unit unit;
    platform::SimulatedLine* line = nullptr;
    platform::TestMachine machine;
    lowlevel::LowLevelSupport driver;
    std::vector<std::int16_t> image = std::vector<std::int16_t>(2048, -1);
    std::int16_t probeStatus = 0;  // what the probe left
};

}  // namespace tavo::support
