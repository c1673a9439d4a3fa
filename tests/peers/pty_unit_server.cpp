#include "pty_unit_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/serial_backend.h"

namespace tavo::peers {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }
volatile std::sig_atomic_t replugRequested = 0;
void requestReplug(int) { replugRequested = 1; }

// The line hangs up and comes back: every open end of the slave side is cut off, and the
// tool's own end is opened again at once, so the master never sees the other side closed.
void replug(int& slave, const char* slaveName, const termios& raw) {
    if (::ioctl(slave, TIOCVHANGUP) != 0) std::perror("hang up");
    ::close(slave);
    slave = ::open(slaveName, O_RDWR | O_NOCTTY);
    if (slave < 0) std::perror(slaveName);
    else ::tcsetattr(slave, TCSANOW, &raw);
}

Nanos monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<Nanos>(t.tv_sec) * platform::kSecond + t.tv_nsec;
}

// The kernel hands a byte across a pty on a work queue, tens of microseconds after it was
// written, where a cable delivers it as its last bit arrives. The median of a few bytes sent
// from one end to the other, taken on the tool's own pty before the program can open it and
// watched for without sleeping, so that only the pty's own delay is counted.
Nanos ptyDeliveryDelay(int from, int to) {
    constexpr int kSamples = 31;
    std::vector<Nanos> delays;
    for (int i = 0; i < kSamples; ++i) {
        const std::uint8_t byte = 0x55;
        const Nanos sentAt = monotonicNow();
        if (::write(from, &byte, 1) != 1) return 0;
        pollfd p{to, POLLIN, 0};
        while (::poll(&p, 1, 0) == 0)
            if (monotonicNow() - sentAt > 100 * platform::kMillisecond) return 0;
        delays.push_back(monotonicNow() - sentAt);
        std::uint8_t got = 0;
        if (::read(to, &got, 1) != 1) return 0;
    }
    std::nth_element(delays.begin(), delays.begin() + kSamples / 2, delays.end());
    return delays[kSamples / 2];
}

// The unit's side of the line: each byte is written to the pty so that it reaches the program
// when it would have finished arriving over a cable (the pty's own delay earlier), so the
// program sees the timing of a real cable.
class PtyWire final : public UnitWire {
public:
    PtyWire(Nanos byteTime, Nanos deliveryDelay) : byteTime_(byteTime), deliveryDelay_(deliveryDelay) {}

    void send(std::uint8_t byte, Nanos notBefore, bool) override {
        if (dead_) return;
        const Nanos start = std::max(notBefore, lineFreeAt_);
        lineFreeAt_ = start + byteTime_;
        queue_.push_back({byte, lineFreeAt_});
    }
    void hangUp() override {
        dead_ = true;
        streaming_ = false;
        queue_.clear();
    }
    void sendWithoutEnd(Nanos from) override {
        if (dead_ || streaming_) return;
        streaming_ = true;
        streamArrival_ = std::max(from, lineFreeAt_) + byteTime_;
    }

    // When the next byte is to be written, or -1 when none is.
    Nanos nextDue() const {
        const Nanos queued = queue_.empty() ? -1 : queue_.front().at - deliveryDelay_;
        if (!streaming_) return queued;
        const Nanos streamed = streamArrival_ - deliveryDelay_;
        return queued < 0 ? streamed : std::min(queued, streamed);
    }
    // Writes what is due; false when the pty would not take a byte that must not be lost.
    bool writeDue(int fd, Nanos now) {
        now += deliveryDelay_;
        while (!queue_.empty() && queue_.front().at <= now) {
            const std::uint8_t byte = queue_.front().value;
            if (::write(fd, &byte, 1) != 1 && errno == EAGAIN) return false;
            queue_.pop_front();
        }
        // A program that does not read loses the endless stream, as a full receiver would.
        while (streaming_ && queue_.empty() && streamArrival_ <= now) {
            const std::uint8_t byte = streamValue_++;
            [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
            streamArrival_ += byteTime_;
        }
        return true;
    }

private:
    struct Timed {
        std::uint8_t value;
        Nanos at;
    };
    Nanos byteTime_;
    Nanos deliveryDelay_;
    Nanos lineFreeAt_ = 0;
    std::deque<Timed> queue_;
    bool dead_ = false, streaming_ = false;
    Nanos streamArrival_ = 0;
    std::uint8_t streamValue_ = 0;
};

// "N" or "N,COUNT" (COUNT -1: every reply from N on) as a fault window; false when N < 1.
bool parseReplyFault(const std::string& value, ReplyFault& fault) {
    const std::size_t comma = value.find(',');
    fault.first = std::atoi(value.substr(0, comma).c_str());
    fault.count = comma == std::string::npos ? 1 : std::atoi(value.substr(comma + 1).c_str());
    return fault.first > 0;
}

}  // namespace

int servePty(WiredUnit& unit, const std::string& linkPath, const std::function<void()>& afterBytes) {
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
    const Nanos toProgramDelay = ptyDeliveryDelay(master, slave);
    const Nanos fromProgramDelay = ptyDeliveryDelay(slave, master);
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(slaveName, linkPath.c_str()) != 0) std::perror("symlink");
    }
    // The default timer slack of 50 us would make every byte the unit sends that much late.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGUSR1, requestReplug);
    std::cout << slaveName << std::endl;

    platform::LineSettings line;
    line.stopBits = 2;
    const Nanos byteTime = line.byteTime();
    PtyWire wire(byteTime, toProgramDelay);
    Nanos lastHeardAt = 0;

    while (!stopRequested) {
        if (replugRequested) {
            replugRequested = 0;
            replug(slave, slaveName, raw);
        }
        const Nanos now = monotonicNow();
        const bool writable = wire.writeDue(master, now);
        const Nanos due = wire.nextDue();
        Nanos wait = due < 0 ? 200 * platform::kMillisecond : std::max<Nanos>(0, due - now);
        // A sleep ends late: the last stretch before a byte is due is spent looking for the
        // program's bytes without sleeping, so the byte goes out when it has crossed.
        constexpr Nanos kAwakeBeforeDue = 100 * platform::kMicrosecond;
        if (writable && due >= 0) wait = std::max<Nanos>(wait - kAwakeBeforeDue, 0);
        pollfd p{master, POLLIN, 0};
        if (!writable) {
            p.events |= POLLOUT;
            wait = 200 * platform::kMillisecond;
        }
        timespec timeout{static_cast<time_t>(wait / platform::kSecond), static_cast<long>(wait % platform::kSecond)};
        if (ppoll(&p, 1, &timeout, nullptr) < 0 && errno != EINTR) break;
        if (!(p.revents & POLLIN)) continue;
        std::uint8_t buffer[256];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        const Nanos readAt = monotonicNow();
        for (ssize_t i = 0; i < got; ++i) {
            // The program hands a byte over as it starts on the wire (the pty's delay before
            // the tool could read it); the unit has it one byte time later.
            lastHeardAt = std::max(readAt - fromProgramDelay, lastHeardAt) + byteTime;
            unit.hear(buffer[i], lastHeardAt, wire);
        }
        if (got > 0) afterBytes();
    }
    if (!linkPath.empty()) ::unlink(linkPath.c_str());
    ::close(slave);
    ::close(master);
    return 0;
}

std::optional<bool> parseFaultSwitch(const std::string& name, const std::string& value, UnitFaults& faults) {
    if (name == "--silent") {
        faults.silent = true;
    } else if (name == "--no-echo") {
        faults.noEcho = true;
    } else if (name == "--corrupt") {
        return parseReplyFault(value, faults.corruptByte);
    } else if (name == "--drop") {
        return parseReplyFault(value, faults.dropByte);
    } else if (name == "--disconnect-after") {
        faults.disconnectAfter = std::atol(value.c_str());
    } else if (name == "--babble-after") {
        faults.babbleAfter = std::atol(value.c_str());
    } else if (name == "--slow") {
        faults.slowAnswer = std::atol(value.c_str()) * platform::kMillisecond;
    } else {
        return std::nullopt;
    }
    return true;
}

void loadImage(const std::string& path, std::span<std::uint8_t> image) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

void saveImage(const std::string& path, std::span<const std::uint8_t> image) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    std::rename(temporary.c_str(), path.c_str());
}

int servePtyWithImageFile(WiredUnit& unit, const std::string& linkPath, const std::string& imagePath,
                          std::span<std::uint8_t> image, const std::function<long()>& storesSoFar) {
    if (imagePath.empty()) return servePty(unit, linkPath, [] {});
    loadImage(imagePath, image);
    long saved = storesSoFar();
    const int status = servePty(unit, linkPath, [&] {
        if (storesSoFar() == saved) return;
        saved = storesSoFar();
        saveImage(imagePath, image);
    });
    if (status == 0) saveImage(imagePath, image);
    return status;
}

ToolSwitch::ToolSwitch(const std::string& argument) {
    const std::size_t eq = argument.find('=');
    name = argument.substr(0, eq);
    value = eq == std::string::npos ? "" : argument.substr(eq + 1);
}

}  // namespace tavo::peers
