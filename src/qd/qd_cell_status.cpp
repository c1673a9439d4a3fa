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
    platform::Console& screen = pc.screen();
    const int channel = cursorChannel();
    const int pageRow = (channel - 1) % 20 + 1;
    const CellKind kind = cursorCellKind();

    if (kind == CellKind::Alpha) {
        screen.locate(pageRow + 4, 4);
        screen.print(AlphaTag[channel]);
        screen.locate(pageRow + 4, 4);
        return;
    }
    if (kind == CellKind::Dtmf) {
        screen.locate(kStatusRow, 3);
        screen.print(std::string(15, ' '));
        screen.locate(pageRow + 4, 46);
        screen.print(std::string(4, ' '));
        screen.locate(pageRow + 4, 46);
        screen.print(DtmfDigits[channel]);
        screen.locate(pageRow + 4, 46);
        return;
    }

    const int v = screenCell();
    const auto [row, cellColumn] = shell::rowAndColumn(v >= 1 && v <= 120 ? CellPositionTable[v] : 0.0f);
    if (row < 1) return;  // the page has not been drawn yet
    screen.locate(row, cellColumn);

    switch (kind) {
    case CellKind::Frequency:
        IntDigits = 3;
        DecDigits = 4;
        screen.print(value != 0 ? shell::formatFrequency(value).substr(1) : "  None  ");
        screen.locate(kStatusRow, 3);
        screen.print(std::string(15, ' '));
        break;
    case CellKind::ToneCode: {
        IntDigits = 3;
        DecDigits = 0;
        if (value == 0) {
            screen.print("000 ");
            screen.locate(kStatusRow, 3);
            screen.color(0, 15);
            screen.print("(NONE)");
            screen.color(7, 0);
            screen.print(std::string(6, ' '));
            break;
        }
        screen.print(zeroPadded(shell::numberToText(value), 3) + " ");
        const long code = std::lround(value);
        const float tone = code >= 0 && code < static_cast<long>(ToneTable.size())
                               ? ToneTable[static_cast<std::size_t>(code)] : 0.0f;
        const bool receive = v <= 40;
        std::string status;
        if (value > 0 && value <= 50)
            status = formatUsing("&###.#    ", {"(CTCSS)", double(tone)});
        else if (value >= 51 && value <= 154)
            status = formatUsing("&###      ", {"(DCS)  ", double(tone)});
        else if (value >= 155 && value <= kToneCodes)
            status = receive ? formatUsing("&#.###    ", {"(EXT)  ", double(tone)})
                             : formatUsing("&    ", {"(EXT)  "});
        if (!status.empty()) {
            screen.locate(kStatusRow, 3);
            screen.color(15, 0);
            screen.print(status);
        }
        screen.color(7, 0);
        break;
    }
    case CellKind::TxPower:
    case CellKind::BusyLockout:
        IntDigits = 1;
        DecDigits = 0;
        if (kind == CellKind::TxPower)
            screen.print(value != 0 ? "L" : "H");
        else
            screen.print(value != 0 ? "Y" : "N");
        screen.locate(kStatusRow, 1);
        screen.print(std::string(15, ' '));
        break;
    default: break;
    }
    screen.locate(row, cellColumn);
}

}  // namespace tavo::qd
