// The work the configuration screen's key wait does once a second while no key is pressed,
// the presence poll of the programmer unit among it.
#include "shell/idle_key_wait.h"
#include "vkn/vkn_link_protocol.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::doIdleWork() {
    shell::checkClockAndPresence(*this, [this] { checkChannelRange(0); }, [this] { return pollPresence(); });
}

std::string VknProgram::pollPresence() { return VknLinkProtocol(*this).pollPresence() ? "T" : "F"; }

}  // namespace tavo::vkn
