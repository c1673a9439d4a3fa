#pragma once
// A VKN program on a test machine with the configuration of a fresh start, for the image tests.
#include <cstdint>
#include <vector>

#include "platform/test_machine.h"
#include "support/image_bytes.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn::testing {

struct VknImageFixture {
    explicit VknImageFixture(platform::TestMachineOptions options = {}) : machine(std::move(options)), program(machine) {
        program.snapshotConfiguration();
    }
    float& cell(int gridColumn, int channel) {
        return program.CellGrid.at(gridColumn, channel);
    }
    // Channel n's receive and transmit frequencies, tones and low-power lock.
    void channel(int n, float rx, float tx, float rxTone = 0, float txTone = 0, bool lowPower = false) {
        cell(column::RxFrequency, n) = rx;
        cell(column::TxFrequency, n) = tx;
        cell(column::RxTone, n) = rxTone;
        cell(column::TxTone, n) = txTone;
        cell(column::LowPower, n) = lowPower ? 1.0f : 0.0f;
    }
    // The grid of a configuration made by `configure`.
    template <class Configure>
    static std::vector<float> configured(Configure configure) {
        VknImageFixture f;
        configure(f);
        return f.program.CellGrid;
    }
    int byte(int offset) const { return program.RadioImage[static_cast<std::size_t>(offset)]; }
    std::vector<int> bytes(int offset, int count) const {
        return tavo::support::imageBytes(program.RadioImage, offset, count);
    }

    platform::TestMachine machine;
    VknProgram program;
};

}  // namespace tavo::vkn::testing
