#pragma once
// A program with nothing but the shared variables, for the shared routines' tests; its series
// is the tests' own unless a test brings one.
#include "shell/fixture_series.h"
#include "shell/shell.h"

namespace tavo::shell {

struct FakeShell final : Shell {
    explicit FakeShell(platform::Machine& machine, const Series& programSeries = fixtureSeries())
        : Shell(machine, programSeries) {}
    void drawMainScreen() override {}
    void redrawRadioOptions() override {}
    void showHelp() override {}
    void doIdleWork() override {}
    void snapshotConfiguration() override { changed = false; }
    bool configurationChanged() const override { return changed; }
    void packRadioImage() override {}
    void unpackRadioImage() override {}
    bool packedCleanly() const override { return true; }
    void importAsciiConfig() override {}
    void exportAsciiConfig() override {}
    void printConfiguration() override {}
    bool changed = false;
};

}  // namespace tavo::shell
