// One table of the faults of a far end, run against every transfer of every series: each
// ends either complete or with the series' failure page, stores no block that came back
// wrong, leaves the grid, the file in use and the status line as the table says, and leaves
// the peer's memory holding only what it held or what the write sent; nothing waits for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series_rows.h"
#include "transfer_story.h"

namespace tavo::testing {
namespace {

using platform::kMillisecond;
using platform::kSecond;

// What the program must do with a transfer that meets the fault.
struct Outcome {
    bool readCompletes, writeCompletes;
    bool detectedAfter;  // the far end still answers the presence poll once the transfer is over
};

struct FaultRow {
    const char* name;
    LinkFault fault;
    Outcome outcome;
    bool everyTryHeard = false;  // block 0 gets all its tries, and the far end hears each of them
    // Series whose protocol makes them end otherwise, by their row's name.
    std::vector<std::pair<std::string, Outcome>> except = {};

    Outcome outcomeFor(const std::string& series) const {
        for (const auto& [seriesName, other] : except)
            if (seriesName == series) return other;
        return outcome;
    }
};

const FaultRow kFaultTable[] = {
    {"None", LinkFault::None, {true, true, true}},
    {"Silent", LinkFault::Silent, {false, false, false}},
    // The QD poll takes the radio's two answer bytes for an answer, echo or not.
    {"NoEcho", LinkFault::NoEcho, {false, false, false}, false, {{"Qd", {false, false, true}}}},
    {"AnswersOnlyThePoll", LinkFault::AnswersOnlyThePoll, {false, false, true}, true},
    {"EveryReplyCorrupted", LinkFault::EveryReplyCorrupted, {false, false, true}},
    {"EveryReplyShort", LinkFault::EveryReplyShort, {false, false, true}},
    // QD fails a block attempt on a byte with a line error and tries again; the others take
    // the byte at the next look at the port.
    {"EveryReplyWithALineError", LinkFault::EveryReplyWithALineError, {true, true, true}, false,
     {{"Qd", {false, false, true}}}},
    {"SomeRepliesCorrupted", LinkFault::SomeRepliesCorrupted, {true, true, true}},
    {"SomeRepliesShort", LinkFault::SomeRepliesShort, {true, true, true}},
    {"DisconnectMidway", LinkFault::DisconnectMidway, {false, false, false}},
    {"NeverStopsSending", LinkFault::NeverStopsSending, {false, false, false}},
    // The presence poll waits less than a block does, except in QD.
    {"SlowButInTime", LinkFault::SlowButInTime, {true, true, false}, false, {{"Qd", {true, true, true}}}},
    {"TooSlowForARead", LinkFault::TooSlowForARead, {false, true, false}},
    {"TooSlow", LinkFault::TooSlow, {false, false, false}},
    {"MuchTooSlow", LinkFault::MuchTooSlow, {false, false, false}},
    {"StoresTooSlowly", LinkFault::StoresTooSlowly, {true, false, true}},
};

template <class Row>
void endsAsTheTableSays(Transfer transfer, const FaultRow& row) {
    TransferStory<Row> story(transfer, Row::fault(row.fault, transfer));
    AttachedSession<Row>& a = story.a;
    const Outcome outcome = row.outcomeFor(Row::kName);
    const bool completes = story.in ? outcome.readCompletes : outcome.writeCompletes;
    story.expectTheEnd(completes, [&] {
        if (row.everyTryHeard) {
            EXPECT_EQ(a.heardTimes(Row::blockCommand(transfer), story.heardBefore),
                      story.in ? Row::kReadFailures : Row::kWriteTries);
        }
    }, 2 * kSecond, [&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.presence(), outcome.detectedAfter ? Row::kDetected : Row::kNotDetected);
        story.expectMemoriesAfter(completes);
        story.expectConfigurationAfter(completes);
    });
}

using FaultCase = SeriesTransferCase<FaultRow>;

std::vector<FaultCase> everyCase() {
    return seriesTransferCases(kFaultTable, []<class Row>(Transfer transfer, const FaultRow& row) {
        return Row::fault(row.fault, transfer) ? &endsAsTheTableSays<Row> : nullptr;
    });
}

class LinkFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LinkFaults, EndTheTransferAsTheTableSays) { GetParam().run(GetParam().transfer, *GetParam().entry); }

INSTANTIATE_TEST_SUITE_P(OfTheFarEnd, LinkFaults, ::testing::ValuesIn(everyCase()), SeriesTransferCaseName{});

}  // namespace
}  // namespace tavo::testing
