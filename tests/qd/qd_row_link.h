#pragma once
// What the QD series shows and keeps where the series differ, for the shared suites of
// its link: the transfers with its simulated far end, their pages and the faults
// the far end can be given.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "qd_row_core.h"

namespace tavo::qd::testing {

struct QdRowLink : QdRowCore {
    // The link, straight to the radio.
    static constexpr tavo::testing::ScreenField kPresence{25, 57, 22};
    static constexpr const char* kDetected = "com1 QDW     detected.";
    static constexpr const char* kNotDetected = "com1     not detected.";
    static constexpr std::array kTransfers{Transfer::Read, Transfer::Write};
    static std::vector<std::string> transferKeys(Transfer t) { return {t == Transfer::Read ? "r" : "w"}; }
    static Memory& memory(Peer& radio, Transfer) { return radio.memory; }
    static constexpr std::size_t kBlockBytes = 8;
    // Block 254 holds the radio's own capacity mark: a write leaves it alone.
    static bool written(std::size_t byte) { return byte < 2032 || byte >= 2040; }
    // The block read, also the read-back of a write; a read fails at the sixteenth failure
    // since the last verified block, a write at the fifth failed attempt of a block.
    static char blockCommand(Transfer) { return 'r'; }
    static constexpr int kReadFailures = 16, kWriteTries = 5;
    static constexpr int kFreeDisagreements = 9;
    static int blockReplies(const Peer& radio) { return radio.blockReplies(); }
    static int blockWrites(const Peer& radio) { return radio.blockWrites(); }
    // A write sends every block but the mark's, after reading the mark: two blocks, twice.
    static constexpr int kWriteBlocks = 255;
    static int repliesBeforeTheBlocks(Transfer t) { return t == Transfer::Write ? 4 : 0; }
    static constexpr char kEndOfTransfer = '\0';  // a bank selection ends a transfer

    // Channels inside the band of range 1, none at its edges and none of low power, so no page
    // comes before a write (channel 1 is left alone: the cell editor holds it while the menu
    // waits); channel 3 receives kProbe.
    static constexpr float kProbe = 1500000;
    static float& probeCell(Program& p) { return tavo::testing::gridCell(p, column::RxFrequency, 3); }
    static void someChannels(Program& p) {
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{3, kProbe, 1550000, 12, 3},
                                     {4, 1555000, 1555000, 0, 50},
                                     {50, 1620000, 1600000, 7, 0}});
        p.RadioOptions.TOT = 60;
        p.RadioOptions.ZL = 3;
    }
    // The poll: what the far end hears in the program's first half second, and what the status
    // line and DevicePresence say while nothing answers it.
    static std::string firstPollHeard() {
        // A radio's first answer brings the read of its capacity mark: bank 3 selected, two
        // of its blocks read, all twice.
        return std::string("vEO(\x0cI(r\0r\xf8O(\x0cI(r\0r\xf8", 20);
    }
    static constexpr char kPollByte = 'v';
    static constexpr int kBlinkingColumn = 64;
    static constexpr const char* kNotAnswered = "";
    // The page of a transfer without a detected far end.
    static std::vector<std::string> notDetectedPage(Transfer t) {
        return {" The Radio or Programmer is not detected.", "Make sure the Radio or Programmer is connected, powered up,",
                "and the communication port (com1: or com2:) is in working condition.", "",
                t == Transfer::Read ? "Press any key to go back to the Configuration Menu."
                                    : "Press any key to go back to the Configuration Menu......"};
    }
    // The byte that starts a transfer.
    static constexpr char kTransferStart = 'r';  // of a read
    // Every read, one that replaces nothing too, leaves no file in use.
    static constexpr bool kEveryReadClearsTheFileInUse = true;
    // A key stops a read with its failure page; the read is 512 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = true;
    static constexpr int kReadReplies = 512;
    // When a key is typed during a read's blocks, from the read's last key on.
    static constexpr std::array kKeyDuringTheBlocksOfARead{platform::Nanos{0}, 300 * platform::kMillisecond};
    // The page of a transfer that failed.
    static std::vector<std::string> failurePage(Transfer t) {
        if (t == Transfer::Read)
            return {"", "Read failed due to bad connection or a key pressed.", "The Configuration has been cleared.", "",
                    "Press any key to return to the Configuration Menu.", "", "?"};
        return {"", "Downloaded failed due to bad connection", "", "Press any key to return to the Configuration Menu.",
                "", "?"};
    }
    // A failed read clears the configuration and takes no snapshot: it counts as changed.
    static constexpr bool kFailedReadCountsAsSaved = false;

    static std::function<void(Peer&)> fault(LinkFault f, Transfer t) {
        using platform::kMillisecond;
        switch (f) {
        case LinkFault::None: return [](Peer&) {};
        case LinkFault::Silent: return [](Peer& r) { r.faults.silent = true; };
        case LinkFault::NoEcho: return [](Peer& r) { r.faults.noEcho = true; };
        case LinkFault::EveryReplyCorrupted: return [](Peer& r) { r.faults.corruptByte = {1, -1}; };
        case LinkFault::EveryReplyShort: return [](Peer& r) { r.faults.dropByte = {1, -1}; };
        case LinkFault::EveryReplyWithALineError: return [](Peer& r) { r.faults.lineError = {1, -1}; };
        // In the blocks, past the mark read of a write.
        case LinkFault::SomeRepliesCorrupted:
            return [t](Peer& r) {
                r.faults.corruptByte = {r.blockReplies() + repliesBeforeTheBlocks(t) + 3, kWriteTries - 1};
            };
        case LinkFault::SomeRepliesShort:
            return [t](Peer& r) { r.faults.dropByte = {r.blockReplies() + repliesBeforeTheBlocks(t) + 5, kWriteTries - 1}; };
        case LinkFault::DisconnectMidway:
            return [](Peer& r) { r.faults.disconnectAfter = static_cast<long>(r.heard().size()) + 300; };
        case LinkFault::NeverStopsSending:
            return [](Peer& r) { r.faults.babbleAfter = static_cast<long>(r.heard().size()) + 1; };
        // The bytes of a reply are awaited for a count of polls: some 15 to 20 ms on the test
        // machine.
        case LinkFault::SlowButInTime: return [](Peer& r) { r.faults.slowAnswer = 10 * kMillisecond; };
        case LinkFault::TooSlow: return [](Peer& r) { r.faults.slowAnswer = 30 * kMillisecond; };
        case LinkFault::MuchTooSlow: return [](Peer& r) { r.faults.slowAnswer = 1000 * kMillisecond; };
        // The radio stores a block at once; one poll-only radio is none of its kind.
        case LinkFault::StoresTooSlowly:
        case LinkFault::AnswersOnlyThePoll:
        case LinkFault::TooSlowForARead: return {};
        }
        return {};
    }
};

}  // namespace tavo::qd::testing
