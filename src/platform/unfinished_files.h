#pragma once
// Files the process must not leave behind even when it dies of a fatal signal, which runs no
// destructor: a save's temporary, from its creation until it is put in place or removed.
#include <string_view>

namespace tavo::platform {

// A place in a fixed table; -1 when the table is full (the file is then only removed by the
// orderly ways out, and by the next save of its file).
int rememberUnfinishedFile(std::string_view path);
void forgetUnfinishedFile(int place);
// Async-signal-safe: removes every file remembered.
void removeUnfinishedFiles();

}  // namespace tavo::platform
