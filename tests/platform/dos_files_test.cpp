/*
 * Checks DOS-style file access on a real directory: BASIC opens by file number, saves that replace
 * a file at the close, directory searches, FCB calls and the printer names. Each fixture builds
 * DosFiles on a temporary directory, an error dispatch and a scripted printer; a failing call
 * sends its BASIC error number to the trap, which records it in raised and returns the scripted
 * answer. The tests then compare return values, recorded numbers and what is left on disk. Further
 * fixtures repeat the saves and writes on a full disk and under a file-size limit.
 */
#include "support/small_file_system.h"
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "platform/fatal_signals.h"
#include "platform/temp_directory.h"

namespace tavo::platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDirectory;
using testing::writeFile;

// Stands in for LPT1: records the job and fails writes as scripted.
class ScriptedPrinter : public Printer {
public:
    std::uint8_t status() override { return 0xD8; }
    int startJob() override {
        log.push_back("start");
        return 0;
    }
    // Logs before it fails, so an attempt that is retried shows twice in the log. An empty failure
    // list means success.
    int write(std::string_view bytes) override {
        log.push_back("write " + std::string(bytes));
        if (writeFailures.empty()) return 0;
        const int failure = writeFailures.front();
        // Each scripted number is used once, so a retry gets the next one or succeeds.
        writeFailures.pop_front();
        return failure;
    }
    int endJob() override {
        log.push_back("end");
        return 0;
    }
    std::vector<std::string> log;
    std::deque<int> writeFailures;
};

// Common ground of the tests: names are looked up in a fresh directory, and errors are collected
// instead of ending the program.
class DosFilesTest : public ::testing::Test {
protected:
    DosFilesTest() {
        // The handler reads answer when an error is raised, so a test can switch between Retry and
        // Continue from one call to the next.
        errors.install([this](int number) {
            raised.push_back(number);
            return answer;
        });
    }
    // Lists the directory as the host sees it, dot files included, so a temporary left by a save
    // shows up. It is sorted because directory_iterator promises no order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir.path())) out.push_back(entry.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A view into the caller's string: it may be passed on within the same expression, but must
    // not be stored when the string is a temporary.
    static std::span<const std::uint8_t> bytes(const std::string& text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    TempDirectory dir;
    ErrorDispatch errors;
    std::vector<int> raised;
    TrapAnswer answer = TrapAnswer::Continue;
    ScriptedPrinter printer;
    // Declared last because it is built from dir, errors and printer; members are destroyed in
    // reverse, so it also goes before them.
    DosFiles files{dir.path(), errors, printer};
};

TEST_F(DosFilesTest, LinesWrittenReadBackWithEveryLineEnd) {
    ASSERT_TRUE(files.open("notes.txt", FileMode::Output, 2));
    EXPECT_TRUE(files.print(2, "one\r\ntwo\nthree\r"));
    EXPECT_TRUE(files.close(2));
    ASSERT_TRUE(files.open("NOTES.TXT", FileMode::Append, 2));
    EXPECT_TRUE(files.print(2, "\r\nlast"));
    EXPECT_TRUE(files.close(2));
    EXPECT_EQ(names(), std::vector<std::string>{"NOTES.TXT"});  // created in capitals

    ASSERT_TRUE(files.open("Notes.Txt", FileMode::Input, 3));
    std::vector<std::string> lines;
    while (!files.eof(3)) lines.push_back(files.lineInput(3).value_or("<none>"));
    // The file holds "three", CR, CR, LF, "last": the lone CR ends the line "three", and the CR LF
    // after it ends an empty line.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "last"}));
    EXPECT_TRUE(raised.empty());
    // Reading past the end is an error, as in BASIC.
    EXPECT_FALSE(files.lineInput(3));
    // The numbers recorded here and below are BASIC's run-time error codes; 62 is input past end.
    EXPECT_EQ(raised, std::vector<int>{62});
}

TEST_F(DosFilesTest, OutputEmptiesAnExistingFileOfAnyCase) {
    writeFile(dir.path() / "old.cfg", "previous content");
    ASSERT_TRUE(files.open("OLD.CFG", FileMode::Output, 1));
    files.print(1, "new");
    files.close(1);
    // The existing name keeps its lower case; capitals are given to files that are newly created.
    EXPECT_EQ(names(), std::vector<std::string>{"old.cfg"});
    EXPECT_EQ(readFile(dir.path() / "old.cfg"), "new");
}

TEST_F(DosFilesTest, FailedOpensTellTheTrapTheirNumber) {
    fs::create_directory(dir.path() / "SUBDIR");
    // The codes separate a missing file (53), a directory or other refused access (75), a missing
    // directory in the path (76), a malformed name (64) and a drive that is not there (71).
    const struct {
        const char* name;
        FileMode mode;
        int error;
    } cases[] = {
        {"missing.cfg", FileMode::Input, 53},   {"subdir", FileMode::Input, 75},
        {"subdir", FileMode::Output, 75},       {"subdir", FileMode::Binary, 75},
        {"nodir\\x.cfg", FileMode::Output, 76}, {"bad?.cfg", FileMode::Output, 64},
        {"a:x.cfg", FileMode::Input, 71},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below also proves that one failure raises
        // exactly one error.
        raised.clear();
        EXPECT_FALSE(files.open(c.name, c.mode, 2)) << c.name;
        EXPECT_EQ(raised, std::vector<int>{c.error}) << c.name;
    }
    // Nothing was opened: the next step on the number is a bad file number.
    raised.clear();
    EXPECT_FALSE(files.print(2, "x"));
    EXPECT_FALSE(files.getRecord(2, 1));
    // The trap answers Continue, so each call returns a failure after raising 52 and the second
    // one still runs.
    EXPECT_EQ(raised, (std::vector<int>{52, 52}));
    // Closing a number that is not open does nothing.
    raised.clear();
    EXPECT_FALSE(files.close(2));
    EXPECT_TRUE(raised.empty());
}

// With no handler installed, the dispatch throws UnhandledError, which carries the same number a
// trap would have been given.
TEST_F(DosFilesTest, WithoutATrapAnErrorEndsTheProgram) {
    ErrorDispatch noTrap;
    DosFiles bare(dir.path(), noTrap, printer);
    try {
        bare.open("missing.cfg", FileMode::Input, 1);
        // Reached when open returns normally; without it a missing exception would pass unnoticed.
        FAIL() << "no error thrown";
    } catch (const UnhandledError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST_F(DosFilesTest, ANumberAlreadyOpenIsRefused) {
    ASSERT_TRUE(files.open("a.txt", FileMode::Output, 2));
    EXPECT_FALSE(files.open("b.txt", FileMode::Output, 2));
    EXPECT_EQ(raised, std::vector<int>{55});
    // The number is checked before the disk is touched, so the refused open does not create the
    // second file.
    EXPECT_FALSE(fs::exists(dir.path() / "B.TXT"));
}

// Emptying the file through the link would destroy the contents of another file, so the open fails
// with 75 and the target keeps its text.
TEST_F(DosFilesTest, OutputRefusesASymbolicLinkNamedLikeTheFile) {
    writeFile(dir.path() / "victim", "keep");
    fs::create_symlink(dir.path() / "victim", dir.path() / "LINK.TXT");
    EXPECT_FALSE(files.open("link.txt", FileMode::Output, 1));
    EXPECT_EQ(raised, std::vector<int>{75});
    EXPECT_EQ(readFile(dir.path() / "victim"), "keep");
}

TEST_F(DosFilesTest, BinaryAccessByPositionFromOne) {
    ASSERT_TRUE(files.open("image.bin", FileMode::Binary, 2));
    EXPECT_TRUE(files.putBytes(2, 1, bytes("ABCDEF")));
    // Position 3 is the third byte, so C and D are overwritten and the length stays 6.
    EXPECT_TRUE(files.putBytes(2, 3, bytes("xy")));
    EXPECT_EQ(files.lof(2), 6);
    std::array<std::uint8_t, 10> buffer{};
    // Positions 2 to 6 hold five bytes, fewer than the ten asked for; the count tells the caller
    // how much of the buffer is valid.
    EXPECT_EQ(files.getBytes(2, 2, buffer), 5u);  // a short file gives what it has
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "BxyEF");
    files.close(2);
    EXPECT_EQ(readFile(dir.path() / "IMAGE.BIN"), "ABxyEF");
}

TEST_F(DosFilesTest, BinaryOpenOfAWriteProtectedFileStillReads) {
    writeFile(dir.path() / "RO.BIN", "data");
    ::chmod((dir.path() / "RO.BIN").c_str(), 0444);
    // Binary mode normally reads and writes; here the open succeeds with reading alone, and no
    // error reaches the trap.
    ASSERT_TRUE(files.open("ro.bin", FileMode::Binary, 2));
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(files.getBytes(2, 1, buffer), 4u);
    EXPECT_TRUE(raised.empty());
}

// DOS will not write a file whose read-only attribute is set; here that is a file without
// any write permission, whoever runs the program (root included), and the file stays.
TEST_F(DosFilesTest, AWriteProtectedFileIsRefusedForWritingWith70) {
    // Wraps an open in a callable without arguments, so plain opens and openForSave can go through
    // one loop. The lower-case name also has to find RO.CFG.
    const auto openFor = [this](FileMode mode) { return [this, mode] { return files.open("ro.cfg", mode, 2); }; };
    const std::function<bool()> writers[] = {
        openFor(FileMode::Output),
        openFor(FileMode::Append),
        [this] { return files.openForSave("RO.CFG", 2); },
    };
    for (const auto& write : writers) {
        writeFile(dir.path() / "RO.CFG", "keep");
        ::chmod((dir.path() / "RO.CFG").c_str(), 0444);
        // Each writer has to raise 70 by itself, not inherit it from the one before.
        raised.clear();
        EXPECT_FALSE(write());
        EXPECT_EQ(raised, std::vector<int>{70});
        // A close is harmless after a refused open, and it frees number 2 for the next writer
        // should one have succeeded.
        files.close(2);
        EXPECT_EQ(readFile(dir.path() / "RO.CFG"), "keep");
        // A refused save must not leave a temporary next to the file either.
        EXPECT_EQ(names(), std::vector<std::string>{"RO.CFG"});
    }
    // A file that only its owner may not write is still writable by DOS's rule.
    ::chmod((dir.path() / "RO.CFG").c_str(), 0464);
    // Mode 0464 gives the write bit to the group alone, and one write bit anywhere is enough.
    ASSERT_TRUE(files.openForSave("ro.cfg", 2));
    files.print(2, "new");
    EXPECT_TRUE(files.close(2));
}

// The read counterpart: a file without any read permission cannot be read, root included;
// that is an access error (75), not write protect, which stays for writes.
TEST_F(DosFilesTest, AFileNobodyMayReadIsRefusedForReadingWith75) {
    writeFile(dir.path() / "LOCKED.CFG", "secret");
    // 0200 has a write bit but no read bit, so it shows that the missing read permission decides.
    // Binary and random opens are refused as well, although they can also write.
    for (const mode_t permissions : {mode_t{0000}, mode_t{0200}}) {
        ::chmod((dir.path() / "LOCKED.CFG").c_str(), permissions);
        for (const FileMode mode : {FileMode::Input, FileMode::Binary, FileMode::Random}) {
            raised.clear();
            EXPECT_FALSE(files.open("locked.cfg", mode, 2)) << permissions << " " << static_cast<int>(mode);
            EXPECT_EQ(raised, std::vector<int>{75}) << permissions << " " << static_cast<int>(mode);
        }
    }
    ::chmod((dir.path() / "LOCKED.CFG").c_str(), 0000);
    raised.clear();
    EXPECT_FALSE(files.openForSave("locked.cfg", 2));
    // With mode 0000 the write bits are missing too, and a save reports that as 70 even though the
    // file is unreadable as well.
    EXPECT_EQ(raised, std::vector<int>{70});
}

// The printer gives nothing to read: its names where a file is read are refused, and no job
// starts.
TEST_F(DosFilesTest, PrinterNamesAreRefusedWhereAFileIsRead) {
    // The names count in either case, with or without the colon.
    for (const char* name : {"LPT1", "lpt1:", "PRN"}) {
        for (const FileMode mode : {FileMode::Input, FileMode::Binary, FileMode::Random}) {
            raised.clear();
            EXPECT_FALSE(files.open(name, mode, 2)) << name << " " << static_cast<int>(mode);
            EXPECT_EQ(raised, std::vector<int>{75}) << name << " " << static_cast<int>(mode);
        }
    }
    EXPECT_TRUE(printer.log.empty());
    // Saved under such a name, it is a plain file.
    ASSERT_TRUE(files.openForSave("LPT1", 2));
    files.print(2, "saved");
    EXPECT_TRUE(files.close(2));
    EXPECT_EQ(readFile(dir.path() / "LPT1"), "saved");
    // A save never goes to the printer, whatever the name: the bytes are in the file and the log
    // is still empty.
    EXPECT_TRUE(printer.log.empty());
}

TEST_F(DosFilesTest, RandomRecordsPastTheEndReadAsNulAndSetEof) {
    // The file has 34 bytes: two full records of 16 and two bytes of a third.
    writeFile(dir.path() / "LIST.DAT", std::string(16, 'a') + std::string(16, 'b') + "cc");
    ASSERT_TRUE(files.open("list.dat", FileMode::Random, 2, 16));
    EXPECT_EQ(files.getRecord(2, 2), std::string(16, 'b'));
    // A partly filled record is padded with NULs to the record length and does not set the end
    // mark, since it gave some data.
    EXPECT_EQ(files.getRecord(2, 3), "cc" + std::string(14, '\0'));
    EXPECT_FALSE(files.eof(2));
    EXPECT_EQ(files.getRecord(2, 4), std::string(16, '\0'));
    // Record 4 starts at byte 48, past the end, so it gave no data and eof turns true; reading
    // record 1 afterwards clears it again.
    EXPECT_TRUE(files.eof(2));
    EXPECT_EQ(files.getRecord(2, 1), std::string(16, 'a'));
    EXPECT_FALSE(files.eof(2));
}

TEST_F(DosFilesTest, KillRemovesExactlyOneRegularFile) {
    writeFile(dir.path() / "A.CFG", "1");
    // Twins that differ only in case can exist here but not under DOS, so the lookup needs a rule:
    // the capital name wins, even when it is asked for in lower case.
    writeFile(dir.path() / "a.cfg", "2");
    fs::create_directory(dir.path() / "SUBDIR");
    EXPECT_TRUE(files.kill("a.cfg"));
    // The file an open of the name finds goes; its lower-case twin stays.
    EXPECT_EQ(names(), (std::vector<std::string>{"SUBDIR", "a.cfg"}));

    const struct {
        const char* name;
        int error;
    } cases[] = {{"missing.cfg", 53}, {"subdir", 75}, {"*.CFG", 64}, {"????????.???", 64}};
    for (const auto& c : cases) {
        raised.clear();
        EXPECT_FALSE(files.kill(c.name)) << c.name;
        EXPECT_EQ(raised, std::vector<int>{c.error}) << c.name;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"SUBDIR", "a.cfg"}));
}

TEST_F(DosFilesTest, DirectorySearchListsOnlyDosFilesInNameOrder) {
    writeFile(dir.path() / "beta.cfg", "12345");
    writeFile(dir.path() / "ALPHA.CFG", "1");
    // Longer than its capital twin, so the listed size of 1 shows which of the two was chosen.
    writeFile(dir.path() / "alpha.cfg", "twin, not listed twice");
    writeFile(dir.path() / "noext", "");
    writeFile(dir.path() / "dirtemp1.$$$", std::string(128, '\0'));
    writeFile(dir.path() / "RO.TXT", "r");
    ::chmod((dir.path() / "RO.TXT").c_str(), 0444);
    fs::create_symlink(dir.path() / "beta.cfg", dir.path() / "LNK.CFG");
    // Never listed: a long name, a dot file, a directory, a link to one, a FIFO.
    writeFile(dir.path() / "longfilename.cfg", "");
    writeFile(dir.path() / ".hidden", "");
    fs::create_directory(dir.path() / "SUBDIR");
    fs::create_directory_symlink(dir.path() / "SUBDIR", dir.path() / "DIRLINK");
    ::mkfifo((dir.path() / "PIPE").c_str(), 0666);

    std::vector<std::string> listed;
    // findNext takes no arguments: files remembers the search, and each findFirst starts a new
    // one.
    for (auto found = files.findFirst("????????.???", 0x07); found; found = files.findNext())
        listed.push_back(found->name + " " + std::to_string(found->size) + " " +
                         std::to_string(found->attributes));
    // Each entry is name, size and attributes. RO.TXT has attribute 1 because no write bit is set,
    // and LNK.CFG shows the 5 bytes of the file it points to.
    EXPECT_EQ(listed, (std::vector<std::string>{"ALPHA.CFG 1 0", "BETA.CFG 5 0", "DIRTEMP1.$$$ 128 0",
                                                "LNK.CFG 5 0", "NOEXT 0 0", "RO.TXT 1 1"}));

    listed.clear();
    for (auto found = files.findFirst("*.CFG", 0x07); found; found = files.findNext())
        listed.push_back(found->name);
    // The pattern matches beta.cfg on its capital form, and the names come back in capitals.
    EXPECT_EQ(listed, (std::vector<std::string>{"ALPHA.CFG", "BETA.CFG", "LNK.CFG"}));
}

TEST_F(DosFilesTest, FcbCreateEmptiesTheListFileWhateverItsCase) {
    // Far longer than what is written next, so old bytes would show in the size if the create did
    // not empty the file.
    writeFile(dir.path() / "dirtemp1.$$$", std::string(21168, '\0'));
    ASSERT_EQ(files.fcbCreate("DIRTEMP1", "$$$"), 0);
    std::array<std::uint8_t, 128> record{};
    record[0] = '*';
    EXPECT_EQ(files.fcbWriteSequential(record), 0);
    // The second record differs in its first byte alone; two writes without a position must land
    // one after the other.
    record[0] = 0;
    EXPECT_EQ(files.fcbWriteSequential(record), 0);
    files.fcbClose();
    EXPECT_EQ(names(), std::vector<std::string>{"dirtemp1.$$$"});
    const std::string written = readFile(dir.path() / "dirtemp1.$$$");
    // Two records of 128 bytes make 256.
    EXPECT_EQ(written.size(), 256u);
    EXPECT_EQ(written[0], '*');
}

TEST_F(DosFilesTest, FcbCreateDoesNotFollowASymbolicLink) {
    writeFile(dir.path() / "victim", "keep");
    fs::create_symlink(dir.path() / "victim", dir.path() / "DIRTEMP1.$$$");
    // FFh is the failure answer of the FCB calls, 0 their success.
    EXPECT_EQ(files.fcbCreate("DIRTEMP1", "$$$"), 0xFF);
    std::array<std::uint8_t, 128> record{};
    // The failed create leaves no file for the next call, so the write has to fail too rather than
    // go to a file opened earlier.
    EXPECT_NE(files.fcbWriteSequential(record), 0);
    files.fcbClose();
    EXPECT_EQ(readFile(dir.path() / "victim"), "keep");
    EXPECT_TRUE(raised.empty());  // DOS answers through AL, never through the trap
}

TEST_F(DosFilesTest, SaveReplacesTheFileOnlyAtTheClose) {
    writeFile(dir.path() / "config.bin", "old");
    ::chmod((dir.path() / "config.bin").c_str(), 0640);
    ASSERT_TRUE(files.openForSave("CONFIG.BIN", 2));
    EXPECT_TRUE(files.print(2, "new content"));
    // The new bytes wait in a temporary file, so a reader still finds the old content up to the
    // close.
    EXPECT_EQ(readFile(dir.path() / "config.bin"), "old");
    std::vector<std::string> listed;
    for (auto found = files.findFirst("????????.???", 0x07); found; found = files.findNext())
        listed.push_back(found->name);
    EXPECT_EQ(listed, std::vector<std::string>{"CONFIG.BIN"});  // the new bytes are not a DOS file

    EXPECT_TRUE(files.close(2));
    EXPECT_EQ(names(), std::vector<std::string>{"config.bin"});
    EXPECT_EQ(readFile(dir.path() / "config.bin"), "new content");
    // The replacement is a new file, so the old mode 0640 has to be carried over to it: read and
    // write for the owner, read for the group.
    EXPECT_EQ(fs::status(dir.path() / "config.bin").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DosFilesTest, SaveThroughASymbolicLinkReplacesTheFileItNames) {
    fs::create_directory(dir.path() / "store");
    writeFile(dir.path() / "store" / "real.bin", "old");
    fs::create_symlink(dir.path() / "store" / "real.bin", dir.path() / "LINKED.BIN");
    ASSERT_TRUE(files.openForSave("linked.bin", 2));
    files.print(2, "new");
    EXPECT_TRUE(files.close(2));
    // Replacing the link itself would leave real.bin with the old content and turn the link into a
    // second file.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "LINKED.BIN"));
    EXPECT_EQ(readFile(dir.path() / "store" / "real.bin"), "new");
}

// A save killed outright leaves its hidden temporary; the next save of that file removes it,
// but never the temporary of a save that is still under way, nor those of other files.
TEST_F(DosFilesTest, ASaveRemovesTheStaleTemporariesOfItsFile) {
    writeFile(dir.path() / "CONFIG.BIN", "old");
    // A temporary is named ".~", the file name, a dot and six characters; the other two hidden
    // files differ in the file name or by a suffix, so they must stay.
    writeFile(dir.path() / ".~CONFIG.BIN.a1B2c3", "left by a killed save");
    writeFile(dir.path() / ".~OTHER.BIN.a1B2c3", "another file's");
    writeFile(dir.path() / ".~CONFIG.BIN.a1B2c3.keep", "not a temporary's name");
    DosFiles other(dir.path(), errors, printer);
    // Its temporary exists while the second save starts, and that save must tell it from the stale
    // one.
    ASSERT_TRUE(other.openForSave("config.bin", 3));  // under way meanwhile
    ASSERT_TRUE(files.openForSave("config.bin", 2));
    files.print(2, "new");
    EXPECT_TRUE(files.close(2));
    other.print(3, "newer");
    // Would fail if the save through files had removed this temporary. Both saves replace the
    // file, and the later close decides its content.
    EXPECT_TRUE(other.close(3));
    EXPECT_EQ(readFile(dir.path() / "CONFIG.BIN"), "newer");
    std::vector<std::string> hidden;
    for (const auto& name : names())
        if (name[0] == '.') hidden.push_back(name);
    EXPECT_EQ(hidden, (std::vector<std::string>{".~CONFIG.BIN.a1B2c3.keep", ".~OTHER.BIN.a1B2c3"}));
}

// Only the link goes: what it points to stays, and so does anything that is not a link.
TEST_F(DosFilesTest, RemoveSymbolicLinkRemovesTheLinkOnly) {
    writeFile(dir.path() / "victim", "keep");
    fs::create_symlink(dir.path() / "victim", dir.path() / "DIRTEMP1.$$$");
    files.removeSymbolicLink("dirtemp1.$$$");
    EXPECT_EQ(names(), std::vector<std::string>{"victim"});
    EXPECT_EQ(readFile(dir.path() / "victim"), "keep");

    // A check that follows the link would say that nothing is there; the link itself has to be
    // examined.
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "DIRTEMP1.$$$");  // dangling
    files.removeSymbolicLink("DIRTEMP1.$$$");
    EXPECT_EQ(names(), std::vector<std::string>{"victim"});

    fs::create_directory(dir.path() / "DIRTEMP1.$$$");
    writeFile(dir.path() / "REAL.TXT", "r");
    files.removeSymbolicLink("DIRTEMP1.$$$");
    files.removeSymbolicLink("REAL.TXT");
    // The directory and the regular file are left alone without an error, as the empty raised list
    // shows.
    EXPECT_EQ(names(), (std::vector<std::string>{"DIRTEMP1.$$$", "REAL.TXT", "victim"}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(DosFilesTest, AProgramEndBeforeTheCloseKeepsTheOldFile) {
    writeFile(dir.path() / "CONFIG.BIN", "old");
    {
        // Leaving the block destroys the object with its save still open; that has to drop the
        // temporary rather than complete the save.
        DosFiles ending(dir.path(), errors, printer);
        ASSERT_TRUE(ending.openForSave("config.bin", 2));
        ending.print(2, "half of the new");
    }
    EXPECT_EQ(names(), std::vector<std::string>{"CONFIG.BIN"});
    EXPECT_EQ(readFile(dir.path() / "CONFIG.BIN"), "old");
}

// A crash runs no destructor: the fatal signal's handler removes the temporary of a save under
// way, and the old file stays. In a child process, which the signal ends.
TEST_F(DosFilesTest, ACrashDuringASaveLeavesTheOldFileAndNoTemporary) {
    writeFile(dir.path() / "CONFIG.BIN", "old");
    for (int signal : {SIGILL, SIGTRAP, SIGSYS, SIGABRT}) {
        // The statement runs in a child process, so the save and the handlers exist there and
        // files in this process stays closed for the next signal. The child must die of the signal
        // itself: exit code 1 means the save could not start, 2 that the signal did not end the
        // process, and both fail the check.
        EXPECT_EXIT(
            {
                const rlimit noCore{};  // no core file
                ::setrlimit(RLIMIT_CORE, &noCore);
                installFatalSignalHandlers();
                if (!files.openForSave("config.bin", 2) || !files.print(2, "half of the new")) std::exit(1);
                std::raise(signal);
                std::exit(2);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
        // The child worked in the same directory on disk, so a temporary it left would be listed
        // here.
        EXPECT_EQ(names(), std::vector<std::string>{"CONFIG.BIN"}) << signal;
        EXPECT_EQ(readFile(dir.path() / "CONFIG.BIN"), "old");
    }
}

// A real full disk.
class FullDiskTest : public DosFilesTest {
protected:
    void SetUp() override {
        // Mounting may need rights the user lacks; a skip in SetUp also keeps the test body from
        // running.
        if (!smallDisk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    tavo::testing::SmallFileSystem smallDisk{"64k"};
    // Declared after smallDisk, whose path it takes.
    fs::path disk = smallDisk.path();
};

TEST_F(FullDiskTest, AFailedSaveLeavesTheOldFileAndNoTemporaryOne) {
    writeFile(disk / "CONFIG.BIN", "old");
    DosFiles onDisk(disk, errors, printer);
    ASSERT_TRUE(onDisk.openForSave("config.bin", 2));
    const std::string chunk(4096, 'x');
    int failedWrites = 0;
    // 32 chunks of 4096 bytes are 128 KiB, twice what the 64 KiB disk can hold, so some writes
    // must fail whatever the file system keeps for itself.
    for (int i = 0; i < 32; ++i) failedWrites += onDisk.print(2, chunk) ? 0 : 1;
    EXPECT_GT(failedWrites, 0);
    // Later writes and the close still return failure but raise nothing more, so the user sees one
    // message for one full disk.
    EXPECT_EQ(raised, std::vector<int>{61});  // reported once, where it happened
    EXPECT_FALSE(onDisk.close(2));
    EXPECT_EQ(raised, std::vector<int>{61});
    std::vector<std::string> left;
    // names() reads the fixture's own directory, so the small disk is listed here.
    for (const auto& entry : fs::directory_iterator(disk)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"CONFIG.BIN"});
    EXPECT_EQ(readFile(disk / "CONFIG.BIN"), "old");
}

TEST_F(FullDiskTest, APlainWriteReportsTheFullDisk) {
    DosFiles onDisk(disk, errors, printer);
    ASSERT_TRUE(onDisk.open("dirtemp1.$$$", FileMode::Output, 2));
    const std::string line(250, '\0');
    // Each line takes 252 bytes, so 300 of them make 75,600, more than the 65,536 the disk has.
    // The loop stops at the first error, which leaves exactly one 61.
    for (int i = 0; i < 300 && raised.empty(); ++i) onDisk.print(2, line + "\r\n");
    EXPECT_EQ(raised, std::vector<int>{61});
}

// A file-size limit (ulimit -f) with SIGXFSZ ignored, as the programs ignore it: a write past
// the limit fails with EFBIG, which is a full disk; a save leaves the old file and no
// temporary.
class FileSizeLimitTest : public DosFilesTest {
protected:
    void SetUp() override {
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before_), 0);
        // Ignored before the limit is set, because the default action of SIGXFSZ ends the process.
        previousAction_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        // Lowers the soft limit and keeps the hard one, so that TearDown can raise it again
        // without special rights.
        limited.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    // The limit holds for the whole process, so it must not outlast the test; it is lifted before
    // the signal gets its old action back.
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousAction_);
    }
    rlimit before_{};
    void (*previousAction_)(int) = SIG_DFL;
};

TEST_F(FileSizeLimitTest, AWritePastTheLimitIsAFullDisk) {
    writeFile(dir.path() / "CONFIG.BIN", "old");
    ASSERT_TRUE(files.openForSave("config.bin", 2));
    // 2048 bytes cross the limit of 1024 in a single call, and a write that is only partly taken
    // counts as failed.
    EXPECT_FALSE(files.print(2, std::string(2048, 'x')));
    EXPECT_EQ(raised, std::vector<int>{61});
    // After a failed write the close reports failure and drops the temporary instead of putting a
    // truncated file in place of the old one.
    EXPECT_FALSE(files.close(2));
    EXPECT_EQ(names(), std::vector<std::string>{"CONFIG.BIN"});
    EXPECT_EQ(readFile(dir.path() / "CONFIG.BIN"), "old");

    raised.clear();
    ASSERT_TRUE(files.open("plain.txt", FileMode::Output, 3));
    EXPECT_FALSE(files.print(3, std::string(2048, 'x')));
    EXPECT_EQ(raised, std::vector<int>{61});
}

TEST_F(DosFilesTest, PrinterFileSendsTheJobAndRetriesAFault) {
    ASSERT_TRUE(files.open("lpt1:", FileMode::Output, 2));
    printer.writeFailures = {27};
    // Retry makes print send the same bytes again. The failure list is empty by then, so one print
    // raises 27 once, logs the line twice and returns true.
    answer = TrapAnswer::Retry;
    EXPECT_TRUE(files.print(2, "line\r\n"));
    answer = TrapAnswer::Continue;
    printer.writeFailures = {25};
    // With Continue the bytes are given up after one attempt and print returns false, but the job
    // stays open and its close still succeeds.
    EXPECT_FALSE(files.print(2, "next"));
    EXPECT_TRUE(files.close(2));
    EXPECT_EQ(raised, (std::vector<int>{27, 25}));
    EXPECT_EQ(printer.log, (std::vector<std::string>{"start", "write line\r\n", "write line\r\n",
                                                     "write next", "end"}));
    ASSERT_TRUE(files.open("Prn", FileMode::Output, 3));
    files.closeAll();
    EXPECT_TRUE(fs::is_empty(dir.path()));  // the printer is no file
}

}  // namespace
}  // namespace tavo::platform
