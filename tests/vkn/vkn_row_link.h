#pragma once
// What the VKN series shows and keeps where the series differ, for the shared suites of
// its link: the transfers with its simulated far end, their pages and the faults
// the far end can be given.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "vkn_row_core.h"

namespace tavo::vkn::testing {

struct VknRowLink : VknRowCore {
    // The link, through the programmer unit: R and W reach the radio behind it, U and D the
    // unit's own memory; R and W ask first.
    static constexpr tavo::testing::ScreenField kPresence{24, 54, 23};
    static constexpr const char* kDetected = "com1 Pgmr  detected    ";
    static constexpr const char* kNotDetected = "com1 Pgmr  not detected";
    static constexpr std::array kTransfers{Transfer::Read, Transfer::Write, Transfer::Upload, Transfer::Download};
    static std::vector<std::string> transferKeys(Transfer t) {
        switch (t) {
        case Transfer::Read: return {"r", platform::key::Enter};
        case Transfer::Write: return {"w", platform::key::Enter};
        case Transfer::Upload: return {"u"};
        case Transfer::Download: return {"d"};
        }
        return {};
    }
    static Memory& memory(Peer& unit, Transfer t) {
        return unit.memory(t == Transfer::Read || t == Transfer::Write ? peers::VknMemory::Radio : peers::VknMemory::Unit);
    }
    static constexpr std::size_t kBlockBytes = 2;
    // A write sends bytes 0 to 121; the rest stay as they were.
    static bool written(std::size_t byte) { return byte < 122; }
    // The read command of a block, which is also the read-back of a write; a read fails at the
    // fifteenth failure of a block, a write at the sixth failed read-back.
    static char blockCommand(Transfer t) { return t == Transfer::Read || t == Transfer::Write ? 'R' : 'U'; }
    static constexpr int kReadFailures = 15, kWriteTries = 6;
    static constexpr int kFreeDisagreements = 10;
    static int blockReplies(const Peer& unit) { return unit.blockReplies(); }
    static int blockWrites(const Peer& unit) { return static_cast<int>(unit.stores().size()); }
    // A write sends blocks 0 to 60; in range 1 nothing is asked before them.
    static constexpr int kWriteBlocks = 61;
    static int repliesBeforeTheBlocks(Transfer) { return 0; }
    // "F" ends a transfer that completed, and a write whose read-backs kept bringing other data.
    static constexpr char kEndOfTransfer = 'F';

    // Channels inside the band in range 1, which asks the unit nothing before the blocks;
    // channel 1 receives kProbe.
    static constexpr float kProbe = 1500000;
    static float& probeCell(Program& p) { return tavo::testing::gridCell(p, column::RxFrequency, 1); }
    static void someChannels(Program& p) {
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{1, kProbe, 1550000, 5, 40, 0},
                                     {2, 1500250, 1500250, 0, 144, 1},
                                     {20, 1740000, 0, 38, 0, 0}});
        p.RadioOptions.ZL = 2;
        p.RadioOptions.TOT = 32;
        p.RadioOptions.RR = 1;
    }
    // The poll: what the far end hears in the program's first half second, and what the status
    // line and DevicePresence say while nothing answers it.
    static std::string firstPollHeard() {
        return "F";
    }
    static constexpr char kPollByte = 'F';
    static constexpr int kBlinkingColumn = 64;
    static constexpr const char* kNotAnswered = "F";
    // The page of a transfer without a detected far end.
    static std::vector<std::string> notDetectedPage(Transfer) {
        return {" The Programmer is not detected. Make sure the Programmer is connected,",
                " powered up, and the communications port (com1: or com2:)", " is in working condition.", "",
                "Press any key to go back to the Configuration Menu......"};
    }
    // The byte that starts a transfer.
    static constexpr char kTransferStart = 'B';
    // A read keeps the file in use when it replaces nothing.
    static constexpr bool kEveryReadClearsTheFileInUse = false;
    // A key stops a read without a page; the read is 128 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = false;
    static constexpr int kReadReplies = 128;
    // When a key is typed during a read's blocks, from the read's last key on (one at once
    // comes before the blocks, and changes nothing).
    static constexpr std::array kKeyDuringTheBlocksOfARead{300 * platform::kMillisecond};
    // The connection page of a transfer that failed; for the radio it reminds of the unit's own
    // key.
    static std::vector<std::string> failurePage(Transfer t) {
        std::vector<std::string> page = {"Check connection between the Programmer & VKN.", ""};
        const auto radio = [&](const char* selection, const char* meant, const char* key) {
            page.insert(page.end(), {std::string(" Please note that the selection was made to ") + selection,
                                     t == Transfer::Read ? "information from an VKN radio." : "information to an VKN radio.",
                                     "", std::string(" If information was meant to be ") + meant + " a Programmer",
                                     std::string("the '") + key + "' key must be pressed while in the Configuration Menu.",
                                     "", " The Programmer may require the power removed & reapplied",
                                     "in order to be detected.", ""});
        };
        if (t == Transfer::Read) radio("read", "read from", "U");
        if (t == Transfer::Write) radio("send", "written to", "D");
        page.insert(page.end(), {"", "Press any key to go back to the Configuration Menu......"});
        return page;
    }
    // A failed read leaves the defaults, and they count as saved.
    static constexpr bool kFailedReadCountsAsSaved = true;

    static std::function<void(Peer&)> fault(LinkFault f, Transfer) {
        using platform::kMillisecond;
        switch (f) {
        case LinkFault::None: return [](Peer&) {};
        case LinkFault::Silent: return [](Peer& u) { u.faults.silent = true; };
        case LinkFault::NoEcho: return [](Peer& u) { u.faults.noEcho = true; };
        case LinkFault::AnswersOnlyThePoll: return [](Peer& u) { u.faults.answersPollOnly = true; };
        case LinkFault::EveryReplyCorrupted: return [](Peer& u) { u.faults.corruptByte = {1, -1}; };
        case LinkFault::EveryReplyShort: return [](Peer& u) { u.faults.dropByte = {1, -1}; };
        // A byte with a framing error is taken by the next look at the port.
        case LinkFault::EveryReplyWithALineError: return [](Peer& u) { u.faults.lineError = {1, -1}; };
        case LinkFault::SomeRepliesCorrupted:
            return [](Peer& u) { u.faults.corruptByte = {u.blockReplies() + 3, kWriteTries - 1}; };
        case LinkFault::SomeRepliesShort: return [](Peer& u) { u.faults.dropByte = {u.blockReplies() + 5, kWriteTries - 1}; };
        case LinkFault::DisconnectMidway:
            return [](Peer& u) { u.faults.disconnectAfter = static_cast<long>(u.heard().size()) + 150; };
        case LinkFault::NeverStopsSending:
            return [](Peer& u) { u.faults.babbleAfter = static_cast<long>(u.heard().size()) + 1; };
        // A read waits about 100 ms for its answer, a read-back about 175 ms; answers that come
        // later must not be taken for those of the reads after them.
        case LinkFault::SlowButInTime: return [](Peer& u) { u.faults.slowAnswer = 60 * kMillisecond; };
        case LinkFault::TooSlowForARead: return [](Peer& u) { u.faults.slowAnswer = 130 * kMillisecond; };
        case LinkFault::TooSlow: return [](Peer& u) { u.faults.slowAnswer = 260 * kMillisecond; };
        case LinkFault::MuchTooSlow: return [](Peer& u) { u.faults.slowAnswer = 1000 * kMillisecond; };
        case LinkFault::StoresTooSlowly:
            return [](Peer& u) {
                u.unitStoreTime = 90 * kMillisecond;
                u.radioStoreTime = 190 * kMillisecond;
            };
        }
        return {};
    }
};

}  // namespace tavo::vkn::testing
