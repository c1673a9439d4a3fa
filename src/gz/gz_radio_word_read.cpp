// 'R', the pauses and a drain, the address byte and its echo, then the word's two bytes, each
// waited for through a count of polls.
#include "gz/gz_radio_word_read.h"

namespace tavo::gz {

namespace {

constexpr std::uint8_t kWordRead = 'R';

}  // namespace

void readRadioWord(lowlevel::LowLevelSupport& link, std::string& text) {
    if (text.size() < 5) text.resize(5, '\0');
    const auto timedOut = [&] {
        text[3] = '\1';
        text[4] = '\0';
    };
    if (!link.portSetUp()) {  // nothing can answer
        timedOut();
        return;
    }
    if (!link.sendReadRequest(kWordRead, static_cast<std::uint8_t>(text[0]))) return timedOut();
    int polls = lowlevel::LowLevelSupport::kReplyPolls;
    if (!link.awaitByte(polls)) return timedOut();
    const std::optional<std::uint8_t> high = link.awaitByte(polls);
    if (!high) return timedOut();
    polls = lowlevel::LowLevelSupport::kReplyPolls;
    const std::optional<std::uint8_t> low = link.awaitByte(polls);
    if (!low) {
        text[1] = static_cast<char>(*high);
        text[2] = '\0';
        return timedOut();
    }
    text[1] = static_cast<char>(*high);
    text[2] = static_cast<char>(*low);
    text[3] = '\0';
    text[4] = '\0';
}

}  // namespace tavo::gz
