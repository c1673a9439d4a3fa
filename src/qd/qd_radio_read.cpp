// The R key: the whole memory of the radio or programmer unit read into the configuration.
#include <algorithm>
#include <span>

#include "qd/qd_program.h"
#include "shell/config_guard.h"
#include "shell/transfer_pages.h"

namespace tavo::qd {

void QdProgram::receiveImageFromTarget() {
    platform::Console& screen = pc.screen();
    const std::uint16_t base = comPortBase();
    screen.cls();
    screen.locate(1, 1);
    screen.setCursorVisible(false);
    // The probe reprograms the UART; the read goes on whatever it found.
    std::int16_t status = lowlevel::linkFunction::Probe;
    lowLevel.runLinkFunction(status, base, std::span<std::int16_t>(RadioImage));

    std::int16_t goOn = 1;
    shell::confirmDiscardChanges(*this, goOn);
    if (goOn != 0) {
        if (DevicePresence != "T") {
            shell::showRadioNotDetected(*this, "Press any key to go back to the Configuration Menu.");
        } else {
            screen.cls();
            status = blockFunction::ReadImage;
            lowLevel.runLinkFunction(status, base, std::span<std::int16_t>(RadioImage));
            if (status == 1) {
                blankUnusedChannels();
                unpackRadioImage();
            } else {
                resetConfiguration();
                // Said on a page of its own, so the cleared grid is never taken for an empty
                // radio.
                shell::showTransferPage(*this,
                                        {"", "Read failed due to bad connection or a key pressed.",
                                         "The Configuration has been cleared.", "",
                                         "Press any key to return to the Configuration Menu.", "", "?"},
                                        shell::PageCursor::AfterText, shell::PageKey::Fresh, true);
            }
        }
    }
    CurrentFileName = "";
    drawMainScreen();
}

// No snapshot follows, so the cleared configuration counts as changed; the Name, the
// Serial # and the image keep what they hold.
void QdProgram::resetConfiguration() {
    GridProgram::resetConfiguration();
    for (int channel = 1; channel <= kChannels; ++channel) {
        AlphaTag[static_cast<std::size_t>(channel)] = kBlankTag;
        DtmfDigits[static_cast<std::size_t>(channel)] = kBlankDtmfDigits;
    }
}

}  // namespace tavo::qd
