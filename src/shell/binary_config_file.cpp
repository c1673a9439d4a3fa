// The binary configuration file: the image bytes as they are, then "[MEMO1]" Name CR LF and
// "[MEMO2]" Serial # CR LF.
#include "shell/binary_config_file.h"

#include <algorithm>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/memo_text.h"
#include "shell/config_guard.h"
#include "shell/file_notice.h"
#include "shell/tagged_text.h"

namespace tavo::shell {

namespace {

constexpr int kFileNumber = 2;

bool listed(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

void clearCapacityMark(Shell& shell) {
    for (int offset : shell.series.binaryFile.capacityMarkBytes) shell.RadioImage[static_cast<std::size_t>(offset)] = 0;
}

// True when the user takes the offer to save a configuration whose checks failed: the page
// says what the channels' problem is, then offers the choice, the question without a line end.
bool offerAccepted(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    if (shell.series.save.clearScreenBeforeOffer) screen.cls();
    for (const std::string& line : shell.series.save.offerProblemLines) screen.printLine(line);
    for (const char* line : {"Press 'Y' to:", "    1). Save ONLY the valid channel(s).",
                             "and 2). possibly alter invalid channel(s) information.", ""})
        screen.printLine(line);
    screen.print("or any other key to return to the Configuration Menu. ?");
    std::string key;
    while ((key = shell.pc.inkey()).empty()) {
    }
    return key == "Y" || key == "y";
}

// The rest of the program expects " " for a memo field that is empty.
std::string memoFieldOrBlank(std::span<const std::uint8_t> bytes, std::string_view tag) {
    std::string text = memoText(bytes, tag);
    return text.empty() ? " " : text;
}

// Whether the bytes read end inside the memo lines that the loader takes: the Name's line, or
// the Serial #'s, has no line end in them, or the Serial #'s tag, looked for behind the Name's
// line, would not fit into them. A Name or Serial # made long by an import does that to a file
// that the program saved.
bool memoLinesRunOn(std::span<const std::uint8_t> bytes, bool serialNumberToo) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t name = text.find(kNameTag);
    if (name == std::string_view::npos) return false;
    const std::size_t nameEnd = text.find('\r', name);
    if (nameEnd == std::string_view::npos) return true;
    if (!serialNumberToo) return false;
    const std::size_t serialNumber = text.find(kSerialNumberTag);
    if (serialNumber == std::string_view::npos) return nameEnd + 2 + kSerialNumberTag.size() > text.size();
    return text.find('\r', serialNumber) == std::string_view::npos;
}

}  // namespace

void saveBinaryConfig(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    platform::DosFiles& dos = shell.pc.dos();
    screen.cls();
    shell.DevicePresence = "";
    shell.packRadioImage();
    if (shell.series.save.clearScreenAfterPack) screen.cls();
    if (!shell.packedCleanly() && !offerAccepted(shell)) return;

    if (shell.series.save.clearScreenBeforeWriting) screen.cls();
    showFileNotice(shell, "Writing");

    shell.LastErrorNumber = 0;
    // The old file is replaced only once every byte is written and the file closed.
    dos.openForSave(shell.CurrentFileName, kFileNumber);
    if (listed(shell.series.save.openErrorsThatEnd, shell.LastErrorNumber)) {
        if (shell.series.save.endedOpenClearsFileName) shell.CurrentFileName = "";
        return;
    }

    clearCapacityMark(shell);
    // The writes stop at the first failing one, so one failure shows one page, and the close
    // then drops the unfinished file and leaves the old one in place. After an open that
    // failed, the first write goes to a file that is not open and fails as such (52).
    for (std::int16_t& element : shell.RadioImage) {
        if (element < 0 || element > 255) element = 0;
        dos.print(kFileNumber, std::string(1, static_cast<char>(element)));
        if (shell.LastErrorNumber != 0) break;
    }
    if (shell.LastErrorNumber == 0) dos.print(kFileNumber, std::string(kNameTag) + shell.MemoFields.name + "\r\n");
    if (shell.LastErrorNumber == 0)
        dos.print(kFileNumber, std::string(kSerialNumberTag) + shell.MemoFields.serialNumber + "\r\n");
    const int writeError = shell.LastErrorNumber;
    dos.close(kFileNumber);
    if (writeError != 0) {
        if (listed(shell.series.save.writeErrorsClearingFileName, writeError)) shell.CurrentFileName = "";
        return;
    }
    if (shell.LastErrorNumber != 0) return;  // the close could not put the file in place
    shell.snapshotConfiguration();
}

void loadBinaryConfig(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    platform::DosFiles& dos = shell.pc.dos();
    std::int16_t goOn = 1;
    if (shell.series.binaryFile.guardBeforeClearingScreen) {
        confirmDiscardChanges(shell, goOn);
        if (goOn == 0) return;
        screen.cls();
        shell.DevicePresence = "";
    } else {
        screen.cls();
        shell.DevicePresence = "";
        confirmDiscardChanges(shell, goOn);
        if (goOn == 0) return;
    }

    // A file that cannot be opened leaves the configuration as it is; the trap has shown why.
    // A drive that is not ready keeps the name, to be tried again; any other failure leaves
    // no file in use (the trap has already cleared the name of a missing file or a bad name).
    shell.LastErrorNumber = 0;
    if (dos.open(shell.CurrentFileName, platform::FileMode::Input, kFileNumber)) dos.close(kFileNumber);
    if (shell.LastErrorNumber != 0) {
        if (shell.LastErrorNumber != platform::error::DiskNotReady) shell.CurrentFileName = "";
        return;
    }

    showFileNotice(shell, "Reading");
    const auto readLimit = static_cast<std::size_t>(shell.series.binaryFile.readLimit);
    std::vector<std::uint8_t> buffer(readLimit, 0);
    std::size_t bytesRead = 0;
    if (dos.open(shell.CurrentFileName, platform::FileMode::Binary, kFileNumber)) {
        bytesRead = dos.getBytes(kFileNumber, 1, buffer);
        // Past the limit only the memo lines are read on, to their line ends; no further than
        // the image and the text that an import takes its memo fields from.
        if (bytesRead == readLimit && memoLinesRunOn(buffer, shell.series.binaryFile.holdsSerialNumber)) {
            buffer.resize(shell.RadioImage.size() + kTaggedTextBytes, 0);
            bytesRead += dos.getBytes(kFileNumber, static_cast<std::int64_t>(readLimit) + 1,
                                      std::span<std::uint8_t>(buffer).subspan(readLimit));
        }
        dos.close(kFileNumber);
    }
    if (shell.LastErrorNumber != 0) {
        shell.CurrentFileName = "";
        return;
    }

    for (std::size_t i = 0; i < shell.RadioImage.size(); ++i) shell.RadioImage[i] = buffer[i];
    clearCapacityMark(shell);
    const std::span<const std::uint8_t> read(buffer.data(), bytesRead);
    shell.MemoFields.name = memoFieldOrBlank(read, kNameTag);
    if (shell.series.binaryFile.holdsSerialNumber)
        shell.MemoFields.serialNumber = memoFieldOrBlank(read, kSerialNumberTag);
    shell.unpackRadioImage();
}

}  // namespace tavo::shell
