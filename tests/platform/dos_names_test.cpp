#include "platform/dos_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error_dispatch.h"
#include "platform/temp_directory.h"

namespace tavo::platform {
namespace {

using testing::TempDirectory;
using testing::writeFile;

TEST(DosNameTest, MakesCapitalsAndCutsAsDosDoes) {
    const struct {
        const char* component;
        const char* dosName;
    } cases[] = {
        {"name.cfg", "NAME.CFG"},      {"LONGFILENAME.CONFIG", "LONGFILE.CON"},
        {"a", "A"},                    {"dirtemp1.$$$", "DIRTEMP1.$$$"},
        {"a.", "A"},                   {"Mixed-1_~.x", "MIXED-1_.X"},
        {"\x80\xE9.cfg", "\x80\xE9.CFG"},
    };
    for (const auto& c : cases) {
        const auto name = toDosName(c.component);
        ASSERT_TRUE(name) << c.component;
        EXPECT_EQ(name->text(), c.dosName) << c.component;
    }
}

TEST(DosNameTest, RefusesWhatDosRefuses) {
    const std::string refused[] = {"", ".cfg", ".", "..", "a.b.c", "a b", std::string("a\x01"),
                                   "a\x7f", "A\"", "A*", "A+", "A,", "A/", "A:", "A;", "A<",
                                   "A=", "A>", "A?", "A[", "A\\", "A]", "A|", "NAME.C*G"};
    for (const auto& component : refused) EXPECT_FALSE(toDosName(component)) << component;
}

TEST(DosNameTest, OnlyNamesThatNeedNoCutAreDosNames) {
    EXPECT_TRUE(isDosName("NAME.CFG"));
    EXPECT_TRUE(isDosName("name.cfg"));
    EXPECT_TRUE(isDosName("noext"));
    EXPECT_FALSE(isDosName("longfilename.cfg"));
    EXPECT_FALSE(isDosName("name.conf"));
    EXPECT_FALSE(isDosName(".hidden"));
    EXPECT_FALSE(isDosName("name."));  // would be the same DOS file as "name"
}

TEST(DosPatternTest, MatchesQuestionMarksAndStars) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"NAME.CFG", "????????.???", true}, {"A", "????????.???", true},
        {"DIRTEMP1.$$$", "????????.???", true}, {"X.CFG", "*.CFG", true},
        {"X.TXT", "*.CFG", false},          {"A", "A?.*", true},
        {"ABC", "A?.*", false},             {"A", "?A", false},
        {"NAME.CFG", "name.cfg", true},     {"NAME.CFG", "NAME", false},
    };
    for (const auto& c : cases) {
        const auto name = toDosName(c.name);
        ASSERT_TRUE(name);
        EXPECT_EQ(matchesDosPattern(*name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

// Permission refused is write protect only for a write; an errno DOS has no word for is a
// disk media error, never one of the serial port's numbers (57, 69).
TEST(DosErrorTest, MapsErrnoToTheNumbersTheTrapKnows) {
    using enum FileAccess;
    const struct {
        int errnoValue;
        FileAccess access;
        int dosError;
    } cases[] = {
        {ENOENT, ReadFile, 53},       {ENOENT, WriteFile, 53},      {ENOENT, ReadDirectory, 76},
        {ENOENT, WriteDirectory, 76}, {ENOTDIR, ReadFile, 76},      {EISDIR, ReadFile, 75},
        {ELOOP, WriteFile, 75},       {EACCES, ReadFile, 75},       {EACCES, ReadDirectory, 75},
        {EACCES, WriteFile, 70},      {EACCES, WriteDirectory, 70}, {EPERM, ReadFile, 75},
        {EPERM, WriteFile, 70},       {EROFS, WriteFile, 70},       {EROFS, WriteDirectory, 70},
        {ENOSPC, WriteFile, 61},      {EDQUOT, WriteFile, 61},      {EFBIG, WriteFile, 61},
        {EIO, ReadFile, 72},          {EIO, WriteFile, 72},         {ENXIO, ReadFile, 71},
        {ENODEV, ReadFile, 71},       {ENOMEDIUM, ReadFile, 71},    {ENAMETOOLONG, WriteFile, 64},
        {EBUSY, WriteFile, 72},       {EMFILE, ReadFile, 72},       {ETXTBSY, WriteFile, 72},
        {EOVERFLOW, ReadFile, 72},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dosErrorFromErrno(c.errnoValue, c.access), c.dosError)
            << c.errnoValue << " access " << static_cast<int>(c.access);
}

class ResolveDosPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.path() / "Sub");
        writeFile(dir.path() / "Sub" / "data.cfg", "d");
        writeFile(dir.path() / "A.CFG", "upper");
        writeFile(dir.path() / "a.cfg", "lower");
        writeFile(dir.path() / "b.CFG", "mixed");
        writeFile(dir.path() / "B.cfg", "mixed2");
        writeFile(dir.path() / "plain.txt", "p");
        writeFile(dir.path() / "Mid", "m");
        writeFile(dir.path() / "longfilename.config", "long");
    }
    TempDirectory dir;
};

TEST_F(ResolveDosPathTest, FindsEntriesWithoutRegardToCase) {
    const std::string root = dir.path().filename().string();
    const struct {
        std::string dosPath;
        std::filesystem::path expected;  // relative to the directory
        bool exists;
    } cases[] = {
        {"PLAIN.TXT", "plain.txt", true},
        {"MID.", "Mid", true},
        {"mid", "Mid", true},
        {"c:plain.TXT", "plain.txt", true},
        {"C:SUB\\DATA.CFG", "Sub/data.cfg", true},
        {"sub/Data.Cfg", "Sub/data.cfg", true},
        {".\\PLAIN.TXT", "./plain.txt", true},
        {"SUB\\..\\PLAIN.TXT", "Sub/../plain.txt", true},
        {"a.cfg", "A.CFG", true},  // the one spelt in capitals wins
        {"B.CFG", "B.cfg", true},  // else the first in name order
        {"new.cfg", "NEW.CFG", false},
        // A trailing dot: no extension, as DOS reads it.
        {"PLAIN.", "PLAIN", false},
        {"sub\\new.", "Sub/NEW", false},
        {"SUB\\new", "Sub/NEW", false},
        // A long Linux name is not the file its cut DOS name names.
        {"longfilename.config", "LONGFILE.CON", false},
    };
    for (const auto& c : cases) {
        const ResolvedPath resolved = resolveDosPath(dir.path(), c.dosPath);
        EXPECT_EQ(resolved.error, 0) << c.dosPath;
        EXPECT_EQ(resolved.path, dir.path() / c.expected) << c.dosPath;
        EXPECT_EQ(resolved.exists, c.exists) << c.dosPath;
    }
    const ResolvedPath fromRoot = resolveDosPath("/nowhere", "C:\\TMP\\" + root + "\\plain.txt");
    EXPECT_EQ(fromRoot.path, std::filesystem::path("/tmp") / root / "plain.txt");
    EXPECT_TRUE(fromRoot.exists);
}

TEST_F(ResolveDosPathTest, ReportsBadPathsByNumber) {
    const struct {
        const char* dosPath;
        int error;
    } cases[] = {
        {"A:PLAIN.TXT", 71}, {"d:\\X", 71},           {"MISSING\\X.CFG", 76},
        {"PLAIN.TXT\\X", 76}, {"BAD*.CFG", 64},       {"SUB\\", 64},
        {"", 64},            {"C:", 64},              {"SUB\\\\DATA.CFG", 64},
        {"A B.CFG", 64},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveDosPath(dir.path(), c.dosPath).error, c.error) << c.dosPath;
}

}  // namespace
}  // namespace tavo::platform
