#pragma once
// QDWPC, the QD series programming program: 99 channels with alpha tags and DTMF digits,
// the radio's options, the 2048-byte memory image and the link to the radio or programmer
// unit. Its variables are the program's module-level state, living for the whole run.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "qd/qd_block_transfer.h"
#include "qd/qd_channel_page.h"
#include "qd/qd_series.h"
#include "shell/grid_program.h"

namespace tavo::qd {

constexpr int kToneCodes = 189;

// Grid columns: cell = column x 99 + channel.
namespace column {
constexpr int RxFrequency = 0, RxTone = 1, TxFrequency = 2, TxTone = 3, LowPower = 4, BusyLockout = 5;
}

// The alpha tag and the DTMF digits of a channel that has none.
inline const std::string kBlankTag(8, ' '), kBlankDtmfDigits(4, ' ');

// What the cell under the cursor holds, as the editor treats it.
enum class CellKind { Frequency, ToneCode, TxPower, BusyLockout, Alpha, Dtmf };

struct QdRadioOptions {
    float PRDLY = 1;            // priority delay, s
    std::int16_t RR = 1;        // radio range
    std::int16_t ZL = 1;        // Zendral channel; 255 = Open Channel Scan
    std::int16_t TOT = 0;       // time-out timer, s
    float SCDLY = 0.5f;         // scan delay, s
    std::string KBEEP = "Y";
    std::int16_t MAXAREA = 1;
    std::string LMCP = "N";
    std::string A1PZL = "N";
    std::string CHN1 = "N";
    std::string OFPR = "N";
    std::int16_t XTIME = 165;   // transmit no audio, ms
    std::string OHS = "N";
    std::int16_t DTMFDLY = 0;   // ms; 0 = DTMF not sent on PTT
    std::string SDTMF = "N";    // S.DTMF: on every PTT ("Y") or the first only
    std::string MESSAGE = "Y";

    // The options that count as a change of the configuration: every one but MAXAREA, which
    // the radio keeps apart from the saved configuration.
    static auto compared(auto& o) {
        return std::tie(o.SDTMF, o.RR, o.ZL, o.TOT, o.SCDLY, o.MESSAGE, o.KBEEP, o.PRDLY, o.A1PZL, o.CHN1, o.OFPR,
                        o.XTIME, o.OHS, o.LMCP, o.DTMFDLY);
    }
};

class QdProgram final : public shell::GridProgram<QdRadioOptions> {
public:
    explicit QdProgram(platform::Machine& machine)
        : GridProgram(machine, qdSeries(), 1), blockTransfer_(machine, lowLevel) {
        lowLevel.plugIn(blockTransfer_);
    }

    // Start-up and configuration menu.
    void runStartup();
    [[noreturn]] void runConfigMenu();
    void ignoreKey() {}
    void readCommandLine();

    // Configuration screen.
    void drawMainScreen() override;
    void drawChannelTable();
    // In radio range 3 no channel keeps a low-power flag: every repaint of the page clears
    // them, and a configuration is loaded or imported without them, so that it equals its
    // snapshot when it comes on the screen.
    void clearLowPowerFlagsOfRange3();
    void drawRadioOptions();

    // The once-a-second work of the configuration screen's key wait: the all-channel check,
    // the date and the presence poll of the radio or programmer unit.
    void doIdleWork() override;
    void pollPresence();
    // Selects a memory bank of a programmer unit through the byte routines; true when the unit
    // confirmed the bank (or a key was waiting, which skips the check). No key reaches it.
    bool sendProgrammerCommand(std::uint8_t bankCode);

    // Channel checks: one cell (its ChannelCheckStatus) or, with 0, every channel with the
    // result on the status line.
    void checkChannelRange(std::int16_t cell);

    // The radio's memory image (the layout is QdImageLayout).
    void packRadioImage() override;
    void unpackRadioImage() override;
    void blankUnusedChannels();

    // Cell editor.
    void showCellValue(float value);
    void editChannelCell();
    void showAlphaFieldHelp();
    void showDtmfFieldHelp();
    // Where the cursor stands: the cell of the page (rows per page x grid column + page row) and the
    // kind of cell it edits.
    std::int16_t screenCell() const;
    CellKind cursorCellKind() const;

    // Handlers of the configuration menu.
    void showHelp() override;
    void sendImageToTarget();
    void receiveImageFromTarget();
    // A read that failed leaves the tags and digits blank as well.
    void resetConfiguration() override;
    void stepTimeOutTimer();
    void stepScanDelay();
    void stepDtmfMode();
    void stepDtmfDelay();
    void stepZlChannel();
    void stepRadioRange();
    void stepMaxAreas();
    void stepPriorityDelay();
    void stepXmitNoAudio();
    void redrawRadioOptions() override;
    void deleteChannel();
    void insertBlankChannel();
    void redrawChannelPage();
    void moveCursorLeft();
    void moveCursorRight();
    void moveCursorUp();
    void moveCursorDown();
    void movePageUp();
    void movePageDown();
    void moveCursorHome();
    void moveCursorEnd();

    // ASCII configuration file and printout (file menu I, X and P).
    void importAsciiConfig() override;
    void exportAsciiConfig() override;
    void printConfiguration() override;

    // The tables built into the program: the tone values by tone code and the display's
    // character set.
    void fillBuiltInTables();

    // Module-level state.
    std::vector<float> ToneTable = std::vector<float>(257, 0.0f);
    std::vector<float> CellPositionTable = std::vector<float>(shell::cellsOnPage(qdChannelPage()) + 1, 0.0f);
    // Set once drawChannelTable has filled CellPositionTable.
    bool CellPositionTableFilled = false;
    std::vector<std::string> AlphaTag = std::vector<std::string>(kChannels + 1);
    std::vector<std::string> DtmfDigits = std::vector<std::string>(kChannels + 1);
    std::vector<std::string> DisplayCharSet = std::vector<std::string>(56);

    std::int16_t ChecksOff = 0;
    std::int16_t PageFirstChannel = 1;
    std::int16_t AlphaColumnActive = 0;
    std::int16_t DtmfColumnActive = 0;
    std::int16_t DetectedDevice = 99;
    std::int16_t DetectionState = 0;
    std::int16_t ZoneWarningFlag = 0;

private:
    std::vector<const shell::ChannelTexts*> comparedChannelTexts() const override { return {&AlphaTag, &DtmfDigits}; }

    QdBlockTransfer blockTransfer_;
};

}  // namespace tavo::qd
