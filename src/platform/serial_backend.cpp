#include "platform/serial_backend.h"

namespace tavo::platform {

Nanos LineSettings::byteTime() const {
    const int bits = 1 + dataBits + (parity == 'N' ? 0 : 1) + stopBits;
    return static_cast<Nanos>(bits) * kSecond / baud;
}

}  // namespace tavo::platform
