#include "gz/gz_link_protocol.h"

#include "gz/gz_radio_word_read.h"
#include "shell/serial_port.h"

namespace tavo::gz {

namespace {

constexpr char kPoll = '6', kWrite = 'W';
constexpr char kPresent = '\xFF';
constexpr int kFlushRounds = 4, kAnswerRounds = 20;
constexpr int kStoreUnits = 70, kDrainRounds = 4;
// A read: four units to its block number, and its two counts of 8192 polls (some 82 ms); a
// window of 125 ms is longer, and a far end that keeps sending gets eight of them.
constexpr int kQuietHalfUnits = 250, kMostQuietWindows = 8;

}  // namespace

void GzLinkProtocol::send(std::string bytes) {
    text_ = std::move(bytes);
    shell::sendSerialBytes(shell_, text_);
}

bool GzLinkProtocol::pollPresence() {
    // Whatever is waiting is not the answer to this poll.
    shell::receiveInRounds(shell_, text_, kFlushRounds, lowlevel::LowLevelSupport::Delay::Unit);
    send(std::string(1, kPoll));
    shell::receiveInRounds(shell_, text_, kAnswerRounds, lowlevel::LowLevelSupport::Delay::HalfUnit);
    // The poll, its echo and the answer.
    return text_.size() == 3 && text_.back() == kPresent;
}

void GzLinkProtocol::writeBlock(int block, std::uint8_t first, std::uint8_t second) {
    const char bytes[] = {kWrite, static_cast<char>(block), static_cast<char>(first), static_cast<char>(second)};
    for (std::size_t i = 0; i < std::size(bytes); ++i) {
        if (i > 0) shell_.lowLevel.delayUnit();
        send(std::string(1, bytes[i]));
    }
}

std::optional<shell::BlockBytes> GzLinkProtocol::readBack(int block) {
    for (int i = 0; i < kStoreUnits; ++i) shell_.lowLevel.delayUnit();
    for (int i = 0; i < kDrainRounds; ++i) {
        // A far end that does not stop sending leaves no answer to tell apart.
        if (!shell::drainSerialBytes(shell_, text_)) return std::nullopt;
        shell_.lowLevel.delayUnit();
    }
    return readBlock(block);
}

std::optional<shell::BlockBytes> GzLinkProtocol::readBlock(int block) {
    std::string word = std::string(1, static_cast<char>(block)) + "     ";
    readRadioWord(shell_.lowLevel, word);
    if (word[3] == '\1') return std::nullopt;  // timed out
    return shell::BlockBytes{static_cast<std::uint8_t>(word[1]), static_cast<std::uint8_t>(word[2])};
}

bool GzLinkProtocol::lineStaysQuiet() {
    return shell::waitForQuietLine(shell_, text_, kQuietHalfUnits, kMostQuietWindows * kQuietHalfUnits);
}

}  // namespace tavo::gz
