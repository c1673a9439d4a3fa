#include "gz/gz_link_protocol.h"

#include "shell/serial_port.h"

namespace tavo::gz {

namespace {

constexpr char kPoll = '6';
constexpr char kPresent = '\xFF';
constexpr int kFlushRounds = 4, kAnswerRounds = 20;

}  // namespace

void GzLinkProtocol::send(std::string bytes) {
    text_ = std::move(bytes);
    shell::sendSerialBytes(shell_, text_);
}

bool GzLinkProtocol::pollPresence() {
    // Whatever is waiting is not the answer to this poll.
    for (int i = 0; i < kFlushRounds; ++i) {
        shell::receiveSerialBytes(shell_, text_);
        shell_.lowLevel.delayUnit();
    }
    send(std::string(1, kPoll));
    for (int i = 0; i < kAnswerRounds; ++i) {
        shell::receiveSerialBytes(shell_, text_);
        shell_.lowLevel.delayHalfUnit();
    }
    // The poll, its echo and the answer.
    return text_.size() == 3 && text_.back() == kPresent;
}

}  // namespace tavo::gz
