// Deleting and inserting whole channel rows: the four cells of a channel move together, and
// the cursor goes to the receive frequency of its channel.
#include "gz/gz_program.h"

namespace tavo::gz {

void GzProgram::deleteChannel() {
    shell::editCursorRow(*this, &shell::ChannelGrid::deleteRow, column::RxFrequency);
}

void GzProgram::insertBlankChannel() {
    shell::editCursorRow(*this, &shell::ChannelGrid::insertRow, column::RxFrequency);
}

}  // namespace tavo::gz
