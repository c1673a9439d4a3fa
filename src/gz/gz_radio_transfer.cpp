// The W and R keys: the configuration packed and written into the radio block by block, each
// block read back, and the radio's memory read into the configuration, each behind its pages.
#include <algorithm>
#include <string_view>

#include "gz/gz_band_plan.h"
#include "gz/gz_image_layout.h"
#include "gz/gz_link_protocol.h"
#include "shell/block_read_loop.h"
#include "shell/block_write_loop.h"
#include "shell/config_guard.h"
#include "shell/progress_strip.h"
#include "shell/transfer_pages.h"

namespace tavo::gz {

namespace {

using shell::PageCursor;
using shell::PageKey;

constexpr int kBlocks = kImageSize / 2;

// The page of a transfer whose radio stopped answering.
void showConnectionPage(GzProgram& p, std::string_view check) {
    shell::showTransferPage(p, {check, "", "Press any key to return to the Configuration Menu.", "", "?"},
                            PageCursor::AfterText, PageKey::Fresh, true);
}

}  // namespace

void GzProgram::sendImageToTarget() {
    platform::Console& screen = pc.screen();
    GzLinkProtocol link(*this);
    [&] {
        screen.cls();
        packRadioImage();
        screen.cls();
        const shell::BandEdgeChannels channels{
            .grid = CellGrid,
            .receiveColumn = column::RxFrequency,
            .transmitColumn = column::TxFrequency,
            .plan = gzBandPlan(),
            .range = RadioOptions.RR,
            .blankAfterNumber = false,
        };
        if (PackStatus != "OK") {
            // The image already holds every channel that failed outside the extended zone, and
            // every frequency that has no word, as unprogrammed.
            if (!shell::validChannelsOnlyAccepted(*this)) return;
        } else if (shell::anyInWindow(channels) && !shell::bandEdgeWarningAccepted(*this, channels)) {
            return;
        }
        if (DevicePresence != "T") return shell::showRadioNotDetected(*this, "Press any key to go back to the Configuration Menu.");

        DevicePresence = "";
        shell::ProgressStrip strip(*this, kImageSize, true);
        const auto imageByte = [this](int offset) { return static_cast<std::uint8_t>(RadioImage[static_cast<std::size_t>(offset)]); };
        const shell::BlockWriteSteps steps{
            .firstBlock = 0,
            .lastBlock = kBlocks - 1,
            .writeBlock = [&](int block) { link.writeBlock(block, imageByte(2 * block), imageByte(2 * block + 1)); },
            .readBack = [&](int block) { return link.readBack(block); },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
        };
        // A write that ended early, by a key too, leaves the radio with some blocks new and the
        // rest old: the user is told so.
        if (shell::writeBlocksWithReadBack(*this, strip, steps) != shell::WriteOutcome::Written)
            showConnectionPage(*this, "Check connection between XT7200 or GZNPC.");
    }();
    drawMainScreen();
}

void GzProgram::receiveImageFromTarget() {
    GzLinkProtocol link(*this);
    // True when the configuration was replaced: by the image read, or by the defaults after a
    // read that failed or was stopped.
    const bool replaced = [&] {
        std::int16_t goOn = 1;
        shell::confirmDiscardChanges(*this, goOn);
        if (goOn == 0) return false;
        if (DevicePresence != "T") {
            shell::showRadioNotDetected(*this, "Press any key to go back to the Configuration Menu......");
            return false;
        }
        DevicePresence = "";
        shell::ProgressStrip strip(*this, kBlocks, true);
        const shell::BlockReadSteps steps{
            .blocks = kBlocks,
            .readBlock = [&](int block) { return link.readBlock(block); },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
            .failureMark = shell::BlockReadSteps::FailureMark::EveryFailure,
        };
        switch (shell::readBlocksTwice(*this, strip, steps)) {
        case shell::ReadOutcome::Read:
            unpackRadioImage();
            break;
        case shell::ReadOutcome::KeyPressed:
            resetConfiguration();
            break;
        case shell::ReadOutcome::Failed:
            resetConfiguration();
            showConnectionPage(*this, "Check connections.");
            break;
        }
        return true;
    }();
    if (replaced) {
        CurrentFileName = "";
        snapshotConfiguration();
    }
    drawMainScreen();
}

}  // namespace tavo::gz
