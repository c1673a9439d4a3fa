// The presence of the far end and the transfers' ways out that every series shares: the
// far end detected and lost, the port switched, a transfer without a detected far end, Esc at
// the guard of a read, and a key pressed during the blocks of a read or a write.
#include <gtest/gtest.h>

#include <string>

#include "series_rows.h"
#include "transfer_story.h"

namespace tavo::testing {
namespace {

using platform::kMillisecond;
using platform::kSecond;

template <class Row>
class Transfers : public ::testing::Test {};

TYPED_TEST_SUITE(Transfers, EverySeries::Types);

// The presence text of the status line for the other port.
std::string onComTwo(const std::string& presence) { return "com2" + presence.substr(4); }

TYPED_TEST(Transfers, TheFarEndIsDetectedWithinASecondAndAnUnpluggedOneIsNot) {
    using Row = TypeParam;
    AttachedSession<Row> a;
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), Row::kDetected);
        EXPECT_EQ(a.s.p.DevicePresence, "T");
        EXPECT_EQ(a.heardAfter(0), Row::firstPollHeard());
        a.line->disconnect();
    }, 500 * kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), Row::kNotDetected);
        EXPECT_EQ(a.s.attribute(Row::kPresence.row, Row::kBlinkingColumn), 0xF0);  // blinking
        EXPECT_EQ(a.s.p.DevicePresence, Row::kNotAnswered);
    }, kSecond);
    a.s.run();
    EXPECT_TRUE(a.s.m.keys().finished());
}

// "/" switches to COM2 (not installed here: its page waits for a key) and back to COM1, which
// is probed again and finds the far end at the next poll; the status line names the port in
// use.
TYPED_TEST(Transfers, TheComPortKeySwitchesToComTwoAndBack) {
    using Row = TypeParam;
    AttachedSession<Row> a;
    a.typeWhenDetected("/");
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.m.row(1).substr(0, 60), std::string(20, ' ') + "Communications port  2 cannot be opened.");
        EXPECT_EQ(a.s.m.row(2).substr(0, 52), std::string(20, ' ') + "      Press any key to continue.");
    }, kSecond);
    a.s.keys({" "});
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.p.ComPortNumber, 2);
        EXPECT_EQ(a.presence(), onComTwo(Row::kNotDetected));
        EXPECT_TRUE(a.onConfigurationScreen());
    }, 2 * kSecond);
    a.s.keys({"/"});
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.p.ComPortNumber, 1);
        EXPECT_EQ(a.s.p.PortOpen, 1);
        EXPECT_EQ(a.presence(), Row::kDetected);
    }, 2 * kSecond);
    a.s.run();
    EXPECT_TRUE(a.s.m.keys().finished());
}

// Without a far end that answered the last poll, every transfer says so and sends nothing;
// a read replaces nothing, so the unsaved edit and the snapshot stay, and the file in use as
// well where the series keeps it.
TYPED_TEST(Transfers, WithoutADetectedFarEndNothingIsSent) {
    using Row = TypeParam;
    for (const Transfer transfer : Row::kTransfers) {
        SCOPED_TRACE(transferName(transfer));
        AttachedSession<Row> a;
        a.peer.faults.silent = true;
        a.s.setUp([&] {
            Row::someChannels(a.s.p);
            a.s.p.snapshotConfiguration();
            a.s.p.CurrentFileName = "OLD.CFG";
            Row::probeCell(a.s.p) = TransferStory<Row>::kHeldBeforeTheRead;  // unsaved
        });
        a.s.m.keys().then([] {}, 1500 * kMillisecond);
        for (const std::string& key : Row::transferKeys(transfer)) a.s.keys({key});
        if (bringsMemoryIn(transfer)) a.s.keys({"q"});  // Q at the guard
        a.s.check([&] { expectPage(a.s.m, Row::notDetectedPage(transfer)); });
        a.s.keys({" "});
        a.s.check([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            EXPECT_EQ(Row::probeCell(a.s.p), TransferStory<Row>::kHeldBeforeTheRead);
            EXPECT_TRUE(a.s.p.configurationChanged());
            const bool fileKept = !bringsMemoryIn(transfer) || !Row::kEveryReadClearsTheFileInUse;
            EXPECT_EQ(a.s.p.CurrentFileName, fileKept ? "OLD.CFG" : "");
            // Nothing but polls since the start.
            EXPECT_EQ(a.heardAfter(0).find_first_not_of(Row::kPollByte), std::string::npos);
        });
        a.s.run();
        EXPECT_TRUE(a.s.m.keys().finished());
    }
}

// Esc at the guard of a read leaves everything as it was, the file in use too where the
// series keeps it: a later Q asks again.
TYPED_TEST(Transfers, EscAtTheGuardOfAReadChangesNothing) {
    using Row = TypeParam;
    for (const Transfer transfer : Row::kTransfers) {
        if (!bringsMemoryIn(transfer)) continue;
        SCOPED_TRACE(transferName(transfer));
        AttachedSession<Row> a;
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            Row::probeCell(a.s.p) = Row::kProbe;  // unsaved
        });
        const std::vector<std::string> keys = Row::transferKeys(transfer);
        a.typeWhenDetected(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i) a.s.keys({keys[i]});
        a.s.keys({platform::key::Esc});
        a.s.check([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            EXPECT_EQ(Row::probeCell(a.s.p), Row::kProbe);
            EXPECT_TRUE(a.s.p.configurationChanged());
            EXPECT_EQ(a.s.p.CurrentFileName, Row::kEveryReadClearsTheFileInUse ? "" : "OLD.CFG");
            EXPECT_EQ(a.heardSinceKey().find(Row::kTransferStart), std::string::npos);
        });
        a.s.keys({"q"});
        a.s.check([&] { EXPECT_TRUE(a.s.shows(Row::kGuardQuestion)); });
        a.s.run();
        EXPECT_TRUE(a.s.m.keys().finished());
    }
}

// A key pressed during the blocks of a read (in some series even before the first) ends it:
// every cell cleared, the options at their defaults, the Name kept, no file in use; the
// series that say so show their failure page first.
TYPED_TEST(Transfers, AKeyDuringTheBlocksOfAReadClearsTheConfiguration) {
    using Row = TypeParam;
    for (const Transfer transfer : Row::kTransfers) {
        if (!bringsMemoryIn(transfer)) continue;
        for (const platform::Nanos after : Row::kKeyDuringTheBlocksOfARead) {
            SCOPED_TRACE(transferName(transfer) + " " + std::to_string(after));
            TransferStory<Row> story(transfer, [](typename Row::Peer&) {});
            AttachedSession<Row>& a = story.a;
            a.s.m.keys().type("x", after);
            if (Row::kAKeyStopsAReadWithItsPage) {
                a.s.check([&] { expectPage(a.s.m, Row::failurePage(transfer)); });
                a.s.keys({" "});
            }
            a.s.check([&] {
                EXPECT_TRUE(a.onConfigurationScreen());
                story.expectConfigurationAfter(false);
                story.expectMemoriesAfter(false);
                story.expectEndCommand(false, true);
                EXPECT_LT(Row::blockReplies(a.peer) - story.repliesBefore, Row::kReadReplies);
                if (after > 0) {
                    EXPECT_GT(Row::blockReplies(a.peer), story.repliesBefore);
                }
            });
            a.s.run();
            EXPECT_TRUE(a.s.m.keys().finished());
        }
    }
}

// A key pressed during the blocks of a write ends it after the block it was pressed during,
// with the write's failure page, for the far end now holds some blocks new and the rest old.
// A key typed ahead does not dismiss the page.
TYPED_TEST(Transfers, AKeyStopsAWriteWithItsFailurePage) {
    using Row = TypeParam;
    for (const Transfer transfer : Row::kTransfers) {
        if (bringsMemoryIn(transfer)) continue;
        SCOPED_TRACE(transferName(transfer));
        TransferStory<Row> story(transfer, [](typename Row::Peer&) {});
        AttachedSession<Row>& a = story.a;
        a.s.m.keys().type("x", 400 * kMillisecond);
        a.s.m.keys().type("y");
        a.s.m.keys().then([&] {
            expectPage(a.s.m, Row::failurePage(transfer));
            EXPECT_GT(Row::blockWrites(a.peer), 1);
            EXPECT_LT(Row::blockWrites(a.peer), Row::kWriteBlocks);
            story.expectMemoriesAfter(false);
            story.expectEndCommand(false, true);
        }, 2 * kSecond);
        a.s.keys({" "});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            story.expectConfigurationAfter(false);
        }, kSecond);
        a.s.run();
        EXPECT_TRUE(a.s.m.keys().finished());
    }
}

}  // namespace
}  // namespace tavo::testing
