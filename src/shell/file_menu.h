#pragma once
// The File Utilities menu of the three programs: list and load, delete, get, save, import
// and export of a configuration file, the memo hunt, the memo editor and the printout.
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace tavo::shell {

// Ends with the program's drawMainScreen on every path.
void runFileOptions(Shell& shell);
// Searches the files of the current directory for a Name or Serial # text and offers to
// import or load a file that holds it.
void runMemoHunt(Shell& shell);

// A typed file name the menu accepts: no blank and none of !"#$%&'()*+,-/;<=>@.
bool isAcceptedFileName(std::string_view name);
// The file a D, G or S answer names: Enter the default file, one digit its numbered file,
// anything else the name as typed.
std::string chosenConfigFileName(const Series& series, const std::string& answer);

}  // namespace tavo::shell
