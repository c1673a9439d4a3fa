#include "platform/tty_serial_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/parmrk_decoder.h"

namespace tavo::platform {
namespace {

using testing::ManualClock;
using namespace std::string_literals;

// Only a guard against a hung test: data through a pty takes microseconds.
constexpr int kGuardMs = 5000;

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kGuardMs) == 1;
}

class Pty : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256];
        ASSERT_EQ(::openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        path_ = name;
    }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
        ::close(slave_);
    }
    void closeMaster() {
        ::close(master_);
        master_ = -1;
    }
    std::vector<ReceivedByte> receiveAll(SerialBackend& backend, std::size_t count) {
        std::vector<ReceivedByte> got;
        while (got.size() < count) {
            if (auto byte = backend.receive()) {
                got.push_back(*byte);
            } else if (!readable(backend.wakeFd())) {
                break;
            }
        }
        return got;
    }

    ManualClock clock_;
    int master_ = -1, slave_ = -1;
    std::string path_;
};

TEST_F(Pty, BytesCrossBothWaysUnchanged) {
    auto backend = makeTtySerialBackend(path_, clock_);
    ASSERT_TRUE(backend->present());
    backend->setLineSettings({9600, 8, 'N', 2});
    backend->setModemLines(false, true);  // a pty has no lines: nothing to see, nothing to fail

    termios t{};
    ASSERT_EQ(::tcgetattr(slave_, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & (CSIZE | CSTOPB | PARENB | CLOCAL | HUPCL), CS8 | CSTOPB | CLOCAL);
    EXPECT_EQ(t.c_iflag & (INPCK | PARMRK | IGNPAR | ISTRIP), INPCK | PARMRK);

    const std::string out = "T\xFF\r\n\x00"s;
    for (char c : out) backend->transmit(static_cast<std::uint8_t>(c), 0);
    std::string seen;
    while (seen.size() < out.size() && readable(master_)) {
        char buffer[64];
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        ASSERT_GT(got, 0);
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(seen, out);

    const std::string in = "a\xFF\r\n\x00z"s;
    ASSERT_EQ(::write(master_, in.data(), in.size()), static_cast<ssize_t>(in.size()));
    std::string received;
    for (const ReceivedByte& b : receiveAll(*backend, in.size())) {
        EXPECT_FALSE(b.anyError());
        received.push_back(static_cast<char>(b.value));
    }
    EXPECT_EQ(received, in);
}

TEST_F(Pty, SecondOpenOfTheSamePortFails) {
    auto first = makeTtySerialBackend(path_, clock_);
    ASSERT_TRUE(first->present());
    auto second = makeTtySerialBackend(path_, clock_);
    EXPECT_FALSE(second->present());
    EXPECT_EQ(second->wakeFd(), -1);
}

TEST_F(Pty, MissingDeviceIsTriedAgainAtMostOnceASecond) {
    const auto link = std::filesystem::temp_directory_path() /
                      ("tavo-tty-test-" + std::to_string(::getpid()));
    std::filesystem::remove(link);
    auto backend = makeTtySerialBackend(link.string(), clock_);
    EXPECT_FALSE(backend->present());

    std::filesystem::create_symlink(path_, link);
    EXPECT_FALSE(backend->present());
    clock_.advance(kSecond - 1);
    EXPECT_FALSE(backend->present());
    clock_.advance(1);
    EXPECT_TRUE(backend->present());
    std::filesystem::remove(link);
}

TEST_F(Pty, ClosedFarSideLeavesTheChipWithADeadLine) {
    auto backend = makeTtySerialBackend(path_, clock_);
    ASSERT_TRUE(backend->present());
    closeMaster();
    EXPECT_FALSE(backend->receive().has_value());
    EXPECT_EQ(backend->wakeFd(), -1);
    EXPECT_TRUE(backend->present());
    backend->transmit('x', 0);  // vanishes
    EXPECT_FALSE(backend->receive().has_value());
}

// The terminal modes a program could change, to see that nobody did.
std::string modesOf(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return "none";
    return std::to_string(t.c_iflag) + " " + std::to_string(t.c_oflag) + " " + std::to_string(t.c_cflag) + " " +
           std::to_string(t.c_lflag) + " " + std::to_string(::cfgetospeed(&t));
}

bool byteWaits(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

// The name of a port, a link to the device as the test suite's peers give it.
class PortLink {
public:
    PortLink() : path_(std::filesystem::temp_directory_path() / ("tavo-port-" + std::to_string(::getpid()))) {
        std::filesystem::remove(path_);
    }
    ~PortLink() { std::filesystem::remove(path_); }
    void pointTo(const std::string& device) {
        std::filesystem::remove(path_);
        std::filesystem::create_symlink(device, path_);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A pty whose peer has ended is gone for good: a new pty under the port's name is another
// device. It is not opened: its modes stay and it hears nothing. The old number stays with
// the lost pty, so no new pty can come under it.
TEST_F(Pty, ANewPtyUnderTheNameOfOneThatEndedIsNotTaken) {
    PortLink link;
    link.pointTo(path_);
    auto backend = makeTtySerialBackend(link.path(), clock_);
    ASSERT_TRUE(backend->present());
    closeMaster();
    ::close(slave_);
    slave_ = -1;
    EXPECT_FALSE(backend->receive().has_value());  // the line is found dead

    int master = -1, slave = -1;
    char name[256];
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    EXPECT_NE(name, path_);
    link.pointTo(name);
    const std::string modes = modesOf(slave);
    for (int second = 0; second < 3; ++second) {
        clock_.advance(kSecond);
        EXPECT_TRUE(backend->present());  // the chip stays, with a dead line
        backend->setLineSettings({9600, 8, 'N', 2});
        backend->transmit('v', 0);
        EXPECT_FALSE(backend->receive().has_value());
    }
    EXPECT_EQ(backend->wakeFd(), -1);
    EXPECT_FALSE(byteWaits(master));
    EXPECT_EQ(modesOf(slave), modes);
    ::close(master);
    ::close(slave);
}

// A line that hangs up while its device stays (an adapter pulled out and plugged in again)
// is taken again under its name once a second has passed. Hanging up a pty needs
// CAP_SYS_ADMIN.
TEST_F(Pty, TheSameDeviceIsTakenAgainAfterAHangUp) {
    PortLink link;
    link.pointTo(path_);
    auto backend = makeTtySerialBackend(link.path(), clock_);
    ASSERT_TRUE(backend->present());
    if (::ioctl(slave_, TIOCVHANGUP) != 0) GTEST_SKIP() << "cannot hang up a pty here";
    EXPECT_FALSE(backend->receive().has_value());
    EXPECT_EQ(backend->wakeFd(), -1);
    clock_.advance(kSecond);
    EXPECT_TRUE(backend->present());
    ASSERT_NE(backend->wakeFd(), -1);
    backend->transmit('v', 0);
    ASSERT_TRUE(readable(master_));
    char byte = 0;
    EXPECT_EQ(::read(master_, &byte, 1), 1);
    EXPECT_EQ(byte, 'v');
}

// The program's own terminal, and a name for whichever terminal is current, cannot be
// opened as a serial port.
TEST(TtySerialBackend, ATerminalThatBelongsToSomeoneCannotBeOpened) {
    ManualClock clock;
    std::vector<std::string> names = {"/dev/tty", "/dev/console"};
    if (::isatty(STDIN_FILENO)) names.push_back(::ttyname(STDIN_FILENO));
    for (const std::string& name : names) {
        auto backend = makeTtySerialBackend(name, clock);
        EXPECT_FALSE(backend->present()) << name;
        EXPECT_EQ(backend->wakeFd(), -1) << name;
    }
}

// A pty that another session has for its terminal (a login, a pane of a terminal
// multiplexer) cannot be opened while that session lasts.
TEST_F(Pty, AnotherSessionsTerminalCannotBeOpenedWhileTheSessionLasts) {
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t leader = ::fork();
    ASSERT_GE(leader, 0);
    if (leader == 0) {
        // A session leader without a terminal takes the first one it opens.
        ::setsid();
        const int terminal = ::open(path_.c_str(), O_RDWR);
        const char mark = terminal >= 0 ? 'y' : 'n';
        (void)!::write(ready[1], &mark, 1);
        char end;
        (void)!::read(done[0], &end, 1);
        ::_exit(0);
    }
    char mark = 0;
    ASSERT_EQ(::read(ready[0], &mark, 1), 1);
    ASSERT_EQ(mark, 'y');
    const std::string modes = modesOf(slave_);
    auto backend = makeTtySerialBackend(path_, clock_);
    EXPECT_FALSE(backend->present());
    EXPECT_EQ(modesOf(slave_), modes);

    (void)!::write(done[1], "x", 1);
    ::waitpid(leader, nullptr, 0);
    clock_.advance(kSecond);
    EXPECT_TRUE(backend->present());
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(ParmrkDecoder, RestoresCharactersAndTheirLineErrors) {
    struct Case {
        std::string raw;
        bool parityChecked;
        ReceivedByte expected;
    };
    const Case cases[] = {
        {"x", false, {'x'}},
        {"\xFF\xFF", false, {0xFF}},
        {"\xFF\x00x"s, false, {'x', false, false, true, false}},
        {"\xFF\x00x"s, true, {'x', false, true, false, false}},
        {"\xFF\x00\x00"s, true, {0x00, false, false, true, true}},
    };
    for (const Case& c : cases) {
        ParmrkDecoder decoder;
        decoder.setParityChecked(c.parityChecked);
        std::vector<ReceivedByte> out;
        for (char raw : c.raw)
            if (auto byte = decoder.push(static_cast<std::uint8_t>(raw))) out.push_back(*byte);
        ASSERT_EQ(out.size(), 1u) << c.raw.size();
        const ReceivedByte& b = out[0];
        EXPECT_EQ(b.value, c.expected.value);
        EXPECT_EQ(b.overrun, c.expected.overrun);
        EXPECT_EQ(b.parityError, c.expected.parityError);
        EXPECT_EQ(b.framingError, c.expected.framingError);
        EXPECT_EQ(b.breakSignal, c.expected.breakSignal);
    }
}

}  // namespace
}  // namespace tavo::platform
