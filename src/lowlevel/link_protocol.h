#pragma once
// The transfers of a series' units: the link driver runs its own functions, the probe (0) and
// one byte (3), and hands every other function code to the protocol that the program plugged
// in, on the port it has set up.
#include <cstdint>
#include <optional>
#include <span>

namespace tavo::lowlevel {

class LinkProtocol {
public:
    virtual ~LinkProtocol() = default;
    // The status of the function (1 success, 0 failure); none for a code the protocol does not
    // have, which comes back unchanged.
    virtual std::optional<std::int16_t> run(std::int16_t function, std::span<std::int16_t> buffer) = 0;
};

}  // namespace tavo::lowlevel
