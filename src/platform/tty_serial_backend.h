#pragma once
#include <memory>
#include <string>

#include "platform/serial_backend.h"

namespace tavo::platform {

// A Linux serial device (a built-in port, a USB adapter, a pty): opened non-blocking,
// exclusive, raw, CLOCAL, without becoming the controlling terminal; line errors reported
// through PARMRK. When the device cannot be opened it is tried again at most once a second;
// once one has been opened, the name is taken again only when it stands for that same device
// (terminal_identity.h). A terminal that belongs to someone (the program's own, another
// session's) is never taken: such a port cannot be opened.
std::unique_ptr<SerialBackend> makeTtySerialBackend(const std::string& devicePath, Clock& clock);

}  // namespace tavo::platform
