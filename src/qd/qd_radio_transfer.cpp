// The R and W keys: the whole memory of the radio or programmer unit read into the
// configuration, and the configuration packed and written to it behind a chain of checks.
#include <algorithm>
#include <cctype>
#include <span>

#include "qd/qd_program.h"
#include "shell/config_guard.h"
#include "shell/transfer_pages.h"

namespace tavo::qd {

namespace {

constexpr std::int16_t kProgrammerUnit = 45;
constexpr std::int16_t kCapacityMarkWord = 1019;
constexpr std::uint16_t kNinetyNineChannelMark = 0xAA01;
// The synthesizer words of channels 46 to 99.
constexpr int kUpperChannelsFirstByte = 872, kUpperChannelsLastByte = 1303;

// " n ": a number as the pages print it.
std::string spaced(int n) { return " " + std::to_string(n) + " "; }

bool inBandEdge(int radioRange, float f) {
    switch (radioRange) {
    case 1:
    case 2: return (f >= 1280000 && f < 1480000) || (f > 1740000 && f <= 1839950);
    case 3: return (f >= 280000 && f < 300000) || (f > 500000 && f <= 880000);
    case 4: return f > 540000 && f <= 880000;
    default: return false;
    }
}

// The widest spread allowed between low-power transmit frequencies, in 100-Hz units;
// 0 where the range is not checked.
int lowPowerSpreadLimit(int radioRange) {
    switch (radioRange) {
    case 1: return 20000;
    case 5: return 260000;
    default: return 0;
    }
}

}  // namespace

void QdProgram::receiveImageFromTarget() {
    platform::Console& screen = pc.screen();
    const auto waitAnyKey = [&] {
        while (pc.inkey().empty()) {
        }
    };
    const std::uint16_t base = ComPortNumber == 2 ? Com2Base : Com1Base;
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
            screen.cls();
            screen.printLine(" The Radio or Programmer is not detected.");
            screen.printLine("Make sure the Radio or Programmer is connected, powered up,");
            screen.printLine("and the communication port (com1: or com2:) is in working condition.");
            screen.printLine("");
            screen.printLine("Press any key to go back to the Configuration Menu.");
            waitAnyKey();
        } else {
            screen.cls();
            status = lowlevel::linkFunction::ReadImage;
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
    std::fill(CellGrid.begin() + 1, CellGrid.end(), 0.0f);
    RadioOptions = QdRadioOptions{};
    for (int channel = 1; channel <= kChannels; ++channel) {
        AlphaTag[static_cast<std::size_t>(channel)] = std::string(8, ' ');
        DtmfDigits[static_cast<std::size_t>(channel)] = std::string(4, ' ');
    }
}

void QdProgram::sendImageToTarget() {
    platform::Console& screen = pc.screen();
    const auto yesKey = [&] {
        std::string key;
        while ((key = pc.inkey()).empty()) {
        }
        return key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == 'Y';
    };
    const auto lines = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts) screen.printLine(text);
    };
    const auto cell = [&](int gridColumn, int channel) {
        return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    };
    const std::uint16_t base = ComPortNumber == 2 ? Com2Base : Com1Base;
    const int range = RadioOptions.RR;

    screen.cls();
    const std::string serialNumber = MemoFields.serialNumber;
    packRadioImage();
    MemoFields.serialNumber = serialNumber;  // only the image holds its right-aligned form
    screen.cls();

    const bool endsQuietly = [&] {
        if (PackStatus != "OK") {
            lines({"The Current configuration has a problem with either :",
                   "   1). A channel(s) out of the frequency bounds (range).",
                   "or 2). a channel(s) has an invalid increment.", "", "Press 'Y'to:",
                   "    1). ONLY program the valid channel(s).",
                   "and 2). program all invalid channel(s) as 'None'.", "",
                   "Press any key to go back to the Configuration Menu......"});
            if (!yesKey()) return true;
        } else if (ZoneWarningFlag) {
            const shell::BandEdgeChannels channels{
                .channels = kChannels,
                .receive = [&](int channel) { return cell(column::RxFrequency, channel); },
                .transmit = [&](int channel) { return cell(column::TxFrequency, channel); },
                .inWindow = [range](float f) { return inBandEdge(range, f); },
            };
            if (!shell::bandEdgeWarningAccepted(*this, channels)) return true;
        }

        if (const int limit = lowPowerSpreadLimit(range)) {
            float lowest = 0, highest = 0;
            int lowestChannel = 0, highestChannel = 0;
            bool seen = false;
            for (int channel = 1; channel <= kChannels; ++channel) {
                const float f = cell(column::TxFrequency, channel);
                if (f == 0 || cell(column::LowPower, channel) != 1) continue;
                if (!seen || f < lowest) lowest = f, lowestChannel = channel;
                if (!seen || f > highest) highest = f, highestChannel = channel;
                seen = true;
                if (highest - lowest <= static_cast<float>(limit)) continue;
                lines({"", "The Current configuration has two LOW POWER channels"});
                screen.printLine("that have a frequency spread greater than " + spaced(limit / 10000) + " MHz.");
                screen.printLine("Check Channel " + spaced(highestChannel) + " and Channel" + spaced(lowestChannel));
                lines({"", "This is outside of the guaranteed operating range.",
                       "Unit specifications are NOT guaranteed when",
                       "operating with this transmit frequency spread.", "", " Press 'Y' to program or",
                       "any other key to return to the Configuration Menu.", ""});
                screen.print("?");
                if (!yesKey()) return true;
                break;
            }
        }

        if (DevicePresence != "T") {
            screen.cls();
            lines({" The Radio or Programmer is not detected.",
                   "Make sure the Radio or Programmer is connected, powered up,",
                   "and the communication port (com1: or com2:) is in working condition.", "",
                   "Press any key to go back to the Configuration Menu......"});
            (void)yesKey();
            return true;
        }

        screen.cls();
        screen.locate(1, 1);
        screen.setCursorVisible(false);
        const std::int16_t saved = RadioImage[0];
        RadioImage[0] = kCapacityMarkWord;
        std::int16_t status = 4;
        lowLevel.runLinkFunction(status, base, std::span<std::int16_t>(RadioImage));
        const auto mark = static_cast<std::uint16_t>(RadioImage[0]);
        RadioImage[0] = saved;
        if (status != 1) return false;

        if (DetectedDevice != kProgrammerUnit && mark != kNinetyNineChannelMark) {
            for (int b = kUpperChannelsFirstByte; b <= kUpperChannelsLastByte; ++b) {
                if ((RadioImage[static_cast<std::size_t>(b)] & 0xFF) == 0xFF) continue;
                // A 45-channel radio: the image that is written loses channels 46 to 99.
                blankUnusedChannels();
                lines({"", "This Unit is a 45 Channel Radio.", "",
                       "The Current configuration has a channel programmed",
                       "that is greater than channel 45.", ""});
                screen.printLine("Check Channel " + spaced((b - kUpperChannelsFirstByte) / 8 + 46));
                lines({"", " Press 'Y' to program only 45 Channels",
                       "any other key to return to the Configuration Menu.", ""});
                screen.print("?");
                if (!yesKey()) return true;
                break;
            }
        }

        DevicePresence = "";
        screen.cls();
        status = 2;
        lowLevel.runLinkFunction(status, base, std::span<std::int16_t>(RadioImage));
        return status == 1;
    }();

    if (!endsQuietly)
        shell::showTransferPage(*this,
                                {"", "Downloaded failed due to bad connection", "",
                                 "Press any key to return to the Configuration Menu.", "", "?"},
                                shell::PageCursor::AfterText, shell::PageKey::Fresh, true);
    drawMainScreen();
}

}  // namespace tavo::qd
