// Wall time of a full read and a full write of a QD unit through a real serial device (the pty
// of the qd_peer tool, paced at 9600 8N2), beside the floor the protocol allows: every
// mandated pause that cannot overlap a byte on the wire plus the wire time of every byte on
// the path. Then the CPU and the wake-ups of the configuration screen's key wait, with no
// serial port and with the unit answering the poll every second.
//
//   link_transfer_bench [path to qd_peer] [idle seconds, default 10]
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/real_clock.h"
#include "platform/tty_serial_backend.h"
#include "qd/qd_program.h"
#include "shell/idle_key_wait.h"
#include "shell/serial_port.h"

namespace {

using namespace tavo;

// No keys until the deadline, then one, so a key wait ends on time.
class KeyAtDeadline final : public platform::KeySource {
public:
    explicit KeyAtDeadline(platform::Clock& clock) : clock_(clock) {}
    platform::Nanos deadline = platform::kNever;
    std::optional<std::string> nextKey() override {
        if (clock_.now() < deadline) return std::nullopt;
        deadline = platform::kNever;
        return std::string("x");
    }
    platform::Nanos nextEventTime() const override { return deadline; }

private:
    platform::Clock& clock_;
};

struct Peer {
    pid_t pid = -1;
    std::string path;
};

Peer startPeer(const std::string& tool) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    Peer peer;
    peer.pid = fork();
    if (peer.pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(tool.c_str(), tool.c_str(), "--variant=radio99", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') peer.path += c;
    return peer;
}

struct Usage {
    double cpuSeconds;
    long wakeUps;  // voluntary context switches: the times the process went to sleep
};

Usage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            usage.ru_nvcsw};
}

// The configuration screen's key wait until a key comes after `seconds`: its share of one
// core and how often a second it wakes, after two seconds in which the first poll has done
// what it does only once (the capacity mark read after a radio's first answer).
void measureIdle(const char* what, qd::QdProgram& program, KeyAtDeadline& keys, platform::Clock& clock,
                 int seconds) {
    std::string key;
    keys.deadline = clock.now() + 2 * platform::kSecond;
    shell::waitKeyWithIdle(program, key);
    keys.deadline = clock.now() + seconds * platform::kSecond;
    const Usage before = usageNow();
    const auto wallBefore = std::chrono::steady_clock::now();
    shell::waitKeyWithIdle(program, key);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const Usage after = usageNow();
    std::printf("idle, %s: %.3f%% of one core, %.1f wake-ups a second over %.1f s\n", what,
                100 * (after.cpuSeconds - before.cpuSeconds) / wall, (after.wakeUps - before.wakeUps) / wall, wall);
}

// A real machine whose keyboard gives one key at a deadline; COM1 on `com1`, or none.
struct BenchMachine {
    explicit BenchMachine(const std::string& com1) {
        auto ownClock = std::make_unique<platform::RealClock>();
        clock = ownClock.get();
        auto ownKeys = std::make_unique<KeyAtDeadline>(*clock);
        keys = ownKeys.get();
        platform::MachineParts parts;
        parts.clock = std::move(ownClock);
        parts.keys = std::move(ownKeys);
        if (!com1.empty()) parts.com1 = platform::makeTtySerialBackend(com1, *clock);
        parts.printer = platform::makePrinter("/dev/null");
        parts.currentDirectory = "/tmp";
        machine = std::make_unique<platform::Machine>(std::move(parts));
    }
    platform::Clock* clock = nullptr;
    KeyAtDeadline* keys = nullptr;
    std::unique_ptr<platform::Machine> machine;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef TAVO_QD_PEER
    std::string tool = TAVO_QD_PEER;
#else
    std::string tool = "qd_peer";
#endif
    if (argc > 1) tool = argv[1];
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    const Peer peer = startPeer(tool);
    if (peer.path.empty()) {
        std::fprintf(stderr, "the peer tool did not start\n");
        return 1;
    }

    // The menu with no serial port at all.
    {
        BenchMachine bench("");
        qd::QdProgram program(*bench.machine);
        program.lowLevel.calibrateDelayLoop();
        measureIdle("no port", program, *bench.keys, *bench.clock, idleSeconds);
    }

    BenchMachine bench(peer.path);
    platform::Machine& machine = *bench.machine;
    qd::QdProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = machine.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    if (program.PortOpen != 1) {
        std::fprintf(stderr, "COM1 on %s cannot be opened\n", peer.path.c_str());
        return 1;
    }

    const double u = 1e-3;
    const double b = 11.0 / 9600;
    // A bank selection: 3 x (byte, 2 + 1 units), 'I' and 2 units, '(' and its two-byte reply
    // (the unit after '(' runs while the echo crosses). A block read: 'r', 2.5 units, the
    // address and its echo and 8 bytes (the half unit after the address runs meanwhile).
    const double select = 12 * u + 7 * b, blockRead = 3.5 * u + 11 * b;
    const double readFloor = 256 * (4 * u + 2 * blockRead) + 2 * 4 * select + select;
    const double writeFloor = 255 * (2 * u + 10 * b + 20 * u + 80 * u + blockRead) + 4 * select + select;

    std::vector<std::int16_t>& image = program.RadioImage;
    auto timed = [&](std::int16_t function) {
        const auto start = std::chrono::steady_clock::now();
        program.lowLevel.runLinkFunction(function, program.Com1Base, image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return std::pair{function, seconds};
    };
    const auto [readStatus, readTime] = timed(1);
    std::printf("read : status %d  %.3f s  floor %.3f s  +%.2f%%\n", readStatus, readTime, readFloor,
                100 * (readTime / readFloor - 1));
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::int16_t>(i * 3 & 0xFF);
    const auto [writeStatus, writeTime] = timed(2);
    std::printf("write: status %d  %.3f s  floor %.3f s  +%.2f%%\n", writeStatus, writeTime, writeFloor,
                100 * (writeTime / writeFloor - 1));

    measureIdle("a radio answering the poll", program, *bench.keys, *bench.clock, idleSeconds);
    if (program.DevicePresence != "T") std::printf("  (the radio was NOT detected)\n");

    kill(peer.pid, SIGTERM);
    waitpid(peer.pid, nullptr, 0);
    return readStatus == 1 && writeStatus == 1 ? 0 : 1;
}
