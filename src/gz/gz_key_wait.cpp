// The work the configuration screen's key wait does once a second while no key is pressed,
// the presence poll of the radio among it.
#include "gz/gz_link_protocol.h"
#include "gz/gz_program.h"
#include "shell/idle_key_wait.h"

namespace tavo::gz {

void GzProgram::doIdleWork() {
    shell::checkClockAndPresence(
        *this,
        [this] {
            std::int16_t allChannels = 0;
            checkChannelRange(allChannels);
        },
        [this] { return pollPresence(); });
}

std::string GzProgram::pollPresence() { return GzLinkProtocol(*this).pollPresence() ? "T" : "F"; }

}  // namespace tavo::gz
