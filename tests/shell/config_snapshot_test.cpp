// The configuration snapshot: which items count as a change of the configuration.
#include "shell/config_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace tavo::shell {
namespace {

struct Options {
    int range = 1;
    std::string beep = "Y";
    int kept = 0;  // kept apart from the configuration: no change when it differs

    static auto compared(auto& o) { return std::tie(o.range, o.beep); }
};

struct Configuration {
    ChannelGrid grid{2, 3};
    Options options;
    MemoFieldsText memo;
    ChannelTexts tags = ChannelTexts(4, "    ");

    ConfigurationSnapshot<Options>::Items items() const { return {grid, options, memo, {&tags}}; }
};

TEST(ConfigurationSnapshot, EveryComparedItemCountsAndNoOther) {
    struct Case {
        const char* what;
        std::function<void(Configuration&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](Configuration&) {}, false},
        {"a channel cell", [](Configuration& c) { c.grid.at(1, 3) = 5; }, true},
        {"a compared option", [](Configuration& c) { c.options.beep = "N"; }, true},
        {"an option left out", [](Configuration& c) { c.options.kept = 9; }, false},
        {"the Name", [](Configuration& c) { c.memo.name = "North"; }, true},
        {"the Serial #", [](Configuration& c) { c.memo.serialNumber = "D1"; }, true},
        {"a channel's text", [](Configuration& c) { c.tags[3] = "TAG "; }, true},
        {"cell 0, of no channel", [](Configuration& c) { c.grid[0] = 5; }, false},
        {"text 0, of no channel", [](Configuration& c) { c.tags[0] = "TAG "; }, false},
    };
    for (const Case& c : cases) {
        Configuration configuration;
        configuration.grid.at(0, 1) = 1460000;
        configuration.options.range = 2;
        const SnapshotRules rules;
        ConfigurationSnapshot<Options> snapshot(rules);
        snapshot.take(configuration.items());
        c.change(configuration);
        EXPECT_EQ(snapshot.differsFrom(configuration.items()), c.changed) << c.what;
    }
}

TEST(ConfigurationSnapshot, ASnapshotTakenAgainHoldsTheChange) {
    Configuration configuration;
    const SnapshotRules rules;
    ConfigurationSnapshot<Options> snapshot(rules);
    snapshot.take(configuration.items());
    configuration.grid.at(0, 2) = 1460000;
    configuration.tags[1] = "TAG ";
    ASSERT_TRUE(snapshot.differsFrom(configuration.items()));
    snapshot.take(configuration.items());
    EXPECT_FALSE(snapshot.differsFrom(configuration.items()));
}

// Before its first snapshot a configuration counts as changed where the series says so; else
// only its options and memo fields are compared, with the defaults and blanks.
TEST(ConfigurationSnapshot, BeforeTheFirstSnapshot) {
    struct Case {
        const char* what;
        bool changedBeforeFirstSnapshot;
        std::function<void(Configuration&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing, where it counts as changed", true, [](Configuration&) {}, true},
        {"a cell", false, [](Configuration& c) { c.grid.at(0, 1) = 1460000; }, false},
        {"a text", false, [](Configuration& c) { c.tags[1] = "TAG "; }, false},
        {"a compared option", false, [](Configuration& c) { c.options.range = 2; }, true},
        {"the Name", false, [](Configuration& c) { c.memo.name = "North"; }, true},
    };
    for (const Case& c : cases) {
        const SnapshotRules rules{.changedBeforeFirstSnapshot = c.changedBeforeFirstSnapshot};
        const ConfigurationSnapshot<Options> snapshot(rules);
        Configuration configuration;
        c.change(configuration);
        EXPECT_EQ(snapshot.differsFrom(configuration.items()), c.changed) << c.what;
    }
}

}  // namespace
}  // namespace tavo::shell
