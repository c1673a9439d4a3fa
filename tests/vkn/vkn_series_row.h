#pragma once
// The VKN series as the shared suites see it: xt72pc, its simulated programmer unit with a
// radio behind it, and what the program shows and keeps where the series differ.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "peers/vkn_unit.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"
#include "vkn/vkn_help_pages.h"
#include "vkn/vkn_program.h"
#include "vkn_test_program.h"

namespace tavo::vkn::testing {

struct VknRow {
    static constexpr const char* kName = "Vkn";
    using Program = VknProgram;
    using Options = VknRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::VknUnit;
    using Memory = Peer::Memory;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;

    // The columns in which a channel's values are given: frequencies, tones, lock.
    static constexpr std::array<int, 5> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone, column::TxTone,
                                                      column::LowPower};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.ZL, o.TOT, o.SCDLY, o.BM, o.BCL, o.XPRG, o.PPRG, o.RR);
    }

    // The grid: its columns of 20 channels, cell 0 belonging to none.
    static constexpr int kChannels = 20, kLastCell = 100, kReceiveColumn = 1;

    // The ASCII file. The export writes a transmit decoder delay and tone code 39 as no tone;
    // a reader takes the first occurrence of a tag and only the first 15000 bytes.
    static void fillRichConfiguration(Program& p) { testing::fillRichConfiguration(p); }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        std::vector<float> grid = p.CellGrid;
        for (int channel = 1; channel <= kChannels; ++channel) {
            for (int gridColumn : {column::RxTone, column::TxTone}) {
                float& code = grid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
                if (code == 39 || (gridColumn == column::TxTone && code > 143)) code = 0;
            }
        }
        return grid;
    }
    static std::tuple<> channelTexts(const Program&) { return {}; }
    static constexpr bool kAnImportKeepsCellZero = true;
    static constexpr const char* kNumberTag = "ZL";
    static std::int16_t number(const Options& o) { return o.ZL; }
    static constexpr bool kFirstTagCounts = true;
    static constexpr std::size_t kImportReadsAtMost = 15000;
    static constexpr std::int16_t kRangeOfAFileWithout = 1;
    static constexpr std::size_t kLinesOfAnEmptyConfiguration = 110, kMemoLine = 8;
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
        p.RadioOptions = {.ZL = 3, .TOT = 65, .SCDLY = 2, .BM = "N", .BCL = "Y", .XPRG = "Y", .PPRG = "Y", .RR = 3};
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{1, 4600000, 4650000, 12, 60, 1},
                                     {7, 4500125, 0, 144, 0, 0},
                                     {20, 5120000, 4034000, 0, 0, 0}});
        p.MemoFields = {"Fleet North", "D1234"};
    }
    static constexpr std::size_t kImageSize = 128;
    static std::string serialAsSaved(const std::string& serial) { return serial; }
    static std::string memoLines(const shell::MemoFieldsText& m) {
        return "[MEMO1]" + m.name + "\r\n[MEMO2]" + m.serialNumber + "\r\n";
    }
    static constexpr bool kTheSerialIsReadFromTheFile = true;
    static constexpr int kSaveNoticeRow = 1;
    static std::string saveNotice(const std::string& name) {
        return std::string(27, ' ') + "Writing     " + name + std::string(41 - name.size(), ' ');
    }
    // Out of range 2, outside the zone: written as unprogrammed.
    static float failChannelTwo(Program& p) {
        tavo::testing::gridCell(p, column::RxFrequency, 2) = 1900000;
        tavo::testing::gridCell(p, column::TxFrequency, 2) = 1500000;
        return 1900000;
    }
    static std::pair<std::size_t, std::string> failedChannelTwoInTheFile() { return {2, "\xFF\xFF"}; }
    // The offer stands on a cleared screen; the notice on one cleared again.
    static constexpr int kSaveOfferRow = 1;
    static std::pair<int, std::string> noticeAfterTheOffer(bool saved) {
        return {1, saved ? saveNotice("A.CFG") : std::string(80, ' ')};
    }
    // The load clears the screen before its guard asks.
    static constexpr bool kTheLoadAsksFirst = false;
    static std::vector<std::string> saveOfferPage() {
        return {"", "The Current configuration has a problem with either :",
                "   1). The indicated channel is out of the frequency bounds (range).",
                "or 2). the indicated channel has an invalid increment.",
                "      More channels may be out of bound or have an invalid increment", "", "", "Press 'Y' to:",
                "    1). Save ONLY the valid channel(s).", "and 2). possibly alter invalid channel(s) information.", "",
                "or any other key to return to the Configuration Menu. ?"};
    }
    // A disk that refuses the file at the open shows one page.
    static tavo::testing::FailedSave failedSave(bool writeProtected) {
        if (writeProtected) return {{"  Disk write pr"}, platform::error::PermissionDenied, true};
        return {{"  Disk full. Al"}, platform::error::DiskFull, true};
    }
    static constexpr const char* kStartupFile = "XT72PC.CFG";
    static std::vector<std::pair<tavo::testing::ScreenField, std::string>> startupScreen() {
        return {{{1, 57, 17}, "XT72PC.CFG in use"},
                {{5, 1, 46}, " 01    L    460.0000    012    465.0000    060"},
                {{2, 1, 17}, "Name: Fleet North"}};
    }

    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3 TAVO  IBM-PC  COMPATIBLE VKN PORTABLES PROGRAMMING SOFTWARE  Ver. 3.00\xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{9, " The start-up configuration is retrieved from the file called 'XT72PC.CFG'."},
                {21, "    4. The program disk."},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{15, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."},
                {24, "Press 'Page Up' to see first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (XT72PC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit power,                    or", "4). Xmit or Receive frequencies,   or",
                "5). Xmit or Receive tones (codes), or", "6). Options", "", "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the file menu and save this configuration.", "",
                "Press 'Q' or 'Enter' to confirm loss of current configuration,", "          or", "    'Esc' to go back.", "", "",
                "(Q, Enter, Esc) ?"};
    }
    // The option keys; the guard does not compare the two priority options of G and !.
    static constexpr std::array<const char*, 5> kOptionKeysCompared{"i", "t", "s", "m", "b"};
    static constexpr std::array<const char*, 2> kOptionKeysNotCompared{"g", "!"};
    static bool keptTheOptionsNotCompared(const Options& o) { return o.XPRG == "Y" && o.PPRG == "Y"; }
    static std::vector<std::string> keysWithoutAHandler() { return {platform::key::Esc, "Q"}; }

    // The file menu: the base of the file names, the lines of its pages, and the hunt's back
    // prompt, the cursor behind it.
    static constexpr const char* kFileBaseName = "XT72PC";
    static constexpr const char* kFileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' text.        ";
    static constexpr const char* kFileMenuPrompt =
        "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";
    static constexpr const char* kImportPageLine = "To recall an VKN ASCII file, enter the valid MSDOS filename";
    static constexpr const char* kRefusedNameBackLine = "Press 'Enter' to go back to File Utilities. ";
    static constexpr tavo::testing::ScreenField kInUse{1, 57, 18};
    static std::string inUse(const std::string& file) { return file + " in use"; }
    static constexpr const char* kAnOptionKey = "M";
    static constexpr std::size_t kLinesOfAnExportOfOneChannel = 110;
    static constexpr const char* kHuntBackPrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
    static constexpr bool kTheHuntBackPromptEndsItsLine = false;

    // The rows of the grid: channel c holds c in its lock and c x 10000 + column in its other
    // cells; the channel whose cells row `channel` holds, 0 for an empty row, -1 for cells of
    // different channels.
    static constexpr int kAnotherColumn = column::LowPower;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            tavo::testing::gridCell(p, column::LowPower, channel) = static_cast<float>(channel);
            for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
                tavo::testing::gridCell(p, gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn);
        }
    }
    static int rowOrigin(Program& p, int channel) {
        const int lock = static_cast<int>(tavo::testing::gridCell(p, column::LowPower, channel));
        for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
            if (tavo::testing::gridCell(p, gridColumn, channel) != (lock == 0 ? 0.0f : static_cast<float>(lock * 10000 + gridColumn)))
                return -1;
        return lock;
    }
    // The channel checks on the status line.
    static constexpr tavo::testing::ScreenField kCheckStatus{23, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan  2 Out of Range 2     "; }
    static std::string checkPasses() { return "All Chans. in  Range 2     "; }

    // The configuration screen: its title, the clock of the status line, the first receive-frequency
    // cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO  VKN  Programmer Version 3.00";
    static constexpr tavo::testing::ScreenField kClock{25, 62, 19};
    static std::string clockAt(int second) { return "01-01-2027 09:00:0" + std::to_string(second); }
    static constexpr std::int16_t kFirstReceiveCell = 21;
    static constexpr tavo::testing::ScreenField kFirstReceive{5, 13, 8};
    static constexpr int kHelpTitleRow = 1;

    // The help pages, and the banner of the welcome page they lead into.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return vkn::helpPages(p); }
    static constexpr std::size_t kHelpPages = 7, kHelpLineWidth = 80, kHelpPagesWithTheCursorHidden = 7;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 31};
    static constexpr const char* kWelcomeBannerText = " TAVO  IBM-PC  COMPATIBLE VKN P";

    // The printout: a Tab as the first key of a heading is a heading of its own, printed
    // centred; the page of a printer that is not ready.
    static constexpr bool kATabIsAHeading = true;
    static std::vector<std::string> printerNotReadyPage() {
        return {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
                "Make sure the power is on, verify the printer is properly connected,", "insert paper if necessary.", "",
                " Press 'Enter' to continue after printer problem is corrected.",
                "               or Press 'Esc' to return to Configuration Menu."};
    }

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
    // The connection page; for the radio it reminds of the unit's own key.
    // The poll, and what the status line and DevicePresence say while nothing answers it.
    // What the far end hears in the program's first half second.
    static std::string firstPollHeard() {
        return "F";
    }
    static constexpr char kPollByte = 'F';
    static constexpr int kBlinkingColumn = 64;
    static constexpr const char* kNotAnswered = "F";
    static std::vector<std::string> notDetectedPage(Transfer) {
        return {" The Programmer is not detected. Make sure the Programmer is connected,",
                " powered up, and the communications port (com1: or com2:)", " is in working condition.", "",
                "Press any key to go back to the Configuration Menu......"};
    }
    static constexpr char kTransferStart = 'B';
    static constexpr int kGuardQuestionRow = 19;
    static constexpr const char* kGuardQuestion = "(Q, Enter, Esc) ?";
    // A read keeps the file in use when it replaces nothing.
    static constexpr bool kEveryReadClearsTheFileInUse = false;
    // A key stops a read without a page; the read is 128 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = false;
    static constexpr int kReadReplies = 128;
    // When a key is typed during a read's blocks, from the read's last key on (one at once
    // comes before the blocks, and changes nothing).
    static constexpr std::array kKeyDuringTheBlocksOfARead{300 * platform::kMillisecond};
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
        case LinkFault::NeverStopsSending: return [](Peer& u) { u.faults.babble = true; };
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
