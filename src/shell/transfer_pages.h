#pragma once
// The pages around a transfer with the radio or programmer unit: notices that wait for a key,
// and the warning about channels near the edges of the radio's band.
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/band_plan.h"
#include "shell/channel_grid.h"
#include "shell/shell.h"

namespace tavo::shell {

enum class PageCursor { Hidden, AfterText };
// A page that follows the blocks of a transfer waits for a key typed after it appeared: one
// pressed while the blocks went would dismiss it unseen.
enum class PageKey { Any, Fresh };

// Clears the screen, writes the lines (the last without a line end when lastLineOpen), with
// PageCursor::Hidden hides the cursor at row 1, column 1, and waits for a key, which it
// returns.
std::string showTransferPage(Shell& shell, std::initializer_list<std::string_view> lines, PageCursor cursor,
                             PageKey wait = PageKey::Any, bool lastLineOpen = false);

// "Y" in either case.
bool isYes(const std::string& key);

// The page of a transfer that finds no radio or programmer unit on the port; backLine is its
// last line, the way back to the menu.
void showRadioNotDetected(Shell& shell, std::string_view backLine);
// The offer of a write whose channel checks failed: the valid channels only, the others as
// 'None'. True for "Y".
bool validChannelsOnlyAccepted(Shell& shell);

// The frequencies of a configuration as the band-edge warning walks them: the grid columns of
// the receive and transmit frequencies, and the band plan and radio range whose band-edge
// window they are held against.
struct BandEdgeChannels {
    const ChannelGrid& grid;
    int receiveColumn = 0, transmitColumn = 0;
    const BandPlan& plan;
    std::int16_t range = 0;
    // The channel number as a number is printed: with a blank before it, and (in most series)
    // one after it.
    bool blankAfterNumber = true;
};

bool anyInWindow(const BandEdgeChannels& channels);
// Clears the screen, says the configuration has channels outside the unit's normal range,
// names each receive and then each transmit frequency in a window, and asks; true for "Y".
bool bandEdgeWarningAccepted(Shell& shell, const BandEdgeChannels& channels);

}  // namespace tavo::shell
