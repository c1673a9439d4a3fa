#pragma once
// The GZ program started on a test machine, past the welcome pages, with a script of keys
// for the configuration menu.
#include "gz/gz_program.h"
#include "support/program_session.h"

namespace tavo::gz::testing {

using GzSession = tavo::testing::ProgramSession<GzProgram>;

}  // namespace tavo::gz::testing
