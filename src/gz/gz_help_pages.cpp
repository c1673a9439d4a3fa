/*
 * Builds the text of the help pages and passes it to the shell's pager. Three pages are fixed
 * text, the hints page is completed from the series, and the tone page is computed from ToneTable.
 * The pages are built anew each time help is opened, so ToneTable must be filled by then; until
 * that happens its entries are zero and would be printed as such.
 */
#include "gz/gz_help_pages.h"

#include <string>

#include "platform/using_format.h"

namespace tavo::gz {

using shell::HelpPage;
using shell::plainHelpPage;

namespace {

// Five columns of ten rows cover codes 1 to 50, which is kToneCodes. More rows would make
// ctcssPage read past the end of ToneTable.
constexpr int kToneRows = 10;

// Only the two lines on the tone limit belong to this series. They describe what toneDigitsAfter
// does: a 1 typed after "26" leaves "1".
HelpPage hintsPage(const GzProgram& program) {
    return shell::hintsHelpPage(program.series, {" TONE CODE LIMIT: A tone code greater than 50 is not taken: the tens digit",
                                                 "                  is set to zero."});
}

// The 30 seconds and 2 minutes named here repeat the cycle in stepTimeOutTimer (0, 30, 60, 120),
// so a change to that cycle needs a change to this text.
HelpPage radioRangeTimerPage() {
    return plainHelpPage({
        "RADIO RANGE:   The radio Range is changed by pressing the '*' key twice.",
        "               The first press highlights '* Radio range'.",
        " CAUTION: The radio range is set at manufacture. It should not be",
        " re-programmed unless parts affecting the memory of the unit have been",
        " replaced, and it must never be changed to a different value.",
        "",
        " Radio Range",
        "  #1 is 150.000 MHz to 162.000 MHz; Channel steps =  5.0 kHz and 6.25 kHz.",
        "",
        " TIME-OUT TIMER: (Key 'T')  The transmitter is shut down after 30 seconds",
        " and up to 2 minutes of continuous transmission, or the timer is disabled.",
    });
}

HelpPage scanBeepChannelDecoderPage() {
    return plainHelpPage({
        "SCAN DELAY: (Key 'S')  The time the radio stays on a channel after the",
        " activity ends, before it scans on.",
        "",
        " KEYBOARD BEEP: (Key 'K')  Turns the keyboard beep of the radio on or off.",
        "",
        " CHANNEL 1 ON POWER UP: (Key 'C')  With YES the radio comes up on channel 1",
        " when it is turned on.",
        "",
        " EXTERNAL DECODE TIME: (Key 'E')  When it is enabled, all channels are",
        " assigned to the external decoder. The tone codes stay unchanged in the",
        " Configuration Menu and are replaced by the decode time in the printout.",
    });
}

HelpPage priorityScanAudioPage() {
    return plainHelpPage({
        "GO TO PRI IF IN PRI: (Key 'G')  When the radio goes off-hook while priority",
        " is on, it goes to the priority channel. Defeated in the off-hook scan mode.",
        "",
        " OFF-HOOK SCAN: (Key 'O')  With YES the radio keeps scanning while it is",
        " off-hook.",
        "",
        " XMIT NO AUDIO: (Key 'X')  The time the carrier stays on without modulation",
        " after the PTT is released, for repeater operation.",
    });
}

// One entry of the tone page, its code padded to two digits so that the columns line up: code 7
// starts with "07 = ". The code indexes ToneTable unchecked and must lie between 0 and 50.
std::string toneEntry(const GzProgram& program, int code) {
    const std::string number = std::to_string(code);
    return (number.size() < 2 ? "0" : "") + number + " = " +
           platform::formatUsing("###.#", {double(program.ToneTable[static_cast<std::size_t>(code)])});
}

// Five heading lines, ten rows of tones and four closing lines make 19 lines in all, which have to
// fit on the screen together.
HelpPage ctcssPage(const GzProgram& program) {
    HelpPage page = plainHelpPage({
        "                                   C T C S S",
        "                         00 = No Tone = Carrier Squelch",
        "",
        "     GZ    Tone",
        "     Code  (Hz)",
    });
    // Codes run down the columns, so each row steps by ten: row 3 holds codes 3, 13, 23, 33 and
    // 43.
    for (int code = 1; code <= kToneRows; ++code) {
        std::string line = "     " + toneEntry(program, code) + "      " + toneEntry(program, code + kToneRows);
        for (int column = 2; column < 5; ++column) line += "    " + toneEntry(program, code + column * kToneRows);
        page.push_back({line});
    }
    // The notes are added after the loop because they stand below the computed rows.
    for (const char* note : {"",
                             " With the External Decoder option on, the tone codes already entered are still",
                             " shown in the Configuration Menu, but the printout shows the External Decode",
                             " delay in their place."})
        page.push_back({note});
    return page;
}

}  // namespace

std::vector<HelpPage> helpPages(const GzProgram& program) {
    return {hintsPage(program), radioRangeTimerPage(), scanBeepChannelDecoderPage(), priorityScanAudioPage(),
            ctcssPage(program)};
}

void GzProgram::showHelp() { shell::showHelpPages(*this, helpPages(*this)); }

}  // namespace tavo::gz
