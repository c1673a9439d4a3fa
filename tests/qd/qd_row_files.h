#pragma once
// What the QD series shows and keeps where the series differ, for the shared suites of
// its files: the ASCII and binary configuration files and the file menu.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qd_row_core.h"
#include "shell/channel_grid.h"

namespace tavo::qd::testing {

struct QdRowFiles : QdRowCore {
    // The ASCII file: every item comes back, Open Channel Scan and the alpha tags and DTMF
    // digits too, but for the low-power flags of range 3, which keeps none; a reader takes the
    // last occurrence of a tag, of the whole file.
    static void fillRichConfiguration(Program& p) {
        fillFullConfiguration(p);
        p.RadioOptions.ZL = 255;  // Open Channel Scan comes back from its [ZL] line
    }
    static std::vector<float> gridAfterTheRoundTrip(const Program& p) {
        shell::ChannelGrid grid = p.CellGrid;
        if (p.RadioOptions.RR == 3)
            for (int channel = 1; channel <= kChannels; ++channel) grid.at(column::LowPower, channel) = 0;
        return grid;
    }
    static auto channelTexts(const Program& p) { return std::make_tuple(p.AlphaTag, p.DtmfDigits); }
    static constexpr bool kAnImportKeepsCellZero = false;
    static constexpr const char* kNumberTag = "ZL";
    static std::int16_t number(const Options& o) { return o.ZL; }
    static constexpr bool kFirstTagCounts = false;
    static constexpr std::size_t kLinesOfAnEmptyConfiguration = 810, kMemoLine = 16;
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
        if (writeProtected)
            return {{"  Disk write protect. You t", "The filename is invalid."}, platform::error::BadFileNumber, false};
        return {{"  Disk full. All disk storage space is in use."}, platform::error::DiskFull, true};
    }
    static constexpr const char* kStartupFile = "QDW99PC.CFG";
    static std::vector<std::pair<tavo::testing::ScreenField, std::string>> startupScreen() {
        return {{{1, 61, 18}, "QDW99PC.CFG in use"},
                {{5, 1, 49}, "01-BASE 1  -146.5200 012 146.5200 000   H  Y     "},
                {{2, 1, 17}, "Name: Fleet North"}};
    }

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
};

}  // namespace tavo::qd::testing
