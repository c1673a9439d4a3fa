/*
 * Checks the way back from image bytes to configuration: frequency words through
 * decodeSynthesizerWord, and options, tags, digits, serial number and channel bits through
 * unpackRadioImage. Images are written byte by byte, with foreign and damaged values among them,
 * to pin down what is masked, replaced or blanked. The last test covers blankUnusedChannels, which
 * edits the image itself.
 */
#include <gtest/gtest.h>

#include "qd/qd_image_layout.h"
#include "qd/qd_synthesizer_word.h"
#include "qd_image_fixture.h"

namespace tavo::qd {
namespace {

struct DecodeCase {
    WordDirection direction;
    int range;
    SynthesizerWord word;
    float frequency;
};

TEST(QdUnpack, FrequencyWordsByRange) {
    using enum WordDirection;
    // For 54D9h = 21721, adding 8 and 1712 gives 23441, and x 62.5 = 1,465,062.5, rounded up to
    // 1465063. The UHF word in range 1 ignores bit 16: 1940h = 6464, and (6464 + 8) x 50 = 323600.
    // A word that does not suit the range, or a result a cell cannot hold, gives 0.
    const DecodeCase cases[] = {
        {Receive, 1, {0x8A, 0xEE, 0x6A, 0x14}, 1'465'200},
        {Transmit, 1, {0x8A, 0xEE, 0x72, 0x70}, 1'465'200},
        {Receive, 2, {0x88, 0xBE, 0x54, 0xD9}, 1'465'063},  // half-way comes back one unit up
        {Receive, 1, {0x88, 0xBE, 0x54, 0xD9}, 1'465'063},  // the 88 BE rule runs after range 1
        {Receive, 3, {0x8A, 0xEE, 0x47, 0x60}, 350'000},
        {Transmit, 3, {0x8A, 0xEE, 0x36, 0xA8}, 350'000},
        {Receive, 5, {0x08, 0xC0, 0xFD, 0x20}, 4'500'000},
        {Transmit, 5, {0x08, 0xC1, 0x19, 0x40}, 4'500'000},
        {Receive, 6, {0x08, 0xC0, 0xF6, 0xE0}, 3'500'000},
        {Transmit, 1, {0x08, 0xC1, 0x19, 0x40}, 323'600},   // a UHF word read in range 1
        {Receive, 5, {0x8A, 0xEE, 0x6A, 0x14}, 0},          // a VHF word read in range 5
        {Receive, 0, {0x8A, 0xEE, 0x6A, 0x14}, 0},
        {Receive, 7, {0x88, 0xBE, 0x54, 0xD9}, 1'465'063},
        {Receive, 3, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {Transmit, 5, {0xFF, 0xFF, 0x12, 0x34}, 0},
        // Outside what a cell may hold: a foreign or damaged image.
        {Receive, 1, {0xBA, 0xEE, 0xFF, 0xFF}, 0},          // 13,214,550 units
        {Receive, 3, {0x8A, 0xEE, 0x00, 0x01}, 0},          // negative
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeSynthesizerWord(c.direction, c.range, c.word), c.frequency)
            << "range " << c.range << " word " << int(c.word[0]) << " " << int(c.word[1]);
    }
}

TEST(QdUnpack, OptionsTagsDigitsAndSerialNumber) {
    QdImageFixture f;
    auto& image = f.program.RadioImage;
    // Bytes 232, 250 and 251 equal those the packing test expects with its options on, so both
    // directions are held to one layout.
    image[232] = 0x7A;
    image[233] = 255;
    image[250] = 0x85;
    image[251] = 0xDD;
    // The upper five bits are set to show that the unpacker masks them off.
    image[505] = 0xF8 | 0x05;
    image[511] = 0xF8 | 0x03;
    const int tag[] = {0x0A, 0xCB, 0x4C, 0x4E, 0x0F, 0x50};
    for (std::size_t i = 0; i < 6; ++i) image[1320 + i] = static_cast<std::int16_t>(tag[i]);
    image[1326] = 0xFF;
    image[1327] = 0x0A;  // a tag whose first byte is FFh is blank
    image[1332] = 0x36;  // codes 54-63 show as blanks
    image[1333] = 0x0A;
    for (int i = 1334; i < 1338; ++i) image[static_cast<std::size_t>(i)] = 0x26;
    image[256] = 0x12;
    image[257] = 0xAB;
    // Nibbles C, D and E are no DTMF digits and show as "1"; F is a blank.
    image[258] = 0xCF;
    image[259] = 0xED;
    // The literal is split because \x would otherwise take the following 2345 as more hex digits.
    // The control character and 7Fh are dropped and the outer blanks trimmed, leaving "12345".
    const char serial[] = "  1\x01" "2345 \x7F ";
    for (int i = 0; i < 11; ++i) image[2020 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(serial[i]);
    // The image has no place for the name, so unpacking must leave it.
    f.program.MemoFields.name = "KEEP ME";
    f.program.unpackRadioImage();

    const QdRadioOptions& o = f.program.RadioOptions;
    EXPECT_EQ(o.DTMFDLY, 800);
    EXPECT_EQ(o.MESSAGE, "N");
    EXPECT_EQ(o.SDTMF, "Y");
    EXPECT_EQ(o.LMCP, "Y");
    EXPECT_EQ(o.ZL, 1);
    EXPECT_EQ(o.RR, 5);
    EXPECT_EQ(o.SCDLY, 2.0f);
    EXPECT_EQ(o.KBEEP, "Y");
    EXPECT_EQ(o.MAXAREA, 3);
    EXPECT_EQ(o.PRDLY, 4.0f);
    EXPECT_EQ(o.TOT, 480);
    EXPECT_EQ(o.A1PZL, "Y");
    EXPECT_EQ(o.CHN1, "N");
    EXPECT_EQ(o.OFPR, "Y");
    EXPECT_EQ(o.XTIME, 500);
    EXPECT_EQ(o.OHS, "N");
    EXPECT_EQ(f.program.AlphaTag[1], "ABCDEFGH");
    EXPECT_EQ(f.program.AlphaTag[2], "        ");
    EXPECT_EQ(f.program.AlphaTag[3], " A 0   0");  // the top bits of 0 give code 0, "0"
    EXPECT_EQ(f.program.DtmfDigits[1], "12*#");
    EXPECT_EQ(f.program.DtmfDigits[2], "1 11");
    EXPECT_EQ(f.program.MemoFields.serialNumber, "12345");
    EXPECT_EQ(f.program.MemoFields.name, "KEEP ME");
    EXPECT_FALSE(f.program.configurationChanged());  // the unpacker takes the snapshot
}

TEST(QdUnpack, ZlChannelAndBusyLockoutNeedsAReceiveTone) {
    // The results fit dropping the top bit first: 87h gives 7 and 255 gives 127, which like 0 and
    // 100 is outside 1 to 99 and becomes 1.
    for (const auto& [stored, zl] : std::vector<std::pair<int, int>>{{255, 1}, {0, 1}, {45, 45}, {100, 1}, {0x80 + 7, 7}}) {
        QdImageFixture f;
        f.program.RadioImage[233] = static_cast<std::int16_t>(stored);
        f.program.unpackRadioImage();
        EXPECT_EQ(f.program.RadioOptions.ZL, zl) << stored;
    }
    QdImageFixture f;
    f.program.RadioImage[1304] = 0xC0;  // channels 1 and 2
    f.program.RadioImage[1914] = 5;     // only channel 1 has a receive tone
    f.program.RadioImage[116] = 0x40;
    f.program.unpackRadioImage();
    EXPECT_EQ(f.cell(column::BusyLockout, 1), 1);
    EXPECT_EQ(f.cell(column::BusyLockout, 2), 0);
    EXPECT_EQ(f.cell(column::LowPower, 2), 1);
    EXPECT_EQ(f.cell(column::RxTone, 1), 5);
}

TEST(QdBlankUnusedChannels, ClearsChannelsAbove45WithoutTheMark) {
    struct Case {
        int mark0, mark1, detected;
        bool clears;
    };
    // Clearing needs a detected value of 99 and no mark; AAh in the first byte or 01h in the
    // second counts as one, 00 00 and FF FF do not.
    for (const Case c : {Case{0xAA, 0x00, 99, false}, Case{0x00, 0x01, 99, false}, Case{0x00, 0x00, 99, true},
                         Case{0xFF, 0xFF, 99, true}, Case{0x00, 0x00, 45, false}}) {
        QdImageFixture f;
        auto& image = f.program.RadioImage;
        std::fill(image.begin(), image.end(), 0x5A);
        image[2038] = static_cast<std::int16_t>(c.mark0);
        image[2039] = static_cast<std::int16_t>(c.mark1);
        f.program.DetectedDevice = static_cast<std::int16_t>(c.detected);
        const std::vector<std::int16_t> before = image;
        f.program.blankUnusedChannels();
        if (!c.clears) {
            EXPECT_EQ(image, before) << c.mark0 << " " << c.mark1;
            continue;
        }
        // The pairs straddle the border between channels 45 and 46 in each table: tones at 15 + 45
        // = 60, digits at 256 + 90 = 346, words at 512 + 360 = 872, tags at 1320 + 270 = 1590.
        EXPECT_EQ(image[60], 0x5A);
        EXPECT_EQ(image[61], 0);
        EXPECT_EQ(image[345], 0x5A);
        EXPECT_EQ(image[346], 0xFF);
        EXPECT_EQ(image[871], 0x5A);
        EXPECT_EQ(image[872], 0xFF);
        EXPECT_EQ(image[1303], 0xFF);
        EXPECT_EQ(image[1589], 0x5A);
        EXPECT_EQ(image[1590], 0xFF);
        EXPECT_EQ(image[1959], 0);
        // This byte holds channels 41 to 48; keeping the top five bits of 5Ah leaves 58h.
        EXPECT_EQ(image[1309], 0x58);
        EXPECT_EQ(image[1317], 0);
        EXPECT_EQ(image[121], 0x58);
        EXPECT_EQ(image[129], 0);
        EXPECT_EQ(image[2], 0x5A);  // the programmed bitmap stays
    }
}

}  // namespace
}  // namespace tavo::qd
