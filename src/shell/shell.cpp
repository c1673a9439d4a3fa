#include "shell/shell.h"

namespace tavo::shell {

Shell::Shell(platform::Machine& machine, const Series& s)
    : pc(machine), series(s), lowLevel(machine, s.listerCapacity),
      RadioImage(static_cast<std::size_t>(s.imageSize), 0) {}

Shell::~Shell() = default;

void Shell::printOrExportConfig(std::int16_t& flag) {
    if (flag == 0) exportAsciiConfig();
    else printConfiguration();
}

}  // namespace tavo::shell
