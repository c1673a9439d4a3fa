#pragma once
// A unit model serving a pty in real time, for the peer tools: end-to-end tests, benchmarks
// and trying a program by hand. Every byte is paced at 9600 baud 8N2.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "unit_wire.h"

namespace tavo::peers {

// Opens a pty, prints the path of its slave side on standard output (and links it at
// linkPath unless that is empty), then hands every byte the program writes to the unit until
// SIGINT or SIGTERM. afterBytes runs after each batch the unit has heard. SIGUSR1 pulls the
// unit's plug and puts it back: the line hangs up, cutting off every open end of the slave
// side (the program's too), while the pty stays under its name, as a USB adapter pulled out
// and plugged in again comes back (hanging up a line needs CAP_SYS_ADMIN). Returns the exit
// status of the tool.
int servePty(WiredUnit& unit, const std::string& linkPath, const std::function<void()>& afterBytes);

// The switches of the faults every unit has (--silent, --no-echo, --corrupt=N[,COUNT],
// --drop=N[,COUNT], --disconnect-after=BYTES, --babble-after=BYTES, --slow=MS): nothing when
// name is none of them, else whether its value was good.
std::optional<bool> parseFaultSwitch(const std::string& name, const std::string& value, UnitFaults& faults);

// A memory image kept in a file: loaded when the file exists (as far as it goes), saved by
// replacing the file, so a reader never sees half an image.
void loadImage(const std::string& path, std::span<std::uint8_t> image);
void saveImage(const std::string& path, std::span<const std::uint8_t> image);

// servePty for a unit with one memory kept in a file (none when imagePath is empty): loaded
// first, saved whenever storesSoFar() has grown after a batch of bytes, and once more at the
// end.
int servePtyWithImageFile(WiredUnit& unit, const std::string& linkPath, const std::string& imagePath,
                          std::span<std::uint8_t> image, const std::function<long()>& storesSoFar);

// "--name=value" (or "--name") split at its first '='.
struct ToolSwitch {
    explicit ToolSwitch(const std::string& argument);
    std::string name, value;
};

}  // namespace tavo::peers
