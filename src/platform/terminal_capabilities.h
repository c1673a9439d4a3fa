#pragma once
// What the terminal named by TERM can do, looked up before curses starts.

namespace tavo::platform {

// The screen is drawn by moving the cursor and clearing: false for a terminal that terminfo
// does not know, and for one whose description lacks either (TERM=dumb), which would show
// nothing usable. The terminal itself is left untouched.
bool terminalCanBeDriven();

}  // namespace tavo::platform
