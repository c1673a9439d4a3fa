// The block transfer protocol of the QD radios and programmer units: 2048 bytes in 256
// blocks of 8, four banks of 64 blocks selected through the unit's bank register, every block
// read twice or read back after writing, and the progress strip in video memory.
#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {

constexpr std::uint8_t kRegisterWrite = 'O', kRegisterRead = 'I', kBankRegister = '(',
                       kBlockRead = 'r', kBlockWrite = 'w', kWordRead = 'R';
constexpr int kBlocks = 256, kBlocksPerBank = 64, kBlockBytes = 8;
// Block 254 holds the unit's own capacity mark; a write leaves it alone.
constexpr int kCapacityMarkBlock = 254;
constexpr int kReplyPolls = 8192, kShortReplyPolls = 4096;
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

void LowLevelSupport::selectMemoryBank(std::uint8_t bankCode) {
    delayUnit();
    for (std::uint8_t byte : {kRegisterWrite, kBankRegister, bankCode}) {
        sendUartByte(byte);
        delayUnit();
        delayUnit();
        pollOnce();
        delayUnit();
    }
    sendUartByte(kRegisterRead);
    delayUnit();
    delayUnit();
    if (!drainReceived()) {
        linkErrorFlag_ = 1;
        return;
    }
    sendUartByte(kBankRegister);
    delayUnit();
    int polls = kShortReplyPolls;
    if (!awaitByte(polls)) {  // the echo of the register byte
        linkErrorFlag_ = 1;
        return;
    }
    const std::optional<std::uint8_t> value = awaitByte(polls);
    if (!value || *value != bankCode) {
        linkErrorFlag_ = 1;
        return;
    }
    checkKeyboard();
}

// The bank-0 selection that closes a transfer. A key pressed during it is left for the menu:
// the transfer before it is complete and verified, and must not be reported as aborted.
void LowLevelSupport::endTransfer() {
    selectMemoryBank(0);
    keyAbortFlag_ = 0;
}

void LowLevelSupport::readImageBlock(int block) {
    if (firstOfBank(block)) selectMemoryBank(bankCodeOf(block));
    readBlockInSelectedBank(block);
}

void LowLevelSupport::readBlockInSelectedBank(int block) {
    delayUnit();
    sendUartByte(kBlockRead);
    delayUnit();
    delayHalfUnit();
    delayUnit();
    if (!drainReceived()) {
        linkErrorFlag_ = 1;
        return;
    }
    sendUartByte(addressByteOf(block));
    delayHalfUnit();
    // The echo of the address byte and the first data byte share one count. A byte other than
    // the address's echo is one the unit sent earlier and the program has not yet taken (an
    // echo that came late): the block would be read one byte out of step, alike in both
    // copies. The read fails, and what is still coming of the reply is taken off the line so
    // the next attempt starts in step.
    int polls = kReplyPolls;
    const std::optional<std::uint8_t> echo = awaitByte(polls);
    if (echo && *echo != addressByteOf(block)) {
        // The read fails whatever the drains find.
        for (int i = 0; i < kResyncUnits; ++i) {
            delayUnit();
            (void)drainReceived();
        }
        linkErrorFlag_ = 1;
        return;
    }
    bool complete = echo.has_value();
    for (int i = 0; complete && i < kBlockBytes; ++i) {
        if (i > 0) polls = i == 6 ? kShortReplyPolls : kReplyPolls;
        const std::optional<std::uint8_t> byte = awaitByte(polls);
        if (byte) blockBuffer_[static_cast<std::size_t>(i)] = *byte;
        complete = byte.has_value();
    }
    if (!complete) {
        linkErrorFlag_ = 1;
        return;
    }
    checkKeyboard();
}

std::int16_t LowLevelSupport::readImageBlocks(std::span<std::int16_t> image) {
    fillProgressStrip(kReadStripCells);
    int failures = 0;
    for (int block = 0; block < kBlocks; ++block) {
        // The re-reads that a mismatch gets for free start again with every block.
        int mismatches = 0;
        for (bool verified = false; !verified;) {
            putStripCell(kUpArrow, kNormal);
            linkErrorFlag_ = 0;
            delayUnit();
            delayUnit();
            readImageBlock(block);
            if (keyAbortFlag_) return 1;
            bool failed = linkErrorFlag_ != 0;
            if (!failed) {
                const std::array<std::uint8_t, 8> firstCopy = blockBuffer_;
                delayUnit();
                delayUnit();
                readImageBlock(block);
                if (keyAbortFlag_) return 1;
                failed = linkErrorFlag_ != 0;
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

std::int16_t LowLevelSupport::writeImageBlocks(std::span<const std::int16_t> image) {
    fillProgressStrip(kWriteStripCells);
    for (int block = 0; block < kBlocks; ++block) {
        if (block == kCapacityMarkBlock) continue;
        std::array<std::uint8_t, 8> bytes{};
        for (int i = 0; i < kBlockBytes; ++i)
            bytes[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(image[static_cast<std::size_t>(kBlockBytes * block + i)] & 0xFF);
        for (int failedAttempts = 0;;) {
            linkErrorFlag_ = 0;
            if (firstOfBank(block)) selectMemoryBank(bankCodeOf(block));
            delayUnit();
            delayUnit();
            for (std::uint8_t byte : {kBlockWrite, addressByteOf(block)}) {
                sendUartByte(byte);
                delayUnit();
                delayUnit();
                pollOnce();
            }
            for (std::uint8_t byte : bytes) {
                sendUartByte(byte);
                delayUnit();
                delayUnit();
                pollOnce();
            }
            putStripCell(kDownArrow, kBright);
            // The unit stores the block before it can answer a read of it.
            for (int i = 0; i < 80; ++i) delayUnit();
            readBlockInSelectedBank(block);
            if (keyAbortFlag_) {
                selectMemoryBank(0);
                return 1;
            }
            if (!linkErrorFlag_ && blockBuffer_ == bytes) {
                putStripCell(kUpArrow, kNormal);
                break;
            }
            ++failedAttempts;
            for (int i = 0; i < 10; ++i) {
                delayUnit();
                pollOnce();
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
std::int16_t LowLevelSupport::readMemoryWord(std::int16_t& addressAndWord) {
    const int address = static_cast<std::uint16_t>(addressAndWord) % 1024;
    const int bankFirstBlock = (address / 256) * kBlocksPerBank;
    const int block = bankFirstBlock + (address % 256) / 4;
    const std::size_t highByte = static_cast<std::size_t>(2 * (address % 4));
    std::int16_t status = 1;
    std::array<std::uint8_t, 2> passes[2]{};
    for (auto& pass : passes) {
        linkErrorFlag_ = 0;
        readImageBlock(bankFirstBlock);
        readBlockInSelectedBank(block);
        if (linkErrorFlag_) status = 0;
        pass = {blockBuffer_[highByte], blockBuffer_[highByte + 1]};
    }
    if (passes[0] != passes[1]) status = 0;
    addressAndWord = static_cast<std::int16_t>(passes[1][0] << 8 | passes[1][1]);
    return status;
}

void LowLevelSupport::readRadioWord(std::string& text) {
    if (text.size() < 5) text.resize(5, '\0');
    const auto timedOut = [&] {
        text[3] = '\1';
        text[4] = '\0';
    };
    if (uart_.lineStatus == 0) {  // no port set up: nothing can answer
        timedOut();
        return;
    }
    delayUnit();
    sendUartByte(kWordRead);
    delayUnit();
    delayHalfUnit();
    delayUnit();
    if (!drainReceived()) return timedOut();
    sendUartByte(static_cast<std::uint8_t>(text[0]));
    delayHalfUnit();
    int polls = kReplyPolls;
    if (!awaitByte(polls)) return timedOut();
    const std::optional<std::uint8_t> high = awaitByte(polls);
    if (!high) return timedOut();
    polls = kReplyPolls;
    const std::optional<std::uint8_t> low = awaitByte(polls);
    if (!low) {
        text[1] = static_cast<char>(*high);
        text[2] = '\0';
        return timedOut();
    }
    text[1] = static_cast<char>(*high);
    text[2] = static_cast<char>(*low);
    text[3] = '\0';
    text[4] = '\0';
}

void LowLevelSupport::fillProgressStrip(int cells) {
    nextStripCell_ = 0;
    for (int i = 0; i < cells; ++i) putStripCell(kDot, kNormal);
    nextStripCell_ = 0;
}

// Retries run on past the dotted cells; past the end of the video segment they show nothing.
void LowLevelSupport::putStripCell(std::uint8_t character, std::uint8_t attribute) {
    const std::size_t offset = cellToVideoOffset(1 + nextStripCell_ / 80, 1 + nextStripCell_ % 80);
    ++nextStripCell_;
    if (offset + 1 > 0xFFFF) return;
    const std::uint16_t segment = detectVideoSegment();
    pc_.poke(segment, static_cast<std::uint16_t>(offset), character);
    pc_.poke(segment, static_cast<std::uint16_t>(offset + 1), attribute);
}

}  // namespace tavo::lowlevel
