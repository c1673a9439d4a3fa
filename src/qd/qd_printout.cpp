// The printout on LPT1: heading lines typed by the user, the memo fields, date and time, one
// line per option and one per programmed channel. After every part it sends it looks at the
// key the error trap's printer page was left with: Esc there stops the printout.
#include <cmath>
#include <cstdio>

#include "platform/keyboard.h"
#include "platform/using_format.h"
#include "qd/qd_program.h"
#include "shell/line_input.h"
#include "shell/number_format.h"

namespace tavo::qd {

namespace {

constexpr std::uint8_t kReadyBits = 0x88;  // not busy, no error
const std::string kLineEnd = "\r\n";

int wholeNumber(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string lastCharacters(const std::string& text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

std::string fittedTo(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

class Printout {
public:
    explicit Printout(QdProgram& program) : program_(program), dos_(program.pc.dos()) {}

    bool printerReady() {
        const std::uint16_t base = program_.pc.bios().peekWord(platform::BiosDataArea::kLpt1Base);
        // Without an LPT1 base in the BIOS there is no printer to wait for.
        if (base == 0) return false;
        return (program_.pc.inp(static_cast<std::uint16_t>(base + 1)) & kReadyBits) == kReadyBits;
    }

    // Sends bytes; false when the printout stops (Esc on the error trap's printer page).
    bool send(const std::string& bytes) {
        dos_.print(2, bytes);
        return program_.PrinterFaultKey != platform::key::Esc;
    }
    bool sendLine(const std::string& line) { return send(line + kLineEnd); }
    bool sendUsing(std::string_view pattern, platform::UsingValue value) {
        return sendLine(platform::formatUsing(pattern, {value}));
    }

    bool sendHeadings() {
        platform::Console& screen = program_.pc.screen();
        screen.printLine("Pressing 'Esc' will abort operation and return to the Configuration Menu.");
        screen.printLine("");
        screen.printLine("1. To add a heading, type the message and press 'Enter'.");
        screen.printLine("2. To start printing the configuration, press 'Enter'.");
        screen.printLine("");
        for (;;) {
            screen.newline();
            screen.print("?");
            program_.InputLimitKind = 3;
            std::string heading;
            shell::inputLine(program_, 2, heading);
            if (heading == platform::key::Esc) return false;
            if (heading == platform::key::Enter) return true;
            const int blanks = std::max(0, wholeNumber((80.0 - static_cast<double>(heading.size())) / 2.0));
            if (!sendLine(std::string(static_cast<std::size_t>(blanks), ' ') + heading)) return false;
        }
    }

    bool sendMemoAndDate() {
        const shell::MemoFieldsText& memo = program_.MemoFields;
        if (!memo.name.empty() && !send("Name: " + lastCharacters(memo.name, 21) + std::string(29, ' '))) return false;
        if (!memo.serialNumber.empty() && !send("Serial #: " + lastCharacters(memo.serialNumber, 11))) return false;
        if (!send(kLineEnd)) return false;
        const platform::LocalTime now = program_.pc.clock().localTime();
        return sendLine("Date: " + platform::dosDate(now) + "   Time: " + platform::dosTime(now));
    }

    bool sendOptions() {
        const QdRadioOptions& o = program_.RadioOptions;
        if (!sendUsing(" Zendral (TM) chan. =    ##", double(o.ZL))) return false;
        bool sent = true;
        if (o.TOT >= 61) sent = sendUsing(" TX Time-Out Timer           =    ## Minutes", o.TOT / 60.0);
        else if (o.TOT >= 1) sent = sendUsing(" TX Time-Out Timer           =   ### Seconds", double(o.TOT));
        else sent = sendLine(" TX Time-Out Timer disabled.");
        if (!sent) return false;
        if (o.SCDLY == 0.5f) sent = sendUsing(" Scan Delay                  =    .# Second", double(o.SCDLY));
        else sent = sendUsing(" Scan Delay                  =     # Second(s)", double(o.SCDLY));
        if (!sent) return false;
        if (!sendUsing(" Priority Delay              =     # Second(s)", double(o.PRDLY)) ||
            !sendUsing(" Keyboard press causes Beep  =     &", o.KBEEP) ||
            !sendUsing(" Areas (Number of)           =     #", double(o.MAXAREA)) ||
            !sendUsing(" Go to Pri if in Priority    =     &", o.OFPR) ||
            !sendUsing(" Priority = ZL               =     &", o.A1PZL) ||
            !sendUsing(" Off-Hook Scan               =     &", o.OHS) ||
            !sendUsing(" Channel 1 on Power-up       =     &", o.CHN1) ||
            !sendUsing(" Transmit no audio           =   ### mSEC", double(o.XTIME)))
            return false;
        if (o.DTMFDLY == 0) {
            sent = sendLine(" DTMF not sent on PTT");
        } else {
            sent = sendLine(o.SDTMF == "Y" ? " DTMF sent on every PTT" : " DTMF sent on first PTT") &&
                   (o.DTMFDLY == 1000 ? sendUsing(" DTMF sent with Delay        =   #.# SEC", o.DTMFDLY / 1000.0)
                                      : sendUsing(" DTMF sent with Delay        =   ### mSEC", double(o.DTMFDLY)));
        }
        return sent && sendUsing(" Last Manual Chan = Prior.   =     &", o.LMCP) &&
               sendUsing(" Message annunicator active  =     &", o.MESSAGE) &&
               sendUsing(" Radio Range                 =     #", double(o.RR));
    }

    std::string toneText(float cell, bool transmit) const {
        const int code = wholeNumber(cell);
        if (code < 1 || code > kToneCodes) return "000=NONE       ";
        std::string k = shell::numberToText(static_cast<float>(code));
        k.insert(0, 3 - std::min<std::size_t>(3, k.size()), '0');
        std::string t = shell::numberToText(program_.ToneTable[static_cast<std::size_t>(code)]);
        if (code <= 50) {
            if (t.find('.') == std::string::npos) t += ".0";
            if (t.size() == 4) t = " " + t;
            return fittedTo(k + "=CTCSS#" + t, 15);
        }
        if (code <= 154) return fittedTo(k + "=DCS  #" + t, 15);
        if (transmit) return fittedTo("    EXT   ", 15);
        return fittedTo(k + "=EXT   " + (t == "0" ? "0.0" : t), 15);
    }

    bool sendChannels() {
        if (!sendLine("") ||
            !sendLine("CH  Alpha    Rx Freq.  Code Tone        Tx Freq.   Code Tone       Pwr DTMF BCL"))
            return false;
        const auto cell = [&](int gridColumn, int channel) {
            return program_.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
        };
        for (int n = 1; n <= kChannels; ++n) {
            if (cell(column::RxFrequency, n) == 0.0f) continue;
            const std::string line = platform::formatUsing(
                "## &  ###.####  &  ###.####   &  &  &  &",
                {double(n), fittedTo(program_.AlphaTag[static_cast<std::size_t>(n)], 8),
                 cell(column::RxFrequency, n) / 10000.0, toneText(cell(column::RxTone, n), false),
                 cell(column::TxFrequency, n) / 10000.0, toneText(cell(column::TxTone, n), true),
                 cell(column::LowPower, n) == 1.0f ? "L" : "H",
                 fittedTo(program_.DtmfDigits[static_cast<std::size_t>(n)], 4),
                 cell(column::BusyLockout, n) == 1.0f ? "Y" : "N"});
            if (!sendLine(line)) return false;
        }
        return sendLine("");
    }

    // Everything after the headings, up to the first stop.
    void sendReport() {
        if (sendMemoAndDate() && sendOptions()) sendChannels();
    }

private:
    QdProgram& program_;
    platform::DosFiles& dos_;
};

void showNotReadyPage(platform::Console& screen) {
    screen.cls();
    for (const char* line : {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
                             "Make sure the power is on, verify the printer is properly connected and",
                             "insert paper if necessary.", "",
                             " Press 'Enter' to continue after the printer problem is corrected,"})
        screen.printLine(line);
    screen.printLine("               or Press 'Esc' to return to Configuration Menu.");
}

}  // namespace

void QdProgram::printConfiguration() {
    platform::Console& screen = pc.screen();
    screen.cls();
    DevicePresence = "";
    PrinterFaultKey = "";
    Printout printout(*this);
    while (!printout.printerReady()) {
        showNotReadyPage(screen);
        std::string key;
        shell::waitForKey(*this, key);
        if (key == platform::key::Esc) return;
    }

    LastErrorNumber = 0;
    if (pc.dos().open("LPT1:", platform::FileMode::Output, 2)) {
        // The printout ends at whichever step it stops; the job goes out when file 2 closes.
        if (printout.send(std::string(1, '\0')) && printout.sendHeadings()) {
            screen.cls();
            screen.print("Printing ........");
            printout.sendReport();
        }
        pc.dos().close(2);
    }
}

}  // namespace tavo::qd
