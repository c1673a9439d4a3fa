#include "platform/tty_serial_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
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
        seen.append(buffer, got);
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
