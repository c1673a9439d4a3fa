#pragma once
// XT72PC, the VKN series programming program: 20 channels with a low-power lock each, the
// radio's eight options, the 128-byte memory image and the link through the XT72 or XT7200
// programmer unit. Its variables are the program's module-level state, living for the whole
// run.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "shell/grid_program.h"
#include "vkn/vkn_series.h"

namespace tavo::vkn {

constexpr int kToneCodes = 159;

// Grid columns: cell = column x 20 + channel.
namespace column {
constexpr int LowPower = 0, RxFrequency = 1, RxTone = 2, TxFrequency = 3, TxTone = 4;
}

// What the cell under the cursor holds, as the editor treats it.
enum class CellKind { LowPower, Frequency, ToneCode };

struct VknRadioOptions {
    std::int16_t ZL = 1;       // Zendral channel
    std::int16_t TOT = 0;      // time-out timer, s; 0 = disabled
    float SCDLY = 0.5f;        // scan delay, s
    std::string BM = "Y";      // keyboard beep
    std::string BCL = "N";     // busy channel lockout
    std::string XPRG = "N";    // go to priority in transmit (ranges 2 and 3)
    std::string PPRG = "N";    // priority = ZL (ranges 2 and 3)
    std::int16_t RR = 2;       // radio range: 1 VKN800, 2 VKN800E, 3 VKN700

    // The options that count as a change of the configuration: every one but the two
    // priority options.
    static auto compared(auto& o) { return std::tie(o.BM, o.BCL, o.RR, o.ZL, o.TOT, o.SCDLY); }
};

class VknProgram final : public shell::GridProgram<VknRadioOptions> {
public:
    explicit VknProgram(platform::Machine& machine) : GridProgram(machine, vknSeries(), 21) {}

    // Start-up and configuration menu.
    void runStartup();
    [[noreturn]] void runConfigMenu();
    // A page no key reaches: a device error that means a disk not formatted or not in place.
    void showDeviceIoError();

    // Configuration screen.
    void drawMainScreen() override;
    void drawChannelTable();
    void drawRadioOptions();
    void redrawRadioOptions() override;
    void showHelp() override;

    // The once-a-second work of the key wait: all channels checked, the date and time, and
    // the presence poll of the programmer unit.
    void doIdleWork() override;
    // One poll of the programmer unit: "T" when it answered, else "F".
    std::string pollPresence();

    // Channel checks: with a receive-frequency cell (21 to 40) that channel, setting
    // ChannelCheckStatus; with 0 every channel, with the outcome on the status line.
    void checkChannelRange(std::int16_t cell);

    // The radio's memory image.
    void packRadioImage() override;
    void unpackRadioImage() override;

    // Cell editor.
    void showCellValue(float value);
    void editChannelCell();
    CellKind cursorCellKind() const;
    // The highest tone code the cell under the cursor takes.
    int toneCodeLimit() const;

    // Handlers of the configuration menu. command is the key: "W" and "D" write the radio or
    // the programmer unit's own memory, "R" and "U" read them.
    void sendImageToTarget(const std::string& command);
    void receiveImageFromTarget(const std::string& command);
    void stepZlChannel();
    void stepTimeOutTimer();
    void stepScanDelay();
    void stepRadioRange();
    void deleteChannel();
    void insertBlankChannel();

    // ASCII configuration file and printout.
    void importAsciiConfig() override;
    void exportAsciiConfig() override;
    void printConfiguration() override;

    // The tables built into the program: the tone values by tone code.
    void fillBuiltInTables();

    // Module-level state.
    std::vector<float> ToneTable = std::vector<float>(256, 0.0f);
    std::vector<float> CellPositionTable = std::vector<float>(static_cast<std::size_t>(series.lastCell() + 1), 0.0f);
    // Set once drawChannelTable has filled CellPositionTable.
    bool CellPositionTableFilled = false;
};

}  // namespace tavo::vkn
