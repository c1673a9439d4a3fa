#pragma once
// GzLinkProtocol: the exchanges of the GZ radio, straight through the adapter. The radio
// echoes every byte it hears; every byte the program sends or collects outside the link
// driver goes through one working text.
#include <string>

#include "shell/shell.h"

namespace tavo::gz {

class GzLinkProtocol {
public:
    explicit GzLinkProtocol(shell::Shell& shell) : shell_(shell) {}

    // "6": true when exactly two bytes came back, the second FFh.
    bool pollPresence();

private:
    void send(std::string bytes);

    shell::Shell& shell_;
    std::string text_;
};

}  // namespace tavo::gz
