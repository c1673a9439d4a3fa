#pragma once
// What the VKN series shows and keeps where the series differ, for the shared suites of
// its files: the ASCII and binary configuration files and the file menu.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "vkn_row_core.h"
#include "shell/channel_grid.h"
#include "support/common_texts.h"

namespace tavo::vkn::testing {

struct VknRowFiles : VknRowCore {
    // The ASCII file. The export writes a transmit decoder delay and tone code 39 as no tone;
    // a reader takes the first occurrence of a tag and only the first 15000 bytes.
    static void fillRichConfiguration(Program& p) { testing::fillRichConfiguration(p); }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        shell::ChannelGrid grid = p.CellGrid;
        for (int channel = 1; channel <= kChannels; ++channel) {
            for (int gridColumn : {column::RxTone, column::TxTone}) {
                float& code = grid.at(gridColumn, channel);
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

    // The file menu: the base of the file names, the lines of its pages, and the hunt's back
    // prompt, the cursor behind it.
    static constexpr const char* kFileBaseName = "XT72PC";
    static constexpr const char* kFileMenuEditLine = tavo::testing::kFileMenuEditLineOfTheShell;
    static constexpr const char* kFileMenuPrompt = tavo::testing::kFileMenuPromptOfTheShell;
    static constexpr const char* kImportPageLine = "To recall an VKN ASCII file, enter the valid MSDOS filename";
    static constexpr const char* kRefusedNameBackLine = "Press 'Enter' to go back to File Utilities. ";
    static constexpr tavo::testing::ScreenField kInUse{1, 57, 18};
    static std::string inUse(const std::string& file) { return file + " in use"; }
    static constexpr const char* kAnOptionKey = "M";
    static constexpr std::size_t kLinesOfAnExportOfOneChannel = 110;
    static constexpr const char* kHuntBackPrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
    static constexpr bool kTheHuntBackPromptEndsItsLine = false;
};

}  // namespace tavo::vkn::testing
