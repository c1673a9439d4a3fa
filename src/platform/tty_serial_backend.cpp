#include "platform/tty_serial_backend.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/parmrk_decoder.h"
#include "platform/terminal_identity.h"

namespace tavo::platform {

namespace {

constexpr Nanos kReopenInterval = kSecond;
// Output waits here only while the driver's own buffer is full; the programs wait for
// every byte to cross, so this stays nearly empty and its bound is only a safeguard.
constexpr std::size_t kMaxPendingOutput = 4096;

struct StandardRate {
    int baud;
    speed_t code;
};
constexpr StandardRate kStandardRates[] = {
    {50, B50},       {75, B75},       {110, B110},     {134, B134},     {150, B150},
    {200, B200},     {300, B300},     {600, B600},     {1200, B1200},   {1800, B1800},
    {2400, B2400},   {4800, B4800},   {9600, B9600},   {19200, B19200}, {38400, B38400},
    {57600, B57600}, {115200, B115200},
};

speed_t nearestStandardRate(int baud) {
    const StandardRate* best = &kStandardRates[0];
    for (const StandardRate& rate : kStandardRates)
        if (std::abs(rate.baud - baud) < std::abs(best->baud - baud)) best = &rate;
    return best->code;
}

tcflag_t characterSize(int dataBits) {
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

tcflag_t parityFlags(char parity) {
    switch (parity) {
    case 'O': return PARENB | PARODD;
    case 'E': return PARENB;
    case 'M': return PARENB | CMSPAR | PARODD;  // stick parity: PARODD makes it always 1
    case 'S': return PARENB | CMSPAR;
    default: return 0;
    }
}

bool deviceLost(int error) { return error == EIO || error == ENXIO || error == ENODEV; }

class TtySerialBackend final : public SerialBackend {
public:
    TtySerialBackend(std::string path, Clock& clock) : path_(std::move(path)), clock_(clock) {}
    ~TtySerialBackend() override {
        closeDevice();
        releaseLostPty();
    }

    bool present() override {
        if (fd_ < 0 && clock_.now() >= nextOpenAttempt_) {
            nextOpenAttempt_ = clock_.now() + kReopenInterval;
            if (openDevice()) everOpened_ = true;
        }
        // Once the port has been there its chip stays, even when the device behind it goes.
        return everOpened_;
    }

    void transmit(std::uint8_t byte, Nanos) override {
        if (fd_ < 0) return;  // a dead line swallows what is sent
        if (pendingOutput_.size() < kMaxPendingOutput) pendingOutput_.push_back(byte);
        flushOutput();
    }

    void setLineSettings(const LineSettings& settings) override {
        settings_ = settings;
        decoder_.setParityChecked(settings.parity != 'N');
        if (fd_ >= 0) applyLineSettings();
    }

    void setModemLines(bool dtr, bool rts) override {
        wantedDtr_ = dtr;
        wantedRts_ = rts;
        modemLinesWished_ = true;
        if (fd_ >= 0) applyModemLines();
    }

    std::optional<ReceivedByte> receive() override {
        if (decoded_.empty() && fd_ >= 0) {
            flushOutput();
            readWaiting();
        }
        if (decoded_.empty()) return std::nullopt;
        ReceivedByte byte = decoded_.front();
        decoded_.pop_front();
        return byte;
    }

    int wakeFd() const override { return fd_; }

private:
    // The device under the name is looked at before it is opened, so a terminal that is not
    // to be taken is never touched: not one that belongs to someone, and, once the port has
    // had its device, no other device than that one.
    bool openDevice() {
        struct stat named {};
        if (::stat(path_.c_str(), &named) != 0) return false;
        const TerminalIdentity identity = terminalIdentity(named);
        if (S_ISCHR(named.st_mode) && !acceptable(identity)) return false;
        const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat opened {};
        termios probe{};
        // The name may have changed hands between the look and the open.
        if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) ||
            !terminalIdentity(opened).sameDevice(identity) || ::tcgetattr(fd, &probe) != 0 ||
            ::ioctl(fd, TIOCEXCL) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);  // not a terminal, or another program holds the port
            return false;
        }
        device_ = identity;
        releaseLostPty();
        fd_ = fd;
        requestLowLatency();
        applyLineSettings();
        readModemLines();
        if (modemLinesWished_) applyModemLines();
        return true;
    }

    bool acceptable(const TerminalIdentity& identity) const {
        if (device_ && !device_->sameDevice(identity)) return false;
        return !terminalBelongsToSomeone(identity.device);
    }

    void closeDevice() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        pendingOutput_.clear();
        decoder_ = ParmrkDecoder{};
        decoder_.setParityChecked(settings_.parity != 'N');
    }

    void loseDevice() {
        // A lost pty stays open, unread and unlocked, so its number cannot go to a new pair
        // while the port waits for it (terminal_identity.h). Any other device is let go: a
        // USB adapter held open would come back under another name.
        if (device_ && device_->pty) {
            releaseLostPty();
            ::flock(fd_, LOCK_UN);
            lostPtyFd_ = fd_;
            fd_ = -1;
        }
        closeDevice();
        nextOpenAttempt_ = clock_.now() + kReopenInterval;
    }

    void releaseLostPty() {
        if (lostPtyFd_ >= 0) ::close(lostPtyFd_);
        lostPtyFd_ = -1;
    }

    void requestLowLatency() {
        serial_struct serial{};
        if (::ioctl(fd_, TIOCGSERIAL, &serial) != 0) return;  // not a serial driver (a pty)
        serial.flags |= static_cast<int>(ASYNC_LOW_LATENCY);
        (void)::ioctl(fd_, TIOCSSERIAL, &serial);
    }

    void applyLineSettings() {
        termios t{};
        if (::tcgetattr(fd_, &t) != 0) return;
        ::cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cflag &= ~(HUPCL | CSTOPB | CSIZE | PARENB | PARODD | CMSPAR | CRTSCTS);
        t.c_cflag |= characterSize(settings_.dataBits) | parityFlags(settings_.parity);
        if (settings_.stopBits == 2) t.c_cflag |= CSTOPB;
        // Line errors come as marks in the stream; a genuine FFh comes doubled.
        t.c_iflag |= INPCK | PARMRK;
        t.c_iflag &= ~static_cast<tcflag_t>(IGNPAR | ISTRIP | IGNBRK | BRKINT | IXON | IXOFF);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        const speed_t speed = nearestStandardRate(settings_.baud);
        ::cfsetispeed(&t, speed);
        ::cfsetospeed(&t, speed);
        (void)::tcsetattr(fd_, TCSANOW, &t);
    }

    // Linux raises DTR and RTS on open: learn what the lines really are before changing them.
    void readModemLines() {
        int lines = 0;
        hasModemLines_ = ::ioctl(fd_, TIOCMGET, &lines) == 0;  // a pty has none
        dtrUp_ = lines & TIOCM_DTR;
        rtsUp_ = lines & TIOCM_RTS;
    }

    void applyModemLines() {
        if (!hasModemLines_) return;
        setLine(TIOCM_DTR, wantedDtr_, dtrUp_);
        setLine(TIOCM_RTS, wantedRts_, rtsUp_);
    }

    void setLine(int line, bool wanted, bool& current) {
        if (wanted == current) return;
        if (::ioctl(fd_, wanted ? TIOCMBIS : TIOCMBIC, &line) == 0) current = wanted;
    }

    void flushOutput() {
        while (fd_ >= 0 && !pendingOutput_.empty()) {
            const std::uint8_t byte = pendingOutput_.front();
            const ssize_t written = ::write(fd_, &byte, 1);
            if (written == 1) {
                pendingOutput_.pop_front();
            } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
                return;  // the driver's buffer is full; the next call tries again
            } else if (written < 0 && deviceLost(errno)) {
                loseDevice();
            } else {
                pendingOutput_.pop_front();  // a byte the driver refuses is lost on the wire
            }
        }
    }

    void readWaiting() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        // An unplugged adapter, or a pty whose other side has closed: the line is dead.
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            loseDevice();
            return;
        }
        std::uint8_t buffer[256];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (deviceLost(errno)) loseDevice();
            return;
        }
        for (ssize_t i = 0; i < got; ++i)
            if (auto byte = decoder_.push(buffer[i])) decoded_.push_back(*byte);
    }

    std::string path_;
    Clock& clock_;
    int fd_ = -1;
    bool everOpened_ = false;
    std::optional<TerminalIdentity> device_;  // the device first opened under the name
    int lostPtyFd_ = -1;
    Nanos nextOpenAttempt_ = std::numeric_limits<Nanos>::min();
    LineSettings settings_;
    bool modemLinesWished_ = false, wantedDtr_ = false, wantedRts_ = false;
    bool hasModemLines_ = false, dtrUp_ = false, rtsUp_ = false;
    std::deque<std::uint8_t> pendingOutput_;
    ParmrkDecoder decoder_;
    std::deque<ReceivedByte> decoded_;
};

}  // namespace

std::unique_ptr<SerialBackend> makeTtySerialBackend(const std::string& devicePath, Clock& clock) {
    return std::make_unique<TtySerialBackend>(devicePath, clock);
}

}  // namespace tavo::platform
