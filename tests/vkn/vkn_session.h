#pragma once
// The VKN program started on a test machine, past the welcome pages, with a script of keys
// for the configuration menu.
#include "support/program_session.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn::testing {

using VknSession = tavo::testing::ProgramSession<VknProgram>;

}  // namespace tavo::vkn::testing
