// The work the configuration screen's key wait does once a second while no key is pressed.
#include "shell/idle_key_wait.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::doIdleWork() {
    shell::checkClockAndPresence(*this, [this] { checkChannelRange(0); }, [this] { return pollPresence(); });
}

}  // namespace tavo::vkn
