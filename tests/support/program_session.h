#pragma once
// A program started on a test machine, past the welcome pages, with a script of keys for the
// configuration menu.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/keyboard.h"
#include "platform/test_machine.h"
#include "support/grid_cell.h"
#include "support/program_on_test_machine.h"

namespace tavo::testing {

template <class Program>
struct ProgramSession {
    explicit ProgramSession(platform::TestMachineOptions options = {}) : m(std::move(options)), p(m) {
        // Esc leaves the welcome page; the menu discards keys typed before it is up.
        m.keys().type(platform::key::Esc);
        m.keys().then([] {}, 100 * platform::kMillisecond);
    }
    void keys(std::initializer_list<std::string> keyTexts) {
        for (const std::string& k : keyTexts) m.keys().type(k);
    }
    // Each character of `text` as its own key, as the user's keyboard sends it while the
    // program keeps Caps Lock on.
    void typeKeys(const std::string& text) {
        for (char c : capsTurned(text)) m.keys().type(std::string(1, c));
    }
    bool shows(const std::string& text) const { return m.screenText().find(text) != std::string::npos; }
    // Runs before the keys that follow are read.
    void setUp(std::function<void()> change) { m.keys().then(std::move(change)); }
    // Runs once the program has taken the keys before it and waits for the next.
    void check(std::function<void()> assertions) { m.keys().then(std::move(assertions), 100 * platform::kMillisecond); }
    // Runs the program until it ends (true) or the key script runs out.
    bool run() {
        return m.run([&](platform::Machine&) { p.runStartup(); });
    }
    // Row r of the screen from column c on, `length` characters.
    std::string at(int row, int column, int length) const {
        return m.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
    // The start of row r, as long as the text it should begin with.
    std::string rowStart(int r, const std::string& text) const { return at(r, 1, static_cast<int>(text.size())); }
    // The title of the status line: "(Configuration Menu)" while the menu waits for a key.
    std::string statusTitle() const { return at(25, 21, 20); }
    bool atTheMenu() const { return statusTitle() == "(Configuration Menu)"; }
    std::uint8_t attribute(int row, int column) { return m.video().cell(row, column).attribute; }
    float& cell(int gridColumn, int channel) { return gridCell(p, gridColumn, channel); }

    platform::TestMachine m;
    Program p;
};

}  // namespace tavo::testing
