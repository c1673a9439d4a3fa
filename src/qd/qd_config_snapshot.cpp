// The configuration snapshot: what the unsaved-changes guard compares the configuration with.
#include <algorithm>
#include <tuple>

#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

// Every option but MAXAREA, which the radio keeps apart from the saved configuration.
template <class Options>
auto comparedOptions(Options& o) {
    // std::tie gives a tuple of references, so the one list serves both to assign the options to
    // the snapshot and to compare them. An option left out here is neither kept nor noticed when
    // it changes.
    return std::tie(o.SDTMF, o.RR, o.ZL, o.TOT, o.SCDLY, o.MESSAGE, o.KBEEP, o.PRDLY, o.A1PZL, o.CHN1,
                    o.OFPR, o.XTIME, o.OHS, o.LMCP, o.DTMFDLY);
}

}  // namespace

void QdProgram::snapshotConfiguration() {
    // Element 0 is skipped in all three tables, and configurationChanged has to start at the same
    // offset.
    ConfigSnapshot.cells.assign(CellGrid.begin() + 1, CellGrid.end());
    ConfigSnapshot.alphaTags.assign(AlphaTag.begin() + 1, AlphaTag.begin() + kChannels + 1);
    ConfigSnapshot.dtmfDigits.assign(DtmfDigits.begin() + 1, DtmfDigits.begin() + kChannels + 1);
    ConfigSnapshot.memoFields = MemoFields;
    comparedOptions(ConfigSnapshot.options) = comparedOptions(RadioOptions);
}

bool QdProgram::configurationChanged() const {
    const Snapshot& copy = ConfigSnapshot;
    // The length of the copy sets how far each comparison runs. Texts are compared character by
    // character, so even an added trailing blank counts as a change.
    if (!std::equal(copy.cells.begin(), copy.cells.end(), CellGrid.begin() + 1)) return true;
    if (!std::equal(copy.alphaTags.begin(), copy.alphaTags.end(), AlphaTag.begin() + 1)) return true;
    if (!std::equal(copy.dtmfDigits.begin(), copy.dtmfDigits.end(), DtmfDigits.begin() + 1)) return true;
    if (comparedOptions(copy.options) != comparedOptions(RadioOptions)) return true;
    return copy.memoFields.name != MemoFields.name || copy.memoFields.serialNumber != MemoFields.serialNumber;
}

}  // namespace tavo::qd
