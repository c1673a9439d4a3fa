#pragma once
// A program with its simulated far end on COM1, past the welcome pages, in virtual time. The
// series row names the program, its peer and where the status line tells the peer's presence.
#include <algorithm>
#include <string>
#include <utility>

#include "peers/peer_line.h"
#include "support/program_session.h"
#include "support/series_facts.h"

namespace tavo::testing {

template <class Row>
struct AttachedSession {
    template <class... PeerArguments>
    explicit AttachedSession(PeerArguments&&... arguments)
        : peer(std::forward<PeerArguments>(arguments)...), s(options()) {}
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(peer, &line);
        return o;
    }
    // Types key once the peer has been detected, and notes what the peer had heard by then.
    void typeWhenDetected(const std::string& key) {
        s.m.keys().then([this] { mark_ = heardCount(); }, 1500 * platform::kMillisecond);
        s.m.keys().type(key);
    }
    // What the peer heard from the key of typeWhenDetected on.
    std::string heardSinceKey() const { return heardAfter(mark_); }
    // The values the peer heard from index `from` on.
    std::string heardAfter(std::size_t from) const {
        std::string bytes;
        for (std::size_t i = from; i < peer.heard().size(); ++i) bytes += static_cast<char>(peer.heard()[i].value);
        return bytes;
    }
    std::size_t heardCount() const { return peer.heard().size(); }
    // How often the peer heard a byte, from index `from` on.
    long heardTimes(char byte, std::size_t from = 0) const {
        const std::string bytes = heardAfter(from);
        return std::count(bytes.begin(), bytes.end(), byte);
    }
    // The detection text of the status line.
    std::string presence() { return s.at(Row::kPresence.row, Row::kPresence.column, Row::kPresence.width); }
    bool onConfigurationScreen() const { return s.atTheMenu(); }
    std::string rowStart(int r, const std::string& text) const { return s.rowStart(r, text); }

    typename Row::Peer peer;
    platform::SimulatedLine* line = nullptr;
    ProgramSession<typename Row::Program> s;

private:
    std::size_t mark_ = 0;
};

}  // namespace tavo::testing
