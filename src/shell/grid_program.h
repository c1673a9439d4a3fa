#pragma once
// A program whose configuration screen edits a channel grid: the grid in the series' shape,
// the radio's options, the cursor and the cell editor's state, the outcomes of the checks and
// the pack, and the snapshot of the configuration that the unsaved-changes guard compares with.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/channel_grid.h"
#include "shell/config_snapshot.h"
#include "shell/shell.h"

namespace tavo::shell {

template <class Options>
class GridProgram : public Shell {
public:
    GridProgram(platform::Machine& machine, const Series& ofSeries, std::int16_t firstCursorCell)
        : Shell(machine, ofSeries), CellGrid(ofSeries.gridColumns, ofSeries.channelCount), CursorCell(firstCursorCell) {}

    void snapshotConfiguration() override { ConfigSnapshot.take(comparedItems()); }
    bool configurationChanged() const override { return ConfigSnapshot.differsFrom(comparedItems()); }
    bool packedCleanly() const override { return PackStatus == "OK"; }

    // What a read that failed or was stopped leaves: every cell 0 and the options at their
    // defaults; the memo fields and the image keep what they hold. A program with more to its
    // configuration clears that as well.
    virtual void resetConfiguration() {
        CellGrid.clear();
        RadioOptions = Options{};
    }

    // The channel (1 to the channel count) of the cursor's row.
    std::int16_t cursorChannel() const { return static_cast<std::int16_t>(CellGrid.channelOfCell(CursorCell)); }

    ChannelGrid CellGrid;
    Options RadioOptions;
    std::int16_t CursorCell;
    // The cell editor's state: the value of the cell under edit and its digits, the digit
    // place reached, the field shape (whole and fraction digits) that showing a cell sets,
    // and the key that ended the last edit.
    float CurrentCellValue = 0;
    std::string EditDigits;
    std::int16_t EditPosition = 0;
    float IntDigits = 0;
    float DecDigits = 0;
    std::string CommandKey;
    // The outcome of the last channel check ("OK" or what failed) and of the last pack ("OK"
    // when every checked frequency passed).
    std::string ChannelCheckStatus;
    std::string PackStatus;
    ConfigurationSnapshot<Options> ConfigSnapshot{series.snapshot};

protected:
    // The texts kept per channel that belong to the configuration besides its cells.
    virtual std::vector<const ChannelTexts*> comparedChannelTexts() const { return {}; }

private:
    typename ConfigurationSnapshot<Options>::Items comparedItems() const {
        return {CellGrid, RadioOptions, MemoFields, comparedChannelTexts()};
    }
};

// The configuration menu: the cell under the cursor shown and edited until a key ends the
// edit, then that key (the program's CommandKey) run as a command by dispatchCommand.
template <class Program, class Dispatch>
[[noreturn]] void runCellMenu(Program& program, Dispatch dispatchCommand) {
    for (;;) {
        program.CurrentCellValue = program.CellGrid[program.CursorCell];
        program.showCellValue(program.CurrentCellValue);
        program.editChannelCell();
        dispatchCommand();
    }
}

// The row keys of a configuration screen: the row of the cursor's channel deleted or
// inserted (edit is ChannelGrid::deleteRow or insertRow), the cursor on that row's cell in
// cursorColumn, and the channel table drawn again.
template <class Program>
void editCursorRow(Program& program, void (ChannelGrid::*edit)(int), int cursorColumn) {
    const int channel = program.cursorChannel();
    (program.CellGrid.*edit)(channel);
    program.CursorCell = static_cast<std::int16_t>(program.CellGrid.cellOf(cursorColumn, channel));
    program.drawChannelTable();
}

}  // namespace tavo::shell
