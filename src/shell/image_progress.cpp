/*
 * Construction clears and titles the screen at once; each dot then follows wherever the cursor
 * stands.
 */
#include "shell/image_progress.h"

namespace tavo::shell {

ImageProgress::ImageProgress(Shell& shell, Work work) : screen_(shell.pc.screen()) {
    screen_.cls();
    screen_.printLine(work == Work::Pack ? "'Packing data to Radio Format'" : "'Unpacking data to Radio Format'");
}

void ImageProgress::dot() { screen_.print("."); }

}  // namespace tavo::shell
