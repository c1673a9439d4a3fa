#pragma once
// The VKN program for tests that call its routines directly, and a configuration that uses
// every kind of cell.
#include "support/started_program.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn::testing {

using TestProgram = tavo::testing::StartedProgram<VknProgram>;

using tavo::testing::crlfLines;

// A configuration with every kind of tone on both sides, low-power locks, a channel with only
// a transmit frequency and one without a transmit frequency; written out in data/rich_export.txt.
inline void fillRichConfiguration(VknProgram& p) {
    VknRadioOptions& o = p.RadioOptions;
    o.ZL = 12;
    o.TOT = 32;
    o.SCDLY = 0.5f;
    o.BM = "N";
    o.BCL = "Y";
    o.XPRG = "Y";
    o.PPRG = "N";
    o.RR = 3;
    p.MemoFields = {"NORTH YARD 7", "SN-4471"};
    struct Channel {
        int n;
        float rx, tx, rxTone, txTone, lowPower;
    };
    const Channel channels[] = {
        {1, 4500125, 4550125, 1, 0, 0},     {2, 4625625, 4675625, 12, 12, 1},   {3, 4600000, 0, 19, 5, 0},
        {4, 4612500, 4612500, 38, 38, 1},   {5, 4700000, 4750000, 39, 39, 0},   {6, 4801250, 4851250, 40, 40, 0},
        {7, 4500000, 4500000, 143, 143, 1}, {8, 4525000, 4575000, 144, 144, 0}, {9, 4537500, 4587500, 150, 100, 0},
        {10, 4550000, 0, 159, 159, 1},      {15, 0, 4600000, 0, 0, 0},          {20, 5120000, 4034000, 0, 0, 0},
    };
    for (const Channel& c : channels) {
        p.CellGrid.at(column::RxFrequency, c.n) = c.rx;
        p.CellGrid.at(column::TxFrequency, c.n) = c.tx;
        p.CellGrid.at(column::RxTone, c.n) = c.rxTone;
        p.CellGrid.at(column::TxTone, c.n) = c.txTone;
        p.CellGrid.at(column::LowPower, c.n) = c.lowPower;
    }
}

}  // namespace tavo::vkn::testing
