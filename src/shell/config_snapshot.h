#pragma once
// What the unsaved-changes guard compares the configuration with: every channel cell, the
// options that count as a change (Options::compared ties them), the memo fields and the texts
// a series keeps per channel, as they stood at the last snapshot. Before the first one the
// series' SnapshotRules say what counts.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "shell/channel_grid.h"
#include "shell/series.h"
#include "shell/shell.h"

namespace tavo::shell {

// Texts kept per channel (index = channel), such as alpha tags.
using ChannelTexts = std::vector<std::string>;

template <class Options>
class ConfigurationSnapshot {
public:
    explicit ConfigurationSnapshot(const SnapshotRules& rules) : rules_(rules) {}

    // The compared items as the program holds them now.
    struct Items {
        const ChannelGrid& grid;
        const Options& options;
        const MemoFieldsText& memoFields;
        std::vector<const ChannelTexts*> channelTexts;
    };

    void take(const Items& now) {
        taken_ = true;
        cells_.assign(now.grid.begin() + 1, now.grid.end());
        channelTexts_.clear();
        for (const ChannelTexts* texts : now.channelTexts)
            channelTexts_.emplace_back(texts->begin() + 1, texts->begin() + now.grid.channels() + 1);
        Options::compared(options_) = Options::compared(now.options);
        memoFields_ = now.memoFields;
    }

    bool differsFrom(const Items& now) const {
        if (!taken_ && rules_.changedBeforeFirstSnapshot) return true;
        if (!std::equal(cells_.begin(), cells_.end(), now.grid.begin() + 1)) return true;
        for (std::size_t n = 0; n < channelTexts_.size(); ++n) {
            const ChannelTexts& texts = *now.channelTexts[n];
            if (!std::equal(channelTexts_[n].begin(), channelTexts_[n].end(), texts.begin() + 1,
                            texts.begin() + now.grid.channels() + 1))
                return true;
        }
        if (Options::compared(options_) != Options::compared(now.options)) return true;
        return memoFields_.name != now.memoFields.name || memoFields_.serialNumber != now.memoFields.serialNumber;
    }

private:
    const SnapshotRules& rules_;
    bool taken_ = false;
    std::vector<float> cells_;
    std::vector<ChannelTexts> channelTexts_;
    Options options_{};
    MemoFieldsText memoFields_;
};

}  // namespace tavo::shell
