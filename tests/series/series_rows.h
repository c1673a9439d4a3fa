#pragma once
// Every series the shared suites run over: one row each, defined beside that program's own
// tests. A new series adds its row here.
#include <gtest/gtest.h>

#include "gz/gz_series_row.h"
#include "qd/qd_series_row.h"
#include "vkn/vkn_series_row.h"

namespace tavo::testing {

template <class... Rows>
struct SeriesList {
    using Types = ::testing::Types<Rows...>;
};

using EverySeries = SeriesList<qd::testing::QdRow, vkn::testing::VknRow, gz::testing::GzRow>;

// Calls visit.template operator()<Row>() for every row of the list, as a table of cases over
// every series is built.
template <class... Rows, class Visit>
void forEachSeries(SeriesList<Rows...>, Visit&& visit) {
    (visit.template operator()<Rows>(), ...);
}

}  // namespace tavo::testing
