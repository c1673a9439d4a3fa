#include "qd/qd_channel_page.h"

#include "qd/qd_series.h"

namespace tavo::qd {

namespace {

using shell::CellFormat;

// By grid column: RX frequency, RX tone, TX frequency, TX tone, low power, busy lockout.
constexpr shell::PageColumn kColumns[] = {
    {13, CellFormat::Frequency}, {22, CellFormat::ThreeDigitCode}, {26, CellFormat::Frequency},
    {35, CellFormat::ThreeDigitCode}, {41, CellFormat::HighLow}, {44, CellFormat::YesNo},
};

}  // namespace

const shell::ChannelPageShape& qdChannelPage() {
    static const shell::ChannelPageShape page{
        .channels = kChannels, .firstRow = 5, .lastRow = 24, .columns = kColumns, .stepFailureOffset = 1000};
    return page;
}

// The tag between dashes at column 3 and the digits at 46 when the numbers stand in column 1.
const shell::NameColumns& qdNameColumns() {
    static const shell::NameColumns names{
        .tagWidth = 8, .digitsWidth = 4, .tagColumn = {.negative = 3, .positive = 4},
        .digitsColumn = {.negative = 46, .positive = 45}};
    return names;
}

}  // namespace tavo::qd
