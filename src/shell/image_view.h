#pragma once
// ImageView: a radio's memory image as the packers and unpackers reach it. Every offset is
// checked against the size of the image, so a table entry that runs past its end stops the
// walk with std::out_of_range instead of writing beyond the image or reading what is not
// there.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavo::shell {

class ImageView {
public:
    explicit ImageView(std::vector<std::int16_t>& image) : image_(image) {}

    // The element at `offset`, as a file, a read or an earlier field left it.
    std::int16_t& at(int offset) { return image_[checked(offset)]; }
    // Its low eight bits: whatever an element holds, only its byte reaches the radio.
    std::uint8_t byte(int offset) const { return static_cast<std::uint8_t>(image_[checked(offset)] & 0xFF); }
    void set(int offset, int value) { at(offset) = static_cast<std::int16_t>(value); }

private:
    std::size_t checked(int offset) const;

    std::span<std::int16_t> image_;
};

}  // namespace tavo::shell
