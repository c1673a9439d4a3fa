#include <cstdlib>

#include "platform/real_machine.h"

namespace tavo::platform {
namespace {

void readSetting(const char* name, std::string& value) {
    if (const char* text = std::getenv(name)) value = text;
}

}  // namespace

Settings settingsFromEnvironment() {
    Settings settings;
    readSetting("TAVO_COM1", settings.com1);
    readSetting("TAVO_COM2", settings.com2);
    readSetting("TAVO_LPT1", settings.lpt1);
    return settings;
}

}  // namespace tavo::platform
