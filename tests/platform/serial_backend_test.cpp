/*
 * Checks how long one byte occupies the line, in nanoseconds.
 */
#include "platform/serial_backend.h"

#include <gtest/gtest.h>

namespace tavo::platform {
namespace {

TEST(LineSettings, ByteTimeCountsStartDataParityAndStopBits) {
    // Fractions are cut off, not rounded: 1 start, 8 data and 1 stop bit at 9600 baud take
    // 1'041'666.67 ns, so 1'041'666 is expected.
    const std::pair<LineSettings, Nanos> cases[] = {
        {{9600, 8, 'N', 2}, 1'145'833},  // 11 bits
        {{9600, 8, 'N', 1}, 1'041'666},
        {{9600, 7, 'E', 1}, 1'041'666},
        {{115200, 8, 'O', 2}, 104'166},  // 12 bits
        {{300, 5, 'N', 1}, 23'333'333},
    };
    for (const auto& [settings, expected] : cases)
        EXPECT_EQ(settings.byteTime(), expected) << settings.baud << settings.dataBits << settings.parity;
}

}  // namespace
}  // namespace tavo::platform
