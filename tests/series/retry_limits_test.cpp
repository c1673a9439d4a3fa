// The tries a transfer gives a block, in every series by its own limits: a read forgives a
// number of disagreements between the two copies of a block and then counts them, with the
// time-outs, as failures, and ends at its limit; a write tries a block again after a
// read-back that came short or wrong, up to its limit, and the tries start again at every
// block that verified.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "series_rows.h"
#include "transfer_story.h"

namespace tavo::testing {
namespace {

using platform::kSecond;

// A run of block replies spoilt in one way, counted from a reply of the transfer on.
struct SpoiltReplies {
    enum Kind { Corrupted, Short } kind;
    int from;   // 0: the transfer's first block reply
    int count;
};

// The limits of a series, from which every case takes its counts.
struct Limits {
    int freeDisagreements, readFailures, writeTries, writeBlocks;
};

struct RetryCase {
    const char* name;
    bool read;
    // The spoilt replies, from the series' limits.
    std::function<std::vector<SpoiltReplies>(const Limits&)> spoil;
    bool completes;
    // A write: the blocks the far end stored, from the series' limits.
    std::function<int(const Limits&)> blocksStored = {};
    bool endCommandAfterAFailure = false;
};

using R = SpoiltReplies;

const RetryCase kCases[] = {
    // Each disagreement spoils both copies of a block.
    {"FreeDisagreementsThenTimeOutsShortOfTheLimit", true,
     [](const Limits& l) { return std::vector<R>{{R::Corrupted, 0, 2 * l.freeDisagreements},
                                                 {R::Short, 2 * l.freeDisagreements, l.readFailures - 1}}; },
     true},
    {"ADisagreementPastTheFreeOnesCountsAsAFailure", true,
     [](const Limits& l) { return std::vector<R>{{R::Corrupted, 0, 2 * l.freeDisagreements + 2},
                                                 {R::Short, 2 * l.freeDisagreements + 2, l.readFailures - 2}}; },
     true},
    {"ThatFailureAndTheTimeOutsReachTheLimit", true,
     [](const Limits& l) { return std::vector<R>{{R::Corrupted, 0, 2 * l.freeDisagreements + 2},
                                                 {R::Short, 2 * l.freeDisagreements + 2, l.readFailures - 1}}; },
     false},
    // The read-backs of block 0, then of block 7.
    {"WrongReadBacksShortOfTheLimit", false,
     [](const Limits& l) { return std::vector<R>{{R::Corrupted, 0, l.writeTries - 1}}; }, true,
     [](const Limits& l) { return l.writeBlocks + l.writeTries - 1; }},
    {"WrongReadBacksReachTheLimit", false, [](const Limits& l) { return std::vector<R>{{R::Corrupted, 0, l.writeTries}}; },
     false, [](const Limits& l) { return l.writeTries; }, true},
    {"ShortReadBacksShortOfTheLimit", false, [](const Limits& l) { return std::vector<R>{{R::Short, 7, l.writeTries - 1}}; },
     true, [](const Limits& l) { return l.writeBlocks + l.writeTries - 1; }},
    {"ShortReadBacksReachTheLimit", false, [](const Limits& l) { return std::vector<R>{{R::Short, 7, l.writeTries}}; },
     false, [](const Limits& l) { return 7 + l.writeTries; }},
    {"TheTriesStartAgainAtEveryVerifiedBlock", false,
     [](const Limits& l) { return std::vector<R>{{R::Short, 0, l.writeTries - 1}, {R::Corrupted, l.writeTries, l.writeTries - 1}}; },
     true, [](const Limits& l) { return l.writeBlocks + 2 * (l.writeTries - 1); }},
};

template <class Row>
void endsAtItsLimit(Transfer transfer, const RetryCase& c) {
    const Limits limits{Row::kFreeDisagreements, Row::kReadFailures, Row::kWriteTries, Row::kWriteBlocks};
    // The replies are counted from those the far end gave before the transfer.
    TransferStory<Row> story(transfer, [&](typename Row::Peer& peer) {
        const int first = Row::blockReplies(peer) + Row::repliesBeforeTheBlocks(transfer) + 1;
        for (const SpoiltReplies& spoilt : c.spoil(limits)) {
            peers::ReplyFault& fault = spoilt.kind == R::Corrupted ? peer.faults.corruptByte : peer.faults.dropByte;
            fault = {first + spoilt.from, spoilt.count};
        }
    });
    AttachedSession<Row>& a = story.a;
    story.expectTheEnd(c.completes, [&] {
        story.expectMemoriesAfter(c.completes);
        if (c.blocksStored) {
            EXPECT_EQ(Row::blockWrites(a.peer), c.blocksStored(limits));
        }
        story.expectEndCommand(c.completes, c.endCommandAfterAFailure);
    }, kSecond, [&] { story.expectConfigurationAfter(c.completes); });
}

using LimitCase = SeriesTransferCase<RetryCase>;

std::vector<LimitCase> everyCase() {
    return seriesTransferCases(kCases, []<class Row>(Transfer transfer, const RetryCase& c) {
        return c.read == bringsMemoryIn(transfer) ? &endsAtItsLimit<Row> : nullptr;
    });
}

class RetryLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RetryLimits, EndTheTransferAtTheSeriesLimit) { GetParam().run(GetParam().transfer, *GetParam().entry); }

INSTANTIATE_TEST_SUITE_P(OfABlock, RetryLimits, ::testing::ValuesIn(everyCase()), SeriesTransferCaseName{});

}  // namespace
}  // namespace tavo::testing
