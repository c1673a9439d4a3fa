// The block transfer protocol of the QD radios and programmer units: 2048 bytes in 256
// blocks of 8, four banks of 64 blocks selected through the unit's bank register, every block
// read twice or read back after writing, and the progress strip in video memory.
#include "qd/qd_block_transfer.h"

namespace tavo::qd {

namespace {

constexpr std::uint8_t kRegisterWrite = 'O', kRegisterRead = 'I', kBankRegister = '(',
                       kBlockRead = 'r', kBlockWrite = 'w';
constexpr int kBlocks = 256, kBlocksPerBank = 64, kBlockBytes = 8;
constexpr std::size_t kImageBytes = 2048;
// Block 254 holds the unit's own capacity mark; a write leaves it alone.
constexpr int kCapacityMarkBlock = 254;
constexpr int kShortReplyPolls = 4096;
constexpr int kReadFailureLimit = 16, kFreeMismatches = 9, kWriteAttemptLimit = 5;
// Long enough for the rest of a block reply (9 bytes at 9600 8N2) to arrive.
constexpr int kResyncUnits = 16;
constexpr int kReadStripCells = 256, kWriteStripCells = 510;
constexpr std::uint8_t kDot = '.', kUpArrow = 0x18, kDownArrow = 0x19, kNormal = 0x07,
                       kBright = 0x0F;

std::uint8_t bankCodeOf(int block) { return static_cast<std::uint8_t>(4 * (block / kBlocksPerBank)); }
std::uint8_t addressByteOf(int block) { return static_cast<std::uint8_t>((4 * block) & 0xFF); }
bool firstOfBank(int block) { return block % kBlocksPerBank == 0; }

}  // namespace

std::optional<std::int16_t> QdBlockTransfer::run(std::int16_t function, std::span<std::int16_t> buffer) {
    switch (function) {
    case blockFunction::ReadImage:
    case blockFunction::ReadImageAlias: return buffer.size() < kImageBytes ? 0 : readImageBlocks(buffer);
    case blockFunction::WriteImage:
    case blockFunction::WriteImageAlias: return buffer.size() < kImageBytes ? 0 : writeImageBlocks(buffer);
    case blockFunction::ReadWord: return buffer.empty() ? 0 : readMemoryWord(buffer[0]);
    default: return std::nullopt;
    }
}

void QdBlockTransfer::selectMemoryBank(std::uint8_t bankCode) {
    link_.delayUnit();
    for (std::uint8_t byte : {kRegisterWrite, kBankRegister, bankCode}) {
        link_.sendUartByte(byte);
        link_.delayUnit();
        link_.delayUnit();
        link_.pollOnce();
        link_.delayUnit();
    }
    link_.sendUartByte(kRegisterRead);
    link_.delayUnit();
    link_.delayUnit();
    if (!link_.drainReceived()) {
        link_.markLinkFailed();
        return;
    }
    link_.sendUartByte(kBankRegister);
    link_.delayUnit();
    int polls = kShortReplyPolls;
    if (!link_.awaitByte(polls)) {  // the echo of the register byte
        link_.markLinkFailed();
        return;
    }
    const std::optional<std::uint8_t> value = link_.awaitByte(polls);
    if (!value || *value != bankCode) {
        link_.markLinkFailed();
        return;
    }
    link_.checkKeyboard();
}

// The bank-0 selection that closes a transfer. A key pressed during it is left for the menu:
// the transfer before it is complete and verified, and must not be reported as aborted.
void QdBlockTransfer::endTransfer() {
    selectMemoryBank(0);
    link_.forgetKeyAbort();
}

void QdBlockTransfer::readImageBlock(int block) {
    if (firstOfBank(block)) selectMemoryBank(bankCodeOf(block));
    readBlockInSelectedBank(block);
}

void QdBlockTransfer::readBlockInSelectedBank(int block) {
    if (!link_.sendReadRequest(kBlockRead, addressByteOf(block))) {
        link_.markLinkFailed();
        return;
    }
    // The echo of the address byte and the first data byte share one count. A byte other than
    // the address's echo is one the unit sent earlier and the program has not yet taken (an
    // echo that came late): the block would be read one byte out of step, alike in both
    // copies. The read fails, and what is still coming of the reply is taken off the line so
    // the next attempt starts in step.
    int polls = lowlevel::LowLevelSupport::kReplyPolls;
    const std::optional<std::uint8_t> echo = link_.awaitByte(polls);
    if (echo && *echo != addressByteOf(block)) {
        // The read fails whatever the drains find.
        for (int i = 0; i < kResyncUnits; ++i) {
            link_.delayUnit();
            (void)link_.drainReceived();
        }
        link_.markLinkFailed();
        return;
    }
    bool complete = echo.has_value();
    for (int i = 0; complete && i < kBlockBytes; ++i) {
        if (i > 0) polls = i == 6 ? kShortReplyPolls : lowlevel::LowLevelSupport::kReplyPolls;
        const std::optional<std::uint8_t> byte = link_.awaitByte(polls);
        if (byte) blockBuffer_[static_cast<std::size_t>(i)] = *byte;
        complete = byte.has_value();
    }
    if (!complete) {
        link_.markLinkFailed();
        return;
    }
    link_.checkKeyboard();
}

std::int16_t QdBlockTransfer::readImageBlocks(std::span<std::int16_t> image) {
    fillProgressStrip(kReadStripCells);
    int failures = 0;
    for (int block = 0; block < kBlocks; ++block) {
        // The re-reads that a mismatch gets for free start again with every block.
        int mismatches = 0;
        for (bool verified = false; !verified;) {
            putStripCell(kUpArrow, kNormal);
            link_.clearLinkFailure();
            link_.delayUnit();
            link_.delayUnit();
            readImageBlock(block);
            if (link_.keyAborted()) return 1;
            bool failed = link_.linkFailed();
            if (!failed) {
                const std::array<std::uint8_t, 8> firstCopy = blockBuffer_;
                link_.delayUnit();
                link_.delayUnit();
                readImageBlock(block);
                if (link_.keyAborted()) return 1;
                failed = link_.linkFailed();
                if (!failed && firstCopy != blockBuffer_) {
                    if (++mismatches <= kFreeMismatches) continue;
                    failed = true;
                }
            }
            if (failed) {
                if (++failures >= kReadFailureLimit) return 0;
                continue;
            }
            for (int i = 0; i < kBlockBytes; ++i)
                image[static_cast<std::size_t>(kBlockBytes * block + i)] = blockBuffer_[static_cast<std::size_t>(i)];
            failures = 0;
            verified = true;
        }
    }
    endTransfer();
    return 1;
}

std::int16_t QdBlockTransfer::writeImageBlocks(std::span<const std::int16_t> image) {
    fillProgressStrip(kWriteStripCells);
    for (int block = 0; block < kBlocks; ++block) {
        if (block == kCapacityMarkBlock) continue;
        std::array<std::uint8_t, 8> bytes{};
        for (int i = 0; i < kBlockBytes; ++i)
            bytes[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(image[static_cast<std::size_t>(kBlockBytes * block + i)] & 0xFF);
        for (int failedAttempts = 0;;) {
            link_.clearLinkFailure();
            if (firstOfBank(block)) selectMemoryBank(bankCodeOf(block));
            link_.delayUnit();
            link_.delayUnit();
            for (std::uint8_t byte : {kBlockWrite, addressByteOf(block)}) {
                link_.sendUartByte(byte);
                link_.delayUnit();
                link_.delayUnit();
                link_.pollOnce();
            }
            for (std::uint8_t byte : bytes) {
                link_.sendUartByte(byte);
                link_.delayUnit();
                link_.delayUnit();
                link_.pollOnce();
            }
            putStripCell(kDownArrow, kBright);
            // The unit stores the block before it can answer a read of it.
            for (int i = 0; i < 80; ++i) link_.delayUnit();
            readBlockInSelectedBank(block);
            if (link_.keyAborted()) {
                selectMemoryBank(0);
                return 1;
            }
            if (!link_.linkFailed() && blockBuffer_ == bytes) {
                putStripCell(kUpArrow, kNormal);
                break;
            }
            ++failedAttempts;
            for (int i = 0; i < 10; ++i) {
                link_.delayUnit();
                link_.pollOnce();
            }
            if (failedAttempts >= kWriteAttemptLimit) {
                selectMemoryBank(0);
                return 0;
            }
        }
    }
    endTransfer();
    return 1;
}

// Reads the word twice, each time through a bank selection and a read of the bank's first
// block; a pass that timed out, or two passes that disagree, make the read a failure.
std::int16_t QdBlockTransfer::readMemoryWord(std::int16_t& addressAndWord) {
    const int address = static_cast<std::uint16_t>(addressAndWord) % 1024;
    const int bankFirstBlock = (address / 256) * kBlocksPerBank;
    const int block = bankFirstBlock + (address % 256) / 4;
    const std::size_t highByte = static_cast<std::size_t>(2 * (address % 4));
    std::int16_t status = 1;
    std::array<std::uint8_t, 2> passes[2]{};
    for (auto& pass : passes) {
        link_.clearLinkFailure();
        readImageBlock(bankFirstBlock);
        readBlockInSelectedBank(block);
        if (link_.linkFailed()) status = 0;
        pass = {blockBuffer_[highByte], blockBuffer_[highByte + 1]};
    }
    if (passes[0] != passes[1]) status = 0;
    addressAndWord = static_cast<std::int16_t>(passes[1][0] << 8 | passes[1][1]);
    return status;
}

void QdBlockTransfer::fillProgressStrip(int cells) {
    nextStripCell_ = 0;
    for (int i = 0; i < cells; ++i) putStripCell(kDot, kNormal);
    nextStripCell_ = 0;
}

// Retries run on past the dotted cells; past the end of the video segment they show nothing.
void QdBlockTransfer::putStripCell(std::uint8_t character, std::uint8_t attribute) {
    const std::size_t offset = lowlevel::LowLevelSupport::cellToVideoOffset(1 + nextStripCell_ / 80, 1 + nextStripCell_ % 80);
    ++nextStripCell_;
    if (offset + 1 > 0xFFFF) return;
    const std::uint16_t segment = link_.detectVideoSegment();
    pc_.poke(segment, static_cast<std::uint16_t>(offset), character);
    pc_.poke(segment, static_cast<std::uint16_t>(offset + 1), attribute);
}

}  // namespace tavo::qd
