#pragma once
// The VKN program with the simulated programmer unit on COM1, past the welcome pages, in
// virtual time.
#include "support/attached_session.h"
#include "vkn_series_row.h"

namespace tavo::vkn::testing {

using AttachedSession = tavo::testing::AttachedSession<VknRow>;

}  // namespace tavo::vkn::testing
