/*
 * Imports and exports the tagged text file named by CurrentFileName, under one DOS file number. An
 * import runs the discard guard, a trial open and the read of the text, then hands the text to the
 * caller's function and takes the snapshot. An export prints the caller's lines in order and takes
 * the snapshot after a good close. Errors arrive through LastErrorNumber as well as through return
 * values, so it is zeroed before the file is first opened and tested afterwards.
 */
#include "shell/ascii_config_file.h"

#include <algorithm>
#include <cstdio>

#include "shell/config_guard.h"
#include "shell/file_notice.h"
#include "shell/file_start.h"

namespace tavo::shell {

namespace {

constexpr int kFileNumber = 2;

bool listed(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// A missing file, a bad name or path, or a drive that is not ready.
bool endsImportAtProbe(int errorNumber) {
    using namespace platform::error;
    return errorNumber == PathFileAccess || errorNumber == FileNotFound || errorNumber == BadFileName ||
           errorNumber == PathNotFound || errorNumber == DiskNotReady;
}

}  // namespace

bool beginAsciiImport(Shell& shell) {
    platform::DosFiles& dos = shell.pc.dos();
    shell.pc.screen().cls();
    shell.DevicePresence = "";
    std::int16_t goOn = 1;
    confirmDiscardChanges(shell, goOn);
    if (goOn == 0) return false;

    // An error number left by an earlier operation would otherwise end this import at the probe.
    shell.LastErrorNumber = 0;
    const bool found = dos.open(shell.CurrentFileName, platform::FileMode::Input, kFileNumber);
    // The probe must give the file number back, because readTaggedText opens the file again under
    // the same one.
    if (found) dos.close(kFileNumber);
    if (!found || endsImportAtProbe(shell.LastErrorNumber)) return false;
    showFileNotice(shell, "Reading");
    return true;
}

std::optional<TaggedText> readTaggedText(Shell& shell) {
    std::optional<std::string> bytes = readFileStart(shell, shell.CurrentFileName, kFileNumber, kTaggedTextBytes);
    // LastErrorNumber is not zeroed here, so beginAsciiImport has to run first. An error during
    // the read discards the text even if bytes came back.
    if (!bytes || shell.LastErrorNumber != 0) return std::nullopt;
    return TaggedText(std::move(*bytes));
}

void importAsciiConfigFile(Shell& shell, const std::function<void(const TaggedText&)>& read) {
    if (!beginAsciiImport(shell)) return;
    const std::optional<TaggedText> text = readTaggedText(shell);
    if (!text) return;
    read(*text);
    // Taken after the items are stored, so that the imported values are the ones that later
    // changes are compared with.
    shell.snapshotConfiguration();
}

std::string channelItemTag(std::string_view kind, int channel) {
    char nn[8];
    // The remainder keeps the number within two digits: channel 7 gives "07", channel 100 gives
    // "00".
    std::snprintf(nn, sizeof nn, "%02d", channel % 100);
    return "[" + std::string(kind) + nn + "]";
}

std::string memoOrBlank(const TaggedText& text, std::string_view tag) {
    std::string memo = text.memoText(tag);
    return memo.empty() ? " " : memo;
}

void readChannelColumn(Shell& shell, ChannelGrid& cellGrid, int gridColumn, const TaggedText& text,
                       std::string_view kind, const std::function<float(const TagLine&)>& value) {
    for (int channel = 1; channel <= cellGrid.channels(); ++channel) {
        float& cell = cellGrid.at(gridColumn, channel);
        // Cleared before the lookup, so that a channel without a line does not keep its value from
        // the previous configuration.
        cell = 0.0f;
        if (const std::optional<TagLine> line = text.find(channelItemTag(kind, channel))) cell = value(*line);
        shell.pc.screen().print(".");
    }
}

void writeAsciiConfigFile(Shell& shell, const std::function<std::vector<std::string>()>& configLines) {
    platform::DosFiles& dos = shell.pc.dos();
    shell.pc.screen().cls();
    shell.DevicePresence = "";
    showFileNotice(shell, "Writing");

    shell.LastErrorNumber = 0;
    const bool opened = dos.openForSave(shell.CurrentFileName, kFileNumber);
    // The series lists the open errors that end the export here, with the file name kept. Any
    // other open error goes on to the first print, whose failure may clear the name.
    if (listed(shell.series.asciiExport.openErrorsThatEnd, shell.LastErrorNumber)) {
        if (opened) dos.close(kFileNumber);
        return;
    }
    // The blank goes into the shell's own fields, before configLines runs, and stays there even if
    // the export fails later.
    if (shell.MemoFields.name.empty()) shell.MemoFields.name = " ";
    if (shell.MemoFields.serialNumber.empty()) shell.MemoFields.serialNumber = " ";

    // Every line is tested and the first failure ends the export. A file that did not open
    // fails at its first line, as a file number that is not open.
    const auto failed = [&] {
        if (shell.series.asciiExport.failureClearsFileName) shell.CurrentFileName = "";
    };
    for (const std::string& line : configLines()) {
        if (!dos.print(kFileNumber, line + "\r\n") || shell.LastErrorNumber != 0) {
            if (opened) dos.close(kFileNumber);
            failed();
            return;
        }
    }
    if (!dos.close(kFileNumber) || shell.LastErrorNumber != 0) {
        failed();
        return;
    }
    shell.snapshotConfiguration();
}

}  // namespace tavo::shell
