// The file menu of every series over names and files that cannot be read: the printer's
// names given where a file is read, files nobody may read at G, I, L and H.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "platform/keyboard.h"
#include "series_rows.h"
#include "support/program_session.h"

namespace tavo::testing {
namespace {

template <class Row>
class TroubledFileSteps : public ::testing::Test {
protected:
    static constexpr const char* kAccessPage =
        "  The path was not found. DOS was unable to find the path specified, or a Path";

    void write(const std::string& name, const std::string& bytes, mode_t permissions = 0644) {
        const auto path = session.m.directory() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), permissions);
    }
    // A binary configuration file that any of the programs lists and loads.
    static std::string configFile(const std::string& name) {
        return std::string(128, '\0') + "[MEMO1]" + name + "\r\n[MEMO2]7\r\n";
    }
    // A.CFG and C.CFG, each of them with the Name NORTH, and between them B.CFG, which nobody
    // may read.
    void writeAnUnreadableFileBetweenGoodOnes() {
        write("A.CFG", configFile("NORTH"));
        write("B.CFG", configFile("NORTH"), 0000);
        write("C.CFG", configFile("NORTH"));
    }
    bool atTheMenu() const { return session.shows("(Configuration Menu)"); }
    // The keys back to the menu, and the program still running there when they are taken.
    void endAtTheMenu(std::initializer_list<std::string> keys) {
        session.keys(keys);
        session.check([this] { EXPECT_TRUE(atTheMenu()); });
        session.run();
        EXPECT_TRUE(session.m.keys().finished());
    }
    std::string row(int r) const {
        std::string text = session.m.row(r);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    ProgramSession<typename Row::Program> session;
};

TYPED_TEST_SUITE(TroubledFileSteps, EverySeries::Types);

// The printer gives nothing to read: its names at G and I bring the access page, then the
// menu, and no print job starts.
TYPED_TEST(TroubledFileSteps, PrinterNamesWhereAFileIsReadBringTheAccessPage) {
    auto& s = this->session;
    for (const char* keys : {"FGLPT1", "FGPRN", "FILPT1", "FIlpt1:"}) {
        s.typeKeys(keys);
        s.keys({platform::key::Enter});
        s.check([&, keys] { EXPECT_EQ(this->row(1), this->kAccessPage) << keys; });
        s.keys({platform::key::Enter});
        s.check([&, keys] { EXPECT_TRUE(this->atTheMenu()) << keys; });
    }
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
    EXPECT_FALSE(std::filesystem::exists(s.m.printerPath()));
}

// A file nobody may read (mode 000) is an access error, at G and at I alike.
TYPED_TEST(TroubledFileSteps, AnUnreadableFileAtGetOrImportBringsTheAccessPage) {
    auto& s = this->session;
    this->write("LOCKED.CFG", this->configFile("LOCKED"), 0000);
    for (const char* keys : {"FGLOCKED.CFG", "FILOCKED.CFG"}) {
        s.typeKeys(keys);
        s.keys({platform::key::Enter});
        s.check([&, keys] { EXPECT_EQ(this->row(1), this->kAccessPage) << keys; });
        s.keys({platform::key::Enter});
        s.check([&, keys] {
            EXPECT_TRUE(this->atTheMenu()) << keys;
            EXPECT_NE(s.p.MemoFields.name, "LOCKED") << keys;
        });
    }
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

// An unreadable file among good ones: after its page the list stands on a cleared screen,
// heading and every good file, with nothing of the page left.
TYPED_TEST(TroubledFileSteps, TheListIsDrawnAgainAfterTheAccessPage) {
    auto& s = this->session;
    this->writeAnUnreadableFileBetweenGoodOnes();
    s.typeKeys("FL");
    s.check([&] { EXPECT_EQ(this->row(1), this->kAccessPage); });
    s.keys({platform::key::Enter});
    s.check([&] {
        EXPECT_EQ(this->row(1), "");
        EXPECT_EQ(this->row(2), "     Below are the 'Binary' data files found in the current directory.");
        EXPECT_EQ(this->row(3), "     Press 'Esc' to go to the Configuration Menu or,");
        EXPECT_EQ(this->row(4), "     Press 'Enter' to Load a file. The ARROW KEYS moves the Cursor.");
        EXPECT_EQ(s.at(5, 1, 20), "0001) A.CFG         ");
        EXPECT_EQ(s.at(6, 1, 20), "0002) C.CFG         ");
        EXPECT_EQ(this->row(7), "");
        EXPECT_EQ(this->row(10), "");  // the working notice is gone
        EXPECT_EQ(this->row(22), "Name          - NORTH");
    });
    this->endAtTheMenu({platform::key::Esc});
}

// A file that can no longer be read when it is selected: after its page the list stands
// again, with the file selected and its preview empty.
TYPED_TEST(TroubledFileSteps, TheListIsDrawnAgainAfterAPreviewBringsThePage) {
    auto& s = this->session;
    this->write("A.CFG", this->configFile("NORTH"));
    this->write("C.CFG", this->configFile("SOUTH"));
    s.typeKeys("FL");
    s.check([&] {
        EXPECT_EQ(s.at(6, 1, 20), "0002) C.CFG         ");
        ::chmod((s.m.directory() / "C.CFG").c_str(), 0000);
    });
    s.keys({platform::key::Down});
    s.check([&] { EXPECT_EQ(this->row(1), this->kAccessPage); });
    s.keys({platform::key::Enter});
    s.check([&] {
        EXPECT_EQ(this->row(2), "     Below are the 'Binary' data files found in the current directory.");
        EXPECT_EQ(s.at(5, 1, 20), "0001) A.CFG         ");
        EXPECT_EQ(s.at(6, 1, 20), "0002) C.CFG         ");
        EXPECT_EQ(s.attribute(6, 7), 0x0F);  // selected
        EXPECT_EQ(this->row(22), "Name          -");
        EXPECT_EQ(this->row(23), "Serial number -");
        EXPECT_FALSE(s.shows("DOS was unable"));
    });
    this->endAtTheMenu({platform::key::Esc});
}

// The hunt: after the page of an unreadable file its page starts again from the top, and the
// files searched after it are listed under "Reading sub-directory.", not under the page.
TYPED_TEST(TroubledFileSteps, TheHuntIsDrawnAgainAfterTheAccessPage) {
    auto& s = this->session;
    this->writeAnUnreadableFileBetweenGoodOnes();
    s.typeKeys("FH1NORTH");
    s.keys({platform::key::Enter});
    s.check([&] { EXPECT_TRUE(s.shows("found in file 'A.CFG'")); });
    s.typeKeys("C");
    s.keys({platform::key::Enter});
    s.check([&] { EXPECT_EQ(this->row(1), this->kAccessPage); });
    s.keys({platform::key::Enter});
    s.check([&] {
        EXPECT_EQ(this->row(1), s.p.EscapeHint);
        EXPECT_EQ(this->row(6), "Select the field you wish to search this sub-directory (Esc, 1 or 2) ?");
        EXPECT_EQ(this->row(10), "Name: NORTH");
        EXPECT_EQ(this->row(11), "Reading sub-directory.");
        EXPECT_EQ(this->row(13), "Searching C.CFG          for 'NORTH'");
        EXPECT_EQ(this->row(14), "********   'NORTH'  found in file 'C.CFG' ********");
        EXPECT_FALSE(s.shows("A.CFG"));
        EXPECT_FALSE(s.shows("DOS was unable"));
    });
    s.typeKeys("A");
    this->endAtTheMenu({platform::key::Enter});
}

}  // namespace
}  // namespace tavo::testing
