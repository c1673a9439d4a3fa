#pragma once
// Texts that more than one series shows word for word, written once. A series whose page
// words the same thing differently keeps its own text in its Series.
#include <array>
#include <string>
#include <vector>

namespace tavo::shell {

// The prompt at the foot of the welcome, help and advice pages, the same in every program.
inline const std::string kContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";

// The last line of a page that goes back to the configuration screen on Enter.
inline const std::string kEnterToMenuPrompt = "Press 'Enter' to go to the Configuration Menu.";

// Behind "com" and the port digit on the status line when a byte came with a line error.
inline const std::string kBadParityFramingText = " BAD PARITY/FRAMING ";

// The E line and the last line of the file menu's page.
inline const std::string kEditMemoTextLine = "Pressing 'E' will Edit the 'Name and Serial #' text.";
inline const std::string kFileMenuChoiceLine =
    "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";

// Row 24 of the instruction page.
inline const std::string kPageUpAgainLine = "Press 'Page Up' to see first page again or";

// What the page of a save whose channel checks failed says of the channels, before its choice.
inline const std::vector<std::string> kSaveOfferChannelProblem = {
    "",
    "The Current configuration has a problem with either :",
    "   1). A channel(s) out of the frequency bounds (range).",
    "or 2). a channel(s) has an invalid increment.",
    "",
};

// The printer-fault page: what to check, and the keys that go on or go back.
inline const std::string kPrinterCheckLine = "Make sure the power is on, verify the printer is properly connected,";
inline const std::array<std::string, 2> kPrinterKeyLines = {
    " Press 'Enter' to continue after printer problem is corrected.",
    "               or Press 'Esc' to return to Configuration Menu.",
};

}  // namespace tavo::shell
