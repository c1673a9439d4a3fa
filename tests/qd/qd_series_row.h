#pragma once
// The QD series as the shared suites see it: qdwpc, its simulated 99-channel radio, and what
// the program shows and keeps where the series differ.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "peers/qd_unit.h"
#include "qd/qd_help_pages.h"
#include "qd/qd_program.h"
#include "qd_test_program.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"

namespace tavo::qd::testing {

struct QdRow {
    static constexpr const char* kName = "Qd";
    using Program = QdProgram;
    using Options = QdRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::QdUnit;
    using Memory = std::array<std::uint8_t, Peer::kMemorySize>;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;

    // The columns in which a channel's values are given: frequencies, tones, power, lockout.
    static constexpr std::array<int, 6> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone, column::TxTone,
                                                      column::LowPower, column::BusyLockout};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.PRDLY, o.RR, o.ZL, o.TOT, o.SCDLY, o.KBEEP, o.MAXAREA, o.LMCP, o.A1PZL, o.CHN1, o.OFPR,
                               o.XTIME, o.OHS, o.DTMFDLY, o.SDTMF, o.MESSAGE);
    }

    // The grid: its columns of 99 channels, cell 0 belonging to none.
    static constexpr int kChannels = 99, kLastCell = 594, kReceiveColumn = 0;

    // The ASCII file: every item comes back, Open Channel Scan and the alpha tags and DTMF
    // digits too, but for the low-power flags of range 3, which keeps none; a reader takes the
    // last occurrence of a tag, of the whole file.
    static void fillRichConfiguration(Program& p) {
        fillFullConfiguration(p);
        p.RadioOptions.ZL = 255;  // Open Channel Scan comes back from its [ZL] line
    }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        std::vector<float> grid = p.CellGrid;
        if (p.RadioOptions.RR == 3)
            for (int channel = 1; channel <= kChannels; ++channel) grid[static_cast<std::size_t>(column::LowPower * kChannels + channel)] = 0;
        return grid;
    }
    static auto channelTexts(const Program& p) { return std::make_tuple(p.AlphaTag, p.DtmfDigits); }
    static constexpr bool kAnImportKeepsCellZero = false;
    static constexpr const char* kNumberTag = "ZL";
    static std::int16_t number(const Options& o) { return o.ZL; }
    static constexpr bool kFirstTagCounts = false;
    static constexpr std::size_t kLinesOfAnEmptyConfiguration = 810, kMemoLine = 16;
    static void fillEveryChannel(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) tavo::testing::gridCell(p, kReceiveColumn, channel) = 1500000;
    }
    // The notice of an import or export, and the dots of an import below it: a dot for every line.
    static constexpr int kFileNoticeRow = 2;
    static int importDots(int lines) { return lines; }
    static constexpr bool kAFailedExportKeepsItsName = false;
    // After a refused open the export writes on, to a file that is not open.
    static std::vector<int> exportErrors(int first) {
        if (first == platform::error::DiskFull) return {first};
        return {first, platform::error::BadFileNumber};
    }

    // The binary file: a configuration of every kind of cell, its image and memo lines (the
    // image holds the Serial #, right-aligned, and the file's line holds it as the image
    // does); a failing channel and how the file then holds it; the saves a disk refuses.
    static void typicalConfiguration(Program& p) {
        p.RadioOptions.RR = 1;
        p.RadioOptions.TOT = 120;
        p.RadioOptions.OHS = "Y";
        p.RadioOptions.ZL = 2;
        tavo::testing::fillChannels(p, kChannelColumns,
                                    {{1, 1465200, 1465200, 12, 0, 0, 1},
                                     {2, 1520050, 1570000, 0, 60, 1, 0}});
        p.AlphaTag[1] = "BASE 1  ";
        p.DtmfDigits[2] = "12*#";
        p.MemoFields = {"Fleet North", "D1234"};
    }
    static constexpr std::size_t kImageSize = 2048;
    static std::string serialAsSaved(const std::string& serial) {
        return serial.size() < 11 ? std::string(11 - serial.size(), ' ') + serial : serial;
    }
    static std::string memoLines(const shell::MemoFieldsText& m) {
        return "[MEMO1]" + m.name + "\r\n[MEMO2]" + serialAsSaved(m.serialNumber) + "\r\n";
    }
    static constexpr bool kTheSerialIsReadFromTheFile = false;
    // The notice on the line after the pack's dots.
    static constexpr int kSaveNoticeRow = 8;
    static std::string saveNotice(const std::string& name) {
        return std::string(27, ' ') + "Writing     " + name + std::string(41 - name.size(), ' ');
    }
    // Outside range 1: written as unprogrammed.
    static float failChannelTwo(Program& p) {
        tavo::testing::gridCell(p, column::RxFrequency, 2) = 1900000;
        tavo::testing::gridCell(p, column::TxFrequency, 2) = 1465200;
        return 1900000;
    }
    static std::pair<std::size_t, std::string> failedChannelTwoInTheFile() { return {520, "\xFF\xFF\xFF\xFF"}; }
    // The offer stands below the pack's dots, the notice on the line after its prompt.
    static constexpr int kSaveOfferRow = 8;
    static std::pair<int, std::string> noticeAfterTheOffer(bool saved) {
        return {17, saved ? saveNotice("A.CFG") : std::string(80, ' ')};
    }
    // The load clears the screen before its guard asks.
    static constexpr bool kTheLoadAsksFirst = false;
    static std::vector<std::string> saveOfferPage() {
        return {"The Current configuration has a problem with either :",
                "   1). A channel(s) out of the frequency bounds (range).", "or 2). a channel(s) has an invalid increment.", "",
                "Press 'Y' to:", "    1). Save ONLY the valid channel(s).", "and 2). possibly alter invalid channel(s) information.",
                "", "or any other key to return to the Configuration Menu. ?"};
    }
    // A disk that refuses the file at the open shows its page and then that of the first
    // write, which finds no file open; nothing was saved under the name.
    static tavo::testing::FailedSave failedSave(bool writeProtected) {
        if (writeProtected) return {{"  Disk write protect. You t", "The filename is invalid."}, platform::error::BadFileNumber, false};
        return {{"  Disk full. All disk storage space is in use."}, platform::error::DiskFull, true};
    }
    static constexpr const char* kStartupFile = "QDW99PC.CFG";
    static std::vector<std::pair<tavo::testing::ScreenField, std::string>> startupScreen() {
        return {{{1, 61, 18}, "QDW99PC.CFG in use"},
                {{5, 1, 49}, "01-BASE 1  -146.5200 012 146.5200 000   H  Y     "},
                {{2, 1, 17}, "Name: Fleet North"}};
    }

    // The start-up pages, and the guard's page.
    static constexpr tavo::testing::ScreenField kWelcomeTitle{2, 3, 73};
    static constexpr const char* kWelcomeTitleText =
        "\xB3  TAVO  IBM-PC  COMPATIBLE  QDW MOBILE PROGRAMMING SOFTWARE  Ver. 3.01 \xB3";
    static std::vector<std::pair<int, std::string>> welcomePageRows() {
        return {{11, " The start-up configuration is retrieved from the file called 'QDW99PC.CFG'."},
                {22, "    4. The program disk."},
                {25, shell::kContinuePrompt}};
    }
    static std::vector<std::pair<int, std::string>> instructionPageRows() {
        return {{19, "   of the cursor control found on the keypad's 2, 4, 6  and 8 keys."},
                {24, "Press 'Page Up' to see the first page again or"}};
    }
    static std::vector<std::pair<int, std::string>> nameSerialPageRows() {
        return {{3, " If any information is entered, the start-up configuration file (QDW99PC.CFG)"}};
    }
    static std::vector<std::string> guardPage() {
        return {"", "1). Name,                          or", "2). Serial Number,                 or",
                "3). Xmit power,                    or", "4). Xmit or Receive frequencies,   or",
                "5). Xmit or Receive tones (codes), or", "6). Alpha channel indicator,       or",
                "7). Any of the Options,            or", "8). DTMF digits,", "",
                "    have changed and have not been saved to disk.", "",
                "  These changes will be lost if you do not go back into", "the File Utilities Menu and save this configuration.",
                "", "Press 'Q' or 'Enter' to acknowledge the loss of the current configuration,", "       or",
                "    'Esc' to go back to the Configuration Menu.", "", "(Q, Enter, or Esc) ?"};
    }
    // The option keys (I moves only to a programmed channel); the guard does not compare the
    // number of areas of A.
    static constexpr std::array<const char*, 12> kOptionKeysCompared{"t", "s", "p", "k", "g", "!",
                                                                      "o", "c", "x", "d", "~", "["};
    static constexpr std::array<const char*, 1> kOptionKeysNotCompared{"a"};
    static bool keptTheOptionsNotCompared(const Options& o) { return o.MAXAREA == 2; }
    static std::vector<std::string> keysWithoutAHandler() { return {"Q", platform::key::Esc, "m", "M"}; }

    // The file menu: the base of the file names, the lines of its pages, and the hunt's back
    // prompt.
    static constexpr const char* kFileBaseName = "QDW99PC";
    static constexpr const char* kFileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' and the ANI parameters.  ";
    static constexpr const char* kFileMenuPrompt =
        "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration Menu";
    static constexpr const char* kImportPageLine = "To recall an ASCII file, enter the valid MSDOS filename";
    static constexpr const char* kRefusedNameBackLine = "Press 'Enter' to go back to the File Utilities.";
    static constexpr tavo::testing::ScreenField kInUse{1, 61, 19};
    static std::string inUse(const std::string& file) { return file + " in use"; }
    static constexpr const char* kAnOptionKey = "K";
    static constexpr std::size_t kLinesOfAnExportOfOneChannel = 810;
    static constexpr const char* kHuntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
    static constexpr bool kTheHuntBackPromptEndsItsLine = true;

    // The rows of the grid: every cell, tag and DTMF group tells its channel; the channel whose
    // values row `channel` holds, 0 for a blank row, -1 for values of different channels.
    static constexpr int kAnotherColumn = column::TxTone;
    static void numberEveryRow(Program& p) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            for (int c = 0; c < 6; ++c) tavo::testing::gridCell(p, c, channel) = static_cast<float>(100 * channel + c);
            p.AlphaTag[static_cast<std::size_t>(channel)] = "CH" + std::to_string(100 + channel) + "   ";
            p.DtmfDigits[static_cast<std::size_t>(channel)] = std::to_string(1000 + channel);
        }
        p.drawMainScreen();
    }
    static int rowOrigin(Program& p, int channel) {
        const float v = tavo::testing::gridCell(p, 0, channel);
        for (int c = 0; c < 6; ++c)
            if (tavo::testing::gridCell(p, c, channel) != (v == 0 ? 0.0f : v + static_cast<float>(c))) return -1;
        const std::string& tag = p.AlphaTag[static_cast<std::size_t>(channel)];
        const std::string& digits = p.DtmfDigits[static_cast<std::size_t>(channel)];
        if (v == 0) return tag == std::string(8, ' ') && digits == "    " ? 0 : -1;
        const int source = static_cast<int>(v) / 100;
        if (tag != "CH" + std::to_string(100 + source) + "   " || digits != std::to_string(1000 + source)) return -1;
        return source;
    }
    // The channel checks on the status line, a row lower than in the other series.
    static constexpr tavo::testing::ScreenField kCheckStatus{24, 54, 27};
    static std::string checkFailsOnChannelTwo() { return "Chan(s)  2 Out of Range 1  "; }
    static std::string checkPasses() { return "   All Chans. in  Range 1  "; }

    // The configuration screen: its title, the date of the status line (without the time), the first
    // receive-frequency cell, where the cursor starts, and the row that names the help.
    static constexpr std::string_view kTitle = "TAVO QDW Programmer Version 3.01";
    static constexpr tavo::testing::ScreenField kClock{25, 44, 10};
    static std::string clockAt(int) { return "01-01-2027"; }
    static constexpr std::int16_t kFirstReceiveCell = 1;
    static constexpr tavo::testing::ScreenField kFirstReceive{5, 13, 8};
    static constexpr int kHelpTitleRow = 2;

    // The help pages, and the banner of the welcome page they lead into; the last two pages,
    // the tone tables, leave the cursor where their text ends.
    static std::vector<shell::HelpPage> helpPages(const Program& p) { return qd::helpPages(p); }
    static constexpr std::size_t kHelpPages = 10, kHelpLineWidth = 80, kHelpPagesWithTheCursorHidden = 8;
    static constexpr tavo::testing::ScreenField kWelcomeBanner{2, 4, 30};
    static constexpr const char* kWelcomeBannerText = "  TAVO  IBM-PC  COMPATIBLE  QD";

    // The printout: a Tab as the first key of a heading is no heading of its own; the page of
    // a printer that is not ready.
    static constexpr bool kATabIsAHeading = false;
    static std::vector<std::string> printerNotReadyPage() {
        return {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
                "Make sure the power is on, verify the printer is properly connected and", "insert paper if necessary.", "",
                " Press 'Enter' to continue after the printer problem is corrected,",
                "               or Press 'Esc' to return to Configuration Menu."};
    }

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
    // The poll, and what the status line and DevicePresence say while nothing answers it.
    // What the far end hears in the program's first half second.
    static std::string firstPollHeard() {
        // A radio's first answer brings the read of its capacity mark: bank 3 selected, two
        // of its blocks read, all twice.
        return std::string("vEO(\x0cI(r\0r\xf8O(\x0cI(r\0r\xf8", 20);
    }
    static constexpr char kPollByte = 'v';
    static constexpr int kBlinkingColumn = 64;
    static constexpr const char* kNotAnswered = "";
    static std::vector<std::string> notDetectedPage(Transfer t) {
        return {" The Radio or Programmer is not detected.", "Make sure the Radio or Programmer is connected, powered up,",
                "and the communication port (com1: or com2:) is in working condition.", "",
                t == Transfer::Read ? "Press any key to go back to the Configuration Menu."
                                    : "Press any key to go back to the Configuration Menu......"};
    }
    static constexpr char kTransferStart = 'r';  // of a read
    static constexpr int kGuardQuestionRow = 20;
    static constexpr const char* kGuardQuestion = "(Q, Enter, or Esc) ?";
    // Every read, one that replaces nothing too, leaves no file in use.
    static constexpr bool kEveryReadClearsTheFileInUse = true;
    // A key stops a read with its failure page; the read is 512 replies.
    static constexpr bool kAKeyStopsAReadWithItsPage = true;
    static constexpr int kReadReplies = 512;
    // When a key is typed during a read's blocks, from the read's last key on.
    static constexpr std::array kKeyDuringTheBlocksOfARead{platform::Nanos{0}, 300 * platform::kMillisecond};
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
            return [t](Peer& r) { r.faults.corruptByte = {r.blockReplies() + repliesBeforeTheBlocks(t) + 3, kWriteTries - 1}; };
        case LinkFault::SomeRepliesShort:
            return [t](Peer& r) { r.faults.dropByte = {r.blockReplies() + repliesBeforeTheBlocks(t) + 5, kWriteTries - 1}; };
        case LinkFault::DisconnectMidway:
            return [](Peer& r) { r.faults.disconnectAfter = static_cast<long>(r.heard().size()) + 300; };
        case LinkFault::NeverStopsSending:
            return [](Peer& r) { r.faults.babbleAfter = static_cast<long>(r.heard().size()) + 1; };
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
