#pragma once
// The screen of a pack or an unpack of the radio's memory image: cleared, its title on the
// top line, then a dot for every step of the work as it goes. The caller redraws the screen
// afterwards.
#include "shell/shell.h"

namespace tavo::shell {

class ImageProgress {
public:
    enum class Work { Pack, Unpack };
    ImageProgress(Shell& shell, Work work);
    void dot();

private:
    platform::Console& screen_;
};

}  // namespace tavo::shell
