#include "gz/gz_channel_page.h"

#include "gz/gz_series.h"

namespace tavo::gz {

namespace {

using shell::CellFormat;

// By grid column: RX frequency, RX tone, TX frequency, TX tone.
constexpr shell::PageColumn kColumns[] = {
    {11, CellFormat::Frequency}, {22, CellFormat::BlankAndTwoDigits}, {29, CellFormat::Frequency},
    {40, CellFormat::BlankAndTwoDigits},
};

}  // namespace

const shell::ChannelPageShape& gzChannelPage() {
    static const shell::ChannelPageShape page{
        .channels = kChannels, .firstRow = 7, .lastRow = 22, .columns = kColumns, .stepFailureOffset = 200};
    return page;
}

}  // namespace tavo::gz
