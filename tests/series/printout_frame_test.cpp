// The frame of the printout in every series: the heading prompt, a printer that is not ready
// or out of paper, and a PC without a printer port; what the report holds is each program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bios_data_area.h"
#include "series_rows.h"
#include "support/screen_rows.h"

namespace tavo::testing {
namespace {

using platform::kSecond;
namespace key = platform::key;

template <class Row>
class PrintoutFrame : public ::testing::Test {
protected:
    // True when the printout ended before the keys ran out.
    static bool print(typename Row::TestProgram& t) {
        return t.machine.run([&](platform::Machine&) { t.program.printConfiguration(); });
    }
    // A test program whose printer is a path that cannot be opened.
    static platform::TestMachineOptions missingPrinter() {
        typename Row::TestProgram probe;
        platform::TestMachineOptions options;
        options.printerPath = (probe.machine.directory() / "missing" / "LPT1.OUT").string();
        return options;
    }
};

TYPED_TEST_SUITE(PrintoutFrame, EverySeries::Types);

// Esc at the heading prompt prints no more than the opening byte 0; where a Tab as the first key of a
// heading is a heading of its own, it is printed centred before Esc ends the printout.
TYPED_TEST(PrintoutFrame, EscAtTheHeadingPromptPrintsNoMore) {
    using Row = TypeParam;
    for (const bool tabFirst : {false, Row::kATabIsAHeading}) {
        typename Row::TestProgram t;
        installPrinterTrap(t);
        if (tabFirst) t.machine.keys().type(key::Tab);
        t.machine.keys().type(key::Esc);
        EXPECT_TRUE(this->print(t));
        const std::string heading = tabFirst ? std::string(40, ' ') + "\t\r\n" : "";
        EXPECT_EQ(t.read(t.machine.printerPath()), std::string(1, '\0') + heading) << tabFirst;
    }
}

// The trap's page, which Enter brings back while the printer stays away, until Esc ends the
// printout with nothing printed and no error left for the caller.
TYPED_TEST(PrintoutFrame, APrinterThatIsNotReadyShowsItsPageUntilEsc) {
    using Row = TypeParam;
    typename Row::TestProgram t(this->missingPrinter());
    installPrinterTrap(t);
    const auto expectThePage = [&] { expectPage(t.machine, Row::printerNotReadyPage()); };
    t.machine.keys().then(expectThePage, kSecond);
    t.machine.keys().type(key::Enter, kSecond);
    t.machine.keys().then(expectThePage, kSecond);
    t.machine.keys().type(key::Esc, kSecond);
    EXPECT_TRUE(this->print(t));
    EXPECT_TRUE(t.machine.keys().finished());
    EXPECT_FALSE(std::filesystem::exists(t.machine.printerPath()));
    EXPECT_TRUE(t.errors.empty());
}

// A printer out of paper: Enter tries the failing byte again, Esc stops the printout.
TYPED_TEST(PrintoutFrame, OutOfPaperRetriesUntilEscStopsIt) {
    using Row = TypeParam;
    platform::TestMachineOptions options;
    options.printerPath = "/dev/full";
    typename Row::TestProgram t(std::move(options));
    installPrinterTrap(t);
    t.machine.keys().type(key::Enter, kSecond);
    t.machine.keys().type(key::Esc, kSecond);
    EXPECT_TRUE(this->print(t));
    EXPECT_EQ(t.errors, (std::vector<int>{platform::error::OutOfPaper, platform::error::OutOfPaper}));
    EXPECT_TRUE(t.machine.keys().finished());
}

// Without an LPT1 base in the BIOS data area there is no printer: its page comes at once,
// and Esc there leaves nothing printed.
TYPED_TEST(PrintoutFrame, APcWithoutAnLpt1BaseHasNoPrinterToWaitFor) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    installPrinterTrap(t);
    t.machine.bios().pokeWord(platform::BiosDataArea::kLpt1Base, 0);
    t.machine.keys().then([&] { EXPECT_EQ(t.machine.row(6).substr(0, 20), " Press 'Enter' to co"); }, kSecond);
    t.machine.keys().type(key::Esc, kSecond);
    EXPECT_TRUE(this->print(t));
    EXPECT_TRUE(t.machine.keys().finished());
    EXPECT_FALSE(std::filesystem::exists(t.machine.printerPath()));
}

}  // namespace
}  // namespace tavo::testing
