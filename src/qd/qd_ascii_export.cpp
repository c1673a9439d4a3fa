// The ASCII export: the whole configuration as lines of quoted, comma-separated fields, one
// line per option and eight per channel, written by replacing the old file only once every
// line is on the disk.
#include <cmath>
#include <cstdio>

#include "platform/using_format.h"
#include "qd/qd_ascii_config.h"
#include "shell/number_format.h"

namespace tavo::qd {

namespace {

const std::string Q = "\"";

std::string tagField(const std::string& tag) {
    std::string field = "[" + tag + "]";
    field.resize(std::max<std::size_t>(field.size(), 10), ' ');
    return field;
}

std::string optionLine(const std::string& tag, const std::string& description, const std::string& value) {
    return Q + tagField(tag) + Q + "," + Q + description + Q + "," + Q + value + Q;
}

std::string flagField(const std::string& flag) { return "       " + flag; }

std::string numberField(std::string_view pattern, double value) {
    return platform::formatUsing(pattern, {value});
}

// Rounded as BASIC rounds to a whole number: halves to even.
int wholeNumber(float value) { return static_cast<int>(std::nearbyint(value)); }

float toneValue(const QdProgram& program, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= program.ToneTable.size()) return 0.0f;
    return program.ToneTable[static_cast<std::size_t>(code)];
}

std::string toneLabel(int code) {
    if (code <= 50) return " =CTCSS ";
    if (code <= 154) return " =DCS   ";
    return " =EXT   ";
}

void appendChannelLines(const QdProgram& program, int channel, std::vector<std::string>& lines) {
    char nn[4];
    std::snprintf(nn, sizeof nn, "%02d", channel);
    const auto cell = [&](int gridColumn) { return program.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)]; };
    const auto line = [&](const std::string& kind, const std::string& description, const std::string& label,
                          const std::string& value) {
        std::string text = Q + tagField(kind + nn) + Q + "," + Q + description + nn + Q + "," + Q + label + Q + value;
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    };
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
    line("BUSY", " Busy Channel Lockout for Ch", std::string(" =     ") + (cell(column::BusyLockout) == 1.0f ? "Y" : "N"), "");
}

}  // namespace

std::vector<std::string> asciiConfigLines(const QdProgram& program) {
    const QdRadioOptions& o = program.RadioOptions;
    std::vector<std::string> lines = {
        optionLine("KBEEP", " Keyboard press causes BEEP  =", flagField(o.KBEEP)),
        optionLine("ZL", " Zendral (TM) chan. =", numberField("      ##", o.ZL)),
        optionLine("A1PZL", " Priority is ZL              =", flagField(o.A1PZL)),
        optionLine("TOT", " Time-Out Timer              =", numberField("     ###", o.TOT)),
        optionLine("SCDLY", " SCan DeLaY                  =", numberField("    #.##", o.SCDLY)),
        optionLine("PRDLY", " PRiority DeLay              =", numberField("    #.##", o.PRDLY)),
        optionLine("RR", " Radio Range                 =", numberField("       #", o.RR)),
        optionLine("MAXAREA", " Areas Maximum (Number of)   =", numberField("       #", o.MAXAREA)),
        optionLine("CHN1", " CHannel 1 on Power-up       =", flagField(o.CHN1)),
        optionLine("LMCP", " Last Manual Chan is Prior.  =", flagField(o.LMCP)),
        optionLine("OFPR", " Off-Hook goes to PRiority   =", flagField(o.OFPR)),
        optionLine("XTIME", " Transmit no audio (mSEC)    =", numberField("     ###", o.XTIME)),
        optionLine("OHS", " Off-Hook Scanning           =", flagField(o.OHS)),
        optionLine("DTMFDLY", " DTMF DeLaY (mSEC)           =", numberField("    ####", o.DTMFDLY)),
        optionLine("SFDLY", " DTMF Sent every PTT         =", flagField(o.SDTMF)),
        optionLine("MESSAGE", " MESSAGE annunicator active  =", flagField(o.MESSAGE)),
        optionLine("MEMO1", " Memo field 1                =", program.MemoFields.name),
        optionLine("MEMO2", " Memo field 2                =", program.MemoFields.serialNumber),
    };
    for (int channel = 1; channel <= kChannels; ++channel) appendChannelLines(program, channel, lines);
    return lines;
}

void QdProgram::exportAsciiConfig() {
    platform::Console& screen = pc.screen();
    platform::DosFiles& dos = pc.dos();
    screen.cls();
    DevicePresence = "";
    screen.printLine("");
    screen.printLine(std::string(27, ' ') + "Writing     " + CurrentFileName);

    LastErrorNumber = 0;
    const bool opened = dos.openForSave(CurrentFileName, 2);
    if (LastErrorNumber == platform::error::BadFileName) return;  // the trap has cleared the name
    if (MemoFields.name.empty()) MemoFields.name = " ";
    if (MemoFields.serialNumber.empty()) MemoFields.serialNumber = " ";

    // Every line is tested: a failed one leaves the old file as it was and no file in use.
    // A file that did not open fails at its first line, as a bad file number.
    for (const std::string& line : asciiConfigLines(*this)) {
        if (!dos.print(2, line + "\r\n") || LastErrorNumber != 0) {
            if (opened) dos.close(2);
            CurrentFileName = "";
            return;
        }
    }
    if (!dos.close(2) || LastErrorNumber != 0) {
        CurrentFileName = "";
        return;
    }
    snapshotConfiguration();
}

}  // namespace tavo::qd
