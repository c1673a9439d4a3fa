/*
 * Builds the help pages as lists of text lines and hands them to the shared pager. helpPages calls
 * one builder for each page and fixes their order; showHelp builds the whole list anew at each
 * call, so the CTCSS and DCS pages show the tone table as it stands then. The hints page takes the
 * series from the program, and the other four pages are fixed text that follows no change made in
 * the code or tables elsewhere.
 */
#include "vkn/vkn_help_pages.h"

#include <string>

#include "shell/tone_code_pages.h"

namespace tavo::vkn {

using shell::HelpPage;
using shell::plainHelpPage;

namespace {

// Codes 1 to 38 and the no-tone entry make 39 entries, which at 8 rows come to five columns, the
// last one entry short.
constexpr int kLastCtcssCode = 38, kNoToneCode = 39, kCtcssRows = 8;
constexpr int kFirstDcsCode = 40, kLastDcsCode = 143, kDcsRows = 21;

// The two limits are the last DCS code, 143, and the last decoder delay, 159. By this text a 150
// entered in range 1 becomes 050.
HelpPage hintsPage(const VknProgram& program) {
    return shell::hintsHelpPage(program.series,
                                {" TONE CODE LIMIT: A tone code greater than 143 (Range 1) or 159 (Range 2 and",
                                 "                  3) will have its hundreds digit set to zero."});
}

// The frequency limits and channel steps are typed in here, not taken from vknBandPlan(), so a
// change to the band plan has to be repeated in this text.
HelpPage radioRangePage() {
    return plainHelpPage({
        "RADIO RANGE:   The radio Range is changed by pressing the '*' key twice.",
        "               The first press highlights '*Radio Range', the second one",
        "               steps the range.",
        " CAUTION: The radio range is set at manufacture. It should not be",
        " re-programmed unless parts affecting the memory of the unit have been",
        " replaced, and it must never be changed to a different value.",
        "",
        " Radio Range",
        "  #1 is 148.000 MHz to 174.000 MHz; Channel steps =  5.0 kHz only.",
        "  #2 is 148.000 MHz to 174.000 MHz; Channel steps =  5.0 and 6.25 kHz.",
        "  #3 is 450.000 MHz to 482.000 MHz; Channel steps = 12.5 kHz.",
        "",
        " ZENDRAL CHANNEL: The Zendral channel is changed by pressing the 'I' key.",
        " Pressing the Zendral button of the radio selects the Zendral channel at",
        " once for receive and transmit, whatever mode the radio is in. The radio",
        " shows ZL beside the channel number.",
    });
}

HelpPage powerScanBeepLockoutPage() {
    return plainHelpPage({
        "LOW POWER MODE: The Low Power Mode is changed by placing the cursor in the LOW",
        "                POWER column (Xmit Pwr.) of the channel and pressing any key",
        "                that is not a menu key: 'H' is high power, 'L' low power.",
        "",
        " SCAN DELAY: (Key 'S')  The time the radio stays on a channel after the",
        " activity ends, before it scans on.",
        "",
        " MODE BEEP: (Key 'M')  Turns the keyboard beep of the radio on or off. Error",
        " beeps are not affected.",
        "",
        " BUSY CHANNEL LOCKOUT: (Key 'B')  On a channel that carries a signal with a",
        " tone or code other than its own, the radio neither receives nor transmits.",
    });
}

// The 16, 32 and 65 seconds repeat the cycle of stepTimeOutTimer, whose fourth value, 0, is the
// disabled timer.
HelpPage priorityTimerPage() {
    return plainHelpPage({
        "GO TO (TX) PRI (if on): The GO TO priority in transmit, if priority on, can be",
        "                        set with the 'G' key: while priority is on, the radio",
        "                        transmits on the priority channel.",
        "",
        " PRIORITY = ZL: (Key '!')  With YES the ZL channel is the priority channel",
        " selected by the user.",
        "",
        " Both options are for the VKN700 and VKN800E only.",
        "",
        " TIME-OUT TIMER: (Key 'T')  The transmitter is shut down after 16, 32 or 65",
        " seconds of continuous transmission, or the timer is disabled.",
    });
}

HelpPage ctcssPage(const VknProgram& program) {
    HelpPage page = plainHelpPage({
        "                                   C T C S S",
        "                        000 = No Tone = Carrier Squelch",
        "",
        "     VKN    Tone",
        "     CODE   (Hz)",
    });
    std::vector<std::string> entries;
    // The code is itself the index into ToneTable. Counting starts at 1 because the heading
    // already explains code 000.
    for (int code = 1; code <= kLastCtcssCode; ++code)
        entries.push_back(shell::ctcssEntry(code, program.ToneTable[static_cast<std::size_t>(code)]));
    // Code 39 also means no tone and packs to the same byte as code 0, so it gets a fixed text
    // instead of a table value. The leading "0" makes it three digits, 039.
    entries.push_back("0" + std::to_string(kNoToneCode) + " = No Tone");
    for (const std::string& row : shell::rowsDownColumns(entries, kCtcssRows, "     ", 15)) page.push_back({row});
    return page;
}

// The 104 codes from 40 to 143 at 21 rows need five columns, and the heading is typed for exactly
// five. The width of 14 equals the distance from one CODE in the heading to the next, so rows,
// width and heading must change together.
HelpPage dcsPage(const VknProgram& program) {
    HelpPage page = plainHelpPage({
        "",
        " VKN      INV  VKN      INV  VKN      INV  VKN      INV  VKN      INV",
        " CODE DCS:DCS  CODE DCS:DCS  CODE DCS:DCS  CODE DCS:DCS  CODE DCS:DCS",
    });
    const auto entries = shell::dcsEntries(program.ToneTable, kFirstDcsCode, kLastDcsCode);
    for (const std::string& row : shell::rowsDownColumns(entries, kDcsRows, " ", 14)) page.push_back({row});
    return page;
}

// The page's own text; its line for code 150 reads .80.
HelpPage decoderDelayPage() {
    // The printout takes these delays from ToneTable but this page does not, so a changed delay
    // has to be edited here too.
    return plainHelpPage({
        " External Decoder delays can be used in Range 2 and 3 ONLY. (VKN800E and VKN700)",
        " External Decoder delay times (in seconds).",
        "",
        "     144 =  .05",
        "     145 =  .16",
        "     146 =  .28",
        "     147 =  .41",
        "     148 =  .54",
        "     149 =  .67",
        "     150 =  .80",
        "     151 =  .93",
        "     152 = 1.05",
        "     153 = 1.18",
        "     154 = 1.31",
        "     155 = 1.44",
        "     156 = 1.57",
        "     157 = 1.70",
        "     158 = 1.82",
        "     159 = 1.95",
    });
}

}  // namespace

// A new page appears only once its builder is called in this list.
std::vector<HelpPage> helpPages(const VknProgram& program) {
    return {hintsPage(program), radioRangePage(),     powerScanBeepLockoutPage(), priorityTimerPage(),
            ctcssPage(program), dcsPage(program),     decoderDelayPage()};
}

void VknProgram::showHelp() { shell::showHelpPages(*this, helpPages(*this)); }

}  // namespace tavo::vkn
