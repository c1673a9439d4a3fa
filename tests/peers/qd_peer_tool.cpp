// qd_peer: a simulated QD radio or XT7200 programmer unit on a pty, in real time, for end-to-end
// tests and for trying the program by hand. It prints the pty's path (and links it at
// --link), then serves until SIGINT or SIGTERM, pacing every byte at 9600 baud 8N2.
//
//   qd_peer [--variant=radio99|radio45|programmer] [--memory=FILE] [--link=PATH]
//           [--silent] [--no-echo] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]
//           [--disconnect-after=BYTES] [--slow=MS]
//
// --memory loads the unit's memory from FILE when it exists (2048 bytes) and writes it back
// after every block the program writes, so a test can compare it with the image at any time.
// A pty carries no line errors, so that fault exists only in-process.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <string>

#include "qd_unit.h"

namespace {

using tavo::peers::QdUnit;
using tavo::peers::QdVariant;
using tavo::platform::Nanos;

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

Nanos monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<Nanos>(t.tv_sec) * tavo::platform::kSecond + t.tv_nsec;
}

// The unit's side of the line: each byte is written to the pty when it would have finished
// arriving at 9600 8N2, so the program sees the timing of a real cable.
class PtyWire final : public tavo::peers::UnitWire {
public:
    explicit PtyWire(Nanos byteTime) : byteTime_(byteTime) {}
    void send(std::uint8_t byte, Nanos notBefore, bool) override {
        if (dead_) return;
        const Nanos start = std::max(notBefore, lineFreeAt_);
        lineFreeAt_ = start + byteTime_;
        queue_.push_back({byte, lineFreeAt_});
    }
    void hangUp() override {
        dead_ = true;
        queue_.clear();
    }
    Nanos nextDue() const { return queue_.empty() ? -1 : queue_.front().at; }
    void writeDue(int fd, Nanos now) {
        while (!queue_.empty() && queue_.front().at <= now) {
            const std::uint8_t byte = queue_.front().value;
            if (::write(fd, &byte, 1) != 1 && errno == EAGAIN) return;
            queue_.pop_front();
        }
    }

private:
    struct Timed {
        std::uint8_t value;
        Nanos at;
    };
    Nanos byteTime_;
    Nanos lineFreeAt_ = 0;
    std::deque<Timed> queue_;
    bool dead_ = false;
};

bool parseFault(const std::string& value, tavo::peers::ReplyFault& fault) {
    const std::size_t comma = value.find(',');
    fault.first = std::atoi(value.substr(0, comma).c_str());
    fault.count = comma == std::string::npos ? 1 : std::atoi(value.substr(comma + 1).c_str());
    return fault.first > 0;
}

void loadMemory(const std::string& path, QdUnit& unit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    in.read(reinterpret_cast<char*>(unit.memory.data()), static_cast<std::streamsize>(unit.memory.size()));
}

void saveMemory(const std::string& path, const QdUnit& unit) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(unit.memory.data()), static_cast<std::streamsize>(unit.memory.size()));
    }
    std::rename(temporary.c_str(), path.c_str());
}

int usage() {
    std::cerr << "usage: qd_peer [--variant=radio99|radio45|programmer] [--memory=FILE] [--link=PATH]\n"
                 "               [--silent] [--no-echo] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]\n"
                 "               [--disconnect-after=BYTES] [--slow=MS]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QdVariant variant = QdVariant::Radio99;
    tavo::peers::QdFaults faults;
    std::string memoryPath, linkPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq), value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        if (name == "--variant") {
            if (value == "radio99") variant = QdVariant::Radio99;
            else if (value == "radio45") variant = QdVariant::Radio45;
            else if (value == "programmer") variant = QdVariant::Programmer;
            else return usage();
        } else if (name == "--memory") {
            memoryPath = value;
        } else if (name == "--link") {
            linkPath = value;
        } else if (name == "--silent") {
            faults.silent = true;
        } else if (name == "--no-echo") {
            faults.noEcho = true;
        } else if (name == "--corrupt") {
            if (!parseFault(value, faults.corruptByte)) return usage();
        } else if (name == "--drop") {
            if (!parseFault(value, faults.dropByte)) return usage();
        } else if (name == "--disconnect-after") {
            faults.disconnectAfter = std::atol(value.c_str());
        } else if (name == "--slow") {
            faults.slowAnswer = std::atol(value.c_str()) * tavo::platform::kMillisecond;
        } else {
            return usage();
        }
    }

    QdUnit unit(variant);
    unit.faults = faults;
    if (!memoryPath.empty()) loadMemory(memoryPath, unit);

    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    int master = -1, slave = -1;
    char slaveName[256] = {};
    if (openpty(&master, &slave, slaveName, &raw, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    // The slave stays open here as well, so the master never sees a hang-up while the program
    // closes and reopens its port.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(slaveName, linkPath.c_str()) != 0) std::perror("symlink");
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::cout << slaveName << std::endl;

    tavo::platform::LineSettings line;
    line.stopBits = 2;
    const Nanos byteTime = line.byteTime();
    PtyWire wire(byteTime);
    Nanos lastHeardAt = 0;
    int savedWrites = 0;

    while (!stopRequested) {
        const Nanos now = monotonicNow();
        wire.writeDue(master, now);
        const Nanos due = wire.nextDue();
        const Nanos wait = due < 0 ? 200 * tavo::platform::kMillisecond : std::max<Nanos>(0, due - now);
        timespec timeout{static_cast<time_t>(wait / tavo::platform::kSecond),
                         static_cast<long>(wait % tavo::platform::kSecond)};
        pollfd p{master, POLLIN, 0};
        if (ppoll(&p, 1, &timeout, nullptr) < 0 && errno != EINTR) break;
        if (!(p.revents & POLLIN)) continue;
        std::uint8_t buffer[256];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        const Nanos readAt = monotonicNow();
        for (ssize_t i = 0; i < got; ++i) {
            // The program hands a byte over as it starts on the wire; the unit has it one
            // byte time later.
            lastHeardAt = std::max(readAt, lastHeardAt) + byteTime;
            unit.hear(buffer[i], lastHeardAt, wire);
        }
        if (!memoryPath.empty() && unit.blockWrites() != savedWrites) {
            savedWrites = unit.blockWrites();
            saveMemory(memoryPath, unit);
        }
    }
    if (!memoryPath.empty()) saveMemory(memoryPath, unit);
    if (!linkPath.empty()) ::unlink(linkPath.c_str());
    ::close(slave);
    ::close(master);
    return 0;
}
