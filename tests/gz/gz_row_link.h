#pragma once
// What the GZ series shows and keeps where the series differ, for the shared suites of
// its link: the transfers with its simulated far end, their pages and the faults
// the far end can be given.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gz_row_core.h"

namespace tavo::gz::testing {

struct GzRowLink : GzRowCore {
    // The link.
    static constexpr tavo::testing::ScreenField kPresence{24, 54, 24};
    static constexpr const char* kDetected = "com1 GZ/GWZ detected.   ";
    static constexpr const char* kNotDetected = "com1 GZ/GWZ not detected";
    static constexpr std::array kTransfers{Transfer::Read, Transfer::Write};
    static std::vector<std::string> transferKeys(Transfer t) { return {t == Transfer::Read ? "r" : "w"}; }
    static Memory& memory(Peer& radio, Transfer) { return radio.memory; }
    static constexpr std::size_t kBlockBytes = 2;
    static bool written(std::size_t) { return true; }
    // The byte of a block command, and the tries a block gets: a read fails at the fifteenth
    // failure of a block, a write at the sixth failed read-back.
    static char blockCommand(Transfer t) { return t == Transfer::Read ? 'R' : 'W'; }
    static constexpr int kReadFailures = 15, kWriteTries = 6;
    static constexpr int kFreeDisagreements = 10;
    static int blockReplies(const Peer& radio) { return radio.blockReads(); }
    static int blockWrites(const Peer& radio) { return radio.blockWrites(); }
    // A write sends every block, and nothing reads before them.
    static constexpr int kWriteBlocks = 64;
    static int repliesBeforeTheBlocks(Transfer) { return 0; }
    static constexpr char kEndOfTransfer = '\0';  // no command ends a transfer

    // Channels inside the band the radios are specified for, so no page comes before a write
    // (channel 1 is left alone: the cell editor holds it while the menu waits); channel 3
    // receives kProbe.
    static constexpr float kProbe = 1500000;
    static float& probeCell(Program& p) { return tavo::testing::gridCell(p, column::RxFrequency, 3); }
    static void someChannels(Program& p) {
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{3, kProbe, 1550000, 12, 3},
                                     {4, 1554625, 1554625, 0, 50},
                                     {16, 1620000, 1600000, 7, 0}});
        p.RadioOptions.TOT = 60;
        p.RadioOptions.PIR = 2;
    }
    // The poll: what the far end hears in the program's first half second, and what the status
    // line and DevicePresence say while nothing answers it.
    static std::string firstPollHeard() {
        return "6";
    }
    static constexpr char kPollByte = '6';
    static constexpr int kBlinkingColumn = 66;
    static constexpr const char* kNotAnswered = "F";
    // The page of a transfer without a detected far end.
    static std::vector<std::string> notDetectedPage(Transfer t) {
        return {" The Radio or Programmer is not detected.", "Make sure the Radio or Programmer is connected, powered up,",
                "and the communication port (com1: or com2:) is in working condition.", "",
                t == Transfer::Read ? "Press any key to go back to the Configuration Menu......"
                                    : "Press any key to go back to the Configuration Menu."};
    }
    // The byte that starts a transfer.
    static constexpr char kTransferStart = 'R';  // of a read
    // A read keeps the file in use when it replaces nothing.
    static constexpr bool kEveryReadClearsTheFileInUse = false;
    // A key stops a read without a page; the read is 128 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = false;
    static constexpr int kReadReplies = 128;
    // When a key is typed during a read's blocks, from the read's last key on.
    static constexpr std::array kKeyDuringTheBlocksOfARead{platform::Nanos{0}, 300 * platform::kMillisecond};
    // The page of a transfer that failed.
    static std::vector<std::string> failurePage(Transfer t) {
        return {t == Transfer::Read ? "Check connections." : "Check connection between XT7200 or GZNPC.", "",
                "Press any key to return to the Configuration Menu.", "", "?"};
    }
    // A failed read leaves the defaults, and they count as saved.
    static constexpr bool kFailedReadCountsAsSaved = true;

    static std::function<void(Peer&)> fault(LinkFault f, Transfer) {
        using platform::kMillisecond;
        switch (f) {
        case LinkFault::None: return [](Peer&) {};
        case LinkFault::Silent: return [](Peer& r) { r.faults.silent = true; };
        // Without echoes every answer is a byte short.
        case LinkFault::NoEcho: return [](Peer& r) { r.faults.noEcho = true; };
        case LinkFault::AnswersOnlyThePoll: return [](Peer& r) { r.faults.answersPollOnly = true; };
        case LinkFault::EveryReplyCorrupted: return [](Peer& r) { r.faults.corruptByte = {1, -1}; };
        case LinkFault::EveryReplyShort: return [](Peer& r) { r.faults.dropByte = {1, -1}; };
        // A byte with a line error is taken by the poll after the one that saw the error.
        case LinkFault::EveryReplyWithALineError: return [](Peer& r) { r.faults.lineError = {1, -1}; };
        case LinkFault::SomeRepliesCorrupted:
            return [](Peer& r) { r.faults.corruptByte = {r.blockReads() + 3, kWriteTries - 1}; };
        case LinkFault::SomeRepliesShort: return [](Peer& r) { r.faults.dropByte = {r.blockReads() + 5, kWriteTries - 1}; };
        case LinkFault::DisconnectMidway:
            return [](Peer& r) { r.faults.disconnectAfter = static_cast<long>(r.heard().size()) + 60; };
        case LinkFault::NeverStopsSending:
            return [](Peer& r) { r.faults.babbleAfter = static_cast<long>(r.heard().size()) + 1; };
        case LinkFault::SlowButInTime: return [](Peer& r) { r.faults.slowAnswer = 30 * kMillisecond; };
        case LinkFault::TooSlow: return [](Peer& r) { r.faults.slowAnswer = 60 * kMillisecond; };
        case LinkFault::MuchTooSlow: return [](Peer& r) { r.faults.slowAnswer = 1000 * kMillisecond; };
        // The read-back comes while the radio still stores the block and goes unheard.
        case LinkFault::StoresTooSlowly: return [](Peer& r) { r.storeTime = 90 * kMillisecond; };
        case LinkFault::TooSlowForARead: return {};  // a read and a read-back wait alike
        }
        return {};
    }
};

}  // namespace tavo::gz::testing
