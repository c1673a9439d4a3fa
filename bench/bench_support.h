#pragma once
// What the link benchmarks share: a peer tool started on its pty, a real machine whose
// keyboard gives its keys only when asked to, the program's port opened on it, a transfer
// timed beside its floor, the process's own CPU time, and the figures of a program's waiting
// menu.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/real_clock.h"
#include "platform/tty_serial_backend.h"
#include "shell/idle_key_wait.h"
#include "shell/serial_port.h"
#include "shell/shell.h"

namespace tavo::bench {

// Keys typed ahead, then none until the deadline, then one, so a key wait ends on time.
class ScriptedKeys final : public platform::KeySource {
public:
    explicit ScriptedKeys(platform::Clock& clock) : clock_(clock) {}
    std::deque<std::string> typedAhead;
    platform::Nanos deadline = platform::kNever;
    std::optional<std::string> nextKey() override {
        if (!typedAhead.empty()) {
            std::string key = typedAhead.front();
            typedAhead.pop_front();
            return key;
        }
        if (clock_.now() < deadline) return std::nullopt;
        deadline = platform::kNever;
        return std::string("x");
    }
    platform::Nanos nextEventTime() const override { return typedAhead.empty() ? deadline : clock_.now(); }

private:
    platform::Clock& clock_;
};

// A peer tool serving a pty; it prints the pty's path first.
struct Peer {
    Peer(const std::string& tool, const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0) std::exit(1);
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(tool.c_str())};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(tool.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') path += c;
        close(out[0]);
        if (path.empty()) std::fprintf(stderr, "the peer tool %s did not start\n", tool.c_str());
    }
    ~Peer() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    pid_t pid = -1;
    std::string path;
};

// What a link benchmark is given: the peer tool (argument 1, else the one built with it) and
// the seconds the waiting menu is measured (argument 2, default 10).
struct BenchArguments {
    BenchArguments(int argc, char** argv, const char* toolName) : tool(toolName) {
#ifdef TAVO_PEER_TOOL
        tool = TAVO_PEER_TOOL;
#endif
        if (argc > 1) tool = argv[1];
        if (argc > 2) idleSeconds = std::atoi(argv[2]);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
    }
    std::string tool;
    int idleSeconds = 10;
};

// Notes when the screen is brought to the terminal.
class ShowTimes final : public platform::Display {
public:
    explicit ShowTimes(platform::Clock& clock) : clock_(clock) {}
    void show(const platform::VideoMemory&, const platform::CursorState&) override { shown.push_back(clock_.now()); }
    void bell() override {}
    // The first time the screen was shown at or after `from`, or kNever.
    platform::Nanos firstShownFrom(platform::Nanos from) const {
        for (const platform::Nanos at : shown)
            if (at >= from) return at;
        return platform::kNever;
    }
    std::vector<platform::Nanos> shown;

private:
    platform::Clock& clock_;
};

// A real machine with COM1 on the peer's pty (none when com1 is empty) and a scripted keyboard.
struct BenchMachine {
    explicit BenchMachine(const std::string& com1) {
        auto ownClock = std::make_unique<platform::RealClock>();
        clock = ownClock.get();
        auto ownKeys = std::make_unique<ScriptedKeys>(*clock);
        keys = ownKeys.get();
        auto ownDisplay = std::make_unique<ShowTimes>(*clock);
        display = ownDisplay.get();
        platform::MachineParts parts;
        parts.clock = std::move(ownClock);
        parts.keys = std::move(ownKeys);
        parts.display = std::move(ownDisplay);
        if (!com1.empty()) parts.com1 = platform::makeTtySerialBackend(com1, *clock);
        parts.printer = platform::makePrinter("/dev/null");
        parts.currentDirectory = "/tmp";
        machine = std::make_unique<platform::Machine>(std::move(parts));
    }
    platform::Clock* clock = nullptr;
    ScriptedKeys* keys = nullptr;
    ShowTimes* display = nullptr;
    std::unique_ptr<platform::Machine> machine;
};

inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline double secondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// COM1 of the program opened as its start-up opens it; false, said on standard error, when the
// port cannot be opened.
inline bool openComOne(shell::Shell& program) {
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = program.pc.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    if (program.PortOpen == 1) return true;
    std::fprintf(stderr, "COM1 cannot be opened\n");
    return false;
}

// A transfer of a program that polls its far end, started as the menu starts it right after a
// poll that found the far end; its wall time is printed beside its floor, and how long after
// it ended its configuration screen reached the terminal, as the menu's key wait shows it.
template <class Program, class Transfer>
void timeTransfer(Program& program, BenchMachine& bench, const char* name, double floor, Transfer transfer) {
    program.doIdleWork();  // the checks and the poll of the menu's last second
    if (program.DevicePresence != "T") std::fprintf(stderr, "%s: the far end did not answer the poll\n", name);
    // The poll's last pause is still owed; it is the poll's, not the transfer's (at the menu
    // it is over long before a key comes).
    (void)program.pc.clock();
    const auto start = std::chrono::steady_clock::now();
    transfer();
    const double seconds = secondsOf(start);
    const platform::Nanos ended = bench.clock->now();
    // The menu's key wait after the transfer: the time of day has changed, so it polls first.
    program.LastPollTime = "";
    bench.keys->deadline = ended;
    std::string key;
    shell::waitKeyWithIdle(program, key);
    const double screenAfter =
        static_cast<double>(bench.display->firstShownFrom(ended) - ended) / static_cast<double>(platform::kMillisecond);
    std::printf("%s: %.3f s  floor %.3f s  %+.2f%%  screen %.1f ms after its end\n", name, seconds, floor,
                100 * (seconds / floor - 1), screenAfter);
}

// The times the process went to sleep: its voluntary context switches.
inline long wakeUps() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// The configuration screen's key wait until a key comes after `seconds`: its share of one
// core and how often a second it wakes, after two seconds in which the first poll has done
// what it does only once (the QD capacity-mark read after a radio's first answer).
inline void measureIdle(const char* what, shell::Shell& program, BenchMachine& bench, int seconds) {
    std::string key;
    bench.keys->deadline = bench.clock->now() + 2 * platform::kSecond;
    shell::waitKeyWithIdle(program, key);
    bench.keys->deadline = bench.clock->now() + seconds * platform::kSecond;
    const double cpuBefore = cpuSeconds();
    const long wakeUpsBefore = wakeUps();
    const auto wallBefore = std::chrono::steady_clock::now();
    shell::waitKeyWithIdle(program, key);
    const double wall = secondsOf(wallBefore);
    std::printf("idle, %s: %.3f%% of one core, %.1f wake-ups a second over %.1f s%s\n", what,
                100 * (cpuSeconds() - cpuBefore) / wall, static_cast<double>(wakeUps() - wakeUpsBefore) / wall, wall,
                program.DevicePresence == "T" ? "" : " (nothing detected)");
}

}  // namespace tavo::bench
