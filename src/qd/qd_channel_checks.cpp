// The channel checks: one frequency against the limits and channel step of the radio range,
// or the whole table at once with the outcome on the status line.
#include "qd/qd_channel_checks.h"

#include "platform/using_format.h"
#include "qd/qd_band_plan.h"
#include "qd/qd_channel_page.h"
#include "qd/qd_program.h"
#include "shell/frequency_check.h"

namespace tavo::qd {

namespace {

// The alarm texts are 27 characters long and fill columns 54 to 80. The all-clear text has 26, and
// the column it leaves out is a blank in each alarm text, so a new message covers the old one
// completely.
constexpr int kMessageRow = 24, kMessageColumn = 54;

}  // namespace

std::string frequencyCheckStatus(std::int16_t radioRange, float frequency) {
    switch (shell::frequencyFit(qdBandPlan().oneChannelCheck(radioRange), frequency)) {
    case shell::FrequencyFit::Fits: return "OK";
    case shell::FrequencyFit::OutOfRange: return "Range Error";
    case shell::FrequencyFit::OffStep: return "Inc error";
    }
    return "OK";
}

int channelOfCheckedFrequency(int n) {
    const int rows = qdChannelPage().rowsPerPage();
    // The first term counts the channels on earlier pages, the second the row within the half
    // page. With 20 rows, number 45 gives 20 + 4 + 1 = 25, and number 65, the transmit frequency
    // of the same row, gives 25 too.
    return rows * ((n - 1) / (2 * rows)) + (n - 1) % rows + 1;
}

// Cell 0 asks for the whole table and writes the outcome on the screen; another number only sets
// ChannelCheckStatus. With ChecksOff at -1 both ways report OK without testing a frequency.
void QdProgram::checkChannelRange(std::int16_t cell) {
    if (cell != 0) {
        const bool known = cell > 0 && cell <= series.lastCell();
        ChannelCheckStatus = ChecksOff == -1 || !known
                                 ? "OK"
                                 : frequencyCheckStatus(RadioOptions.RR, CellGrid[cell]);
        return;
    }

    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    auto writeMessage = [&](const std::string& text, bool alarm) {
        screen.setCursorVisible(false);
        screen.locate(kMessageRow, kMessageColumn);
        if (alarm) screen.color(31, 0);
        screen.print(text);
        if (alarm) screen.color(7, 0);
    };

    // A result of 0 means no failure, 1 to 1000 is the number of a frequency out of range, and a
    // step failure has 1000 added: 1045 is frequency 45, on channel 25.
    const int stepFailures = qdChannelPage().stepFailureOffset;
    int n = 0;
    if (ChecksOff != -1) {
        std::int16_t result = 0;
        std::int16_t pageCode = 0;
        lowLevel.paintChannelPage(
            shell::ChannelPageLayout::check(qdChannelPage(), qdBandPlan().allChannelCheck(RadioOptions.RR)), result,
            CellGrid.cells(), pageCode);
        n = result;
    }
    const std::int16_t zl = RadioOptions.ZL;
    // 255 skips the lookup. A ZL channel that is not programmed is reported only while n is 0, so
    // a frequency failure takes precedence.
    const bool zlProgrammed = zl == 255 || CellGrid.holdsValue(column::RxFrequency, zl);
    if (ChecksOff != -1 && n == 0 && !zlProgrammed) {
        writeMessage(platform::formatUsing("ZL CHAN ## NOT PROGRAMMED  ", {double(zl)}), true);
    } else if (ChecksOff != -1 && n >= 1 && n <= stepFailures) {
        ChannelCheckStatus = "Range Error";
        writeMessage(platform::formatUsing("Chan(s) ## Out of Range #  ",
                                           {double(channelOfCheckedFrequency(n)), double(RadioOptions.RR)}),
                     true);
    } else if (ChecksOff != -1 && n > stepFailures) {
        ChannelCheckStatus = "Inc error";
        writeMessage(platform::formatUsing("Chan(s) ## bad increment   ",
                                           {double(channelOfCheckedFrequency(n - stepFailures))}),
                     true);
    } else {
        ChannelCheckStatus = "OK";
        writeMessage(platform::formatUsing("   All Chans. in  Range # ", {double(RadioOptions.RR)}), false);
    }
    // The cursor goes back to its place on entry, but ends visible whatever it was before.
    screen.locate(entry.row, entry.column);
    screen.setCursorVisible(true);
}

}  // namespace tavo::qd
