// The work the configuration screen's key wait does once a second while no key is pressed.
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

}  // namespace tavo::gz
