#pragma once
// The GZ series as the shared suites see it: gznpc, its simulated radio, and what the program
// shows and keeps where the series differ.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gz/gz_help_pages.h"
#include "gz/gz_program.h"
#include "gz_test_program.h"
#include "peers/gz_radio.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"

namespace tavo::gz::testing {

struct GzRow {
    static constexpr const char* kName = "Gz";
    using Program = GzProgram;
    using Options = GzRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::GzRadio;
    using Memory = std::array<std::uint8_t, Peer::kMemorySize>;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;

    // The columns in which a channel's values are given: frequencies, tones.
    static constexpr std::array<int, 4> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone, column::TxTone};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.EXT, o.OHS, o.RR, o.PIR, o.TOT, o.SCDLY, o.BM, o.CHN1, o.OFPR, o.XTIME);
    }

    // The grid: its columns of 16 channels, cell 0 belonging to none.
    static constexpr int kChannels = 16, kLastCell = 64, kReceiveColumn = 0;

    // The ASCII file. A channel without a receive frequency is not written, and comes back
    // empty; a reader takes the first occurrence of a tag and only the first 15000 bytes.
    static void fillRichConfiguration(Program& p) { fillTypicalConfiguration(p); }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        std::vector<float> grid = p.CellGrid;
        for (int channel = 1; channel <= kChannels; ++channel)
            if (grid[static_cast<std::size_t>(channel)] == 0)
                for (int gridColumn = 0; gridColumn < 4; ++gridColumn) grid[static_cast<std::size_t>(gridColumn * kChannels + channel)] = 0;
        return grid;
    }
    static std::tuple<> channelTexts(const Program&) { return {}; }
    static constexpr bool kAnImportKeepsCellZero = true;
    static constexpr const char* kNumberTag = "PIR";
    static std::int16_t number(const Options& o) { return o.PIR; }
    static constexpr bool kFirstTagCounts = true;
    static constexpr std::size_t kImportReadsAtMost = 15000;
    static constexpr std::int16_t kRangeOfAFileWithout = 0;
    static constexpr std::size_t kLinesOfAnEmptyConfiguration = 12, kMemoLine = 10;
    static void fillEveryChannel(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) tavo::testing::gridCell(p, kReceiveColumn, channel) = 1500000;
    }
    // The notice of an import or export, and the dots of an import below it: a dot for every cell.
    static constexpr int kFileNoticeRow = 1;
    static int importDots(int) { return kLastCell; }
    static constexpr bool kAFailedExportKeepsItsName = true;
    static std::vector<int> exportErrors(int first) { return {first}; }

    // The binary file: a configuration of every kind of option and tone, its image and memo
    // lines; a failing channel and how the file then holds it; the saves a disk refuses.
    static void typicalConfiguration(Program& p) {
        p.RadioOptions = {.EXT = 0.4f, .OHS = "Y", .RR = 1, .PIR = 2, .TOT = 60, .SCDLY = 2.0f,
                          .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 300};
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{1, 1484625, 1484625, 12, 0},
                                     {2, 1500000, 1550000, 1, 50},
                                     {16, 1739950, 1340000, 0, 7}});
        p.MemoFields = {"Depot West", "G77"};
    }
    static constexpr std::size_t kImageSize = 128;
    static std::string serialAsSaved(const std::string& serial) { return serial; }
    static std::string memoLines(const shell::MemoFieldsText& m) {
        return "[MEMO1]" + m.name + "\r\n[MEMO2]" + m.serialNumber + "\r\n";
    }
    static constexpr bool kTheSerialIsReadFromTheFile = true;
    // The notice goes where the pack's dots left the cursor.
    static constexpr int kSaveNoticeRow = 3;
    static std::string saveNotice(const std::string& name) {
        return std::string(16, '.') + std::string(27, ' ') + "Writing     " + name + std::string(25 - name.size(), ' ');
    }
    // Off its step, outside the zone: written as unprogrammed.
    static float failChannelTwo(Program& p) {
        tavo::testing::gridCell(p, column::RxFrequency, 2) = 1500020;
        tavo::testing::gridCell(p, column::TxFrequency, 2) = 1500000;
        return 1500020;
    }
    static std::pair<std::size_t, std::string> failedChannelTwoInTheFile() { return {12, std::string("\0\0\x14\xAC", 4)}; }
    // The offer stands on a cleared screen, the notice behind its prompt.
    static constexpr int kSaveOfferRow = 1;
    static std::pair<int, std::string> noticeAfterTheOffer(bool saved) {
        const std::string notice = saved ? "  Writing     A.CFG" : "";
        return {11, notice + std::string(80 - notice.size(), ' ')};
    }
    // The load's guard asks before the screen is cleared.
    static constexpr bool kTheLoadAsksFirst = true;
    static std::vector<std::string> saveOfferPage() {
        return {"", "The Current configuration has a problem with either :",
                "   1). A channel(s) out of the frequency bounds (range).", "or 2). a channel(s) has an invalid increment.", "",
                "Press 'Y' to:", "    1). Save ONLY the valid channel(s).", "and 2). possibly alter invalid channel(s) information.",
                "", "or any other key to return to the Configuration Menu. ?"};
    }
    // The save tests nothing at its open: a disk that refuses the file shows its page and then
    // that of the first write, which finds no file open.
    static tavo::testing::FailedSave failedSave(bool writeProtected) {
        if (writeProtected) return {{"  Disk write protect.", "The filename is invalid."}, platform::error::BadFileNumber, true};
        return {{"  Disk full."}, platform::error::DiskFull, true};
    }
    static constexpr const char* kStartupFile = "GZNPC.CFG";
    static std::vector<std::pair<tavo::testing::ScreenField, std::string>> startupScreen() {
        return {{{1, 59, 17}, "GZNPC.CFG  in use"},
                {{7, 1, 44}, " 01       148.4625    12    148.4625    00  "},
                {{2, 1, 16}, "Name: Depot West"}};
    }

    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3 TAVO   IBM-PC COMPATIBLE    GZ MOBILE PROGRAMMING SOFTWARE  Ver. 3.00 \xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{9, " The start-up configuration is retrieved from the file called 'GZNPC.CFG'."},
                {15, " C. Part of kit WNSET070/WNSET080:"},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{14, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."},
                {24, "Press 'Page Up' to see first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (GZNPC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit or Receive frequencies,   or", "4). Xmit or Receive tones (codes), or", "5). Options", "",
                "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the file menu and save this configuration.", "",
                "Press 'Q' or 'Enter' to confirm loss of current configuration,", "          or", "    'Esc' to go back.", "",
                "(Q, Enter, or Esc) ?"};
    }
    // The option keys: all change what the guard compares.
    static constexpr std::array<const char*, 9> kOptionKeysCompared{"s", "t", "e", "k", "c", "g", "x", "o", "p"};
    static constexpr std::array<const char*, 0> kOptionKeysNotCompared{};
    static bool keptTheOptionsNotCompared(const Options&) { return true; }
    // PgUp, PgDn, Alt-X, Alt-\ and a letter that is no command.
    static std::vector<std::string> keysWithoutAHandler() {
        namespace key = platform::key;
        return {"Q", key::Esc, key::PgUp, key::PgDn, key::extended(platform::scan::AltX), key::extended(platform::scan::AltBackslash), "m", "M"};
    }

    // The file menu: the base of the file names, the lines of its pages, and the hunt's back
    // prompt, on a line of its own.
    static constexpr const char* kFileBaseName = "GZNPC";
    static constexpr const char* kFileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' text.        ";
    static constexpr const char* kFileMenuPrompt =
        "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";
    static constexpr const char* kImportPageLine = "To recall an GZ ASCII file, enter the valid MSDOS filename";
    static constexpr const char* kRefusedNameBackLine = "Press 'Enter' to go back to the File, Memo & Print menu.";
    static constexpr tavo::testing::ScreenField kInUse{1, 59, 18};
    static std::string inUse(const std::string& file) { return file + "  in use"; }
    static constexpr const char* kAnOptionKey = "K";
    static constexpr std::size_t kLinesOfAnExportOfOneChannel = 16;
    static constexpr const char* kHuntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
    static constexpr bool kTheHuntBackPromptEndsItsLine = true;

    // The rows of the grid: channel c holds c x 10000 + column + 1 in each of its cells; the
    // channel whose cells row `channel` holds, 0 for an empty row, -1 for cells of different
    // channels.
    static constexpr int kAnotherColumn = column::TxTone;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel)
            for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
                tavo::testing::gridCell(p, gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn + 1);
    }
    static int rowOrigin(Program& p, int channel) {
        const int from = static_cast<int>(tavo::testing::gridCell(p, 0, channel)) / 10000;
        for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
            if (tavo::testing::gridCell(p, gridColumn, channel) != (from == 0 ? 0.0f : static_cast<float>(from * 10000 + gridColumn + 1)))
                return -1;
        return from;
    }
    // The channel checks on the status line.
    static constexpr tavo::testing::ScreenField kCheckStatus{23, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan  2 Out of Range 1     "; }
    static std::string checkPasses() { return "All Chans. in  Range 1     "; }

    // The configuration screen: its title, the clock of the status line, the first receive-frequency
    // cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO GZ Programmer Version 3.00";
    static constexpr tavo::testing::ScreenField kClock{25, 62, 19};
    static std::string clockAt(int second) { return "01-01-2027 09:00:0" + std::to_string(second); }
    static constexpr std::int16_t kFirstReceiveCell = 1;
    static constexpr tavo::testing::ScreenField kFirstReceive{7, 11, 8};
    static constexpr int kHelpTitleRow = 1;

    // The help pages, and the banner of the welcome page they lead into.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return gz::helpPages(p); }
    static constexpr std::size_t kHelpPages = 5, kHelpLineWidth = 79, kHelpPagesWithTheCursorHidden = 5;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 31};
    static constexpr const char* kWelcomeBannerText = " TAVO   IBM-PC COMPATIBLE    GZ";

    // The printout: a Tab as the first key of a heading is a heading of its own, printed
    // centred; the page of a printer that is not ready.
    static constexpr bool kATabIsAHeading = true;
    static std::vector<std::string> printerNotReadyPage() {
        return {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
                "Make sure the power is on, verify the printer is properly connected,", "insert paper if necessary.", "",
                " Press 'Enter' to continue after printer problem is corrected.",
                "               or Press 'Esc' to return to Configuration Menu."};
    }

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
    // The poll, and what the status line and DevicePresence say while nothing answers it.
    // What the far end hears in the program's first half second.
    static std::string firstPollHeard() {
        return "6";
    }
    static constexpr char kPollByte = '6';
    static constexpr int kBlinkingColumn = 66;
    static constexpr const char* kNotAnswered = "F";
    static std::vector<std::string> notDetectedPage(Transfer t) {
        return {" The Radio or Programmer is not detected.", "Make sure the Radio or Programmer is connected, powered up,",
                "and the communication port (com1: or com2:) is in working condition.", "",
                t == Transfer::Read ? "Press any key to go back to the Configuration Menu......"
                                    : "Press any key to go back to the Configuration Menu."};
    }
    static constexpr char kTransferStart = 'R';  // of a read
    static constexpr int kGuardQuestionRow = 17;
    static constexpr const char* kGuardQuestion = "(Q, Enter, or Esc) ?";
    // A read keeps the file in use when it replaces nothing.
    static constexpr bool kEveryReadClearsTheFileInUse = false;
    // A key stops a read without a page; the read is 128 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = false;
    static constexpr int kReadReplies = 128;
    // When a key is typed during a read's blocks, from the read's last key on.
    static constexpr std::array kKeyDuringTheBlocksOfARead{platform::Nanos{0}, 300 * platform::kMillisecond};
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
        case LinkFault::SomeRepliesCorrupted: return [](Peer& r) { r.faults.corruptByte = {r.blockReads() + 3, kWriteTries - 1}; };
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
