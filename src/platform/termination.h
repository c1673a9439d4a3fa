#pragma once
// Every signal whose default would end the program without a word ends it in an orderly way
// instead: the handler only notes the signal, and the machine's waits and keyboard reads end
// the program with status 128 + signal, so a save in progress is finished, the terminal is
// restored and the files are closed on the way out. SIGXFSZ is ignored: a write past the
// file-size limit then fails with EFBIG, which the files report as a full disk. The crash
// signals cannot wait for that; fatal_signals.h handles them.
namespace tavo::platform {

// Installs the handlers, without SA_RESTART, so a wait that the signal interrupts returns.
// Installed before the terminal library starts, they keep it from taking these signals.
void installTerminationHandlers();
bool terminationRequested();
int terminationSignal();  // the signal that asked, 0 while none has
// Readable once a signal has been noted, so a wait that watches it ends even when the signal
// came just before the wait began; -1 before the handlers are installed.
int terminationWakeFd();

}  // namespace tavo::platform
