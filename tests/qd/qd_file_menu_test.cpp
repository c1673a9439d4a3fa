// Stories of the File Utilities menu, run through the whole program from its start-up.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/termination.h"
#include "qd/qd_test_program.h"
#include "shell/error_trap.h"
#include "shell/file_menu.h"

namespace tavo::qd {
namespace {

using platform::kSecond;
using platform::key::Enter;
using platform::key::Esc;
using testing::TestProgram;

std::string at(const platform::TestMachine& m, int row, int column, int length) {
    // Screen columns start at 1, string offsets at 0.
    return m.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

// The program keeps Caps Lock on: scripts type what the user's keyboard sends.
std::string shifted(const std::string& text) { return tavo::testing::capsTurned(text); }

// Esc leaves the welcome page; the menu discards keys typed before it is up.
platform::KeyScript& keysAtTheMenu(TestProgram& t) {
    t.machine.keys().type(Esc);
    // Holds back whatever is queued next until the menu is ready to take keys.
    t.machine.keys().then([] {}, 100 * platform::kMillisecond);
    return t.machine.keys();
}

// Runs the program from its start-up on the script queued so far and returns whether it ended by
// itself.
bool start(TestProgram& t) {
    return t.machine.run([&](platform::Machine&) { t.program.runStartup(); });
}

// A binary configuration file as another program run would have saved it.
std::string binaryConfigFile(const std::string& name, const std::string& serial) {
    std::string bytes(2048, '\0');
    bytes[0] = '\x41';
    // The memo lines follow directly on the 2048-byte image, each closed by CR and LF. The pickers
    // and the hunt find the name and serial number by these tags.
    return bytes + "[MEMO1]" + name + "\r\n[MEMO2]" + serial + "\r\n";
}

TEST(QdFileMenu, SaveByDigitThenListLoadAndHuntIt) {
    TestProgram t;
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("E"));
    keys.typeText(shifted("NORTH YARD"));
    // The first Enter finishes the name; the second accepts the serial number without typing one.
    keys.type(Enter);
    keys.type(Enter);
    keys.type(shifted("F"));
    keys.type(shifted("S"));
    keys.type(shifted("3"));
    // Checks are queued between the keys, with a delay that gives the program time to finish the
    // step before. They see the disk and the screen as they are at that point of the story.
    keys.then([&] { EXPECT_TRUE(std::filesystem::exists(t.file("QDW99PC3.CFG"))); }, kSecond);
    keys.type(shifted("F"), kSecond);
    keys.type(shifted("L"));
    keys.then([&] {
        EXPECT_EQ(at(t.machine, 5, 1, 20), "0001) QDW99PC3.CFG  ");
        EXPECT_EQ(at(t.machine, 22, 1, 26), "Name          - NORTH YARD");
    }, kSecond);
    keys.type(Enter, kSecond);
    keys.then([&] { EXPECT_EQ(t.program.CurrentFileName, "QDW99PC3.CFG"); }, kSecond);
    keys.type(shifted("F"), kSecond);
    keys.type(shifted("H"));
    // The digit selects the field to search, here the name.
    keys.type(shifted("1"));
    keys.typeText(shifted("YARD"));
    keys.type(Enter);
    keys.then([&] {
        EXPECT_NE(t.machine.screenText().find("********   'YARD'  found in file 'QDW99PC3.CFG' ********"),
                  std::string::npos);
    }, kSecond);
    keys.type(shifted("C"), kSecond);
    keys.type(Enter);
    keys.then([&] {
        EXPECT_NE(t.machine.screenText().find("End of search for the text 'YARD' in the 'Name:' field"),
                  std::string::npos);
    }, kSecond);
    keys.type(Enter, kSecond);
    // The hunt works from a directory list written to this file, which has to be gone once the
    // hunt is over.
    keys.then([&] { EXPECT_FALSE(std::filesystem::exists(t.file("DIRTEMP1.$$$"))); }, kSecond);
    start(t);
    // Expectations inside queued actions count only if they run. This fails when the program
    // stopped before it had used up the script.
    EXPECT_TRUE(keys.finished());
}

TEST(QdFileMenu, PickerListsOnlyBinaryConfigFilesAndMovesInItsGrid) {
    TestProgram t;
    // Written out of order, so the list below also shows that the names are sorted. Of the three
    // left out, one is a text file, one is a binary file some 3000 bytes too long, and one has no
    // memo tags.
    t.write("B.CFG", binaryConfigFile("SECOND", "222"));
    t.write("A.CFG", binaryConfigFile("FIRST", "111"));
    t.write("C.CFG", binaryConfigFile("THIRD", ""));
    t.write("TEXT.TXT", "\"[MEMO1]   \",\" Memo field 1                =\",\"TEXT\"\r\n");
    t.write("BIG.CFG", binaryConfigFile("BIG", "") + std::string(3000, '\0'));
    t.write("NOMEMO.CFG", std::string(100, '\x01'));
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("L"));
    keys.then([&] {
        EXPECT_EQ(at(t.machine, 5, 1, 20), "0001) A.CFG         ");
        EXPECT_EQ(at(t.machine, 6, 1, 20), "0002) B.CFG         ");
        EXPECT_EQ(at(t.machine, 7, 1, 20), "0003) C.CFG         ");
        EXPECT_EQ(at(t.machine, 8, 1, 20), std::string(20, ' '));
        EXPECT_EQ(at(t.machine, 22, 1, 21), "Name          - FIRST");
        EXPECT_EQ(at(t.machine, 23, 1, 19), "Serial number - 111");
        EXPECT_EQ(t.machine.video().cell(5, 7).attribute, 0x0F);  // the selected name is bright
    }, kSecond);
    // The cursor starts on 1 and Up leaves it there. Two steps down reach 3, where a further Down
    // and a Right have no name to go to, so C.CFG stays selected.
    keys.type(platform::key::Up, kSecond);  // stays on cell 1
    keys.type(platform::key::Down);
    keys.type(platform::key::Down);
    keys.type(platform::key::Down);         // no name below the last one: stays
    keys.type(platform::key::Right);        // no name 16 cells on: stays
    keys.then([&] {
        EXPECT_EQ(at(t.machine, 22, 1, 21), "Name          - THIRD");
        // C.CFG has an empty serial number, and the line must not keep the 111 or 222 of a file
        // shown before.
        EXPECT_EQ(at(t.machine, 23, 1, 20), "Serial number - " + std::string(4, ' '));
        EXPECT_EQ(t.machine.video().cell(7, 7).attribute, 0x0F);
        EXPECT_EQ(t.machine.video().cell(5, 7).attribute, 0x07);
    }, kSecond);
    keys.type(shifted("q"), kSecond);  // a small q is no key of the picker
    // In the extended key codes the second byte of Left is the letter K and that of Up is H. From
    // name 3 there is nothing to the left, so only the H moves, to name 2.
    keys.type(shifted("K"));           // capital K is Left by its code
    keys.type(shifted("H"));           // and H is Up
    keys.then([&] { EXPECT_EQ(at(t.machine, 22, 1, 22), "Name          - SECOND"); }, kSecond);
    keys.type(Esc, kSecond);
    keys.then([&] {
        EXPECT_EQ(at(t.machine, 25, 21, 20), "(Configuration Menu)");
        EXPECT_FALSE(std::filesystem::exists(t.file("DIRTEMP1.$$$")));
        // Leaving the picker must drop the names, either by emptying the list or by blanking its
        // first entry, which is number 1.
        EXPECT_TRUE(t.program.FileNameList.empty() || t.program.FileNameList[1].empty());
    }, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

// A name without an extension is shown with its dot, as the directory list gives it, and
// opens the file of the bare name.
TEST(QdFileMenu, AFileWithoutExtensionIsListedHuntedAndLoadedWithItsDot) {
    TestProgram t;
    // On disk the name has no dot, while the list, the current file name and the hunt's messages
    // below show one.
    t.write("MID", binaryConfigFile("MIDDLE", "5"));
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("L"));
    keys.then([&] { EXPECT_EQ(at(t.machine, 5, 1, 20), "0001) MID.          "); }, kSecond);
    keys.type(Enter, kSecond);
    keys.then([&] {
        EXPECT_EQ(t.program.CurrentFileName, "MID.");
        EXPECT_EQ(at(t.machine, 1, 61, 12), "MID. in use ");
        EXPECT_EQ(t.program.MemoFields.name, "MIDDLE");
    }, kSecond);
    keys.type(shifted("F"), kSecond);
    keys.type(shifted("H"));
    keys.type(shifted("1"));
    keys.typeText(shifted("MIDDLE"));
    keys.type(Enter);
    keys.then([&] {
        // The search line pads the name to a fixed width; the line for a hit shows it without
        // padding.
        EXPECT_NE(t.machine.screenText().find("Searching MID.           for 'MIDDLE'"), std::string::npos)
            << t.machine.screenText();
        EXPECT_NE(t.machine.screenText().find("found in file 'MID.' ********"), std::string::npos);
    }, kSecond);
    keys.type(shifted("A"), kSecond);
    keys.type(Enter);
    start(t);
    EXPECT_TRUE(keys.finished());
}

// A symbolic link under the list file's name is removed (the link, not what it names) so the
// list and the hunt work; a directory of that name still gives the trap's page.
TEST(QdFileMenu, AListFileThatIsASymbolicLinkIsRemovedBeforeTheList) {
    TestProgram t;
    t.write("A.CFG", binaryConfigFile("FIRST", "111"));
    // The link's target lies in a directory of its own, so that its content can be checked after
    // the link is gone.
    const std::filesystem::path outside = t.file("outside");
    std::filesystem::create_directory(outside);
    t.write("outside/target", "keep");
    std::filesystem::create_symlink(outside / "target", t.file("DIRTEMP1.$$$"));
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("L"));
    keys.then([&] { EXPECT_EQ(at(t.machine, 5, 1, 20), "0001) A.CFG         "); }, kSecond);
    keys.type(Esc, kSecond);
    keys.then([&] {
        // symlink_status looks at the link itself. A plain exists() follows it and would also
        // report false for a link left behind with its target deleted.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(t.file("DIRTEMP1.$$$"))));
        EXPECT_EQ(t.read(outside / "target"), "keep");
        // The same name now belongs to a directory, for the second half of the test.
        std::filesystem::create_directory(t.file("DIRTEMP1.$$$"));
    }, kSecond);
    keys.type(shifted("F"), kSecond);
    keys.type(shifted("L"));
    keys.then([&] {
        EXPECT_EQ(t.machine.row(1).substr(0, 26), "  The path was not found. ");
        // The directory survives: the program reports the error and does not remove what stands in
        // its way.
        EXPECT_TRUE(std::filesystem::is_directory(t.file("DIRTEMP1.$$$")));
    }, kSecond);
    // Enter leaves the error page, and the menu carries on with an empty list instead of ending.
    keys.type(Enter, kSecond);
    keys.then([&] { EXPECT_NE(t.machine.screenText().find("   No files found"), std::string::npos); }, kSecond);
    keys.type(Enter, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

// A termination signal noted while a save runs ends the program only once the save is done:
// the file is complete and no temporary is left. In a child process, as the signal is noted
// for the whole process.
TEST(QdFileMenuDeathTest, ATerminationSignalDuringASaveEndsTheProgramOnceTheFileIsComplete) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF}) {
        // Expectations that fail in the child would not reach the parent, so the exit code carries
        // the verdict. It is 0 only if the program ended, the file is longer than its image and
        // closes with the serial number line, no name starting with a dot remains, and the noted
        // signal is the one raised. Installing the handlers in the child leaves those of the test
        // process as they were.
        EXPECT_EXIT(
            {
                platform::installTerminationHandlers();
                TestProgram t;
                auto& keys = keysAtTheMenu(t);
                keys.type(shifted("F"));
                keys.type(shifted("S"), 100 * platform::kMillisecond);
                // Arrives as the key that starts the save is read.
                keys.then([signal] { std::raise(signal); }, 100 * platform::kMillisecond);
                keys.type(shifted("3"));
                const bool ended = start(t);
                const std::string bytes = t.read(t.file("QDW99PC3.CFG"));
                bool temporaryLeft = false;
                for (const auto& entry : std::filesystem::directory_iterator(t.machine.directory()))
                    temporaryLeft = temporaryLeft || entry.path().filename().string()[0] == '.';
                const std::string end = "[MEMO2]" + t.program.MemoFields.serialNumber + "\r\n";
                const bool complete =
                    bytes.size() > 2048 && bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
                std::exit(ended && complete && !temporaryLeft && platform::terminationSignal() == signal ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << signal;
    }
}

TEST(QdFileMenu, EnterAndDigitsNameTheProgramsFiles) {
    const shell::Series& series = qdSeries();
    // Enter stands for the name without a number; a digit goes in just before the extension, so 7
    // gives QDW99PC7.CFG.
    EXPECT_EQ(shell::chosenConfigFileName(series, "\r"), "QDW99PC.CFG");
    EXPECT_EQ(shell::chosenConfigFileName(series, "0"), "QDW99PC0.CFG");
    EXPECT_EQ(shell::chosenConfigFileName(series, "7"), "QDW99PC7.CFG");
}

// In ONLYSER.CFG the four letters and 2044 zero bytes make up the 2048-byte image, so the memo
// tags start where a saved file has them. The word is therefore present twice, but not on the line
// of the tag searched for.
TEST(QdFileMenu, HuntFindsTheTextOnlyOnItsTagsLineAndTakesTextFilesToTheImporter) {
    TestProgram t;
    // "YARD" in the Serial # line and in the image bytes only: no hit for the Name.
    t.write("ONLYSER.CFG", std::string("YARD") + std::string(2044, '\0') + "[MEMO1]NORTH\r\n[MEMO2]YARD\r\n");
    // At least 200 bytes of text: a shorter file counts as binary.
    t.write("RADIO.TXT", "\"[MEMO1]   \",\" Memo field 1                =\",\"NORTH YARD\"\r\n"
                         "\"[RF01]    \",\" Receive  Freq  for channel 01\",\" =      \", 146.5200\r\n"
                         "\"[TF01]    \",\" Transmit Freq  for channel 01\",\" =      \", 146.5200\r\n"
                         "\"[LL01]    \",\" Low power Lock for channel 01\",\" =      \", 0\r\n");
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("H"));
    keys.type(shifted("1"));
    keys.typeText(shifted("YARD"));
    keys.type(Enter);
    keys.then([&] {
        const std::string screen = t.machine.screenText();
        EXPECT_NE(screen.find("found in file 'RADIO.TXT'"), std::string::npos);
        EXPECT_EQ(screen.find("found in file 'ONLYSER.CFG'"), std::string::npos);
    }, kSecond);
    keys.type(shifted("I"), kSecond);
    keys.type(Enter);
    keys.then([&] {
        EXPECT_EQ(t.program.CurrentFileName, "RADIO.TXT");
        // The file gives MHz with four decimals, the grid holds units of 0.0001 MHz: 146.5200
        // becomes 1465200.
        EXPECT_EQ(t.cell(column::RxFrequency, 1), 1465200.0f);
        EXPECT_EQ(t.program.MemoFields.name, "NORTH YARD");
        EXPECT_FALSE(std::filesystem::exists(t.file("DIRTEMP1.$$$")));
    }, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

// An independent reader of the ASCII configuration file: quoted fields split at `","`, the
// value of a channel line bare behind the last comma.
struct ReadConfiguration {
    std::map<std::string, std::string> options;       // tag -> value field
    std::map<std::string, std::string> channelValues;  // "RF01" -> value text
};

// Does not use the program's own importer, so an error shared by export and import cannot hide
// itself. The text between the opening bracket and the closing one becomes the key, with any
// channel number still attached, as in RF01.
ReadConfiguration readAsciiFile(const std::string& bytes) {
    ReadConfiguration read;
    const std::vector<std::string> lines = testing::crlfLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t tagEnd = line.find(']');
        EXPECT_EQ(line.substr(0, 2), "\"[") << line;
        const std::string tag = line.substr(2, tagEnd - 2);
        // A closing quote means a quoted value; otherwise the line ends in a bare number.
        if (line.back() == '"') {
            // Looks for the last quote-comma-quote, so the same sequence earlier in the line does
            // no harm. The + 3 steps over it, and the length leaves out the closing quote.
            const std::size_t valueStart = line.rfind("\",\"") + 3;
            const std::string value = line.substr(valueStart, line.size() - 1 - valueStart);
            if (i >= 18) read.channelValues[tag] = value;  // the option lines come first
            else read.options[tag] = value;
        } else {
            // The + 3 skips the quote, the comma and the blank in front of the number: a line
            // ending in ", 146.5200 gives 146.5200.
            read.channelValues[tag] = line.substr(line.rfind("\",") + 3);
        }
    }
    return read;
}

TEST(QdFileMenu, ExportWritesAFileThatAnIndependentReaderUnderstands) {
    TestProgram t;
    // The grid is filled before the program starts, and start-up has to leave it as it is for the
    // export to find these values.
    t.cell(column::RxFrequency, 12) = 1516250;
    t.cell(column::RxTone, 12) = 19;
    t.cell(column::BusyLockout, 12) = 1;
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("X"));
    keys.typeText(shifted("RADIO.TXT"));
    keys.type(Enter);
    keys.then([&] {
        const ReadConfiguration read = readAsciiFile(t.read(t.file("RADIO.TXT")));
        EXPECT_EQ(read.options.size(), 18u);
        // Eight values for each of 99 channels: the six grid columns plus the alpha tag and the
        // DTMF digits.
        EXPECT_EQ(read.channelValues.size(), 792u);
        // Option values are right-aligned in eight characters. The numeric ones below go through
        // stoi and stod, which skip the leading blanks.
        EXPECT_EQ(read.options.at("KBEEP"), "       Y");
        EXPECT_EQ(std::stoi(read.options.at("XTIME")), 165);
        EXPECT_EQ(std::stod(read.options.at("SCDLY")), 0.5);
        // An empty memo is written as a single blank.
        EXPECT_EQ(read.options.at("MEMO1"), " ");
        EXPECT_EQ(std::stod(read.channelValues.at("RF12")), 151.625);
        // The tone is exported by value, not by code: code 19 comes out as 127.3.
        EXPECT_EQ(std::stod(read.channelValues.at("RT12")), 127.3);
        EXPECT_EQ(read.channelValues.at("BUSY12"), " =     Y");
        EXPECT_EQ(read.channelValues.at("ALPHA12"), "        ");
        // Channel 13 was not programmed, yet its line is written, with zero.
        EXPECT_EQ(std::stod(read.channelValues.at("RF13")), 0.0);
        EXPECT_EQ(t.program.CurrentFileName, "RADIO.TXT");
    }, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

TEST(QdFileMenu, ImportOfAHandWrittenFileGivesItsConfiguration) {
    TestProgram t;
    std::string file;
    // Option values right-aligned in their 8-character field; memo texts as they are.
    const auto option = [&](const char* tag, const char* value) {
        char field[16];
        // A memo text is written as it is, since padding would become part of the name; other
        // values are right-aligned to 8, so N becomes seven blanks and an N.
        std::snprintf(field, sizeof field, std::string(tag).rfind("MEMO", 0) == 0 ? "%s" : "%8s", value);
        file += std::string("\"[") + tag + "]\",\"\",\"" + field + "\"\r\n";
    };
    option("KBEEP", "N");
    option("ZL", "12");
    // Comes back as 960, not as the number written here.
    option("TOT", "%1200");
    option("SCDLY", "2.25");
    option("DTMFDLY", "1000");
    // The tag in the file and the field in the program have different names: SFDLY ends up in
    // SDTMF.
    option("SFDLY", "Y");
    option("MEMO1", "WEST GATE");
    option("MEMO2", "A-77");
    char line[128];
    // The format turns 453.125 into 453.1250 for channel 05, which the import stores as 4531250.
    std::snprintf(line, sizeof line, "\"[RF%02d]\",\"\",\" =      \", %.4f\r\n", 5, 453.125);
    file += line;
    // The tone is given by kind and value. DCS 23 has to come back as code 51, the same pair that
    // the status line shows for that code.
    std::snprintf(line, sizeof line, "\"[TT%02d]\",\"\",\" =DCS   \", %d\r\n", 5, 23);
    file += line;
    // The tag is shorter than its field; the import fills it up with blanks to 8 characters.
    file += "\"[ALPHA05]\",\"\",\" =      \",\"DOCK\"\r\n";
    // Just eight options and three channel lines are present, so the importer has to cope with an
    // incomplete file.
    t.write("HAND.TXT", file);
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("I"));
    keys.typeText(shifted("HAND.TXT"));
    keys.type(Enter);
    keys.then([&] {
        const QdRadioOptions& o = t.program.RadioOptions;
        EXPECT_EQ(o.KBEEP, "N");
        EXPECT_EQ(o.ZL, 12);
        EXPECT_EQ(o.TOT, 960);
        EXPECT_EQ(o.SCDLY, 2.25f);
        EXPECT_EQ(o.DTMFDLY, 1000);
        EXPECT_EQ(o.SDTMF, "Y");
        EXPECT_EQ(t.program.MemoFields.name, "WEST GATE");
        EXPECT_EQ(t.program.MemoFields.serialNumber, "A-77");
        EXPECT_EQ(t.cell(column::RxFrequency, 5), 4531250.0f);
        EXPECT_EQ(t.cell(column::TxTone, 5), 51.0f);
        EXPECT_EQ(t.program.AlphaTag[5], "DOCK    ");
        EXPECT_EQ(t.program.CurrentFileName, "HAND.TXT");
    }, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

TEST(QdFileMenu, PrintSendsTheReportToThePrinter) {
    TestProgram t;
    auto& keys = keysAtTheMenu(t);
    keys.type(shifted("F"));
    keys.type(shifted("P"));
    keys.type(Enter, kSecond);  // no heading
    keys.then([&] {
        // The virtual printer writes to a file, which is read back here as lines ending in CR and
        // LF.
        const std::vector<std::string> lines = testing::crlfLines(t.read(t.machine.printerPath()));
        // ASSERT rather than EXPECT, because the indexes below would run past the end of a shorter
        // report. It leaves only this action; the program and the script go on.
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[0], std::string(1, '\0'));  // the byte 0, then the empty memo line
        EXPECT_EQ(lines[1].substr(0, 27), "Date: 01-01-2027   Time: 09");  // the virtual clock's day
        EXPECT_EQ(lines[1].size(), 33u);
        EXPECT_EQ(lines[2], " Zendral (TM) chan. =     1");
        EXPECT_EQ(lines[3], " TX Time-Out Timer disabled.");
        EXPECT_EQ(lines[13], " DTMF not sent on PTT");
        EXPECT_EQ(lines[18], "CH  Alpha    Rx Freq.  Code Tone        Tx Freq.   Code Tone       Pwr DTMF BCL");
        // No channel is programmed, so the report ends with the column titles and an empty line.
        EXPECT_EQ(lines[19], "");
        // The program is back at its menu by the time the report has been written.
        EXPECT_EQ(at(t.machine, 25, 21, 20), "(Configuration Menu)");
    }, kSecond);
    start(t);
    EXPECT_TRUE(keys.finished());
}

}  // namespace
}  // namespace tavo::qd

