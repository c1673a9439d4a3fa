#pragma once
// The GZ program for tests that call its routines directly, and a configuration that uses
// every kind of option value and cell; written out in data/typical_export.txt.
#include "gz/gz_program.h"
#include "support/started_program.h"

namespace tavo::gz::testing {

using TestProgram = tavo::testing::StartedProgram<GzProgram>;

using tavo::testing::crlfLines;

inline void fillTypicalConfiguration(GzProgram& p) {
    p.RadioOptions = {.EXT = 0.5f, .OHS = "Y", .RR = 1, .PIR = 3, .TOT = 30, .SCDLY = 1.3f,
                      .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 250};
    p.MemoFields = {"Car 12", "GZ-0042"};
    struct Channel {
        int n;
        float rx, tx, rxTone, txTone;
    };
    // Channel 3 has only a transmit frequency: it is not written.
    const Channel channels[] = {
        {1, 1480000, 1485000, 1, 12}, {2, 1500625, 0, 0, 0}, {3, 0, 1520000, 4, 4},
        {5, 1739950, 1600000, 50, 39}, {16, 1340000, 1340000, 30, 45},
    };
    for (const Channel& c : channels) {
        p.CellGrid.at(column::RxFrequency, c.n) = c.rx;
        p.CellGrid.at(column::TxFrequency, c.n) = c.tx;
        p.CellGrid.at(column::RxTone, c.n) = c.rxTone;
        p.CellGrid.at(column::TxTone, c.n) = c.txTone;
    }
}

}  // namespace tavo::gz::testing
