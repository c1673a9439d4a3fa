/*
 * Checks the directory listing that LowLevelSupport writes to DIRTEMP1.$$$ in the test machine's
 * directory. Each listed file takes a 16-byte entry: twelve characters of name and four bytes of
 * size. The tests create real files, run the lister, then compare the raw bytes at multiples of 16
 * with entries built by the same formatter, whose own layout is pinned first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"

namespace tavo::lowlevel {
namespace {

using platform::TestMachine;

std::string entry(const std::string& name, std::uint32_t size) {
    const auto bytes = LowLevelSupport::formatDirectoryEntry(name, size);
    return std::string(bytes.begin(), bytes.end());
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void touch(const std::filesystem::path& path, std::size_t size) {
    // The temporary stream closes at the end of the statement, so the full size is on disk before
    // the lister runs.
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

TEST(FormatDirectoryEntry, PadsNameAndExtensionAndStoresTheSizeLowByteFirst) {
    EXPECT_EQ(entry("A", 0), std::string("A") + std::string(11, ' ') + std::string(4, '\0'));
    EXPECT_EQ(entry("QDW99PC.CFG", 0x01020304),
              std::string("QDW99PC  CFG") + std::string("\x04\x03\x02\x01", 4));
    // 2098 is 832h, hence 32h 08h. The explicit length 4 keeps the zero bytes in the expected
    // string.
    EXPECT_EQ(entry("ABCDEFGH.TXT", 2098), std::string("ABCDEFGH TXT") + std::string("\x32\x08\0\0", 4));
}

TEST(DirectoryListFile, ListsFilesInNameOrderThenTheEndMarkInFullRecords) {
    TestMachine machine;
    touch(machine.directory() / "b.cfg", 5);
    touch(machine.directory() / "A.TXT", 300);
    std::filesystem::create_directory(machine.directory() / "SUBDIR");
    LowLevelSupport(machine, 350).writeDirectoryListFile();
    const std::string listing = readAll(machine.directory() / "DIRTEMP1.$$$");
    ASSERT_EQ(listing.size(), 140u * 128u);
    EXPECT_EQ(listing.substr(0, 16), entry("A.TXT", 300));
    EXPECT_EQ(listing.substr(16, 16), entry("B.CFG", 5));
    // The mark directly after two entries shows that neither SUBDIR nor the listing file itself
    // was listed.
    EXPECT_EQ(listing[32], '*');
    EXPECT_EQ(listing.find_first_not_of('\0', 33), std::string::npos);
}

TEST(DirectoryListFile, CapacityUsedUpGivesPlusBeforeTheEndMark) {
    TestMachine machine;
    for (int i = 0; i < 5; ++i) touch(machine.directory() / ("F" + std::to_string(i)), 1);
    LowLevelSupport(machine, 3).writeDirectoryListFile();
    const std::string listing = readAll(machine.directory() / "DIRTEMP1.$$$");
    EXPECT_EQ(listing.substr(0, 12), "F0          ");
    // Three entries of 16 bytes fill offsets 0 to 47.
    EXPECT_EQ(listing.substr(48, 2), "+*");
}

TEST(DirectoryListFile, AFullListingReachesPastTheMinimumRecords) {
    TestMachine machine;
    for (int i = 0; i < 1301; ++i) touch(machine.directory() / ("F" + std::to_string(i)), 0);
    LowLevelSupport(machine, 1300).writeDirectoryListFile();
    const std::string listing = readAll(machine.directory() / "DIRTEMP1.$$$");
    // 1300 entries and two marks make 20802 bytes, just over 162 records of 128, so a 163rd is
    // filled up.
    EXPECT_EQ(listing.size(), 163u * 128u);
    EXPECT_EQ(listing.substr(1300 * 16, 2), "+*");
}

}  // namespace
}  // namespace tavo::lowlevel
