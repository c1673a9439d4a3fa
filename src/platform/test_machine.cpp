/*
 * Assembles a machine from a virtual clock, a scripted keyboard and simulated or supplied devices,
 * and runs programs on it. build creates the parts and notes plain pointers to the clock and
 * script before ownership passes to Machine, so a test can still reach both. The script plays its
 * steps by the virtual clock and throws once it has run dry, which run reports as false.
 */
#include "platform/test_machine.h"

#include <cstdlib>
#include <system_error>

namespace tavo::platform {

KeyScript::KeyScript(VirtualClock& clock) : clock_(clock) {}

void KeyScript::type(const std::string& keyText, Nanos pause) {
    steps_.push_back({keyText, pause});
}

void KeyScript::typeText(const std::string& text, Nanos pause) {
    for (char c : text) {
        type(std::string(1, c), pause);
        // Only the first character waits: "AB" with a pause of 5 types A after 5 and B right
        // behind it.
        pause = 0;
    }
}

void KeyScript::then(std::function<void()> check, Nanos pause) {
    steps_.push_back({std::move(check), pause});
}

// Runs each check that is due until a key comes up or the next step lies in the future. Pauses
// count from when a step was really taken: one due at 100 but taken at 130 puts a following pause
// of 50 at 180.
std::optional<std::string> KeyScript::nextKey() {
    while (!steps_.empty() && clock_.now() >= lastStepAt_ + steps_.front().pause) {
        Step step = std::move(steps_.front());
        // Removed before it runs, so a check may add steps of its own and is not repeated if it
        // throws.
        steps_.pop_front();
        lastStepAt_ = clock_.now();
        if (auto* key = std::get_if<std::string>(&step.what)) return *key;
        std::get<std::function<void()>>(step.what)();
    }
    if (steps_.empty() && clock_.now() > lastStepAt_ + grace) throw KeyScriptEnded();
    return std::nullopt;
}

Nanos KeyScript::nextEventTime() const {
    // One past the grace period, because nextKey throws only when the time is strictly later.
    if (steps_.empty()) return lastStepAt_ + grace + 1;
    return lastStepAt_ + steps_.front().pause;
}

namespace {

std::filesystem::path makeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavo-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

// A serial port with no cable: what is sent is lost and nothing ever arrives.
class UnconnectedLine final : public SerialBackend {
public:
    bool present() override { return true; }
    void transmit(std::uint8_t, Nanos) override {}
    void setLineSettings(const LineSettings&) override {}
    void setModemLines(bool, bool) override {}
    std::optional<ReceivedByte> receive() override { return std::nullopt; }
};

}  // namespace

struct TestMachine::Built {
    MachineParts parts;
    VirtualClock* clock;
    KeyScript* script;
    std::filesystem::path directory, printerPath;
    bool ownsDirectory;
};

TestMachine::Built TestMachine::build(TestMachineOptions options) {
    TestMachine::Built built;
    built.ownsDirectory = options.directory.empty();
    built.directory = built.ownsDirectory ? makeTemporaryDirectory() : options.directory;
    built.printerPath = options.printerPath.empty() ? built.directory / "PRINTER.OUT"
                                                    : std::filesystem::path(options.printerPath);
    auto clock = std::make_unique<VirtualClock>();
    auto script = std::make_unique<KeyScript>(*clock);
    // Moving a unique_ptr leaves its object in place, so these pointers stay valid after the moves
    // below.
    built.clock = clock.get();
    built.script = script.get();
    built.parts.clock = std::move(clock);
    built.parts.keys = std::move(script);
    built.parts.com1 = options.com1 ? std::move(options.com1)
                       : options.com1Factory ? options.com1Factory(*built.clock)
                                             : std::make_unique<UnconnectedLine>();
    built.parts.com2 = options.com2 ? std::move(options.com2)
                       : options.com2Factory ? options.com2Factory(*built.clock) : nullptr;
    built.parts.printer = makePrinter(built.printerPath.string());
    built.parts.display = std::move(options.display);
    built.parts.currentDirectory = built.directory;
    built.parts.commandTail = options.commandTail;
    return built;
}

TestMachine::TestMachine(TestMachineOptions options) : TestMachine(build(std::move(options))) {}

// The base is initialised first but only parts is moved from; the other fields of built are still
// whole for the members.
TestMachine::TestMachine(Built&& built)
    : Machine(std::move(built.parts)),
      virtualClock_(built.clock),
      script_(built.script),
      directory_(built.directory),
      printerPath_(built.printerPath),
      ownsDirectory_(built.ownsDirectory) {}

TestMachine::~TestMachine() {
    dos_.reset();  // closes files before their directory goes
    if (ownsDirectory_) {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

std::string TestMachine::screenText() const {
    std::string text;
    for (int r = 1; r <= VideoMemory::kRows; ++r) text += row(r) + "\n";
    return text;
}

// A plain return counts as ending by itself, like ProgramEnd; other exceptions pass through to the
// test.
bool TestMachine::run(const std::function<void(Machine&)>& program) {
    try {
        program(*this);
    } catch (const ProgramEnd&) {
        return true;
    } catch (const KeyScriptEnded&) {
        return false;
    }
    return true;
}

}  // namespace tavo::platform
