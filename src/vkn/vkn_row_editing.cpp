// Deleting and inserting whole channel rows: the five cells of a channel, its low-power lock
// among them, move together, and the cursor goes to the receive frequency of its channel.
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::deleteChannel() {
    shell::editCursorRow(*this, &shell::ChannelGrid::deleteRow, column::RxFrequency);
}

void VknProgram::insertBlankChannel() {
    shell::editCursorRow(*this, &shell::ChannelGrid::insertRow, column::RxFrequency);
}

}  // namespace tavo::vkn
