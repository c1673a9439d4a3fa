// The ASCII export: the twelve options, then the four lines of every channel that has a
// receive frequency, written by replacing the old file only once every line is on the disk.
#include "gz/gz_ascii_config.h"
#include "shell/ascii_config_file.h"
#include "shell/ascii_config_lines.h"
#include "shell/number_format.h"

namespace tavo::gz {

namespace {

using shell::asciiFlagField;
using shell::asciiNumberField;
using shell::asciiOptionLine;

// Adds the lines in the fixed order RF, RT, TF, TT without testing any cell, so the caller must
// leave out empty channels; a transmit frequency of 0 still gets its line.
void appendChannelLines(const GzProgram& program, int channel, std::vector<std::string>& lines) {
    const auto cell = [&](int gridColumn) { return program.CellGrid.at(gridColumn, channel); };
    // The value goes last, behind a comma added here, because the import reads each item from the
    // end of its line.
    const auto line = [&](const char* kind, const char* description, const char* label, const std::string& value) {
        lines.push_back(shell::asciiChannelLine(kind, channel, description, label, "," + value));
    };
    // Every code the radio has is a CTCSS tone.
    line("RF", " Receive  Freq  for channel ", " =      ", shell::formatFrequency(cell(column::RxFrequency)));
    // The cell holds a tone code, turned into text through ToneTable. The import looks codes up in
    // the same table under the kind name CTCSS, so that word must stay the same on both sides.
    line("RT", " Receive  Tone  for channel ", " =CTCSS ", " " + shell::asciiToneValue(program.ToneTable, cell(column::RxTone)));
    line("TF", " Transmit Freq  for channel ", " =      ", shell::formatFrequency(cell(column::TxFrequency)));
    line("TT", " Transmit Tone  for channel ", " =CTCSS ", " " + shell::asciiToneValue(program.ToneTable, cell(column::TxTone)));
}

}  // namespace

// Builds the whole export in memory and changes nothing in the program. With no channel programmed
// it gives 12 lines, with three 12 + 3 * 4 = 24.
std::vector<std::string> asciiConfigLines(const GzProgram& program) {
    const GzRadioOptions& o = program.RadioOptions;
    // The import finds options by these tags, so a tag renamed here must be renamed there too.
    std::vector<std::string> lines = {
        asciiOptionLine("SCDLY", " Scan Delay                  =", asciiNumberField("    #.##", o.SCDLY)),
        asciiOptionLine("TOT", " Time-Out Timer              =", asciiNumberField("     ###", o.TOT)),
        asciiOptionLine("EXT", " External Decoder Time       =", asciiNumberField("      .#", o.EXT)),
        asciiOptionLine("BM", " Beep Mode                   =", asciiFlagField(o.BM)),
        asciiOptionLine("CHN1", " Go to Channel 1 on power up =", asciiFlagField(o.CHN1)),
        asciiOptionLine("OFPR", " Off-Hook to Pri if in Pri   =", asciiFlagField(o.OFPR)),
        asciiOptionLine("XTIME", " Transmit no audio (mSEC)    =", asciiNumberField("     ###", o.XTIME)),
        asciiOptionLine("OHS", " Off-Hook Scan               =", asciiFlagField(o.OHS)),
        asciiOptionLine("RR", " Radio Range                 =", asciiNumberField("       #", o.RR)),
        asciiOptionLine("PIR", " Priority Channel            =", asciiNumberField("      ##", o.PIR)),
        asciiOptionLine("MEMO1", " Memo field 1                =", program.MemoFields.name),
        asciiOptionLine("MEMO2", " Memo field 2                =", program.MemoFields.serialNumber),
    };
    // Exactly 0 marks an empty channel, which is skipped even if it has a transmit frequency.
    // Later channels keep their own numbers: with 1 and 3 programmed, the lines say 1 and 3.
    for (int channel = 1; channel <= kChannels; ++channel)
        if (program.CellGrid.at(column::RxFrequency, channel) != 0.0f)
            appendChannelLines(program, channel, lines);
    return lines;
}

// Passes a function rather than finished lines, so they are built from the program's values when
// the writer calls it.
void GzProgram::exportAsciiConfig() {
    shell::writeAsciiConfigFile(*this, [this] { return asciiConfigLines(*this); });
}

}  // namespace tavo::gz
