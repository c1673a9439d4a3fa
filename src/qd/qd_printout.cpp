// The QD lines of the printout: the memo fields and date and time, one line per option and
// one per programmed channel.
#include <cmath>

#include "platform/using_format.h"
#include "qd/qd_program.h"
#include "shell/number_format.h"
#include "shell/printout.h"

namespace tavo::qd {

namespace {

using shell::fittedText;

const std::string kLineEnd = "\r\n";

// Grid cells are floats; rounding, not truncation, keeps a value just under a whole number from
// losing one.
int wholeNumber(double value) { return static_cast<int>(std::nearbyint(value)); }

// Keeps the right-hand end of a text that is too long; a shorter one comes back whole, without
// padding.
std::string lastCharacters(const std::string& text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// Sends the report in parts over one printout. Each part returns false at the first send that
// fails, and the caller then sends no further part. Program and printout are held by reference and
// must outlive the report.
class QdReport {
public:
    QdReport(QdProgram& program, shell::Printout& out) : program_(program), out_(out) {}

    bool sendMemoAndDate() {
        const shell::MemoFieldsText& memo = program_.MemoFields;
        // No line end follows the name, so the serial number continues on the same line. An empty
        // field is left out along with its label.
        if (!memo.name.empty() && !out_.send("Name: " + lastCharacters(memo.name, 21) + std::string(29, ' '))) return false;
        if (!memo.serialNumber.empty() && !out_.send("Serial #: " + lastCharacters(memo.serialNumber, 11))) return false;
        // Sent even when both memo fields are empty, so the date then follows a blank line.
        if (!out_.send(kLineEnd)) return false;
        const platform::LocalTime now = program_.pc.clock().localTime();
        return out_.sendLine("Date: " + platform::dosDate(now) + "   Time: " + platform::dosTime(now));
    }

    bool sendOptions() {
        const QdRadioOptions& o = program_.RadioOptions;
        if (!out_.sendUsing(" Zendral (TM) chan. =    ##", {double(o.ZL)})) return false;
        bool sent = true;
        // 60 still prints as seconds; the longer steps of the cycle are whole minutes, such as 960
        // / 60 = 16. Zero or less counts as disabled.
        if (o.TOT >= 61) sent = out_.sendUsing(" TX Time-Out Timer           =    ## Minutes", {o.TOT / 60.0});
        else if (o.TOT >= 1) sent = out_.sendUsing(" TX Time-Out Timer           =   ### Seconds", {double(o.TOT)});
        else sent = out_.sendLine(" TX Time-Out Timer disabled.");
        if (!sent) return false;
        // 0.5 is exact in binary, so the comparison is reliable; the whole-number picture of the
        // other delays has no place for the half.
        if (o.SCDLY == 0.5f) sent = out_.sendUsing(" Scan Delay                  =    .# Second", {double(o.SCDLY)});
        else sent = out_.sendUsing(" Scan Delay                  =     # Second(s)", {double(o.SCDLY)});
        if (!sent) return false;
        if (!out_.sendUsing(" Priority Delay              =     # Second(s)", {double(o.PRDLY)}) ||
            !out_.sendUsing(" Keyboard press causes Beep  =     &", {o.KBEEP}) ||
            !out_.sendUsing(" Areas (Number of)           =     #", {double(o.MAXAREA)}) ||
            !out_.sendUsing(" Go to Pri if in Priority    =     &", {o.OFPR}) ||
            !out_.sendUsing(" Priority = ZL               =     &", {o.A1PZL}) ||
            !out_.sendUsing(" Off-Hook Scan               =     &", {o.OHS}) ||
            !out_.sendUsing(" Channel 1 on Power-up       =     &", {o.CHN1}) ||
            !out_.sendUsing(" Transmit no audio           =   ### mSEC", {double(o.XTIME)}))
            return false;
        // A delay of 0 means off, whatever SDTMF says, so neither the mode nor a delay line is
        // printed.
        if (o.DTMFDLY == 0) {
            sent = out_.sendLine(" DTMF not sent on PTT");
        } else {
            // 1000 does not fit the three digits of the mSEC picture and prints as 1.0 SEC.
            sent = out_.sendLine(o.SDTMF == "Y" ? " DTMF sent on every PTT" : " DTMF sent on first PTT") &&
                   (o.DTMFDLY == 1000 ? out_.sendUsing(" DTMF sent with Delay        =   #.# SEC", {o.DTMFDLY / 1000.0})
                                      : out_.sendUsing(" DTMF sent with Delay        =   ### mSEC", {double(o.DTMFDLY)}));
        }
        return sent && out_.sendUsing(" Last Manual Chan = Prior.   =     &", {o.LMCP}) &&
               out_.sendUsing(" Message annunicator active  =     &", {o.MESSAGE}) &&
               out_.sendUsing(" Radio Range                 =     #", {double(o.RR)});
    }

    // Gives the tone column at a width of 15 so that the columns after it line up. Codes 1 to 50
    // print as CTCSS tones, 51 to 154 as DCS and 155 to 189 as EXT; a code outside 1 to kToneCodes
    // prints as NONE, which also keeps the table index in range.
    std::string toneText(float cell, bool transmit) const {
        const int code = wholeNumber(cell);
        if (code < 1 || code > kToneCodes) return "000=NONE       ";
        const std::string k = shell::digitsOfValue(static_cast<float>(code), 3);
        const float tone = program_.ToneTable[static_cast<std::size_t>(code)];
        if (code <= 50) return fittedText(shell::printedCtcssTone(k, tone), 15);
        const std::string t = shell::numberToText(tone);
        if (code <= 154) return fittedText(k + "=DCS  #" + t, 15);
        // On the transmit side an EXT code shows neither its number nor its table value.
        if (transmit) return fittedText("    EXT   ", 15);
        return fittedText(k + "=EXT   " + (t == "0" ? "0.0" : t), 15);
    }

    bool sendChannels() {
        if (!out_.sendLine("") ||
            !out_.sendLine("CH  Alpha    Rx Freq.  Code Tone        Tx Freq.   Code Tone       Pwr DTMF BCL"))
            return false;
        const shell::ChannelGrid& grid = program_.CellGrid;
        for (int n = 1; n <= kChannels; ++n) {
            // A receive frequency of 0 marks an unprogrammed channel, which gets no line even if
            // its other cells are filled.
            if (grid.at(column::RxFrequency, n) == 0.0f) continue;
            const std::string alpha = fittedText(program_.AlphaTag[static_cast<std::size_t>(n)], 8);
            const std::string dtmf = fittedText(program_.DtmfDigits[static_cast<std::size_t>(n)], 4);
            const std::string rxTone = toneText(grid.at(column::RxTone, n), false);
            const std::string txTone = toneText(grid.at(column::TxTone, n), true);
            // Frequencies are stored as ten-thousandths of the printed value: 1511250 prints as
            // 151.1250. The & fields take their width from the text, hence the fitting of tag,
            // tones and digits above. Flag cells count as set only when exactly 1.
            if (!out_.sendUsing("## &  ###.####  &  ###.####   &  &  &  &",
                                {double(n), alpha, grid.at(column::RxFrequency, n) / 10000.0, rxTone,
                                 grid.at(column::TxFrequency, n) / 10000.0, txTone,
                                 grid.at(column::LowPower, n) == 1.0f ? "L" : "H", dtmf,
                                 grid.at(column::BusyLockout, n) == 1.0f ? "Y" : "N"}))
                return false;
        }
        return out_.sendLine("");
    }

private:
    QdProgram& program_;
    shell::Printout& out_;
};

}  // namespace

void QdProgram::printConfiguration() {
    // The report is built inside the callback because the printout exists only there.
    shell::printReport(*this, [this](shell::Printout& out) {
        QdReport report(*this, out);
        // The order of the && chain is the order on paper; a failed part skips those after it.
        if (report.sendMemoAndDate() && report.sendOptions()) report.sendChannels();
    });
}

}  // namespace tavo::qd
