/*
 * Builds the ten help pages and hands them to the shell's page viewer in reading order. Most pages
 * are fixed text; the hints and the tone tables also draw on the program's series names and
 * ToneTable. showHelp makes the pages anew each time it is called, so they follow the state of the
 * program at that moment. The fixed texts describe keys and limits that are kept elsewhere, and
 * nothing ties the two together.
 */
#include "qd/qd_help_pages.h"

#include "qd/qd_tone_code_tables.h"

namespace tavo::qd {

using shell::plainHelpPage;

namespace {

HelpPage hintsPage(const QdProgram& program) {
    // The name comes from the series and is used twice below, so both hints name the same file. It
    // is joined into the line without wrapping, and a longer name makes the line longer.
    const std::string startupFile = program.series.startupConfigFile();
    // The figures 99 and 189 are plain text here; a change to kChannels or kToneCodes has to be
    // carried over by hand.
    return plainHelpPage({
        "",
        "                                Help Hints",
        "",
        "      'Ins' - Inserts a blank channel at the current cursor location.",
        "              Note: When Insert is pressed, Channel 45 OR 99 is lost.",
        "",
        " The start-up configuration file, " + startupFile + ", is read upon program",
        " initialization to retrieve the default channel information and options. To",
        " change the default start-up configuration, set the frequencies and options",
        " as desired and save the configuration as " + startupFile + " in the File Utilities.",
        "",
        " To power-up on COM2: instead of COM1: type  '" + program.series.programName + " /2'.",
        "",
        " TONE CODE LIMIT: A tone code greater than 189 will have its hundreds digit",
        "                  set to zero.",
        "",
        " RADIO OPTIONS: The radio options are changed in the Configuration Menu by",
        "                pressing the key indicated.",
        "",
        " FILE NAME: Use the standard file naming convention: eight characters or",
        "            fewer, and none of: the blank, \" : ; [ ] . | * = < > ? / \\ +",
    });
}

// The limits and steps are written out as text, while the channel checks take theirs from
// qdBandPlan(). A change to the band plan therefore has to be made here as well.
HelpPage radioRangePage() {
    return plainHelpPage({
        " RADIO RANGE: The radio range is changed by pressing '*' twice. The first",
        " press highlights '*Radio Range', the second increments the range.",
        " CAUTION: The radio range is set at manufacture. It should not be",
        " re-programmed unless parts affecting the memory of the unit have been",
        " replaced, and it must never be changed to a different value.",
        "",
        " Radio Range",
        "  #1 is 148.000 MHz to 174.000 MHz; Channel steps =  5.0  kHz.",
        "  #2 is 148.000 MHz to 174.000 MHz; Channel steps =  5.0, 6.25 kHz.",
        "  #3 is  30.000 MHz to  50.000 MHz; Channel steps =  2.5  kHz.",
        "  #4 is  28.000 MHz to  54.000 MHz; Channel steps =  2.5  kHz.",
        "  #5 is 450.000 MHz to 512.000 MHz; Channel steps =  6.25 kHz.",
        "",
        " ZENDRAL CHANNEL: The Zendral channel is changed by pressing the 'I' key.",
        " Pressing the Zendral (ZL) button puts the unit at once on the highest",
        " priority channel for receive or transmit, whatever mode it was in, even if",
        " the channel is deleted from the scan list. The display shows ZL next to the",
        " channel number.",
    });
}

// 'T' and 'S' are menu commands: kCommandKeys makes the cell editor end an edit and pass them on.
// 'L' is handled inside the editor, where it switches the flag between 0 and 1, except in radio
// range 3, where it redraws the channel table instead.
HelpPage timerPowerScanPage() {
    return plainHelpPage({
        " TIME-OUT TIMER: (Key 'T')  The transmitter is shut down after 15 seconds up",
        " to 16 minutes of continuous transmission, or the timer is disabled.",
        "",
        " LOW POWER MODE: (Key 'L' in the TX PWR column)  Low power is set for each",
        " channel. On the QDF75 it is to be used only when the spread between the",
        " lowest and the highest transmit frequency is 2 MHz or less. The QDK75 has",
        " no low power mode.",
        "",
        " SCAN DELAY: (Key 'S')  The time the radio stays on a channel after the",
        " activity ends, before it scans on.",
    });
}

HelpPage delayBeepLockoutPage() {
    HelpPage page = plainHelpPage({
        " PRIORITY DELAY: (Key 'P')  The time the radio stays on the priority channel",
        " after the activity ends.",
        "",
        " KEYBOARD BEEP: (Key 'K')  Turns the key beeps on or off. Error beeps are",
        " not affected.",
        "",
        " BUSY CHANNEL LOCKOUT: (Keys 'Y' and 'N' in the BCL column)  Set for each",
        " channel. A channel that receives a signal whose CTCSS tone or DCS code does",
        " not match its own counts as busy and cannot be used; an attempt to transmit",
        " on it gives error beeps.",
        "",
    });
    // These two lines carry a flag that plainHelpPage has no place for, so they are appended after
    // the plain text. They state the rule that setBusyLockout applies: on a channel whose receive
    // tone is 0, 'Y' leaves the flag at 0 and the cell shows N.
    page.push_back({"A RECEIVE TONE OR DCS CODE MUST BE", true});
    page.push_back({"      PROGRAMMED FOR THE CHANNEL.", true});
    return page;
}

// The four keys reach the menu from the value columns. While an alpha tag is edited, they are
// taken as characters for the tag, and the DTMF column swallows '!', 'C' and 'G' but passes 'A'
// on.
HelpPage areasPriorityPage() {
    return plainHelpPage({
        " AREAS (NUMBER OF): (Key 'A')  The channels are grouped into 1, 2, 3 or 4",
        " areas.",
        "",
        " PRIORITY = ZL: (Key '!')  With YES the ZL channel becomes user-selectable",
        " through the priority channel: the ZL button goes to the priority channel",
        " that the user selected.",
        "",
        " CHANNEL 1 ON POWER UP: (Key 'C')  With YES the radio is on channel 1 when",
        " it is turned on.",
        "",
        " GO TO PRIORITY IF IN PRIORITY: (Key 'G')  When going off-hook with priority",
        " enabled, the radio is on the priority channel.",
    });
}

// The DTMF column swallows all three of these keys, so there they do not reach the menu.
HelpPage scanAudioManualPage() {
    return plainHelpPage({
        " OFF-HOOK SCAN: (Key 'O')  With YES scanning goes on with the microphone",
        " off hook.",
        "",
        " XMIT NO AUDIO: (Key 'X')  The time a carrier without modulation is sent",
        " after the PTT is released, for use with repeaters.",
        "",
        " LAST MANUAL CHANNEL IS PRIORITY: (Key '~')  With YES the last manual",
        " channel is stored into the priority channel when SCAN is pressed.",
    });
}

// The limit of 4 digits is the width that pushDtmfCharacter keeps: a fifth character pushes out
// the first, so 1234 followed by 5 becomes 2345. Besides digits the field takes # and *.
HelpPage dtmfPage() {
    return plainHelpPage({
        " DTMF SENT ON PTT: (Key 'D')  The DTMF digits of the channel are sent when",
        " the user comes off hook, if a DKQE DTMF encoder module is installed, the",
        " channel is inactive and 1 to 4 digits are programmed for the channel. They",
        " are sent on the first PTT only or on every PTT. During PTT a digit key",
        " sends that digit, the ZL button sends \"#\" and the MAN button sends \"*\".",
        "",
        " DTMF sent W/DLY: (Key ']')  The time the carrier alone is sent before the",
        " DTMF digits, for the squelch of the repeater to settle.",
    });
}

HelpPage ctcssPage(const QdProgram& program) {
    // The radio type stands in front of the Tone heading, so a name of another length shifts that
    // heading against the rows below.
    HelpPage page = plainHelpPage({
        "                        C T C S S   T O N E S",
        "                  000 = No Tone = Carrier Squelch",
        "",
        "     " + program.series.radioType + "    Tone",
        "     CODE   (Hz)",
    });
    // The rows come from the same ToneTable that the status line reads for the tone under the
    // cursor, so the two agree. Code 000 is covered by the heading, since it stands for no tone.
    for (const std::string& row : ctcssTableRows(program.ToneTable)) page.push_back({row});
    return page;
}

HelpPage dcsPage(const QdProgram& program) {
    // The heading has five groups, each 14 characters wide, and the rows from dcsTableRows have to
    // keep that spacing to stand under it. Unlike the CTCSS page, it names the code column with
    // fixed text instead of the radio type.
    HelpPage page = plainHelpPage({
        " QDW      INV  QDW      INV  QDW      INV  QDW      INV  QDW      INV",
        " Code DCS:DCS  Code DCS:DCS  Code DCS:DCS  Code DCS:DCS  Code DCS:DCS",
    });
    for (const std::string& row : dcsTableRows(program.ToneTable)) page.push_back({row});
    return page;
}

HelpPage decoderDelayPage() {
    HelpPage page = plainHelpPage({" External Decoder delay times (in seconds).", ""});
    // These rows take no argument from the program, so this table does not follow ToneTable as the
    // two before it do.
    for (const std::string& row : decoderDelayRows()) page.push_back({row});
    return page;
}

}  // namespace

// The order of this list is the order in which the pages are handed over, and a new page is shown
// only once it is entered here.
std::vector<HelpPage> helpPages(const QdProgram& program) {
    return {hintsPage(program),    radioRangePage(),      timerPowerScanPage(), delayBeepLockoutPage(),
            areasPriorityPage(),   scanAudioManualPage(), dtmfPage(),           ctcssPage(program),
            dcsPage(program),      decoderDelayPage()};
}

void QdProgram::showHelp() { shell::showHelpPages(*this, helpPages(*this)); }

}  // namespace tavo::qd
