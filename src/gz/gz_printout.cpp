// The GZ lines of the printout: Name and Serial # centred, date and time, the ten options, the
// column heading and one line per programmed channel.
#include <cmath>

#include "platform/using_format.h"
#include "shell/number_format.h"
#include "shell/printout.h"
#include "gz/gz_program.h"

namespace tavo::gz {

namespace {

using shell::fittedText;

// Both tone columns are fitted to this one width, which keeps the transmit columns aligned
// whatever the tone text is.
constexpr std::size_t kToneTextLength = 15;

// Writes the body of the report through a Printout it does not own, so it must not outlive the
// program or the printout it refers to. A send that returns false ends the method at once, and the
// caller learns of it from the result.
class GzReport {
public:
    GzReport(GzProgram& program, shell::Printout& out) : program_(program), out_(out) {}

    bool sendOptions() {
        GzRadioOptions& o = program_.RadioOptions;
        // The image stores channel 16 as 0. The program's own option is rewritten here, not a
        // copy, so it stays 16 after printing.
        if (o.PIR == 0) o.PIR = kChannels;
        if (!out_.sendUsing(" Scan Delay                  =   #.# Seconds", {double(o.SCDLY)})) return false;
        // A time of 0 is printed as words; only one of the two sends runs.
        const bool timeOutSent = o.TOT == 0
                                     ? out_.sendLine(" TX Time-Out Timer Disabled. ")
                                     : out_.sendUsing(" TX Time-Out Timer           =   ### Seconds", {double(o.TOT)});
        if (!timeOutSent) return false;
        const bool extSent = o.EXT == 0
                                 ? out_.sendLine(" External Decoder Time       =  None")
                                 : out_.sendUsing(" External Decoder Time       =    .# Seconds", {double(o.EXT)});
        // The chain stops at the first line that fails, and its order is the order on paper. XTIME
        // is held in milliseconds, so 300 prints as .3 seconds.
        return extSent && out_.sendUsing(" Keyboard press causes Beep  =     &", {o.BM}) &&
               out_.sendUsing(" Channel 1 on power up       =     &", {o.CHN1}) &&
               out_.sendUsing(" Go to Pri if in Priority    =     &", {o.OFPR}) &&
               out_.sendUsing(" Transmit no audio           =    .# Seconds", {o.XTIME / 1000.0}) &&
               out_.sendUsing(" Off-Hook Scan               =     &", {o.OHS}) &&
               out_.sendUsing(" Priority channel            =    ##", {double(o.PIR)}) &&
               out_.sendUsing(" Radio Range                 =     #", {double(o.RR)});
    }

    // The tone text of a channel line, 15 characters; with an external decoder the receive
    // side names its time and the transmit side has no tone.
    std::string toneText(float cell, bool transmit) const {
        const float ext = program_.RadioOptions.EXT;
        // With an external decoder the cell's code is ignored. The cut to three characters,
        // leading blank included, drops the tail of a sum such as 0.9000001.
        if (ext != 0) return fittedText(transmit ? "NONE   " : "EXT  = " + (" " + shell::numberToText(ext)).substr(0, 3), kToneTextLength);
        const double code = std::nearbyint(cell);
        // The code is rounded before the range test, and the test guards the ToneTable index
        // below: 50.4 becomes 50 and is looked up, while 0 and 51 print as no tone.
        if (code < 1 || code > kToneCodes) return fittedText("00=NONE", kToneTextLength);
        const std::string digits = shell::digitsOfValue(static_cast<float>(code), 2);
        return fittedText(shell::printedCtcssTone(digits, program_.ToneTable[static_cast<std::size_t>(code)]), kToneTextLength);
    }

    bool sendChannels() {
        if (!out_.sendLine("") ||
            !out_.sendLine("     CH  Receive Freq.  Receive Tone    Xmit Freq.      Xmit Tone") || !out_.sendLine(""))
            return false;
        const shell::ChannelGrid& grid = program_.CellGrid;
        for (int n = 1; n <= kChannels; ++n) {
            // The receive frequency alone decides whether a channel is programmed; without one the
            // line is left out, even if the other cells hold values.
            if (grid.at(column::RxFrequency, n) == 0.0f) continue;
            // Frequencies are held in units of 0.0001 MHz, so a cell of 1500000 prints as
            // 150.0000.
            if (!out_.sendUsing("     ##  ###.#### _._._._._. & ###.#### _._._._._.  &",
                                {double(n), grid.at(column::RxFrequency, n) / 10000.0,
                                 toneText(grid.at(column::RxTone, n), false), grid.at(column::TxFrequency, n) / 10000.0,
                                 toneText(grid.at(column::TxTone, n), true)}))
                return false;
        }
        return out_.sendLine("");
    }

private:
    GzProgram& program_;
    shell::Printout& out_;
};

}  // namespace

void GzProgram::printConfiguration() {
    shell::printReport(*this, [this](shell::Printout& out) {
        GzReport report(*this, out);
        // Each part is sent only if the one before it succeeded. The result of sendChannels is not
        // needed, as nothing follows it.
        if (shell::sendCentredMemoAndDate(*this, out) && report.sendOptions()) report.sendChannels();
    });
}

}  // namespace tavo::gz
