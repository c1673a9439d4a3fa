#pragma once
// Texts that more than one series shows word for word, for the series rows that state them.
#include <string>
#include <vector>

namespace tavo::testing {

// The page of a printer that is not ready, in xt72pc and gznpc.
inline std::vector<std::string> printerNotReadyPageOfTheShell() {
    return {"  Device fault. Printer is either off line ,turned off, or disconnected.", "",
            "Make sure the power is on, verify the printer is properly connected,", "insert paper if necessary.", "",
            " Press 'Enter' to continue after printer problem is corrected.",
            "               or Press 'Esc' to return to Configuration Menu."};
}

// The file menu's line of the memo editor and its prompt, in xt72pc and gznpc.
constexpr const char* kFileMenuEditLineOfTheShell = "Pressing 'E' will Edit the 'Name and Serial #' text.        ";
constexpr const char* kFileMenuPromptOfTheShell =
    "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";

}  // namespace tavo::testing
