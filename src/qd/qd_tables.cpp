// The program's built-in tables: tone values by tone code and the characters of an alpha tag.
#include <array>

#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

// Codes 1-50 CTCSS tones (Hz), 51-154 DCS codes (octal digits read as decimal), 155-189
// external-decoder delays (s).
constexpr std::array<float, kToneCodes> kToneValues{
    67, 71.9f, 74.4f, 77, 79.7f, 82.5f, 85.4f, 88.5f, 91.5f, 94.8f, 97.4f, 100, 103.5f, 107.2f,
    110.9f, 114.8f, 118.8f, 123, 127.3f, 131.8f, 136.5f, 141.3f, 146.2f, 151.4f, 156.7f, 162.2f,
    167.9f, 173.8f, 179.9f, 186.2f, 192.8f, 203.5f, 210.7f, 218.1f, 225.7f, 233.6f, 241.8f, 250.3f,
    69.4f, 159.8f, 165.5f, 171.3f, 177.3f, 183.5f, 189.9f, 196.6f, 199.5f, 206.5f, 229.1f, 254.1f,
    23, 25, 26, 31, 32, 36, 43, 47, 51, 53, 54, 65, 71, 72, 73, 74, 114, 115, 116, 122, 125, 131,
    132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244,
    245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343,
    346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462,
    464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624, 627, 631, 632, 654,
    662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
    0, 0.096f, 0.192f, 0.288f, 0.384f, 0.48f, 0.576f, 0.672f, 0.768f, 0.864f, 0.96f, 1.05f,
    1.15f, 1.24f, 1.34f, 1.44f, 1.53f, 1.63f, 1.72f, 1.82f, 1.92f, 2.016f, 2.11f, 2.22f, 2.3f,
    2.4f, 2.49f, 2.59f, 2.68f, 2.78f, 2.88f, 2.97f, 3.07f, 3.16f, 3.26f};

// The 6-bit character codes of an alpha tag: entry = code + 1.
constexpr char kAlphaCharacters[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\xDB- *?/=+>'\\_$%\x18mt\x19";

}  // namespace

void QdProgram::fillBuiltInTables() {
    for (int code = 1; code <= kToneCodes; ++code) ToneTable[code] = kToneValues[code - 1];
    for (int entry = 1; entry <= 54; ++entry) DisplayCharSet[entry] = std::string(1, kAlphaCharacters[entry - 1]);
}

}  // namespace tavo::qd
