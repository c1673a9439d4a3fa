#pragma once
// The block transfer protocol of the QD radios and programmer units, plugged into the link
// driver: function 1 (and 5) reads the whole 2048-byte image into the buffer, 2 (and 6)
// writes it, 4 reads the word whose address buffer[0] holds into buffer[0].
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "shell/shell.h"

namespace tavo::qd {

// The link functions of the protocol; 5 and 6 are other codes of the read and the write, which
// no program passes.
namespace blockFunction {
constexpr std::int16_t ReadImage = 1, WriteImage = 2, ReadWord = 4, ReadImageAlias = 5, WriteImageAlias = 6;
}

class QdBlockTransfer final : public lowlevel::LinkProtocol {
public:
    QdBlockTransfer(platform::Machine& machine, lowlevel::LowLevelSupport& link) : pc_(machine), link_(link) {}

    std::optional<std::int16_t> run(std::int16_t function, std::span<std::int16_t> buffer) override;

private:
    void selectMemoryBank(std::uint8_t bankCode);
    void endTransfer();
    void readImageBlock(int block);
    void readBlockInSelectedBank(int block);
    std::int16_t readImageBlocks(std::span<std::int16_t> image);
    std::int16_t writeImageBlocks(std::span<const std::int16_t> image);
    std::int16_t readMemoryWord(std::int16_t& addressAndWord);
    void fillProgressStrip(int cells);
    void putStripCell(std::uint8_t character, std::uint8_t attribute);

    platform::Machine& pc_;
    lowlevel::LowLevelSupport& link_;
    std::array<std::uint8_t, 8> blockBuffer_{};
    int nextStripCell_ = 0;
};

}  // namespace tavo::qd
