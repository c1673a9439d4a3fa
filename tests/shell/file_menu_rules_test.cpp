#include <gtest/gtest.h>

#include "shell/directory_list_file.h"
#include "shell/file_menu.h"
#include "shell/file_picker.h"
#include "shell/fixture_series.h"

namespace tavo::shell {
namespace {

TEST(FileNameTest, RefusesBlankPunctuationAndAtSignButAcceptsPaths) {
    for (char c = 32; c <= 45; ++c) EXPECT_FALSE(isAcceptedFileName(std::string("A") + c + "B")) << int(c);
    for (const char* refused : {"A;B", "A<B", "A=B", "A@B", "A/B"}) EXPECT_FALSE(isAcceptedFileName(refused)) << refused;
    for (const char* accepted : {"C:\\SUB\\RADIO.CFG", "[X].CFG", "A1", "Q_W~1.TXT", "\r", "7", "A:B"})
        EXPECT_TRUE(isAcceptedFileName(accepted)) << accepted;
}

TEST(FileNameRule, EnterAndDigitsNameTheProgramsFiles) {
    const Series& series = fixtureSeries();
    EXPECT_EQ(chosenConfigFileName(series, "\r"), "TEST9PC.CFG");
    EXPECT_EQ(chosenConfigFileName(series, "0"), "TEST9PC0.CFG");
    EXPECT_EQ(chosenConfigFileName(series, "7"), "TEST9PC7.CFG");
    EXPECT_EQ(chosenConfigFileName(series, "A1"), "A1");  // no extension added
    EXPECT_EQ(chosenConfigFileName(series, "17"), "17");
}

TEST(SortFileNames, SortsTheRangeInCharacterCodeOrder) {
    std::vector<std::string> list = {"", "b.cfg", "A.CFG", "\xE9.CFG", "B.CFG", "A.CFG", "Z", "x"};
    sortFileNames(list, 1, 7);
    EXPECT_EQ(list, (std::vector<std::string>{"", "A.CFG", "A.CFG", "B.CFG", "Z", "b.cfg", "x", "\xE9.CFG"}));
    std::vector<std::string> untouched = {"c", "b", "a"};
    sortFileNames(untouched, 1, 2);
    EXPECT_EQ(untouched, (std::vector<std::string>{"c", "a", "b"}));
}

TEST(MemoPreview, TakesTheTextOfTheTagsLine) {
    struct Case { std::string bytes, tag, value; };
    const Case cases[] = {
        {std::string("\x01\x02[MEMO1]NORTH YARD\r\n[MEMO2]12345\r\n", 33), "[MEMO1]", "NORTH YARD"},
        {std::string("\x01\x02[MEMO1]NORTH YARD\r\n[MEMO2]12345\r\n", 33), "[MEMO2]", "12345"},
        {"\"[MEMO1]   \",\" Memo field 1                =\",\"BASE 7\"\r\n", "[MEMO1]", "BASE 7"},
        {"[MEMO1]x,,\r\n", "[MEMO1]", ""},
        {"[MEMO1]\r\n", "[MEMO1]", ""},
        {"no tag here", "[MEMO1]", ""},
        {"[MEMO1]NO LINE END", "[MEMO1]", "NO LINE END"},
    };
    for (const Case& c : cases) EXPECT_EQ(memoPreviewValue(c.bytes, c.tag), c.value) << c.bytes;
}

TEST(BinaryConfigTest, NeedsTheMemoTagAndAControlByteEarly) {
    EXPECT_TRUE(looksLikeBinaryConfig(std::string("\x00\x10", 2) + "[MEMO1]A\r\n"));
    EXPECT_TRUE(looksLikeBinaryConfig("\xC8[MEMO1]"));
    EXPECT_FALSE(looksLikeBinaryConfig("\"[KBEEP]   \"\r\n\"[MEMO1]   \"\r\n"));  // an exported text file
    EXPECT_FALSE(looksLikeBinaryConfig(std::string(2048, '\x01')));             // no memo tag
    EXPECT_FALSE(looksLikeBinaryConfig(std::string(100, 'A') + "\x01[MEMO1]"));  // control byte too late
}

TEST(DirectoryListRecord, GivesNameAndSize) {
    EXPECT_EQ(listedFileName(std::string("QDW99PC  CFG\x32\x08\0\0", 16)), "QDW99PC.CFG");
    // The dot stands also without an extension; the name layer opens "A." as the file A.
    EXPECT_EQ(listedFileName(std::string("A           \0\0\0\0", 16)), "A.");
    EXPECT_EQ(listedFileName(std::string("LOG      A  \0\0\0\0", 16)), "LOG.A");
    EXPECT_EQ(listedFileSize(std::string("A           \x32\x08\x01\x02", 16)), 0x02010832u);
}

}  // namespace
}  // namespace tavo::shell
