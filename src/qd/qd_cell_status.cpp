// The cell under the cursor: its text in the channel page, its meaning on the status line
// (the kind of a tone code and the tone it stands for) and the digit limits of its editor.
#include <cmath>
#include <string>

#include "platform/using_format.h"
#include "qd/qd_channel_page.h"
#include "qd/qd_program.h"
#include "shell/number_format.h"
#include "shell/screen_place.h"

namespace tavo::qd {

using platform::formatUsing;

namespace {

constexpr int kStatusRow = 25;

std::string zeroPadded(const std::string& digits, std::size_t width) {
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

void clearStatus(platform::Console& screen, int column) {
    screen.locate(kStatusRow, column);
    screen.print(std::string(15, ' '));
}

// The side fields of a channel's row: its alpha tag, and its DTMF digits with the status line
// cleared; the cursor stays on the field's first place.
void showAlphaTag(QdProgram& p, int row, int channel) {
    platform::Console& screen = p.pc.screen();
    screen.locate(row, 4);
    screen.print(p.AlphaTag[static_cast<std::size_t>(channel)]);
    screen.locate(row, 4);
}

void showDtmfDigits(QdProgram& p, int row, int channel) {
    platform::Console& screen = p.pc.screen();
    clearStatus(screen, 3);
    screen.locate(row, 46);
    screen.print(std::string(4, ' '));
    screen.locate(row, 46);
    screen.print(p.DtmfDigits[static_cast<std::size_t>(channel)]);
    screen.locate(row, 46);
}

void showFrequency(QdProgram& p, float value) {
    platform::Console& screen = p.pc.screen();
    p.IntDigits = 3;
    p.DecDigits = 4;
    screen.print(value != 0 ? shell::formatFrequency(value).substr(1) : "  None  ");
    clearStatus(screen, 3);
}

// What a tone code stands for, bright at the start of the status line; nothing for a code
// that names no tone.
std::string toneCodeStatus(const QdProgram& p, float value, bool receive) {
    const long code = std::lround(value);
    const float tone =
        code >= 0 && code < static_cast<long>(p.ToneTable.size()) ? p.ToneTable[static_cast<std::size_t>(code)] : 0.0f;
    if (value > 0 && value <= 50) return formatUsing("&###.#    ", {"(CTCSS)", double(tone)});
    if (value >= 51 && value <= 154) return formatUsing("&###      ", {"(DCS)  ", double(tone)});
    if (value >= 155 && value <= kToneCodes)
        return receive ? formatUsing("&#.###    ", {"(EXT)  ", double(tone)}) : formatUsing("&    ", {"(EXT)  "});
    return "";
}

void showToneCode(QdProgram& p, float value, bool receive) {
    platform::Console& screen = p.pc.screen();
    p.IntDigits = 3;
    p.DecDigits = 0;
    if (value == 0) {
        screen.print("000 ");
        screen.locate(kStatusRow, 3);
        screen.color(0, 15);
        screen.print("(NONE)");
        screen.color(7, 0);
        screen.print(std::string(6, ' '));
        return;
    }
    screen.print(zeroPadded(shell::numberToText(value), 3) + " ");
    const std::string status = toneCodeStatus(p, value, receive);
    if (!status.empty()) {
        screen.locate(kStatusRow, 3);
        screen.color(15, 0);
        screen.print(status);
    }
    screen.color(7, 0);
}

void showFlag(QdProgram& p, float value, const char* set, const char* clear) {
    platform::Console& screen = p.pc.screen();
    p.IntDigits = 1;
    p.DecDigits = 0;
    screen.print(value != 0 ? set : clear);
    clearStatus(screen, 1);
}

}  // namespace

std::int16_t QdProgram::screenCell() const {
    const int pageRow = cursorChannel() - PageFirstChannel + 1;
    return static_cast<std::int16_t>(
        shell::cellNumber(CellGrid.columnOfCell(CursorCell), pageRow, qdChannelPage().rowsPerPage()));
}

CellKind QdProgram::cursorCellKind() const {
    if (AlphaColumnActive) return CellKind::Alpha;
    if (DtmfColumnActive) return CellKind::Dtmf;
    switch (CellGrid.columnOfCell(CursorCell)) {
    case column::RxTone:
    case column::TxTone: return CellKind::ToneCode;
    case column::LowPower: return CellKind::TxPower;
    case column::BusyLockout: return CellKind::BusyLockout;
    default: return CellKind::Frequency;
    }
}

void QdProgram::showCellValue(float value) {
    const shell::ChannelPageShape& page = qdChannelPage();
    const int channel = cursorChannel();
    const int channelRow = page.firstRow + (channel - 1) % page.rowsPerPage();
    const CellKind kind = cursorCellKind();
    if (kind == CellKind::Alpha) return showAlphaTag(*this, channelRow, channel);
    if (kind == CellKind::Dtmf) return showDtmfDigits(*this, channelRow, channel);

    platform::Console& screen = pc.screen();
    shell::RowColumn place;
    if (!shell::placeOfCell(CellPositionTable, screenCell(), place)) return;  // the page has not been drawn yet
    const auto [row, cellColumn] = place;
    screen.locate(row, cellColumn);
    switch (kind) {
    case CellKind::Frequency: showFrequency(*this, value); break;
    case CellKind::ToneCode:
        showToneCode(*this, value, CellGrid.columnOfCell(CursorCell) == column::RxTone);
        break;
    case CellKind::TxPower: showFlag(*this, value, "L", "H"); break;
    case CellKind::BusyLockout: showFlag(*this, value, "Y", "N"); break;
    default: break;
    }
    screen.locate(row, cellColumn);
}

}  // namespace tavo::qd
