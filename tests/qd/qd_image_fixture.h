/*
 * Builds a program whose tables and blank channel texts are in place without running start-up,
 * then gives tests short access to its CellGrid by channel and its RadioImage by byte offset.
 */
#pragma once
// A QD program on a test machine with the configuration of a fresh start, for the image tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "support/image_bytes.h"
#include "qd/qd_program.h"

namespace tavo::qd {

struct QdImageFixture {
    explicit QdImageFixture(bool checksOff = true) : program(machine) {
        program.fillBuiltInTables();
        // Channels count from 1, and a blank text is 8 or 4 spaces, not an empty string.
        for (int channel = 1; channel <= kChannels; ++channel) {
            program.AlphaTag[static_cast<std::size_t>(channel)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(channel)] = std::string(4, ' ');
        }
        program.ChecksOff = checksOff ? -1 : 0;
        program.ChannelCheckStatus = "OK";
    }
    // Cells 1 to kChannels are the receive column, so the channel number alone is the index.
    float& rx(int channel) { return program.CellGrid[channel]; }
    float& tx(int channel) { return program.CellGrid.at(column::TxFrequency, channel); }
    float& cell(int col, int channel) { return program.CellGrid.at(col, channel); }
    int byte(int offset) const { return program.RadioImage[static_cast<std::size_t>(offset)]; }
    std::vector<int> bytes(int offset, int count) const {
        return tavo::support::imageBytes(program.RadioImage, offset, count);
    }

    // Has to stay above program: members are initialised in declaration order, and program is
    // built from machine.
    platform::TestMachine machine;
    QdProgram program;
};

}  // namespace tavo::qd
