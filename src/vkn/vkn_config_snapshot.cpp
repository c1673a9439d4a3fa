// The configuration snapshot: what the unsaved-changes guard compares the configuration with.
#include <algorithm>
#include <tuple>

#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

// Every option but the two priority options, which count as no change of the configuration.
template <class Options>
auto comparedOptions(Options& o) {
    return std::tie(o.BM, o.BCL, o.RR, o.ZL, o.TOT, o.SCDLY);
}

}  // namespace

void VknProgram::snapshotConfiguration() {
    ConfigSnapshot.cells.assign(CellGrid.begin() + 1, CellGrid.end());
    ConfigSnapshot.memoFields = MemoFields;
    comparedOptions(ConfigSnapshot.options) = comparedOptions(RadioOptions);
}

bool VknProgram::configurationChanged() const {
    const Snapshot& copy = ConfigSnapshot;
    if (!std::equal(copy.cells.begin(), copy.cells.end(), CellGrid.begin() + 1, CellGrid.end())) return true;
    if (comparedOptions(copy.options) != comparedOptions(RadioOptions)) return true;
    return copy.memoFields.name != MemoFields.name || copy.memoFields.serialNumber != MemoFields.serialNumber;
}

}  // namespace tavo::vkn
