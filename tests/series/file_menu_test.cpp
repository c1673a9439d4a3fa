// Stories of the file menu in every series, run through the whole program from its start-up:
// its page and the pages behind its keys, a refused name, a save by digit that is listed, got
// back and deleted, an export read back to the same screen, and the hunt that takes a file to
// the importer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "memo_lines.h"
#include "series_rows.h"

namespace tavo::testing {
namespace {

using platform::key::Enter;
using platform::key::Esc;

template <class Row>
class FileMenu : public ::testing::Test {
protected:
    std::string fileName(const std::string& digit) const { return std::string(Row::kFileBaseName) + digit + ".CFG"; }

    ProgramSession<typename Row::Program> session;
};

TYPED_TEST_SUITE(FileMenu, EverySeries::Types);

// A small letter is no key of the menu: the menu ends.
TYPED_TEST(FileMenu, TheMenuPageAndThePagesOfGetAndImport) {
    using Row = TypeParam;
    auto& s = this->session;
    s.typeKeys("F");
    s.check([&] {
        EXPECT_EQ(s.m.row(1), "------------------------------- FILE OPTIONS -----------------------------------");
        EXPECT_EQ(this->session.rowStart(19, Row::kFileMenuEditLine), Row::kFileMenuEditLine);
        EXPECT_EQ(s.m.row(23), Row::kFileMenuPrompt);
        EXPECT_EQ(s.m.screen().row(), 23);
        EXPECT_EQ(s.m.screen().column(), 34);
    });
    s.typeKeys("G");
    s.check([&] {
        const std::string digitLine = "Press '0' which retrieves the '" + this->fileName("0") + "' file to the current settings. ";
        const std::string enterLine =
            "Press 'Enter' which retrieves the '" + this->fileName("") + "' file to the current settings";
        EXPECT_EQ(this->session.rowStart(5, digitLine), digitLine);
        EXPECT_EQ(this->session.rowStart(15, enterLine), enterLine);
    });
    s.keys({Esc});
    s.typeKeys("FI");
    s.check([&] {
        EXPECT_EQ(this->session.rowStart(3, Row::kImportPageLine), Row::kImportPageLine);
        EXPECT_EQ(s.at(6, 1, 25), "Please enter (Filename) ?");
    });
    s.keys({Esc});
    s.check([&] { EXPECT_TRUE(this->session.atTheMenu()); });
    s.typeKeys("Ff");
    s.check([&] {
        EXPECT_TRUE(this->session.atTheMenu());
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

// Enter on the refusal's page goes back to the file menu, Esc to the configuration screen.
TYPED_TEST(FileMenu, ARefusedNameGoesBackToTheMenu) {
    using Row = TypeParam;
    auto& s = this->session;
    s.typeKeys("FGA B");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.at(3, 1, 40), " The file 'A B' is an invalid file name.");
        EXPECT_EQ(this->session.rowStart(4, Row::kRefusedNameBackLine), Row::kRefusedNameBackLine);
    });
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("------------------------------- FILE OPTIONS")); });
    // Esc on the refusal's page goes back to the configuration screen.
    s.typeKeys("GA B");
    s.keys({Enter, Esc});
    s.check([&] {
        EXPECT_TRUE(this->session.atTheMenu());
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

// A file saved by its digit is listed with its Name and Serial #, got back by its digit over an
// unsaved change (the guard asks), and deleted by its digit once D confirms.
TYPED_TEST(FileMenu, SaveByDigitThenListGetAndDeleteIt) {
    using Row = TypeParam;
    auto& s = this->session;
    const std::string file = this->fileName("3");
    s.typeKeys("FENORTH YARD");
    s.keys({Enter});
    s.typeKeys("SN 9");
    s.keys({Enter});
    s.typeKeys("1462500FS3");
    std::vector<std::string> savedOptions;
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, file);
        EXPECT_EQ(fieldText(s, Row::kInUse), Row::inUse(file));
        const std::string bytes = ProgramOnTestMachine<typename Row::Program>::read(s.m.directory() / file);
        EXPECT_EQ(bytes.substr(Row::kImageSize), memoLines<Row>({"NORTH YARD", "SN 9"}));
    });
    s.typeKeys("FL");
    s.check([&] {
        EXPECT_EQ(s.at(5, 1, 20), "0001) " + file + std::string(14 - file.size(), ' '));
        EXPECT_EQ(s.at(22, 1, 26), "Name          - NORTH YARD");
        const std::string serial = "Serial number - " + Row::serialAsSaved("SN 9");
        EXPECT_EQ(s.at(23, 1, static_cast<int>(serial.size())), serial);
    });
    s.keys({Esc});
    const auto options = [&] { return Row::optionValues(s.p.RadioOptions); };
    decltype(options()) before;
    s.setUp([&] { before = options(); });
    s.typeKeys(Row::kAnOptionKey);  // an unsaved change
    s.typeKeys("FG3");
    s.check([&] { EXPECT_TRUE(s.shows(Row::kGuardQuestion)); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(options(), before);
        EXPECT_EQ(gridCell(s.p, Row::kReceiveColumn, 1), 1462500.0f);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.typeKeys("FD3");  // a digit is taken at once
    s.check([&] {
        EXPECT_TRUE(s.shows("        The file " + file + " will be deleted!"));
        EXPECT_TRUE(s.shows("Press 'D' again to delete this file or 'Esc' to return to Configuration Menu."));
    });
    s.typeKeys("d");  // a small d confirms as well
    s.check([&] { EXPECT_TRUE(s.shows("The file " + file + " was deleted! Press any key")); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_FALSE(std::filesystem::exists(s.m.directory() / file));
        EXPECT_EQ(s.p.CurrentFileName, "");
        EXPECT_TRUE(this->session.atTheMenu());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TYPED_TEST(FileMenu, ExportThenImportGivesTheSameScreen) {
    using Row = TypeParam;
    auto& s = this->session;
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
        const std::string bytes = ProgramOnTestMachine<typename Row::Program>::read(s.m.directory() / "RADIO.TXT");
        EXPECT_EQ(crlfLines(bytes).size(), Row::kLinesOfAnExportOfOneChannel);
        before = s.m.screenText();
    });
    s.typeKeys(Row::kAnOptionKey);  // changes, unsaved
    s.keys({platform::key::Down});
    s.typeKeys("155");
    s.typeKeys("FIRADIO.TXT");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows(Row::kGuardQuestion)); });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "RADIO.TXT");
        EXPECT_EQ(s.m.screenText().substr(0, 80 * 24), before.substr(0, 80 * 24));
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

// The hunt finds the Name only in the file whose Name it is, and takes that file to the
// importer; a text that no file holds ends the hunt with its back prompt, and no text is none.
TYPED_TEST(FileMenu, TheHuntFindsANameAndTakesItsFileToTheImporter) {
    using Row = TypeParam;
    auto& s = this->session;
    typename Row::TestProgram source;
    Row::fillRichConfiguration(source.program);
    source.program.CurrentFileName = "YARD.TXT";
    source.run([&] { source.program.exportAsciiConfig(); });
    std::filesystem::copy_file(source.file("YARD.TXT"), s.m.directory() / "YARD.TXT");
    source.write("OTHER.TXT", std::string(300, ' ') + "[MEMO2]" + source.program.MemoFields.name + "\r\n");
    std::filesystem::copy_file(source.file("OTHER.TXT"), s.m.directory() / "OTHER.TXT");
    const std::string word = source.program.MemoFields.name.substr(0, source.program.MemoFields.name.find(' '));
    s.typeKeys("FH1" + word);
    s.keys({Enter});
    s.check([&] {
        EXPECT_TRUE(s.shows("********   '" + word + "'  found in file 'YARD.TXT' ********"));
        EXPECT_FALSE(s.shows("found in file 'OTHER.TXT'"));
    });
    s.typeKeys("I");
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.p.CurrentFileName, "YARD.TXT");
        EXPECT_EQ(s.p.MemoFields.name, source.program.MemoFields.name);
        EXPECT_EQ(gridCell(s.p, Row::kReceiveColumn, 1), gridCell(source.program, Row::kReceiveColumn, 1));
        EXPECT_FALSE(std::filesystem::exists(s.m.directory() / "DIRTEMP1.$$$"));
    });
    s.typeKeys("FH2NOTHING");
    s.keys({Enter});
    s.check([&] {
        EXPECT_TRUE(s.shows("********  Selected text not found in any of these files.  ********"));
        EXPECT_TRUE(s.shows("End of search for the text 'NOTHING' in the 'Serial #:'  field."));
        const std::string prompt = Row::kHuntBackPrompt;
        // A prompt that ends its line leaves the cursor at the start of the next; one that does
        // not, behind it.
        const int promptRow = s.m.screen().row() - (Row::kTheHuntBackPromptEndsItsLine ? 1 : 0);
        EXPECT_EQ(s.m.row(promptRow).substr(0, prompt.size()), prompt);
        EXPECT_EQ(s.m.screen().column(), Row::kTheHuntBackPromptEndsItsLine ? 1 : static_cast<int>(prompt.size()) + 1);
    });
    s.keys({Enter});
    s.typeKeys("FH1");
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(s.shows("* Search text must be specified. *")); });
    s.keys({Enter});
    s.check([&] { EXPECT_TRUE(this->session.atTheMenu()); });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::testing
