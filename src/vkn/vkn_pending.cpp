// What the image, the link with the programmer unit and the configuration files will do: for
// now nothing. The image and link come with the image routines, the files with the file menu;
// each definition here goes when its routine is written.
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::packRadioImage() {}

// Until the image can be unpacked a file that is read is not taken: the Name and Serial # it
// brought are dropped and no file is in use, so the start-up goes on as without its file.
void VknProgram::unpackRadioImage() {
    MemoFields = {};
    CurrentFileName = "";
}

void VknProgram::sendImageToTarget(const std::string&) {}
void VknProgram::receiveImageFromTarget(const std::string&) {}
void VknProgram::runFileOptions() {}
void VknProgram::importAsciiConfig() {}
void VknProgram::printOrExportConfig(std::int16_t&) {}

// No exchange with the unit yet: it counts as absent, as behind a closed port.
std::string VknProgram::pollPresence() { return "F"; }

}  // namespace tavo::vkn
