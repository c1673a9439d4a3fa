// The simulated GZ radio on COM1 of a test machine, read by the program's word read: the
// radio's answer is the one the word read expects.
#include <gtest/gtest.h>

#include <string>

#include "gz/gz_radio_word_read.h"
#include "peers/gz_radio.h"
#include "support/unit_on_com1.h"

namespace tavo::peers {
namespace {

// The radio's memory counts down from C0h, so that every block's bytes differ.
struct RadioOnCom1 : support::UnitOnCom1<GzRadio> {
    RadioOnCom1() {
        for (std::size_t i = 0; i < GzRadio::kMemorySize; ++i) radio.memory[i] = static_cast<std::uint8_t>(0xC0 - i);
    }
    std::string read(int block) {
        std::string text(6, ' ');
        text[0] = static_cast<char>(block);
        gz::readRadioWord(driver, text);
        return text.substr(0, 5);
    }

    GzRadio& radio = unit;
};

std::string answer(std::uint8_t first, std::uint8_t second, char status) {
    return std::string{'\x05', static_cast<char>(first), static_cast<char>(second), status, '\0'};
}

TEST(GzRadioWordRead, EveryBlockComesBackAsTheDriverExpectsIt) {
    RadioOnCom1 r;
    for (int block = 0; block < 64; ++block) {
        const std::string text = r.read(block);
        ASSERT_EQ(text[0], static_cast<char>(block));
        ASSERT_EQ(text.substr(1), std::string({static_cast<char>(0xC0 - 2 * block),
                                               static_cast<char>(0xBF - 2 * block), '\0', '\0'}))
            << block;
    }
    EXPECT_EQ(r.radio.blockReads(), 64);
}

struct FaultCase {
    const char* name;
    void (*set)(GzFaults&);
    std::string text;  // what readRadioWord leaves for block 5, whose bytes are B6h and B5h
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class GzRadioWordReadFault : public testing::TestWithParam<FaultCase> {};

TEST_P(GzRadioWordReadFault, EndsAsTheDriverReportsIt) {
    RadioOnCom1 r;
    GetParam().set(r.radio.faults);
    EXPECT_EQ(r.read(5), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GzRadioWordReadFault,
    testing::Values(FaultCase{"None", [](GzFaults&) {}, answer(0xB6, 0xB5, '\0')},
                    FaultCase{"Silent", [](GzFaults& f) { f.silent = true; }, answer(' ', ' ', '\1')},
                    FaultCase{"PollOnly", [](GzFaults& f) { f.answersPollOnly = true; }, answer(' ', ' ', '\1')},
                    // Without echoes the first data byte is taken for the echo of the block number.
                    FaultCase{"NoEcho", [](GzFaults& f) { f.noEcho = true; }, answer(0xB5, '\0', '\1')},
                    FaultCase{"DropByte", [](GzFaults& f) { f.dropByte = {1, 1}; }, answer(0xB6, '\0', '\1')},
                    FaultCase{"CorruptByte", [](GzFaults& f) { f.corruptByte = {1, 1}; },
                              answer(0xB6 ^ 37, 0xB5, '\0')}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

// The driver takes what the line brings: two bytes of a babbler's stream, one after the other.
TEST(GzRadioWordRead, TakesABabblersBytesAsTheAnswer) {
    RadioOnCom1 r;
    r.radio.faults.babbleAfter = 1;
    const std::string text = r.read(5);
    EXPECT_EQ(text[3], '\0');
    EXPECT_EQ(static_cast<std::uint8_t>(text[2]), static_cast<std::uint8_t>(text[1] + 1));
}

}  // namespace
}  // namespace tavo::peers
