#pragma once
// A program with nothing but the shared variables, for the shared routines' tests; its series
// is the tests' own unless a test brings one.
#include <functional>

#include "shell/fixture_series.h"
#include "shell/shell.h"

namespace tavo::shell {

struct FakeShell final : Shell {
    explicit FakeShell(platform::Machine& machine, const Series& itsSeries = fixtureSeries())
        : Shell(machine, itsSeries) {}
    void drawMainScreen() override {}
    void redrawRadioOptions() override {}
    void showHelp() override {}
    void doIdleWork() override {
        if (idleWork) idleWork();
    }
    void snapshotConfiguration() override { changed = false; }
    bool configurationChanged() const override { return changed; }
    void packRadioImage() override {}
    void unpackRadioImage() override {}
    bool packedCleanly() const override { return true; }
    void importAsciiConfig() override {}
    void exportAsciiConfig() override {}
    void printConfiguration() override {}
    bool changed = false;
    std::function<void()> idleWork;
};

}  // namespace tavo::shell
