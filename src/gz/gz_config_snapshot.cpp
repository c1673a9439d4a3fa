// The configuration snapshot: what the unsaved-changes guard compares the configuration with.
#include <algorithm>
#include <tuple>

#include "gz/gz_program.h"

namespace tavo::gz {

namespace {

// Every option counts.
template <class Options>
auto comparedOptions(Options& o) {
    // The tuple holds references, so one list serves both for copying the options and for
    // comparing them; an option left out here would be neither saved nor noticed.
    return std::tie(o.EXT, o.TOT, o.SCDLY, o.OHS, o.RR, o.PIR, o.BM, o.CHN1, o.OFPR, o.XTIME);
}

}  // namespace

void GzProgram::snapshotConfiguration() {
    // Element 0 is skipped because cells count from 1; configurationChanged must skip it too.
    ConfigSnapshot.cells.assign(CellGrid.begin() + 1, CellGrid.end());
    ConfigSnapshot.memoFields = MemoFields;
    comparedOptions(ConfigSnapshot.options) = comparedOptions(RadioOptions);
}

bool GzProgram::configurationChanged() const {
    const Snapshot& copy = ConfigSnapshot;
    // This form of std::equal compares lengths as well, so a snapshot of another size counts as a
    // change.
    if (!std::equal(copy.cells.begin(), copy.cells.end(), CellGrid.begin() + 1, CellGrid.end())) return true;
    if (comparedOptions(copy.options) != comparedOptions(RadioOptions)) return true;
    return copy.memoFields.name != MemoFields.name || copy.memoFields.serialNumber != MemoFields.serialNumber;
}

}  // namespace tavo::gz
