#pragma once
// The test machine: virtual time, a script of keys, a temporary directory, a file printer
// and, on the serial ports, whatever simulated far end a test plugs in.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/machine.h"
#include "platform/virtual_clock.h"

namespace tavo::platform {

// Thrown by the keyboard when the script has run out and the program keeps waiting.
class KeyScriptEnded : public std::exception {
public:
    const char* what() const noexcept override { return "key script ended"; }
};

// A test's keys. Each step is a key text typed once virtual time has reached the pause after
// the previous step, or a check run at that point of the script.
class KeyScript final : public KeySource {
public:
    explicit KeyScript(VirtualClock& clock);
    void type(const std::string& keyText, Nanos pause = 0);
    // Every character of text as one key.
    void typeText(const std::string& text, Nanos pause = 0);
    void then(std::function<void()> check, Nanos pause = 0);
    std::optional<std::string> nextKey() override;
    Nanos nextEventTime() const override;
    bool finished() const { return steps_.empty(); }

    // How long the program may go on waiting for keys after the last step.
    Nanos grace = 3 * kSecond;

private:
    struct Step {
        std::variant<std::string, std::function<void()>> what;
        Nanos pause;
    };
    VirtualClock& clock_;
    std::deque<Step> steps_;
    Nanos lastStepAt_ = 0;
};

struct TestMachineOptions {
    std::filesystem::path directory;   // empty: a fresh temporary directory, removed afterwards
    std::string commandTail;
    // COM1 is by default a port with nothing on its line (the probe passes, no unit answers);
    // COM2 is by default not installed. A factory builds a back end that needs the machine's
    // clock (a simulated line) and is used when com1 or com2 is not given; a factory that
    // returns null leaves the port out.
    std::unique_ptr<SerialBackend> com1, com2;
    std::function<std::unique_ptr<SerialBackend>(Clock&)> com1Factory, com2Factory;
    std::string printerPath;            // empty: "PRINTER.OUT" in the directory
    std::unique_ptr<Display> display;   // where the screen is shown; none by default
};

class TestMachine final : public Machine {
public:
    explicit TestMachine(TestMachineOptions options = {});
    ~TestMachine() override;

    KeyScript& keys() { return *script_; }
    VirtualClock& virtualClock() { return *virtualClock_; }
    const std::filesystem::path& directory() const { return directory_; }
    const std::filesystem::path& printerPath() const { return printerPath_; }
    // A visible row as text (code page 437 bytes), 1-based.
    std::string row(int row) const { return video_.rowText(row); }
    std::string screenText() const;  // all 25 rows, each ended by '\n'

    // Runs the program until it ends or the key script runs out; true when it ended itself.
    bool run(const std::function<void(Machine&)>& program);

private:
    struct Built;
    static Built build(TestMachineOptions options);
    explicit TestMachine(Built&& built);

    VirtualClock* virtualClock_;
    KeyScript* script_;
    std::filesystem::path directory_;
    std::filesystem::path printerPath_;
    bool ownsDirectory_;
};

}  // namespace tavo::platform
