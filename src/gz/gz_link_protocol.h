#pragma once
// GzLinkProtocol: the exchanges of the GZ radio, straight through the adapter. The radio
// echoes every byte it hears; every byte the program sends or collects outside the link
// driver goes through one working text, and blocks are read through the driver's word read.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shell/block_read_loop.h"
#include "shell/shell.h"

namespace tavo::gz {

class GzLinkProtocol {
public:
    explicit GzLinkProtocol(shell::Shell& shell) : shell_(shell) {}

    // "6": true when exactly two bytes came back, the second FFh.
    bool pollPresence();
    // "W", block k and image bytes 2k and 2k + 1, a delay unit between the bytes.
    void writeBlock(int block, std::uint8_t first, std::uint8_t second);
    // The radio's time to store a written block, the echoes thrown away, then the block read
    // back: its bytes, or nothing when the read timed out or the line would not go quiet.
    std::optional<shell::BlockBytes> readBack(int block);
    // Block k through the driver's word read: its bytes, or nothing after a time-out.
    std::optional<shell::BlockBytes> readBlock(int block);
    // Throws away what comes until the line has been quiet for longer than it takes from one
    // read's block number to the next after a read that timed out; true when nothing came.
    bool lineStaysQuiet();

private:
    void send(std::string bytes);

    shell::Shell& shell_;
    std::string text_;
};

}  // namespace tavo::gz
