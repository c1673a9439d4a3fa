// The VKN lines of the printout: Name and Serial # centred, date and time, the options (the
// two priority options only where the range has them), the column headings and one line per
// programmed channel.
#include <cmath>

#include "platform/using_format.h"
#include "shell/number_format.h"
#include "shell/printout.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

using shell::fittedText;

constexpr int kLastCtcssCode = 38, kFirstDcsCode = 40, kLastDcsCode = 143, kFirstDelayCode = 144, kLastDelayCode = 160;

class VknReport {
public:
    // Keeps references only, so a report must not outlive the program or the printout it was made
    // with.
    VknReport(VknProgram& program, shell::Printout& out) : program_(program), out_(out) {}

    // Returns false at the first line that fails to go out, and the lines after it are not tried.
    bool sendOptions() {
        const VknRadioOptions& o = program_.RadioOptions;
        if (!out_.sendUsing(" Zendral (TM) channel =    ##", {double(o.ZL)})) return false;
        bool sent = true;
        // The ## field has no decimals, so 65 seconds, 65 / 60.0 = 1.08, prints as 1 Minute; 16
        // and 32 take the Seconds line.
        if (o.TOT >= 60) sent = out_.sendUsing(" TX Time-Out Timer             =    ## Minute", {o.TOT / 60.0});
        else if (o.TOT == 0) sent = out_.sendLine(" TX Time-Out Timer Disabled. ");
        else sent = out_.sendUsing(" TX Time-Out Timer             =   ### Seconds", {double(o.TOT)});
        if (!sent || !out_.sendUsing(" Scan Delay                    =   #.# Seconds", {double(o.SCDLY)}) ||
            !out_.sendUsing(" Beep Mode                     =     &", {o.BM}) ||
            !out_.sendUsing(" Busy Channel Lockout          =     &", {o.BCL}))
            return false;
        // Ranges 2 and 3 alone carry these two options in the radio's image, so range 1 prints
        // neither.
        if (o.RR > 1 && (!out_.sendUsing(" Go to (TX) Priority (if on)   =     &", {o.XPRG}) ||
                         !out_.sendUsing(" Priority = ZL                 =     &", {o.PPRG})))
            return false;
        return out_.sendUsing(" Radio Range                   =     #", {double(o.RR)});
    }

    // The tone text of a channel line, 15 characters.
    std::string toneText(float cell, bool transmit) const {
        const double code = std::nearbyint(cell);
        const std::string k = shell::digitsOfValue(static_cast<float>(code), 3);
        // Looked up only when called, after a branch has checked the code's bounds; a stray cell
        // value therefore never becomes an index.
        const auto tone = [&] { return program_.ToneTable[static_cast<std::size_t>(code)]; };
        if (code >= 1 && code <= kLastCtcssCode) return fittedText(shell::printedCtcssTone(k, tone()), 15);
        if (code >= kFirstDcsCode && code <= kLastDcsCode)
            return fittedText(k + "=DCS  # " + shell::numberToText(tone()), 15);
        // A decoder delay belongs to the receive side: the same code in a transmit cell prints as
        // NONE.
        if (code >= kFirstDelayCode && code <= kLastDelayCode) {
            if (transmit) return fittedText("    NONE", 15);
            std::string t = shell::numberToText(tone());
            if (t == "0") t = "0.0";
            else if (t.size() == 3) t = "0" + t;
            return fittedText(k + "=EXT    " + t, 15);
        }
        // Reached by 0, by 39 and by codes outside the groups above. The cell's own number is not
        // shown, so 39 also prints as 000=NONE.
        return fittedText("000=NONE", 15);
    }

    bool sendChannels() {
        if (!out_.sendLine("") ||
            !out_.sendLine("     Receive           Receive         Transmit          Transmit     Low Power") ||
            !out_.sendLine("CH  Frequency           Tone          Frequency            Tone          Lck.") ||
            !out_.sendLine(""))
            return false;
        const shell::ChannelGrid& grid = program_.CellGrid;
        for (int n = 1; n <= kChannels; ++n) {
            // A zero receive frequency marks the channel as unprogrammed, whatever its other cells
            // hold. The lines keep their channel numbers, so the CH column can have gaps.
            if (grid.at(column::RxFrequency, n) == 0.0f) continue;
            const std::string rxTone = toneText(grid.at(column::RxTone, n), false);
            const std::string txTone = toneText(grid.at(column::TxTone, n), true);
            // Frequency cells count in steps of 0.0001 MHz: 1550000 / 10000.0 prints as 155.0000.
            // Low power prints Y for exactly 1 and N for any other value.
            if (!out_.sendUsing("##  ###.#### _._._._._.  &   ###.#### _._._._._.  &     &",
                                {double(n), grid.at(column::RxFrequency, n) / 10000.0, rxTone,
                                 grid.at(column::TxFrequency, n) / 10000.0, txTone,
                                 grid.at(column::LowPower, n) == 1.0f ? "Y" : "N"}))
                return false;
        }
        return out_.sendLine("");
    }

private:
    VknProgram& program_;
    shell::Printout& out_;
};

}  // namespace

void VknProgram::printConfiguration() {
    shell::printReport(*this, [this](shell::Printout& out) {
        VknReport report(*this, out);
        // Each part is sent only if the one before it went out whole. The result of sendChannels
        // is dropped because nothing follows it.
        if (shell::sendCentredMemoAndDate(*this, out) && report.sendOptions()) report.sendChannels();
    });
}

}  // namespace tavo::vkn
