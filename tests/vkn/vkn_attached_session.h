#pragma once
// The VKN program with the simulated programmer unit on COM1, past the welcome pages, in
// virtual time.
#include <algorithm>
#include <string>
#include <vector>

#include "peers/vkn_unit.h"
#include "vkn_session.h"

namespace tavo::vkn::testing {

struct AttachedSession {
    AttachedSession() : s(options()) {}
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(unit, &line);
        return o;
    }
    // Types key once the unit has been detected, and notes what the unit had heard by then.
    void typeWhenDetected(const std::string& key) {
        s.m.keys().then([this] { mark_ = heardCount(); }, 1500 * platform::kMillisecond);
        s.m.keys().type(key);
    }
    // What the unit heard from the key of typeWhenDetected on.
    std::string heardSinceKey() const { return heardAfter(mark_); }

    // The detection text at row 24, column 54.
    std::string presence() { return s.at(24, 54, 23); }
    // The values the unit heard from index `from` on.
    std::string heardAfter(std::size_t from) const {
        std::string bytes;
        for (std::size_t i = from; i < unit.heard().size(); ++i) bytes += static_cast<char>(unit.heard()[i].value);
        return bytes;
    }
    std::size_t heardCount() const { return unit.heard().size(); }
    // How often the unit heard a byte, from index `from` on.
    long heardTimes(char byte, std::size_t from = 0) const {
        const std::string bytes = heardAfter(from);
        return std::count(bytes.begin(), bytes.end(), byte);
    }
    bool onConfigurationScreen() { return s.at(25, 21, 20) == "(Configuration Menu)"; }

    peers::VknUnit unit;
    platform::SimulatedLine* line = nullptr;
    VknSession s;

private:
    std::size_t mark_ = 0;
};

}  // namespace tavo::vkn::testing
