#pragma once
// The GZ program with the simulated radio on COM1, past the welcome pages, in virtual time.
#include "gz_series_row.h"
#include "support/attached_session.h"

namespace tavo::gz::testing {

using AttachedSession = tavo::testing::AttachedSession<GzRow>;

}  // namespace tavo::gz::testing
