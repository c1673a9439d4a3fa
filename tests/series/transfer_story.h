#pragma once
// One transfer of a series against its simulated far end, as the shared link suites run it:
// a saved configuration of a few channels in the program, for a read the far end holding
// their packed image, and the checks of what a transfer leaves behind; and the cases of such
// a suite, an entry of its table for each transfer of each series.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "series_rows.h"
#include "support/attached_session.h"
#include "support/link_faults.h"
#include "support/screen_rows.h"

namespace tavo::testing {

// The memory of the far end as the program's packer makes it of Row::someChannels, with the
// bytes that no write touches as the far end holds them.
template <class Row>
typename Row::Memory packedChannels(const typename Row::Memory& held) {
    typename Row::TestProgram t;
    Row::someChannels(t.program);
    t.program.packRadioImage();
    typename Row::Memory memory = held;
    for (std::size_t i = 0; i < memory.size(); ++i)
        if (Row::written(i)) memory[i] = static_cast<std::uint8_t>(t.program.RadioImage[i] & 0xFF);
    return memory;
}

template <class Row>
struct TransferStory {
    // Before a read the probe cell holds another frequency than the far end's.
    static constexpr float kHeldBeforeTheRead = Row::kProbe + 10000;

    // The transfer's keys typed once the far end has been detected, with `prepare` given the
    // peer just before them.
    template <class Prepare>
    TransferStory(Transfer t, Prepare prepare) : transfer(t), in(bringsMemoryIn(t)), memory(Row::memory(a.peer, t)) {
        if (in) memory = packedChannels<Row>(memory);
        memoryBefore = memory;
        a.s.setUp([this] {
            Row::someChannels(a.s.p);
            if (in) Row::probeCell(a.s.p) = kHeldBeforeTheRead;
            a.s.p.MemoFields.name = "KEPT";
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.p.snapshotConfiguration();
        });
        a.s.m.keys().then([this, prepare] { prepare(a.peer); }, 1400 * platform::kMillisecond);
        a.s.m.keys().then([this] {
            heardBefore = a.heardCount();
            repliesBefore = Row::blockReplies(a.peer);
            imageBefore = a.s.p.RadioImage;
        }, 100 * platform::kMillisecond);
        for (const std::string& key : Row::transferKeys(t)) a.s.keys({key});
    }

    // Every block of the image either as the far end holds it or, when the read did not
    // complete, as it was before the read.
    void expectOnlyVerifiedBlocksStored(bool completes) const {
        const std::vector<std::int16_t>& image = a.s.p.RadioImage;
        for (std::size_t at = 0; at < memory.size(); at += Row::kBlockBytes) {
            bool stored = true, untouched = true;
            for (std::size_t i = at; i < at + Row::kBlockBytes; ++i) {
                stored = stored && image[i] == memory[i];
                untouched = untouched && image[i] == imageBefore[i];
            }
            ASSERT_TRUE(stored || (!completes && untouched)) << "block at " << at;
        }
    }
    // Every block of the far end's memory either as it was or as the write should have left
    // it: the bytes it sends as the packer makes them, the others as they were.
    void expectOnlyWrittenBlocksChanged(bool completes) const {
        const typename Row::Memory written = packedChannels<Row>(memoryBefore);
        for (std::size_t at = 0; at < memory.size(); at += Row::kBlockBytes) {
            bool isWritten = true, isOld = true;
            for (std::size_t i = at; i < at + Row::kBlockBytes; ++i) {
                isWritten = isWritten && memory[i] == written[i];
                isOld = isOld && memory[i] == memoryBefore[i];
            }
            ASSERT_TRUE(isWritten || (!completes && isOld)) << "block at " << at;
        }
    }
    // What the program holds once the transfer is over, its page dismissed.
    void expectConfigurationAfter(bool completes) {
        typename Row::Program& p = a.s.p;
        if (!in) {
            EXPECT_EQ(Row::probeCell(p), Row::kProbe);
            EXPECT_EQ(p.CurrentFileName, "OLD.CFG");
            return;
        }
        EXPECT_EQ(Row::probeCell(p), completes ? Row::kProbe : 0);
        if (!completes) {
            // A failed read clears every cell of a channel and puts the options back.
            for (std::size_t cell = 1; cell < p.CellGrid.size(); ++cell) ASSERT_EQ(p.CellGrid[cell], 0) << cell;
            EXPECT_EQ(Row::optionValues(p.RadioOptions), Row::optionValues(typename Row::Options{}));
        }
        EXPECT_EQ(p.MemoFields.name, "KEPT");
        EXPECT_EQ(p.CurrentFileName, "");
        EXPECT_EQ(p.configurationChanged(), !completes && !Row::kFailedReadCountsAsSaved);
        EXPECT_EQ(memory, memoryBefore);  // a read changes nothing of the far end's memory
    }
    // The far end's memory and the program's image as a transfer that completed, or not.
    void expectMemoriesAfter(bool completes) const {
        if (in) expectOnlyVerifiedBlocksStored(completes);
        if (!in) expectOnlyWrittenBlocksChanged(completes);
    }
    // The last byte the far end heard, where the series ends its transfers with a command
    // of their own: it comes after a transfer that completed, and `afterAFailure` says whether
    // it comes after one that failed.
    void expectEndCommand(bool completes, bool afterAFailure) const {
        if (Row::kEndOfTransfer == '\0') return;
        const std::string heard = a.heardAfter(heardBefore);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back() == Row::kEndOfTransfer, completes || afterAFailure);
    }

    // Runs the program to the end of the transfer, which comes within a minute: the
    // configuration screen, or the series' failure page when the transfer does not complete,
    // with `atTheEnd` checked then. Space dismisses a failure page; `afterwards` is checked
    // `settle` later.
    template <class AtTheEnd, class Afterwards>
    void expectTheEnd(bool completes, AtTheEnd atTheEnd, platform::Nanos settle, Afterwards afterwards) {
        a.s.m.keys().then([this, completes, atTheEnd] {
            if (completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
            } else {
                expectPage(a.s.m, Row::failurePage(transfer));
            }
            atTheEnd();
        }, 60 * platform::kSecond);
        if (!completes) a.s.keys({" "});
        a.s.m.keys().then(afterwards, settle);
        a.s.run();
        EXPECT_TRUE(a.s.m.keys().finished());
    }

    AttachedSession<Row> a;
    Transfer transfer;
    bool in;
    typename Row::Memory& memory;
    typename Row::Memory memoryBefore;
    std::vector<std::int16_t> imageBefore;
    std::size_t heardBefore = 0;
    int repliesBefore = 0;
};

// An entry of a shared suite's table (it has a name) run against one transfer of one series.
template <class Entry>
struct SeriesTransferCase {
    std::string series;
    Transfer transfer;
    const Entry* entry;
    void (*run)(Transfer, const Entry&);
};

template <class Entry>
void PrintTo(const SeriesTransferCase<Entry>& c, std::ostream* os) {
    *os << c.series << " " << transferName(c.transfer) << " " << c.entry->name;
}

// The test name of a case: series and transfer, then the entry's name.
struct SeriesTransferCaseName {
    template <class Entry>
    std::string operator()(const ::testing::TestParamInfo<SeriesTransferCase<Entry>>& param) const {
        return param.param.series + transferName(param.param.transfer) + "_" + param.param.entry->name;
    }
};

// The cases of a table for every transfer of every series, in that order: `runFor` gives,
// for a series row (its template argument), a transfer and an entry, the routine that runs
// the case, or nullptr when the series has no such case.
template <class Entry, std::size_t N, class RunFor>
std::vector<SeriesTransferCase<Entry>> seriesTransferCases(const Entry (&table)[N], RunFor runFor) {
    std::vector<SeriesTransferCase<Entry>> cases;
    forEachSeries(EverySeries{}, [&]<class Row>() {
        for (const Transfer transfer : Row::kTransfers)
            for (const Entry& entry : table)
                if (const auto run = runFor.template operator()<Row>(transfer, entry))
                    cases.push_back({Row::kName, transfer, &entry, run});
    });
    return cases;
}

}  // namespace tavo::testing
