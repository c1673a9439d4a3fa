#pragma once
// ncursesw with its wide-character calls, and without the function-like macros (erase,
// clear, move, refresh, timeout) that would otherwise replace members of the same names.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>
