#pragma once
// What the GZ series shows and keeps where the series differ, for the shared suites of
// its files: the ASCII and binary configuration files and the file menu.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gz_row_core.h"
#include "shell/channel_grid.h"
#include "support/common_texts.h"

namespace tavo::gz::testing {

struct GzRowFiles : GzRowCore {
    // The ASCII file. A channel without a receive frequency is not written, and comes back
    // empty; a reader takes the first occurrence of a tag and only the first 15000 bytes.
    static void fillRichConfiguration(Program& p) { fillTypicalConfiguration(p); }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        shell::ChannelGrid grid = p.CellGrid;
        for (int channel = 1; channel <= kChannels; ++channel)
            if (grid.at(column::RxFrequency, channel) == 0)
                for (int gridColumn = 0; gridColumn < 4; ++gridColumn) grid.at(gridColumn, channel) = 0;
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
        if (writeProtected)
            return {{"  Disk write protect.", "The filename is invalid."}, platform::error::BadFileNumber, true};
        return {{"  Disk full."}, platform::error::DiskFull, true};
    }
    static constexpr const char* kStartupFile = "GZNPC.CFG";
    static std::vector<std::pair<tavo::testing::ScreenField, std::string>> startupScreen() {
        return {{{1, 59, 17}, "GZNPC.CFG  in use"},
                {{7, 1, 44}, " 01       148.4625    12    148.4625    00  "},
                {{2, 1, 16}, "Name: Depot West"}};
    }

    // The file menu: the base of the file names, the lines of its pages, and the hunt's back
    // prompt, on a line of its own.
    static constexpr const char* kFileBaseName = "GZNPC";
    static constexpr const char* kFileMenuEditLine = tavo::testing::kFileMenuEditLineOfTheShell;
    static constexpr const char* kFileMenuPrompt = tavo::testing::kFileMenuPromptOfTheShell;
    static constexpr const char* kImportPageLine = "To recall an GZ ASCII file, enter the valid MSDOS filename";
    static constexpr const char* kRefusedNameBackLine = "Press 'Enter' to go back to the File, Memo & Print menu.";
    static constexpr tavo::testing::ScreenField kInUse{1, 59, 18};
    static std::string inUse(const std::string& file) { return file + "  in use"; }
    static constexpr const char* kAnOptionKey = "K";
    static constexpr std::size_t kLinesOfAnExportOfOneChannel = 16;
    static constexpr const char* kHuntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
    static constexpr bool kTheHuntBackPromptEndsItsLine = true;
};

}  // namespace tavo::gz::testing
