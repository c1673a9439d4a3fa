#pragma once
// The GZ program with the simulated radio on COM1, past the welcome pages, in virtual time.
#include <string>

#include "gz_session.h"
#include "peers/gz_radio.h"

namespace tavo::gz::testing {

struct AttachedSession {
    AttachedSession() : s(options()) {}
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(radio, &line);
        return o;
    }
    // Types key once the radio has been detected, and notes what the radio had heard by then.
    void typeWhenDetected(const std::string& key) {
        s.m.keys().then([this] { mark_ = radio.heard().size(); }, 1500 * platform::kMillisecond);
        s.m.keys().type(key);
    }
    // What the radio heard from the key of typeWhenDetected on.
    std::string heardSinceKey() const {
        std::string bytes;
        for (std::size_t i = mark_; i < radio.heard().size(); ++i) bytes += static_cast<char>(radio.heard()[i].value);
        return bytes;
    }
    // The detection text at row 24, column 54.
    std::string presence() { return s.at(24, 54, 24); }
    bool onConfigurationScreen() { return s.at(25, 21, 20) == "(Configuration Menu)"; }
    // The start of row r, as long as the text it should begin with.
    std::string rowStart(int r, const std::string& text) { return s.m.row(r).substr(0, text.size()); }

    peers::GzRadio radio;
    platform::SimulatedLine* line = nullptr;
    GzSession s;

private:
    std::size_t mark_ = 0;
};

}  // namespace tavo::gz::testing
