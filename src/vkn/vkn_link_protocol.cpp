#include "vkn/vkn_link_protocol.h"

#include "shell/serial_port.h"

namespace tavo::vkn {

namespace {

constexpr char kPoll = 'F', kCapability = 'E', kBegin = 'B';
bool isPresentAnswer(char last) { return last == '\xFF' || last == '\x04'; }
constexpr char kProgramsRanges2And3 = '\x02';
constexpr int kFlushPolls = 4, kPresencePolls = 20;
// The "F" sent, its echo and the unit's answer. The end waits for them at most eight units,
// and a line quiet for longer than a byte takes has no more on the way.
constexpr std::size_t kPollAnswerLength = 3;
constexpr int kEndAnswerHalfUnits = 16, kEndQuietHalfUnits = 3;
constexpr int kReadBackPolls = 350, kReadPolls = 200;
// Half units: a read's own polls and the four units before its block number, and a margin.
constexpr int kQuietHalfUnits = kReadPolls + 2 * 4 + 42, kMostQuietWaits = 8;
// The block number sent, its echo and the block's two bytes.
constexpr std::size_t kBlockAnswerLength = 4;

}  // namespace

void VknLinkProtocol::send(std::string bytes) {
    text_ = std::move(bytes);
    shell::sendSerialBytes(shell_, text_);
}

bool VknLinkProtocol::drain() { return shell::drainSerialBytes(shell_, text_); }

void VknLinkProtocol::units(int count) {
    for (int i = 0; i < count; ++i) shell_.lowLevel.delayUnit();
}

bool VknLinkProtocol::pollPresence() {
    // Whatever came since (the answer to the "F" that ended a transfer among it) is not the
    // answer to this poll.
    shell::delayAndReceiveInRounds(shell_, text_, kFlushPolls, lowlevel::LowLevelSupport::Delay::HalfUnit);
    send(std::string(1, kPoll));
    shell::receiveInRounds(shell_, text_, kPresencePolls, lowlevel::LowLevelSupport::Delay::Unit);
    return text_.size() == kPollAnswerLength && isPresentAnswer(text_.back());
}

bool VknLinkProtocol::programsRanges2And3() {
    send(std::string(1, kCapability));
    units(4);
    // A unit, or a USB serial adapter in front of it, may answer a few units late: the answer
    // is waited for as a read waits for its block, and taken as soon as it holds the 02h.
    const auto answered = [&] { return text_.find(kProgramsRanges2And3) != std::string::npos; };
    shell::receiveSerialBytes(shell_, text_);
    for (int i = 1; i < kReadPolls && !answered(); ++i) {
        shell_.lowLevel.delayHalfUnit();
        shell::receiveSerialBytes(shell_, text_);
    }
    return answered();
}

void VknLinkProtocol::beginWrite() {
    send(std::string(1, kBegin));
    units(4);
    // A far end that keeps sending makes the blocks fail in their turn.
    (void)drain();
}

void VknLinkProtocol::beginRead() {
    send(std::string(1, kBegin));
    units(1);
    send(std::string(1, kBegin));
    (void)drain();
}

void VknLinkProtocol::writeBlock(char blockCommand, int block, std::uint8_t first, std::uint8_t second) {
    send(std::string(1, blockCommand));
    units(1);
    sendOne(static_cast<std::uint8_t>(block));
    units(1);
    sendOne(first);
    units(1);
    sendOne(second);
}

void VknLinkProtocol::awaitStore(char blockCommand) { units(blockCommand == command::WriteRadio ? 170 : 70); }

std::optional<shell::BlockBytes> VknLinkProtocol::readBack(char blockCommand, int block) {
    const char readCommand = blockCommand == command::WriteRadio ? command::ReadRadio : command::ReadUnit;
    return exchangeBlockRead(readCommand, block, ReadKind::ReadBack);
}

std::optional<shell::BlockBytes> VknLinkProtocol::readBlock(char readCommand, int block) {
    return exchangeBlockRead(readCommand, block, ReadKind::Read);
}

std::optional<shell::BlockBytes> VknLinkProtocol::exchangeBlockRead(char readCommand, int block, ReadKind kind) {
    // A drain that does not end is a far end that keeps sending: no answer can be told apart.
    if (!drain() || !drain()) return std::nullopt;
    send(std::string(1, readCommand));
    for (int i = 0; i < 4; ++i) {
        units(1);
        if (!drain()) return std::nullopt;
    }
    const char k = static_cast<char>(block);
    send(std::string(1, k));
    // The unit answers k again and the block's two bytes. A text grown past four characters
    // can no longer become the answer, so the poll ends there as well.
    const std::string echoedTwice(2, k);
    const int polls = kind == ReadKind::ReadBack ? kReadBackPolls : kReadPolls;
    const auto answered = [&] {
        if (text_.size() != kBlockAnswerLength) return false;
        return kind == ReadKind::Read || text_.find(echoedTwice) != std::string::npos;
    };
    for (int i = 0; i < polls && !answered() && text_.size() <= kBlockAnswerLength; ++i) {
        shell::receiveSerialBytes(shell_, text_);
        shell_.lowLevel.delayHalfUnit();
    }
    if (text_.size() != kBlockAnswerLength) return std::nullopt;
    const shell::BlockBytes bytes{static_cast<std::uint8_t>(text_[2]), static_cast<std::uint8_t>(text_[3])};
    if (kind == ReadKind::Read && !drain()) return std::nullopt;
    return bytes;
}

bool VknLinkProtocol::lineStaysQuiet() {
    // Late answers come one read apart at most: a window longer than that without one shows
    // that none is on its way.
    return shell::waitForQuietLine(shell_, text_, kQuietHalfUnits, kMostQuietWaits * kQuietHalfUnits);
}

void VknLinkProtocol::end() {
    send(std::string(1, kPoll));
    // The unit answers as it answers a poll, its echo and a byte, some 3.5 ms after the "F"
    // left. Left waiting, the answer would come in the middle of the next poll, which follows
    // at once whenever the transfer ran into a new second, and make the unit look absent; so
    // it is collected and thrown away here. It is in when the text is the "F", its echo and a
    // presence answer; when echoes of bytes sent before the "F" were still on their way, it is
    // in once the line has gone quiet after them.
    int quietHalfUnits = 0;
    for (int i = 0; i < kEndAnswerHalfUnits; ++i) {
        const std::size_t before = text_.size();
        shell::receiveSerialBytes(shell_, text_);
        quietHalfUnits = text_.size() == before ? quietHalfUnits + 1 : 0;
        if (text_.size() == kPollAnswerLength && text_[1] == kPoll && isPresentAnswer(text_.back())) return;
        if (text_.size() > kPollAnswerLength && quietHalfUnits >= kEndQuietHalfUnits) return;
        shell_.lowLevel.delayHalfUnit();
    }
}

}  // namespace tavo::vkn
