// The ASCII export: the whole configuration as lines of quoted, comma-separated fields, one
// line per option and eight per channel, written by replacing the old file only once every
// line is on the disk.
#include <cmath>

#include "qd/qd_ascii_config.h"
#include "shell/ascii_config_file.h"
#include "shell/ascii_config_lines.h"
#include "shell/number_format.h"

namespace tavo::qd {

namespace {

using shell::asciiFlagField;
using shell::asciiNumberField;
using shell::asciiOptionLine;

// Encloses the alpha tag and the DTMF digits. The import takes off one quote at each end of such a
// value.
const std::string Q = "\"";

// Rounded as BASIC rounds to a whole number: halves to even.
int wholeNumber(float value) { return static_cast<int>(std::nearbyint(value)); }

// The tone code is the index into ToneTable itself, with no offset. A code below 0 or past the
// table's end gives 0 instead of reading outside it.
float toneValue(const QdProgram& program, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= program.ToneTable.size()) return 0.0f;
    return program.ToneTable[static_cast<std::size_t>(code)];
}

// The word chosen here decides where the import looks the value up again: CTCSS searches codes 1
// to 50, DCS 51 to 154, EXT 155 and up. Both sides must keep the same bounds. Code 51, for
// example, is written as DCS and found again from 51 on. Code 0 also gets CTCSS. All three labels
// are eight characters wide, which keeps the columns aligned.
std::string toneLabel(int code) {
    if (code <= 50) return " =CTCSS ";
    if (code <= 154) return " =DCS   ";
    return " =EXT   ";
}

// Appends the eight lines of one channel in a fixed order. The channel number indexes the grid,
// AlphaTag and DtmfDigits directly, so it must lie within all three.
void appendChannelLines(const QdProgram& program, int channel, std::vector<std::string>& lines) {
    const auto cell = [&](int gridColumn) { return program.CellGrid.at(gridColumn, channel); };
    const auto line = [&](const std::string& kind, const std::string& description, const std::string& label,
                          const std::string& value) {
        lines.push_back(shell::asciiChannelLine(kind, channel, description, label, value));
    };
    // The cell is rounded once, and both label and value come from that whole code, so they cannot
    // disagree: 50.5 rounds to 50 and is labelled CTCSS.
    const auto tone = [&](const std::string& kind, const std::string& description, float code) {
        const int c = wholeNumber(code);
        line(kind, description, toneLabel(c), ", " + shell::numberToText(toneValue(program, c)));
    };
    line("RF", " Receive  Freq  for channel ", " =      ", "," + shell::formatFrequency(cell(column::RxFrequency)));
    line("TF", " Transmit Freq  for channel ", " =      ", "," + shell::formatFrequency(cell(column::TxFrequency)));
    line("ALPHA", " Alpha for channel          ", " =      ", "," + Q + program.AlphaTag[static_cast<std::size_t>(channel)] + Q);
    tone("RT", " Receive  Tone  for channel ", cell(column::RxTone));
    tone("TT", " Transmit Tone  for channel ", cell(column::TxTone));
    line("DTMF", " Dtmf for channel           ", " =      ", "," + Q + program.DtmfDigits[static_cast<std::size_t>(channel)] + Q);
    line("LL", " Low power Lock for channel ", " =      ", ", " + shell::numberToText(cell(column::LowPower)));
    // The flag ends the label and the value stays empty, because the import looks for a Y only
    // among the line's last ten characters. Only a cell of exactly 1 gives Y.
    line("BUSY", " Busy Channel Lockout for Ch", std::string(" =     ") + (cell(column::BusyLockout) == 1.0f ? "Y" : "N"), "");
}

}  // namespace

std::vector<std::string> asciiConfigLines(const QdProgram& program) {
    const QdRadioOptions& o = program.RadioOptions;
    // The import finds options by tag, not by position. A ZL of 255 is wider than its two digit
    // places; the import drops a leading % there and takes 255 as it is, not limited to 99.
    std::vector<std::string> lines = {
        asciiOptionLine("KBEEP", " Keyboard press causes BEEP  =", asciiFlagField(o.KBEEP)),
        asciiOptionLine("ZL", " Zendral (TM) chan. =", asciiNumberField("      ##", o.ZL)),
        asciiOptionLine("A1PZL", " Priority is ZL              =", asciiFlagField(o.A1PZL)),
        asciiOptionLine("TOT", " Time-Out Timer              =", asciiNumberField("     ###", o.TOT)),
        asciiOptionLine("SCDLY", " SCan DeLaY                  =", asciiNumberField("    #.##", o.SCDLY)),
        asciiOptionLine("PRDLY", " PRiority DeLay              =", asciiNumberField("    #.##", o.PRDLY)),
        asciiOptionLine("RR", " Radio Range                 =", asciiNumberField("       #", o.RR)),
        asciiOptionLine("MAXAREA", " Areas Maximum (Number of)   =", asciiNumberField("       #", o.MAXAREA)),
        asciiOptionLine("CHN1", " CHannel 1 on Power-up       =", asciiFlagField(o.CHN1)),
        asciiOptionLine("LMCP", " Last Manual Chan is Prior.  =", asciiFlagField(o.LMCP)),
        asciiOptionLine("OFPR", " Off-Hook goes to PRiority   =", asciiFlagField(o.OFPR)),
        asciiOptionLine("XTIME", " Transmit no audio (mSEC)    =", asciiNumberField("     ###", o.XTIME)),
        asciiOptionLine("OHS", " Off-Hook Scanning           =", asciiFlagField(o.OHS)),
        asciiOptionLine("DTMFDLY", " DTMF DeLaY (mSEC)           =", asciiNumberField("    ####", o.DTMFDLY)),
        asciiOptionLine("SFDLY", " DTMF Sent every PTT         =", asciiFlagField(o.SDTMF)),
        asciiOptionLine("MESSAGE", " MESSAGE annunicator active  =", asciiFlagField(o.MESSAGE)),
        asciiOptionLine("MEMO1", " Memo field 1                =", program.MemoFields.name),
        asciiOptionLine("MEMO2", " Memo field 2                =", program.MemoFields.serialNumber),
    };
    // Channels count from 1, so entry 0 of the channel tables is never written. With the options
    // this makes 18 + 8 * 99 = 810 lines.
    for (int channel = 1; channel <= kChannels; ++channel) appendChannelLines(program, channel, lines);
    return lines;
}

// Hands the writer a function instead of finished lines, so they are built from the program's
// state at the moment the writer calls it.
void QdProgram::exportAsciiConfig() {
    shell::writeAsciiConfigFile(*this, [this] { return asciiConfigLines(*this); });
}

}  // namespace tavo::qd
