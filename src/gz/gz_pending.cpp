// What the image, the link with the radio and the configuration files will do: for now
// nothing. The image and link come with the image routines, the files with the file menu;
// each definition here goes when its routine is written.
#include "gz/gz_program.h"

namespace tavo::gz {

void GzProgram::sendImageToTarget() {}
void GzProgram::receiveImageFromTarget() {}
void GzProgram::runFileOptions() {}
void GzProgram::importAsciiConfig() {}
void GzProgram::printOrExportConfig(std::int16_t&) {}

}  // namespace tavo::gz
