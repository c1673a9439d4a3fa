// What the image, the link with the radio and the configuration files will do: for now
// nothing. The image and link come with the image routines, the files with the file menu;
// each definition here goes when its routine is written.
#include "gz/gz_program.h"

namespace tavo::gz {

void GzProgram::packRadioImage() {}

// Until the image can be unpacked a file that is read is not taken: the Name and Serial # it
// brought are dropped and no file is in use, so the start-up goes on as without its file.
void GzProgram::unpackRadioImage() {
    MemoFields = {};
    CurrentFileName = "";
}

void GzProgram::sendImageToTarget() {}
void GzProgram::receiveImageFromTarget() {}
void GzProgram::runFileOptions() {}
void GzProgram::importAsciiConfig() {}
void GzProgram::exportAsciiConfig() {}
void GzProgram::printConfiguration() {}

// No exchange with the radio yet: it counts as absent, as behind a closed port.
std::string GzProgram::pollPresence() { return "F"; }

}  // namespace tavo::gz
