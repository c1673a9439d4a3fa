#pragma once
// The printed report on LPT1 as every program frames it: the printer's ready test with its
// page, the opening byte 0, the heading lines the user types, centred, and then the program's
// own report lines. After everything it sends, the printout looks at the key the error trap's
// printer page was left with: Esc there stops it.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/using_format.h"
#include "shell/shell.h"

namespace tavo::shell {

class Printout {
public:
    explicit Printout(Shell& shell) : shell_(shell) {}

    // Each sends to LPT1 (file 2); false once the printout is to stop.
    bool send(std::string_view bytes);
    bool sendLine(std::string_view line);
    bool sendUsing(std::string_view pattern, std::initializer_list<platform::UsingValue> values);
    bool sendCentred(std::string_view text);

private:
    Shell& shell_;
};

// The opening lines of a report that centres the memo fields: an empty line, "Name: " and
// "Serial #: " with their texts centred, an empty line, the date and time, an empty line.
bool sendCentredMemoAndDate(Shell& shell, Printout& out);

// The whole printout; `report` sends the program's lines after the headings. LPT1 is closed
// on every way out, which hands the job to the printer.
void printReport(Shell& shell, const std::function<void(Printout&)>& report);
// Ready: the LPT1 base in the BIOS and a status port with not-busy and no-error set. A PC
// without an LPT1 base has no printer to wait for.
bool printerReady(Shell& shell);

// The text behind (80 - its length) / 2 blanks, halves to even; a text of 80 characters or
// more has no room for blanks.
std::string centredLine(std::string_view text);
// The text cut or padded with blanks to `length` characters.
std::string fittedText(std::string text, std::size_t length);
// The CTCSS tone text of a channel line: the code digits, "=CTCSS#" and the tone in five
// characters (" 67.0", "100.0", "127.3").
std::string printedCtcssTone(std::string_view codeDigits, float tone);

}  // namespace tavo::shell
