#pragma once
// GZNPC, the GZ series programming program: 16 channels of receive and transmit frequency and
// tone code, the radio's ten options, the 128-byte memory image and the link straight to the
// radio through the adapter. Its variables are the program's module-level state, living for
// the whole run.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "gz/gz_series.h"
#include "shell/grid_program.h"

namespace tavo::gz {

constexpr int kToneCodes = 50;

// Grid columns: cell = column x 16 + channel.
namespace column {
constexpr int RxFrequency = 0, RxTone = 1, TxFrequency = 2, TxTone = 3;
}

struct GzRadioOptions {
    float EXT = 0;             // external decoder time, s; 0 = no external decoder
    std::string OHS = "N";     // off-hook scan
    std::int16_t RR = 1;       // radio range: 1 VHF, 2 UHF (only from an image or a file)
    std::int16_t PIR = 1;      // priority channel
    std::int16_t TOT = 0;      // time-out timer, s; 0 = disabled
    float SCDLY = 0.68f;       // scan delay, s
    std::string BM = "Y";      // keyboard beep
    std::string CHN1 = "N";    // channel 1 on power-up
    std::string OFPR = "Y";    // go to priority if in priority
    std::int16_t XTIME = 100;  // transmit no audio, ms

    // The options that count as a change of the configuration: every one.
    static auto compared(auto& o) {
        return std::tie(o.EXT, o.TOT, o.SCDLY, o.OHS, o.RR, o.PIR, o.BM, o.CHN1, o.OFPR, o.XTIME);
    }
};

class GzProgram final : public shell::GridProgram<GzRadioOptions> {
public:
    explicit GzProgram(platform::Machine& machine) : GridProgram(machine, gzSeries(), 1) {}

    // Start-up and configuration menu.
    void runStartup();
    [[noreturn]] void runConfigMenu();
    // PgUp, PgDn and the scan codes 43 and 45: the whole table is always shown.
    void ignoreKey() {}

    // Configuration screen.
    void drawMainScreen() override;
    void drawChannelTable();
    void drawRadioOptions();
    void redrawRadioOptions() override;
    void showHelp() override;

    // The once-a-second work of the key wait: all channels checked, the date and time, and
    // the presence poll of the radio.
    void doIdleWork() override;
    // One poll of the radio: "T" when it answered, else "F".
    std::string pollPresence();

    // Channel checks: with a channel (1 to 16) that channel's frequencies, setting
    // ChannelCheckStatus; with 0 every channel, with the outcome on the status line and the
    // first failing channel (0 when all pass) written back.
    void checkChannelRange(std::int16_t& channel);

    // The radio's memory image.
    void packRadioImage() override;
    void unpackRadioImage() override;

    // Cell editor.
    void showCellValue(float value);
    void editChannelCell();
    bool cursorOnToneCell() const;

    // Handlers of the configuration menu.
    void sendImageToTarget();
    void receiveImageFromTarget();
    void stepScanDelay();
    void stepTimeOutTimer();
    void stepExtDecoderTime();
    void stepXmitNoAudio();
    void stepPriorityChannel();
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
    std::vector<float> ToneTable = std::vector<float>(kToneCodes + 1, 0.0f);
    std::vector<float> CellPositionTable = std::vector<float>(static_cast<std::size_t>(series.lastCell() + 1), 0.0f);
    // Set once drawChannelTable has filled CellPositionTable.
    bool CellPositionTableFilled = false;
};

}  // namespace tavo::gz
