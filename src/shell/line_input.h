#pragma once
// Typed input of every screen: one key, a line, or a line or single digit; any key; the memo
// editor.
#include <cstdint>
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

// mode 1 one key, 2 a line, 3 a line or a single digit typed as the first key; the line's
// length is limited by shell.InputLimitKind (1: 21, 2: 11, 3: 71 characters, other: none).
void inputLine(Shell& shell, std::int16_t mode, std::string& text);
void waitForKey(Shell& shell, std::string& key);
// The wait of a page that follows a transfer a key press may have stopped: the link leaves
// that key in the keyboard buffer, where it would dismiss the page unseen, so type-ahead is
// emptied first and the page waits for a new key.
void waitForFreshKey(Shell& shell, std::string& key);
void editMemoFields(Shell& shell);

}  // namespace tavo::shell
