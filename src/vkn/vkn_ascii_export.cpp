// The ASCII export: the ten options, then the five lines of every channel, programmed or not,
// written by replacing the old file only once every line is on the disk.
#include "shell/ascii_config_file.h"
#include "shell/ascii_config_lines.h"
#include "shell/number_format.h"
#include "vkn/vkn_ascii_config.h"

namespace tavo::vkn {

namespace {

using shell::asciiFlagField;
using shell::asciiNumberField;
using shell::asciiOptionLine;

// The labels of a tone line: codes below 39 are CTCSS tones, 39 (no tone) to 143 DCS codes.
constexpr float kFirstDcsLabelCode = 39, kLastDcsCode = 143;

void appendChannelLines(const VknProgram& program, int channel, std::vector<std::string>& lines) {
    const auto cell = [&](int gridColumn) { return program.CellGrid.at(gridColumn, channel); };
    const auto line = [&](const char* kind, const char* description, const char* label, const std::string& value) {
        lines.push_back(shell::asciiChannelLine(kind, channel, description, label, "," + value));
    };
    const float rxTone = cell(column::RxTone), txTone = cell(column::TxTone);
    line("RF", " Receive  Freq  for channel ", " =      ", shell::formatFrequency(cell(column::RxFrequency)));
    line("TF", " Transmit Freq  for channel ", " =      ", shell::formatFrequency(cell(column::TxFrequency)));
    line("RT", " Receive  Tone  for channel ",
         rxTone < kFirstDcsLabelCode ? " =CTCSS " : rxTone <= kLastDcsCode ? " =DCS   " : " =EXTRN ",
         " " + shell::asciiToneValue(program.ToneTable, rxTone));
    // The radio has no external decoder on transmit: such a code is written as no tone.
    if (txTone > kLastDcsCode)
        line("TT", " Transmit Tone  for channel ", " =CTCSS ", " 0");
    else
        line("TT", " Transmit Tone  for channel ", txTone < kFirstDcsLabelCode ? " =CTCSS " : " =DCS   ",
             " " + shell::asciiToneValue(program.ToneTable, txTone));
    line("LL", " Low power Lock for channel ", " =      ", " " + shell::numberToText(cell(column::LowPower)));
}

}  // namespace

std::vector<std::string> asciiConfigLines(const VknProgram& program) {
    const VknRadioOptions& o = program.RadioOptions;
    std::vector<std::string> lines = {
        asciiOptionLine("ZL", " Zendral (TM) chan. =", asciiNumberField("      ##", o.ZL)),
        asciiOptionLine("TOT", " Time-Out Timer              =", asciiNumberField("      ##", o.TOT)),
        asciiOptionLine("SCDLY", " SCan DeLaY                  =", asciiNumberField("    #.##", o.SCDLY)),
        asciiOptionLine("BM", " Beep Mode                   =", asciiFlagField(o.BM)),
        asciiOptionLine("BCL", " Busy Channel Lockout        =", asciiFlagField(o.BCL)),
        asciiOptionLine("XPRG", " Xmit on Pri.(if on)         =", asciiFlagField(o.XPRG)),
        asciiOptionLine("PPRG", " ZL = Priority               =", asciiFlagField(o.PPRG)),
        asciiOptionLine("RR", " Radio Range                 =", asciiNumberField("       #", o.RR)),
        asciiOptionLine("MEMO1", " Memo field 1                =", program.MemoFields.name),
        asciiOptionLine("MEMO2", " Memo field 2                =", program.MemoFields.serialNumber),
    };
    for (int channel = 1; channel <= kChannels; ++channel) appendChannelLines(program, channel, lines);
    return lines;
}

void VknProgram::exportAsciiConfig() {
    shell::writeAsciiConfigFile(*this, [this] { return asciiConfigLines(*this); });
}

}  // namespace tavo::vkn
