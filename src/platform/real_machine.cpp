#include "platform/real_machine.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "platform/fatal_signals.h"
#include "platform/real_clock.h"
#include "platform/terminal.h"
#include "platform/termination.h"
#include "platform/tty_serial_backend.h"

namespace tavo::platform {
namespace {

// The machine takes its keyboard and its screen as two parts; both are the one terminal,
// which ends (and restores the terminal) when the last of them goes.
class TerminalKeys final : public KeySource {
public:
    explicit TerminalKeys(std::shared_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}
    std::optional<std::string> nextKey() override { return terminal_->nextKey(); }
    int wakeFd() const override { return terminal_->wakeFd(); }

private:
    std::shared_ptr<Terminal> terminal_;
};

class TerminalDisplay final : public Display {
public:
    explicit TerminalDisplay(std::shared_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}
    void show(const VideoMemory& video, const CursorState& cursor) override {
        terminal_->show(video, cursor);
    }
    void bell() override { terminal_->bell(); }

private:
    std::shared_ptr<Terminal> terminal_;
};

std::string commandTailOf(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}

MachineParts realParts(int argc, char** argv, const Settings& settings) {
    MachineParts parts;
    parts.clock = std::make_unique<RealClock>();
    const auto terminal = std::make_shared<Terminal>();
    parts.keys = std::make_unique<TerminalKeys>(terminal);
    parts.display = std::make_unique<TerminalDisplay>(terminal);
    if (!settings.com1.empty()) parts.com1 = makeTtySerialBackend(settings.com1, *parts.clock);
    if (!settings.com2.empty()) parts.com2 = makeTtySerialBackend(settings.com2, *parts.clock);
    // LPT1 is always installed; with an empty setting it is simply never ready.
    parts.printer = makePrinter(settings.lpt1);
    parts.currentDirectory = std::filesystem::current_path();
    parts.commandTail = commandTailOf(argc, argv);
    return parts;
}

}  // namespace

int runOnRealMachine(int argc, char** argv, const std::function<void(Machine&)>& program) {
    const char* name = argc > 0 ? argv[0] : "program";
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: standard input and output must be a terminal\n", name);
        return 2;
    }
    installTerminationHandlers();
    installFatalSignalHandlers();
    // The machine lives inside the try, so the terminal is restored before any message.
    try {
        Machine machine(realParts(argc, argv, settingsFromEnvironment()));
        program(machine);
        return 0;
    } catch (const ProgramEnd& end) {
        if (!end.farewell().empty()) std::fprintf(stderr, "%s\n", end.farewell().c_str());
        return end.exitStatus();
    } catch (const UnhandledError& stop) {
        std::fprintf(stderr, "STOPPED BY ERROR NUMBER %d\n", stop.number());
        return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", name, failure.what());
        return 1;
    }
}

}  // namespace tavo::platform
