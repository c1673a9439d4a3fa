#pragma once
// Terminal input for the key decoder's tests: what get_wch would hand over, one after the
// other, and the keys decodeTerminalInput makes of it.
#include <deque>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace tavo::testing {

struct DecodedInput {
    std::vector<std::string> keys;
    std::size_t inputsRead = 0;
    int resizes = 0;
};

inline DecodedInput decodeInputs(const std::vector<platform::TerminalInput>& inputs) {
    DecodedInput decoded;
    std::deque<std::string> keys;
    platform::decodeTerminalInput(
        [&]() -> std::optional<platform::TerminalInput> {
            if (decoded.inputsRead == inputs.size()) return std::nullopt;
            return inputs[decoded.inputsRead++];
        },
        keys, [&] { ++decoded.resizes; });
    decoded.keys.assign(keys.begin(), keys.end());
    return decoded;
}

}  // namespace tavo::testing
