// The directory lister: names and sizes of the files of the current directory in
// "DIRTEMP1.$$$", through the DOS directory search and the file-control-block calls.
#include <algorithm>
#include <array>
#include <vector>

#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {

constexpr std::size_t kRecordBytes = 128;
constexpr std::size_t kMinimumRecords = 140;

}  // namespace

// README.TXT puts README in bytes 0-5, TXT in 9-11 and the size in 12-15; the blanks filled in
// first remain wherever a part is shorter. A name without a dot has no extension, and its base is
// cut to 8 characters.
std::array<std::uint8_t, 16> LowLevelSupport::formatDirectoryEntry(const std::string& name, std::uint32_t size) {
    std::array<std::uint8_t, 16> entry{};
    entry.fill(' ');
    const std::size_t dot = name.find('.');
    const std::string base = name.substr(0, std::min<std::size_t>(dot, 8));
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1, 3);
    std::copy(base.begin(), base.end(), entry.begin());
    std::copy(extension.begin(), extension.end(), entry.begin() + 9);
    for (std::size_t i = 0; i < 4; ++i) entry[12 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return entry;
}

// Builds the whole listing in memory first, because the number of records depends on its final
// length.
void LowLevelSupport::writeDirectoryListFile() {
    platform::DosFiles& dos = pc_.dos();
    std::vector<std::uint8_t> listing;
    int remaining = listerCapacity_;
    auto append = [&](const platform::FoundFile& file) {
        const auto entry = formatDirectoryEntry(file.name, file.size);
        listing.insert(listing.end(), entry.begin(), entry.end());
        --remaining;
    };
    // Ordinary, read-only, hidden and system files; no directories, no volume label.
    if (auto file = dos.findFirst("????????.???", 0x07)) {
        append(*file);
        while (remaining > 0) {
            file = dos.findNext();
            if (!file) break;
            append(*file);
            if (remaining == 0) listing.push_back('+');
        }
    }
    // Added before the records are counted, so the end mark is always inside them.
    listing.push_back('*');

    // Rounds up to whole records, with a floor of 140: three files make 49 bytes, which is one
    // record, yet 17920 bytes are prepared.
    const std::size_t records =
        std::max(kMinimumRecords, (listing.size() + kRecordBytes - 1) / kRecordBytes);
    // The zero padding fills the last record, so each 128-byte span below stays within the vector.
    listing.resize(records * kRecordBytes, 0);
    if (dos.fcbCreate("DIRTEMP1", "$$$") == 0) {
        for (std::size_t r = 0; r < records; ++r) {
            std::span<const std::uint8_t, 128> record(listing.data() + r * kRecordBytes, kRecordBytes);
            // Writing stops at the first record refused; the close below still runs.
            if (dos.fcbWriteSequential(record) != 0) break;
        }
    }
    dos.fcbClose();
}

}  // namespace tavo::lowlevel
