#pragma once
// A GZ program on a test machine with the configuration of a fresh start, for the image tests.
#include <cstdint>
#include <vector>

#include "gz/gz_program.h"
#include "platform/test_machine.h"
#include "support/image_bytes.h"

namespace tavo::gz::testing {

struct GzImageFixture {
    explicit GzImageFixture(platform::TestMachineOptions options = {}) : machine(std::move(options)), program(machine) {
        program.snapshotConfiguration();
    }
    float& cell(int gridColumn, int channel) {
        return program.CellGrid.at(gridColumn, channel);
    }
    // Channel n's receive and transmit frequencies and tones.
    void channel(int n, float rx, float tx, float rxTone = 0, float txTone = 0) {
        cell(column::RxFrequency, n) = rx;
        cell(column::TxFrequency, n) = tx;
        cell(column::RxTone, n) = rxTone;
        cell(column::TxTone, n) = txTone;
    }
    int byte(int offset) const { return program.RadioImage[static_cast<std::size_t>(offset)]; }
    std::vector<int> bytes(int offset, int count) const {
        return tavo::support::imageBytes(program.RadioImage, offset, count);
    }
    void setBytes(int offset, std::initializer_list<int> values) {
        for (int value : values) program.RadioImage[static_cast<std::size_t>(offset++)] = static_cast<std::int16_t>(value);
    }

    platform::TestMachine machine;
    GzProgram program;
};

}  // namespace tavo::gz::testing
