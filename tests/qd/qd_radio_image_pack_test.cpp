/*
 * Checks the bytes packRadioImage makes of the grid, tags, digits, options and serial number. Each
 * test fills the configuration through the fixture, packs, and reads RadioImage at fixed offsets;
 * the grid references must be assigned before the call. Frequency words run as parameterized
 * cases, while the remaining tests cover the channel tables, bitmaps, option bits, untouched bytes
 * and the round trip through unpackRadioImage. The last two look at what failed channel checks do
 * to the words and the status.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "qd/qd_image_layout.h"
#include "qd_image_fixture.h"

namespace tavo::qd {
namespace {

using Bytes = std::vector<int>;

TEST(QdPack, EmptyConfigurationGivesTheBlankImage) {
    QdImageFixture f;
    f.program.packRadioImage();
    EXPECT_EQ(f.program.PackStatus, "OK");
    EXPECT_EQ(f.byte(0), 4);
    EXPECT_EQ(f.byte(1), 1);
    EXPECT_EQ(f.bytes(246, 4), (Bytes{1, 1, 15, 1}));
    // Three bitmaps, programmed, low power and busy lockout, each with one bit per channel: 99
    // channels need 13 bytes.
    for (int start : {2, 116, 1304}) EXPECT_EQ(f.bytes(start, 13), Bytes(13, 0)) << start;
    // Per-channel tables are blank as FFh: 99 x 8 bytes of frequency words here, then 99 x 6 of
    // tags and 99 x 2 of DTMF digits. The tone tables, one byte per channel, are blank as 0.
    for (int at = 512; at < 1304; ++at) ASSERT_EQ(f.byte(at), 0xFF) << at;
    for (int at = 1320; at < 1914; ++at) ASSERT_EQ(f.byte(at), 0xFF) << at;
    for (int at = 256; at < 454; ++at) ASSERT_EQ(f.byte(at), 0xFF) << at;
    for (int at = 16; at <= 114; ++at) ASSERT_EQ(f.byte(at), 0) << at;
    for (int at = 1914; at <= 2012; ++at) ASSERT_EQ(f.byte(at), 0) << at;
    // Default options: DTMF off, MESSAGE "Y", range 1, 0.5 s, KBEEP "Y", 1 area, 1 s, no TOT.
    EXPECT_EQ(f.byte(232), 0x00);
    EXPECT_EQ(f.byte(233), 1);
    EXPECT_EQ(f.byte(250), 0x01);
    EXPECT_EQ(f.byte(251), 0x01);
    EXPECT_EQ(f.bytes(254, 2), (Bytes{0, 0}));
    // The packer leaves bytes 498 and 499 alone, so 13h 40h is what the image held before packing.
    EXPECT_EQ(f.bytes(496, 4), (Bytes{0, 0, 0x13, 0x40}));
    EXPECT_EQ(f.bytes(2020, 11), Bytes(11, 0x20));
    EXPECT_EQ(f.bytes(2038, 2), (Bytes{0, 0}));
    EXPECT_EQ(f.machine.row(1).substr(0, 31), "'Packing data to Radio Format' ");
}

struct WordCase {
    int range;
    float rx, tx;  // 100-Hz units; 0: not programmed
    Bytes rxWord, txWord;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it instead of
// dumping raw bytes.
void PrintTo(const WordCase& c, std::ostream* out) {
    *out << "range " << c.range << ", receive " << c.rx << ", transmit " << c.tx;
}

// "Range1_Rx1465200_Tx0": the range and the two frequencies in 100-Hz units.
std::string wordCaseName(const testing::TestParamInfo<WordCase>& info) {
    const WordCase& c = info.param;
    // Test names may hold only letters, digits and underscores and must be unique within an
    // instantiation. The cast to long drops the decimal point std::to_string gives a float; two
    // cases with equal range and frequencies would clash.
    return "Range" + std::to_string(c.range) + "_Rx" + std::to_string(static_cast<long>(c.rx)) + "_Tx" +
           std::to_string(static_cast<long>(c.tx));
}

class QdSynthesizerWords : public testing::TestWithParam<WordCase> {};

TEST_P(QdSynthesizerWords, PackAsTheRadioExpects) {
    const WordCase& c = GetParam();
    QdImageFixture f;
    f.program.RadioOptions.RR = static_cast<std::int16_t>(c.range);
    f.rx(7) = c.rx;
    f.tx(7) = c.tx;
    f.program.packRadioImage();
    // Each channel has 8 bytes, receive word first: channel 7 starts at 512 + 48 = 560, its
    // transmit word at 564. A channel other than 1 also tests the stride.
    EXPECT_EQ(f.bytes(512 + 8 * 6, 4), c.rxWord);
    EXPECT_EQ(f.bytes(516 + 8 * 6, 4), c.txWord);
}

// The word stored where a frequency is 0.
const Bytes kBlank{0xFF, 0xFF, 0xFF, 0xFF};

// The last two bytes hold the divider. Range 1 steps by 50 units: transmit 7270h = 29296 less
// receive 6A14h = 27156 is 2140, or 107,000 units. The 88 BE form steps by 62.5: 1,465,062.5 lies
// between two cells, so 1465062 and 1465063 share one word, while 1465000, a multiple of both
// steps, takes the 50-unit form. In range 5, 4500000 x 160 / 10000 = 72000 = 11940h sets bit 16 on
// transmit; receive subtracts 7200, giving 64800 = FD20h.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, QdSynthesizerWords,
    testing::Values(WordCase{1, 1'465'200, 1'465'200, {0x8A, 0xEE, 0x6A, 0x14}, {0x8A, 0xEE, 0x72, 0x70}},
                    WordCase{2, 1'465'062, 1'465'062, {0x88, 0xBE, 0x54, 0xD9}, {0x88, 0xBE, 0x5B, 0x89}},
                    WordCase{2, 1'465'063, 0, {0x88, 0xBE, 0x54, 0xD9}, kBlank},
                    WordCase{2, 1'465'000, 0, {0x8A, 0xEE, 0x6A, 0x10}, kBlank},
                    WordCase{3, 350'000, 350'000, {0x8A, 0xEE, 0x47, 0x60}, {0x8A, 0xEE, 0x36, 0xA8}},
                    // Range 5: bit 16 of the divider in bit 0 of byte 1.
                    WordCase{5, 4'500'000, 4'500'000, {0x08, 0xC0, 0xFD, 0x20}, {0x08, 0xC1, 0x19, 0x40}},
                    WordCase{5, 4'500'625, 0, {0x08, 0xC0, 0xFD, 0x2A}, kBlank},
                    // A UHF transmit frequency in range 1 takes the UHF formula, bit 16 untouched.
                    WordCase{1, 0, 4'500'000, kBlank, {0x08, 0xC1, 0x19, 0x40}}),
    wordCaseName);

// Words the radio's table has no formula for take the inverse of the unpacker's rule.
INSTANTIATE_TEST_SUITE_P(
    WithoutTableFormula, QdSynthesizerWords,
    testing::Values(
        // Range 6 UHF receive: N = F x 160 / 10000 + 7200 (3500000 -> 63200 = F6E0h).
        WordCase{6, 3'500'000, 0, {0x08, 0xC0, 0xF6, 0xE0}, kBlank},
        // VHF in range 5: the receive word of the 88 BE form, the transmit word UHF-form.
        WordCase{5, 1'465'062, 1'465'062, {0x88, 0xBE, 0x54, 0xD9}, {0x08, 0xC0, 0x5B, 0x91}},
        // Range 0 (from a foreign image): 88 BE words, which every range reads.
        WordCase{0, 1'465'062, 1'465'062, {0x88, 0xBE, 0x54, 0xD9}, {0x88, 0xBE, 0x5B, 0x89}},
        // Range 1 UHF receive: the range's own formula with the band bits in the control word.
        WordCase{1, 4'500'000, 0, {0x9A, 0xEE, 0x57, 0x2C}, kBlank},
        // A divider the word form cannot hold is stored blank.
        WordCase{0, 9'000'000, 9'000'000, kBlank, {0x08, 0xC1, 0x32, 0x80}}),
    wordCaseName);

TEST(QdPack, ImageBytesStayBytes) {
    QdImageFixture f;
    // 152800 less the 65536 carried by bit 16 leaves 87264 = 154E0h, still wider than 16 bits, so
    // the high byte 154h has to be cut to 54h.
    f.rx(1) = 9'999'999;
    f.tx(1) = 9'999'999;
    f.program.RadioOptions.RR = 5;
    f.program.packRadioImage();
    // N = 159999.98 - 7200 = 152800: bit 16 set, and byte 2 masked to 8 bits.
    EXPECT_EQ(f.bytes(512, 4), (Bytes{0x08, 0xC1, (87264 >> 8) & 0xFF, 87264 & 0xFF}));
    f.program.RadioOptions.RR = 13;  // only its three bits reach byte 250
    f.program.packRadioImage();
    // 13 is 1101b, whose low three bits are 101b = 5.
    EXPECT_EQ(f.byte(250) & 0x07, 5);
    // RadioImage holds 16-bit elements, so a value that was not masked would show up here.
    for (int at = 0; at < kImageSize; ++at) ASSERT_TRUE(f.byte(at) >= 0 && f.byte(at) <= 255) << at;
}

TEST(QdPack, AlphaTagsDtmfDigitsAndSerialNumber) {
    QdImageFixture f;
    f.program.AlphaTag[1] = "AB      ";
    f.program.AlphaTag[2] = "ABCDEFGH";
    f.program.DtmfDigits[1] = "12*#";
    f.program.DtmfDigits[99] = "5   ";
    f.program.MemoFields.serialNumber = "12345";
    f.program.packRadioImage();
    // Four characters take three bytes: the low six bits hold the first three codes and the top
    // bit pairs, first byte first, form the fourth. A blank is code 38, so 8Ah is "A" with 10b on
    // top, and 10, 01, 10 give 100110b = 38.
    EXPECT_EQ(f.bytes(1320, 6), (Bytes{0x8A, 0x4B, 0xA6, 0xA6, 0x66, 0xA6}));
    // The top pairs of 0A, CB, 4C are 00, 11, 01, giving 13 for "D"; those of 4E, 0F, 50 give
    // 010001b = 17 for "H".
    EXPECT_EQ(f.bytes(1326, 6), (Bytes{0x0A, 0xCB, 0x4C, 0x4E, 0x0F, 0x50}));
    EXPECT_EQ(f.bytes(1332, 6), Bytes(6, 0xFF));
    // Two digits per byte, high nibble first, with * as A, # as B and a blank as F.
    EXPECT_EQ(f.bytes(256, 2), (Bytes{0x12, 0xAB}));
    EXPECT_EQ(f.bytes(452, 2), (Bytes{0x5F, 0xFF}));
    // The serial number is right-justified in 11 bytes: six blanks, then five characters.
    EXPECT_EQ(f.bytes(2020, 6), Bytes(6, 0x20));
    EXPECT_EQ(f.bytes(2026, 5), (Bytes{0x31, 0x32, 0x33, 0x34, 0x35}));
    // Packing also changes the configuration: the padded form is written back to the memo field.
    EXPECT_EQ(f.program.MemoFields.serialNumber, "      12345");
}

TEST(QdPack, BitmapsToneCodesAndTheThirteenthByte) {
    QdImageFixture f;
    for (int channel : {1, 9, 97, 98, 99}) f.rx(channel) = 1'465'200;
    f.cell(column::LowPower, 8) = 1;
    f.cell(column::BusyLockout, 99) = 1;
    f.cell(column::RxTone, 3) = 12;
    f.cell(column::TxTone, 99) = 154.6f;  // tone cells are rounded
    f.program.packRadioImage();
    // The first channel of each byte is its top bit: 1 and 9 give 80h in bytes 2 and 3, and 97 to
    // 99 give 80h + 40h + 20h = E0h in the thirteenth.
    EXPECT_EQ(f.bytes(2, 13), (Bytes{0x80, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0}));
    EXPECT_EQ(f.byte(116), 0x01);
    EXPECT_EQ(f.byte(1316), 0x20);
    EXPECT_EQ(f.byte(1913 + 3), 12);
    EXPECT_EQ(f.byte(15 + 99), 155);
    EXPECT_EQ(f.byte(1), 1);

    f.program.RadioOptions.RR = 3;  // the low-power bitmap is all 0 in range 3
    f.program.packRadioImage();
    EXPECT_EQ(f.bytes(116, 13), Bytes(13, 0));
}

TEST(QdPack, ZlChannelAndFirstProgrammedChannel) {
    QdImageFixture f;
    f.rx(2) = 1'465'200;
    // Channel 5 has no frequency, so byte 233 takes the first programmed channel, 2, instead.
    f.program.RadioOptions.ZL = 5;
    f.program.packRadioImage();
    EXPECT_EQ(f.byte(233), 2);
    EXPECT_EQ(f.bytes(246, 4), (Bytes{2, 2, 15, 2}));
    // 255 is no channel number, yet it is stored unchanged.
    f.program.RadioOptions.ZL = 255;
    f.program.packRadioImage();
    EXPECT_EQ(f.byte(233), 255);
}

struct OptionBytesCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(QdRadioOptions&);
    Bytes at232_250_251;
};

TEST(QdPack, OptionBytes) {
    // In byte 251, DDh reads 110 11 10 1 from the top: 480 is entry 6 of the time-out list counted
    // from 0, priority delay 4 less 1, areas 3 less 1, and the beep bit. The low three bits of
    // byte 250 are the range.
    const OptionBytesCase cases[] = {
        {"every option on",
         [](QdRadioOptions& o) {
             o.DTMFDLY = 800, o.MESSAGE = "N", o.SDTMF = "Y", o.RR = 5, o.LMCP = "Y";
             o.SCDLY = 2, o.KBEEP = "Y", o.MAXAREA = 3, o.PRDLY = 4, o.TOT = 480;
         },
         {0x7A, 0x85, 0xDD}},
        {"values outside the lists give no bits",
         [](QdRadioOptions& o) { o.DTMFDLY = 700, o.SCDLY = 3, o.TOT = 100, o.PRDLY = 1.5f, o.KBEEP = "N"; },
         {0x00, 0x01, 0x00}},
        {"range 6 sets the UHF bit, 4 s scan delay",
         [](QdRadioOptions& o) { o.RR = 6, o.SCDLY = 4, o.DTMFDLY = 1000, o.TOT = 960, o.MAXAREA = 4; },
         {0x23, 0xC6, 0xE7}},
    };
    for (const OptionBytesCase& c : cases) {
        QdImageFixture f;
        c.set(f.program.RadioOptions);
        f.program.packRadioImage();
        EXPECT_EQ((Bytes{f.byte(232), f.byte(250), f.byte(251)}), c.at232_250_251) << c.what;
    }
}

TEST(QdPack, BytesItDoesNotOwnKeepTheirValues) {
    QdImageFixture f;
    // A filler with bits both set and clear, so a stray write or a lost bit shows.
    for (int at = 0; at < kImageSize; ++at) f.program.RadioImage[static_cast<std::size_t>(at)] = 0x5A;
    f.program.RadioOptions.RR = 4;
    f.program.RadioOptions.A1PZL = "Y";
    f.program.RadioOptions.OHS = "Y";
    f.program.RadioOptions.XTIME = 400;
    f.program.packRadioImage();
    for (int at : {15, 115, 129, 231, 234, 245, 252, 253, 454, 495, 498, 499, 500, 504, 506, 510, 1317, 1319,
                   2013, 2019, 2031, 2037, 2040, 2047})
        EXPECT_EQ(f.byte(at), 0x5A) << at;
    // Only the low three bits of bytes 505 and 511 are replaced; the upper five of 5Ah remain as
    // 58h.
    EXPECT_EQ(f.byte(505), 0x58 | 0x04);
    // The 04h is off-hook scan and the 02h is the place of 400 in the list 165, 300, 400, 500,
    // counted from 0.
    EXPECT_EQ(f.byte(511), 0x58 | 0x04 | 0x02);
    EXPECT_EQ(f.byte(254), 0x80);
}

TEST(QdPack, PackUnpackPackGivesTheSameBytes) {
    QdImageFixture f;
    // Varying values make a byte that moves or is overwritten on the second pass visible.
    for (int at = 0; at < kImageSize; ++at) f.program.RadioImage[static_cast<std::size_t>(at)] = (at * 37) & 0xFF;
    f.program.RadioOptions.RR = 2;
    f.program.RadioOptions.ZL = 4;
    f.program.RadioOptions.TOT = 60;
    f.program.RadioOptions.OFPR = "Y";
    for (int channel = 1; channel <= 60; ++channel) {
        f.rx(channel) = static_cast<float>(1'465'000 + 125 * channel);  // on the 6.25-kHz and 5-kHz steps
        f.tx(channel) = static_cast<float>(1'500'000 + 50 * channel);
        f.cell(column::RxTone, channel) = static_cast<float>(channel % 50);
        f.cell(column::TxTone, channel) = static_cast<float>(channel + 100);
        f.cell(column::LowPower, channel) = static_cast<float>(channel % 2);
        // Lockout is left off where the receive tone is 0, as on channel 50, because the unpacker
        // drops lockout without a tone and the second pack would then differ.
        f.cell(column::BusyLockout, channel) = channel % 3 == 0 && channel % 50 != 0 ? 1.0f : 0.0f;
        f.program.AlphaTag[static_cast<std::size_t>(channel)] = std::string("CH") + char('A' + channel % 26) + "-" + std::to_string(channel % 10) + "  *";
        f.program.DtmfDigits[static_cast<std::size_t>(channel)] = channel % 2 ? "12#*" : "9   ";
    }
    f.program.MemoFields.serialNumber = "S1234";
    f.program.packRadioImage();
    // Copies, taken before the unpacker overwrites the grid and the second pack overwrites the
    // image.
    const std::vector<std::int16_t> first = f.program.RadioImage;
    const std::vector<float> grid = f.program.CellGrid;
    f.program.unpackRadioImage();
    f.program.packRadioImage();
    EXPECT_EQ(f.program.RadioImage, first);
    for (int channel = 1; channel <= 60; ++channel) {
        EXPECT_EQ(f.tx(channel), grid[static_cast<std::size_t>(column::TxFrequency * kChannels + channel)]) << channel;
        EXPECT_EQ(f.cell(column::BusyLockout, channel), grid[static_cast<std::size_t>(column::BusyLockout * kChannels + channel)]);
    }
}

// These depend on the one-cell channel check, which another branch builds.
TEST(QdPackWithChecks, FailedReceiveFrequenciesAreBlankedOutsideTheZone) {
    QdImageFixture f(false);
    // The increment errors are 25 units off: 1,300,025 is a multiple of neither 50 nor 62.5.
    f.rx(1) = 1'900'000;  // Range Error
    f.rx(2) = 1'300'025;  // Inc error, in the zone: written
    f.rx(3) = 1'500'025;  // Inc error, outside the zone (148.0 to 174.0 MHz)
    f.tx(4) = 1'900'000;  // a failed transmit word is still written
    f.program.packRadioImage();
    // One failed check is enough to keep the status from becoming "OK".
    EXPECT_EQ(f.program.PackStatus, "");
    EXPECT_EQ(f.bytes(512, 4), kBlank);
    EXPECT_NE(f.bytes(520, 4), kBlank);
    EXPECT_EQ(f.bytes(528, 4), kBlank);
    // 516 + 8 x 3 = 540 is the transmit word of channel 4.
    EXPECT_NE(f.bytes(540, 4), kBlank);
    EXPECT_EQ(f.program.ZoneWarningFlag, 0);
}

TEST(QdPackWithChecks, TransmitInTheZoneRaisesTheBandEdgeWarning) {
    QdImageFixture f(false);
    f.tx(1) = 1'760'000;
    f.program.packRadioImage();
    EXPECT_EQ(f.program.PackStatus, "OK");
    // The warning is separate from the status, which is still "OK"; -1 stands for true.
    EXPECT_EQ(f.program.ZoneWarningFlag, -1);
}

}  // namespace
}  // namespace tavo::qd
