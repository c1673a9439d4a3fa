#pragma once
// SIGTERM and SIGHUP end the program in an orderly way: the handler only notes the signal,
// and the machine's waits and keyboard reads end the program with status 128 + signal, so
// the terminal is restored and the files are closed on the way out.
namespace tavo::platform {

// Installs the handlers, without SA_RESTART, so a wait that the signal interrupts returns.
void installTerminationHandlers();
bool terminationRequested();
int terminationSignal();  // the signal that asked, 0 while none has

}  // namespace tavo::platform
