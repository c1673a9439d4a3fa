// What the configuration files will do: for now nothing. They come with the file menu; each
// definition here goes when its routine is written.
#include "gz/gz_program.h"

namespace tavo::gz {

void GzProgram::runFileOptions() {}
void GzProgram::importAsciiConfig() {}
void GzProgram::exportAsciiConfig() {}
void GzProgram::printConfiguration() {}

}  // namespace tavo::gz
