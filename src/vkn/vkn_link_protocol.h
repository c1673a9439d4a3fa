#pragma once
// VknLinkProtocol: the letter commands of the XT72 and XT7200 programmer units, one exchange
// each, with their pauses and poll counts. Every byte goes through one working text, as the
// units' own software has it: after a command is sent the text holds the command followed by
// whatever came back.
#include <cstdint>
#include <optional>
#include <string>

#include "shell/block_read_loop.h"
#include "shell/shell.h"

namespace tavo::vkn {

// The block commands: into the radio behind the unit or the unit's own memory, and back.
namespace command {
constexpr char WriteRadio = 'W', WriteUnit = 'D', ReadRadio = 'R', ReadUnit = 'U';
}

class VknLinkProtocol {
public:
    explicit VknLinkProtocol(shell::Shell& shell) : shell_(shell) {}

    // "F": true when the unit answered with two bytes, the last FFh or 04h.
    bool pollPresence();
    // "E": true when the unit can program radio ranges 2 and 3 (a 02h anywhere in its answer,
    // looked for until it comes or as long as a read looks for its block).
    bool programsRanges2And3();
    // "B" before the blocks of a write, and "B" twice before those of a read.
    void beginWrite();
    void beginRead();
    // Sends one block: the command, the block number k and image bytes 2k and 2k + 1 as given.
    void writeBlock(char blockCommand, int block, std::uint8_t first, std::uint8_t second);
    // The unit's time to store a block written with blockCommand: 170 units into the radio,
    // 70 into its own memory.
    void awaitStore(char blockCommand);
    // Reads block k back after writing it: the bytes when the answer came whole (k echoed
    // after k), else nothing.
    std::optional<shell::BlockBytes> readBack(char blockCommand, int block);
    // Reads block k with "R" or "U": the bytes when four characters came, else nothing.
    std::optional<shell::BlockBytes> readBlock(char readCommand, int block);
    // Collects and throws away what comes until the line has been quiet for longer than it
    // takes from sending one block number to sending the next after a read that timed out;
    // true when nothing came at all.
    bool lineStaysQuiet();
    // "F", and the time its answer takes, the answer thrown away.
    void end();

    // What the last exchange left in the working text.
    const std::string& text() const { return text_; }

private:
    enum class ReadKind { ReadBack, Read };
    std::optional<shell::BlockBytes> exchangeBlockRead(char readCommand, int block, ReadKind kind);
    void send(std::string bytes);
    void sendOne(std::uint8_t byte) { send(std::string(1, static_cast<char>(byte))); }
    bool drain();
    void units(int count);

    shell::Shell& shell_;
    std::string text_;
};

}  // namespace tavo::vkn
