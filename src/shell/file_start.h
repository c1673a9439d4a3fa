#pragma once
// The first bytes of a file, read in binary mode and closed again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace tavo::shell {

// Up to `count` bytes from the file's first byte (fewer when the file is shorter); nothing
// when the file could not be opened (the error trap has shown its page).
std::optional<std::string> readFileStart(Shell& shell, std::string_view name, int fileNumber, std::size_t count);

}  // namespace tavo::shell
