#pragma once
// Bytes of a memory image as plain numbers, for comparing them with a table of expected ones.
#include <cstdint>
#include <vector>

namespace tavo::support {

inline std::vector<int> imageBytes(const std::vector<std::int16_t>& image, int offset, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(image[static_cast<std::size_t>(offset + i)]);
    return out;
}

}  // namespace tavo::support
