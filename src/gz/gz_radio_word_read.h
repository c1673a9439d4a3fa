#pragma once
// One word read of the GZ radio through the link driver's byte routines, on the port of the
// driver's last runLinkFunction call.
#include <string>

#include "shell/shell.h"

namespace tavo::gz {

// text[0] is the address byte; text[1] and text[2] get the two bytes, text[3] 0 when both came
// or 1 after a time-out, text[4] 0.
void readRadioWord(lowlevel::LowLevelSupport& link, std::string& text);

}  // namespace tavo::gz
