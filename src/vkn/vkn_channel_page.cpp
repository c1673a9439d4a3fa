#include "vkn/vkn_channel_page.h"

#include "vkn/vkn_series.h"

namespace tavo::vkn {

namespace {

using shell::CellFormat;

// By grid column: low-power lock, RX frequency, RX tone, TX frequency, TX tone.
constexpr shell::PageColumn kColumns[] = {
    {8, CellFormat::HighLow}, {13, CellFormat::Frequency}, {25, CellFormat::ThreeDigitCode},
    {32, CellFormat::Frequency}, {44, CellFormat::ThreeDigitCode},
};

}  // namespace

const shell::ChannelPageShape& vknChannelPage() {
    static const shell::ChannelPageShape page{
        .channels = kChannels, .firstRow = 5, .lastRow = 24, .columns = kColumns, .stepFailureOffset = 200};
    return page;
}

}  // namespace tavo::vkn
