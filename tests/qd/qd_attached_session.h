#pragma once
// The QD program with a simulated unit on COM1, past the welcome pages, in virtual time.
#include "qd_series_row.h"
#include "support/attached_session.h"

namespace tavo::qd::testing {

using AttachedSession = tavo::testing::AttachedSession<QdRow>;

}  // namespace tavo::qd::testing
