#pragma once
// The variables the shared routines work on, and what each program supplies to them.
// A program derives from Shell; the shared routines take a Shell& and read the program's
// constants from its Series.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lowlevel/low_level_support.h"
#include "platform/machine.h"
#include "shell/series.h"

namespace tavo::shell {

struct MemoFieldsText {
    std::string name;          // "[MEMO1]"
    std::string serialNumber;  // "[MEMO2]"
};

class Shell {
public:
    Shell(platform::Machine& machine, const Series& series);
    virtual ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    platform::Machine& pc;
    const Series& series;
    lowlevel::LowLevelSupport lowLevel;

    std::string CurrentFileName;
    std::int16_t LastErrorNumber = 0;
    std::string PrinterFaultKey;
    std::int16_t InputLimitKind = 0;
    std::int16_t StartupDone = 0;
    std::string DevicePresence;
    std::int16_t PortOpen = 0;
    std::int16_t ComPortNumber = 1;
    std::uint16_t Com1Base = 0, Com2Base = 0;
    // The I/O base of the port in use (0 when the PC has no such port).
    std::uint16_t comPortBase() const { return ComPortNumber == 2 ? Com2Base : Com1Base; }
    std::array<std::uint16_t, 10> UartPortTable{};
    MemoFieldsText MemoFields;
    std::string ContinuePrompt;
    std::string EscapeHint;
    // The BIOS keyboard flags as found at start-up, written back when the program ends.
    std::uint8_t SavedKeyboardFlags = 0;
    // 1 between the two presses of the radio range key '*'.
    std::int16_t RangeKeyArmed = 0;
    // The time of day (as DOS gives it) at which the key wait of the configuration screen
    // last did its idle work.
    std::string LastPollTime;
    std::vector<std::int16_t> RadioImage;
    // The file picker's names (entries 1 on, while the picker runs) and its 64 cell places
    // (row + column / 100), filled on the picker's first use.
    std::vector<std::string> FileNameList;
    std::vector<float> FileGridPositionTable;
    // Grows with every full page the error trap shows (see TrapPageWatch), so a screen that
    // the page wiped out can tell it has to be drawn again.
    int TrapPagesShown = 0;

    // Supplied by each program.
    virtual void drawMainScreen() = 0;
    virtual void redrawRadioOptions() = 0;
    virtual void showHelp() = 0;
    // The once-a-second work of the configuration screen's key wait.
    virtual void doIdleWork() = 0;
    virtual void snapshotConfiguration() = 0;
    // True when a compared item of the configuration differs from the last snapshot.
    virtual bool configurationChanged() const = 0;
    // The program's ASCII configuration file (CurrentFileName) read in or written, and its
    // printed report on LPT1.
    virtual void importAsciiConfig() = 0;
    virtual void exportAsciiConfig() = 0;
    virtual void printConfiguration() = 0;
    // Flag 0 exports, any other value prints.
    void printOrExportConfig(std::int16_t& flag);
    // The configuration to RadioImage and back; packedCleanly: every checked frequency of the
    // last pack passed.
    virtual void packRadioImage() = 0;
    virtual void unpackRadioImage() = 0;
    virtual bool packedCleanly() const = 0;
};

}  // namespace tavo::shell
