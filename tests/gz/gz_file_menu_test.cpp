// Stories of the File, Memo & Print menu of gznpc, run through the whole program from its
// start-up.
#include <gtest/gtest.h>

#include <fstream>

#include "gz/gz_ascii_config.h"
#include "gz_session.h"
#include "gz_test_program.h"
#include "support/troubled_file_steps.h"

namespace tavo::gz {
namespace {

using platform::key::Enter;
using platform::key::Esc;
using testing::GzSession;

// Binary mode keeps the CR LF pairs as given. The temporary stream closes at the end of the
// statement, so the program finds the file complete.
void write(const GzSession& s, const std::string& name, const std::string& bytes) {
    std::ofstream(s.m.directory() / name, std::ios::binary) << bytes;
}

// Esc on one of the menu's pages leads back to the configuration screen, not to the menu, so the
// next visit begins with F again.
TEST(GzFileMenu, TheProgramsLinesOnTheMenuAndItsPages) {
    GzSession s;
    s.typeKeys("F");
    s.check([&] {
        EXPECT_EQ(s.at(19, 1, 60), "Pressing 'E' will Edit the 'Name and Serial #' text.        ");
        EXPECT_EQ(s.m.row(23), "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu");
    });
    s.typeKeys("G");
    s.check([&] {
        const std::string digitLine = "Press '0' which retrieves the 'GZNPC0.CFG' file to the current settings.";
        EXPECT_EQ(s.at(5, 1, static_cast<int>(digitLine.size())), digitLine);
    });
    s.keys({Esc});
    s.typeKeys("FI");
    s.check([&] { EXPECT_EQ(s.at(3, 1, 58), "To recall an GZ ASCII file, enter the valid MSDOS filename"); });
    s.keys({Esc});
    // F opens the menu, G asks for a file, and the rest is the name, 'A B', which Enter ends. A
    // single digit as the name needs no Enter, as FS3 and FG3 show in the next test.
    s.typeKeys("FGA B");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.at(3, 1, 40), " The file 'A B' is an invalid file name.");
        EXPECT_EQ(s.at(4, 1, 56), "Press 'Enter' to go back to the File, Memo & Print menu.");
    });
    s.keys({Esc});
    s.check([&] { EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)"); });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzFileMenu, SaveByDigitThenListAndGetIt) {
    GzSession s;
    // E takes two lines, each ended by Enter: 'CAR 12' and 'G7' come back below as [MEMO1] and
    // [MEMO2]. Then 1462500 goes into the first frequency cell and FS3 saves to GZNPC3.CFG.
    s.typeKeys("FECAR 12");
    s.keys({Enter});
    s.typeKeys("G7");
    s.keys({Enter});
    s.typeKeys("1462500FS3");
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "GZNPC3.CFG");
        const std::string bytes = testing::TestProgram::read(s.m.directory() / "GZNPC3.CFG");
        // The first 128 bytes are skipped, and the rest must be just the two memo lines. On a file
        // shorter than that substr throws, so a truncated one cannot pass.
        EXPECT_EQ(bytes.substr(128), "[MEMO1]CAR 12\r\n[MEMO2]G7\r\n");
    });
    s.typeKeys("FL");
    s.check([&] {
        EXPECT_EQ(s.at(5, 1, 20), "0001) GZNPC3.CFG    ");
        EXPECT_EQ(s.at(22, 1, 22), "Name          - CAR 12");
    });
    s.keys({Esc});
    s.typeKeys("K");  // an unsaved change
    s.typeKeys("FG3");
    s.check([&] { EXPECT_TRUE(s.shows("(Q, Enter, or Esc) ?")); });
    s.keys({Enter});
    s.check([&] {
        // K had made this 'N'. The 'Y' comes from the file, which shows that Enter at the prompt
        // went on with the load and dropped the change.
        EXPECT_EQ(s.p.RadioOptions.BM, "Y");
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 1462500.0f);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzFileMenu, ExportThenImportGivesTheSameScreen) {
    GzSession s;
    s.typeKeys("1462500");
    s.keys({platform::key::Tab});
    s.typeKeys("12");
    s.typeKeys("FXRADIO.TXT");
    s.keys({Enter});
    std::string before;
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "RADIO.TXT");
        EXPECT_EQ(testing::crlfLines(testing::TestProgram::read(s.m.directory() / "RADIO.TXT")).size(),
                  static_cast<std::size_t>(kAsciiOptionLines + 4));
        before = s.m.screenText();
    });
    // Without an option and a cell that differ from the export, the comparison below would pass
    // even if the import read nothing.
    s.typeKeys("K");  // changes, unsaved
    s.keys({platform::key::Down});
    s.typeKeys("155");
    s.typeKeys("FIRADIO.TXT");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("(Q, Enter, or Esc) ?")); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "RADIO.TXT");
        // The first 24 rows of 80 characters are compared; row 25 holds the clock, which moves on
        // between the two moments.
        EXPECT_EQ(s.m.screenText().substr(0, 80 * 24), before.substr(0, 80 * 24));
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzFileMenu, HuntFindsANameAndTakesItsFileToTheImporter) {
    GzSession s;
    s.setUp([&] {
        testing::TestProgram source;
        testing::fillTypicalConfiguration(source.program);
        write(s, "CAR.TXT", tavo::testing::crlfJoined(asciiConfigLines(source.program)));
    });
    // H hunts, 1 picks the name field and 'Car' is the text, which is found inside the name 'Car
    // 12'. Further down, 2 picks the serial number field.
    s.typeKeys("FH1Car");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("********   'Car'  found in file 'CAR.TXT' ********")); });
    s.typeKeys("I");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "CAR.TXT");
        EXPECT_EQ(s.p.MemoFields.name, "Car 12");
        EXPECT_FALSE(std::filesystem::exists(s.m.directory() / "DIRTEMP1.$$$"));
    });
    s.typeKeys("FH2NOTHING");
    s.keys({Enter});
    s.check([&] {
        EXPECT_TRUE(s.shows("End of search for the text 'NOTHING' in the 'Serial #:'  field."));
        // The back prompt has its own line: the cursor waits at the start of the next.
        const std::string prompt = "Press 'Enter' to go to the Configuration Menu.";
        EXPECT_EQ(s.m.row(s.m.screen().row() - 1).substr(0, prompt.size()), prompt);
        EXPECT_EQ(s.m.screen().column(), 1);
    });
    s.keys({Enter});
    s.check([&] { EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)"); });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::gz

namespace tavo::testing {
// A typed suite must be instantiated in the namespace that defines it, so this stands in
// tavo::testing. The shared steps then run against GzProgram, under the prefix Gz.
INSTANTIATE_TYPED_TEST_SUITE_P(Gz, TroubledFileSteps, gz::GzProgram);
}  // namespace tavo::testing
