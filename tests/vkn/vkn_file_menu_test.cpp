// Stories of the File Utilities menu of xt72pc, run through the whole program from its start-up.
#include <gtest/gtest.h>

#include <fstream>

#include "vkn/vkn_ascii_config.h"
#include "vkn/vkn_session.h"
#include "vkn/vkn_test_program.h"
#include "support/troubled_file_steps.h"

namespace tavo::vkn {
namespace {

using platform::kSecond;
using platform::key::Enter;
using platform::key::Esc;
using testing::VknSession;

constexpr const char* kContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";

std::string rowStart(const VknSession& s, int row, const std::string& text) {
    return s.at(row, 1, static_cast<int>(text.size()));
}

void write(const VknSession& s, const std::string& name, const std::string& bytes) {
    std::ofstream(s.m.directory() / name, std::ios::binary) << bytes;
}

TEST(VknFileMenu, TheProgramsLinesOnTheMenuAndItsPages) {
    VknSession s;
    s.typeKeys("F");
    s.check([&] {
        EXPECT_EQ(s.at(19, 1, 60), "Pressing 'E' will Edit the 'Name and Serial #' text.        ");
        EXPECT_EQ(s.m.row(23), "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu");
        EXPECT_EQ(s.m.screen().row(), 23);
        EXPECT_EQ(s.m.screen().column(), 34);
    });
    s.typeKeys("G");
    s.check([&] {
        const std::string digitLine = "Press '0' which retrieves the 'XT72PC0.CFG' file to the current settings.";
        const std::string enterLine = "Press 'Enter' which retrieves the 'XT72PC.CFG' file to the current settings";
        EXPECT_EQ(rowStart(s, 5, digitLine + " "), digitLine + " ");
        EXPECT_EQ(rowStart(s, 15, enterLine + " "), enterLine + " ");
    });
    s.keys({Esc});
    s.typeKeys("FI");
    s.check([&] {
        EXPECT_EQ(s.at(3, 1, 59), "To recall an VKN ASCII file, enter the valid MSDOS filename");
        EXPECT_EQ(s.at(6, 1, 25), "Please enter (Filename) ?");
    });
    s.keys({Esc});
    s.typeKeys("FD7");  // a digit is taken at once
    s.check([&] { EXPECT_TRUE(s.shows("        The file XT72PC7.CFG will be deleted!")); });
    s.keys({Esc});
    s.check([&] {
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknFileMenu, SaveByDigitThenListGetAndDeleteIt) {
    VknSession s;
    s.typeKeys("FENORTH YARD");
    s.keys({Enter});
    s.typeKeys("SN 9");
    s.keys({Enter});
    s.typeKeys("1462500FS3");
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "XT72PC3.CFG");
        EXPECT_EQ(s.at(1, 57, 18), "XT72PC3.CFG in use");
        const std::string bytes = testing::TestProgram::read(s.m.directory() / "XT72PC3.CFG");
        EXPECT_EQ(bytes.substr(128), "[MEMO1]NORTH YARD\r\n[MEMO2]SN 9\r\n");
    });
    s.typeKeys("FL");
    s.check([&] {
        EXPECT_EQ(s.at(5, 1, 20), "0001) XT72PC3.CFG   ");
        EXPECT_EQ(s.at(22, 1, 26), "Name          - NORTH YARD");
        EXPECT_EQ(s.at(23, 1, 20), "Serial number - SN 9");
    });
    s.keys({Esc});
    s.typeKeys("M");  // an unsaved change
    s.typeKeys("FG3");
    s.check([&] { EXPECT_TRUE(s.shows("(Q, Enter, Esc) ?")); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.RadioOptions.BM, "Y");
        EXPECT_EQ(s.cell(column::RxFrequency, 1), 1462500.0f);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.typeKeys("FD3");
    s.check([&] {
        EXPECT_TRUE(s.shows("Press 'D' again to delete this file or 'Esc' to return to Configuration Menu."));
    });
    s.typeKeys("d");  // a small d confirms as well
    s.check([&] { EXPECT_TRUE(s.shows("The file XT72PC3.CFG was deleted! Press any key to return to Configuration Menu.")); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_FALSE(std::filesystem::exists(s.m.directory() / "XT72PC3.CFG"));
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknFileMenu, ARefusedNameGoesBackToTheMenuAndTabIsNoName) {
    VknSession s;
    s.typeKeys("FGA B");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.at(3, 1, 40), " The file 'A B' is an invalid file name.");
        EXPECT_EQ(s.at(4, 1, 44), "Press 'Enter' to go back to File Utilities. ");
    });
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("------------------------------- FILE OPTIONS")); });
    // Tab as the first key comes back as itself, which DOS takes for no file name.
    s.typeKeys("G");
    s.keys({platform::key::Tab});
    s.check([&] {
        EXPECT_EQ(s.at(1, 1, 14), " The file '\t' ");
        EXPECT_EQ(s.at(3, 1, static_cast<int>(std::string(kContinuePrompt).size())), kContinuePrompt);
    });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknFileMenu, ExportThenImportGivesTheSameScreen) {
    VknSession s;
    s.typeKeys("1462500");
    s.keys({platform::key::Tab});
    s.typeKeys("12");
    s.typeKeys("FENORTH YARD");
    s.keys({Enter, Enter});
    s.typeKeys("FXRADIO.TXT");
    s.keys({Enter});
    std::string before;
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "RADIO.TXT");
        EXPECT_TRUE(std::filesystem::exists(s.m.directory() / "RADIO.TXT"));
        before = s.m.screenText();
    });
    s.typeKeys("M");  // changes, unsaved
    s.keys({platform::key::Down});
    s.typeKeys("155");
    s.typeKeys("FIRADIO.TXT");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("(Q, Enter, Esc) ?")); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "RADIO.TXT");
        EXPECT_EQ(s.m.screenText().substr(0, 80 * 24), before.substr(0, 80 * 24));
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknFileMenu, HuntFindsANameAndTakesItsFileToTheImporter) {
    VknSession s;
    s.setUp([&] {
        testing::TestProgram source;
        testing::fillRichConfiguration(source.program);
        write(s, "YARD.TXT", tavo::testing::crlfJoined(asciiConfigLines(source.program)));
        write(s, "OTHER.TXT", std::string(300, ' ') + "[MEMO2]NORTH YARD\r\n");
    });
    s.typeKeys("FH1NORTH");
    s.keys({Enter});
    s.check([&] {
        EXPECT_TRUE(s.shows("********   'NORTH'  found in file 'YARD.TXT' ********"));
        EXPECT_FALSE(s.shows("found in file 'OTHER.TXT'"));
    });
    s.typeKeys("I");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "YARD.TXT");
        EXPECT_EQ(s.p.MemoFields.name, "NORTH YARD 7");
        EXPECT_EQ(s.at(5, 1, 20), " 01    H    450.0125");
        EXPECT_FALSE(std::filesystem::exists(s.m.directory() / "DIRTEMP1.$$$"));
    });
    s.typeKeys("FH2NOTHING");
    s.keys({Enter});
    s.check([&] {
        EXPECT_TRUE(s.shows("********  Selected text not found in any of these files.  ********"));
        EXPECT_TRUE(s.shows("End of search for the text 'NOTHING' in the 'Serial #:'  field."));
        // The prompt is left without a line end: the cursor stays behind it.
        EXPECT_EQ(s.m.screen().column(), static_cast<int>(std::string(kContinuePrompt).size()) + 1);
        EXPECT_EQ(s.m.row(s.m.screen().row()).substr(0, std::string(kContinuePrompt).size()), kContinuePrompt);
    });
    s.keys({Enter});
    s.typeKeys("FH1");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("* Search text must be specified. *")); });
    s.keys({Enter});
    s.check([&] { EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)"); });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::vkn

namespace tavo::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vkn, TroubledFileSteps, vkn::VknProgram);
}  // namespace tavo::testing
