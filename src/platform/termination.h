#pragma once
// SIGTERM and SIGHUP end the program at its next keyboard read or wait, through the normal
// end-of-program path, so the terminal is always restored.
namespace tavo::platform {

void installTerminationHandlers();
bool terminationRequested();
int terminationSignal();

}  // namespace tavo::platform
