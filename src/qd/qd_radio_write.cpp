// The W key: the configuration packed and written to the radio or programmer unit behind a
// chain of checks, each of which may end the write: channels that failed their checks or lie
// at the band edges, low-power channels spread too wide, no unit on the port, a 45-channel
// radio for a configuration that uses more channels.
#include <span>
#include <string>

#include "qd/qd_band_plan.h"
#include "qd/qd_program.h"
#include "shell/line_input.h"
#include "shell/transfer_pages.h"

namespace tavo::qd {

namespace {

constexpr std::int16_t kProgrammerUnit = 45;
constexpr std::int16_t kCapacityMarkWord = 1019;
constexpr std::uint16_t kNinetyNineChannelMark = 0xAA01;
// The synthesizer words of channels 46 to 99.
constexpr int kUpperChannelsFirstByte = 872, kUpperChannelsLastByte = 1303;

// How a step of the write ended: the write goes on to the next step, or the user said no to
// a page, or no unit answers (the page said so), or the link failed, or the image is written.
enum class WriteStep { GoOn, Declined, NotDetected, LinkFailed, Written };

// " n ": a number as the pages print it.
std::string spaced(int n) { return " " + std::to_string(n) + " "; }

void printLines(QdProgram& p, std::initializer_list<const char*> texts) {
    for (const char* text : texts) p.pc.screen().printLine(text);
}

bool yesKey(QdProgram& p) {
    std::string key;
    shell::waitForKey(p, key);
    return shell::isYes(key);
}

WriteStep confirmFailedChannels(QdProgram& p) {
    return shell::validChannelsOnlyAccepted(p) ? WriteStep::GoOn : WriteStep::Declined;
}

WriteStep confirmBandEdgeChannels(QdProgram& p) {
    const shell::BandEdgeChannels channels{
        .grid = p.CellGrid,
        .receiveColumn = column::RxFrequency,
        .transmitColumn = column::TxFrequency,
        .plan = qdBandPlan(),
        .range = p.RadioOptions.RR,
    };
    return shell::bandEdgeWarningAccepted(p, channels) ? WriteStep::GoOn : WriteStep::Declined;
}

// Channels that failed their checks are asked about first; only a configuration without them
// is asked about its band-edge channels, which the packer found.
WriteStep confirmCheckedChannels(QdProgram& p) {
    if (p.PackStatus != "OK") return confirmFailedChannels(p);
    if (p.ZoneWarningFlag) return confirmBandEdgeChannels(p);
    return WriteStep::GoOn;
}

WriteStep confirmSpreadBetween(QdProgram& p, int limit, int highestChannel, int lowestChannel) {
    platform::Console& screen = p.pc.screen();
    printLines(p, {"", "The Current configuration has two LOW POWER channels"});
    screen.printLine("that have a frequency spread greater than " + spaced(limit / 10000) + " MHz.");
    screen.printLine("Check Channel " + spaced(highestChannel) + " and Channel" + spaced(lowestChannel));
    printLines(p, {"", "This is outside of the guaranteed operating range.", "Unit specifications are NOT guaranteed when",
                   "operating with this transmit frequency spread.", "", " Press 'Y' to program or",
                   "any other key to return to the Configuration Menu.", ""});
    screen.print("?");
    return yesKey(p) ? WriteStep::GoOn : WriteStep::Declined;
}

// The low-power transmit frequencies in channel order, until the first whose spread from the
// lowest or highest before it is wider than the range allows.
WriteStep confirmLowPowerSpread(QdProgram& p) {
    const int limit = qdBandPlan().lowPowerSpread(p.RadioOptions.RR);
    if (limit == 0) return WriteStep::GoOn;
    float lowest = 0, highest = 0;
    int lowestChannel = 0, highestChannel = 0;
    bool seen = false;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const float f = p.CellGrid.at(column::TxFrequency, channel);
        if (f == 0 || p.CellGrid.at(column::LowPower, channel) != 1) continue;
        if (!seen || f < lowest) lowest = f, lowestChannel = channel;
        if (!seen || f > highest) highest = f, highestChannel = channel;
        seen = true;
        if (highest - lowest > static_cast<float>(limit)) return confirmSpreadBetween(p, limit, highestChannel, lowestChannel);
    }
    return WriteStep::GoOn;
}

WriteStep confirmUnitDetected(QdProgram& p) {
    if (p.DevicePresence == "T") return WriteStep::GoOn;
    shell::showRadioNotDetected(p, "Press any key to go back to the Configuration Menu......");
    return WriteStep::NotDetected;
}

// A 45-channel radio (a radio without the 99-channel mark; a programmer unit takes all 99)
// would lose channels 46 to 99: the image loses them, and the user is asked.
WriteStep confirmFortyFiveChannels(QdProgram& p, std::uint16_t mark) {
    if (p.DetectedDevice == kProgrammerUnit || mark == kNinetyNineChannelMark) return WriteStep::GoOn;
    for (int b = kUpperChannelsFirstByte; b <= kUpperChannelsLastByte; ++b) {
        if ((p.RadioImage[static_cast<std::size_t>(b)] & 0xFF) == 0xFF) continue;
        p.blankUnusedChannels();
        printLines(p, {"", "This Unit is a 45 Channel Radio.", "", "The Current configuration has a channel programmed",
                       "that is greater than channel 45.", ""});
        p.pc.screen().printLine("Check Channel " + spaced((b - kUpperChannelsFirstByte) / 8 + 46));
        printLines(p, {"", " Press 'Y' to program only 45 Channels", "any other key to return to the Configuration Menu.", ""});
        p.pc.screen().print("?");
        return yesKey(p) ? WriteStep::GoOn : WriteStep::Declined;
    }
    return WriteStep::GoOn;
}

// The unit's capacity mark, read through the image's first word, which keeps its value.
WriteStep confirmCapacity(QdProgram& p) {
    platform::Console& screen = p.pc.screen();
    screen.cls();
    screen.locate(1, 1);
    screen.setCursorVisible(false);
    const std::int16_t saved = p.RadioImage[0];
    p.RadioImage[0] = kCapacityMarkWord;
    std::int16_t status = blockFunction::ReadWord;
    p.lowLevel.runLinkFunction(status, p.comPortBase(), std::span<std::int16_t>(p.RadioImage));
    const auto mark = static_cast<std::uint16_t>(p.RadioImage[0]);
    p.RadioImage[0] = saved;
    if (status != 1) return WriteStep::LinkFailed;
    return confirmFortyFiveChannels(p, mark);
}

WriteStep writeImage(QdProgram& p) {
    p.DevicePresence = "";
    p.pc.screen().cls();
    std::int16_t status = blockFunction::WriteImage;
    p.lowLevel.runLinkFunction(status, p.comPortBase(), std::span<std::int16_t>(p.RadioImage));
    return status == 1 ? WriteStep::Written : WriteStep::LinkFailed;
}

using Step = WriteStep (*)(QdProgram&);
constexpr Step kSteps[] = {confirmCheckedChannels, confirmLowPowerSpread, confirmUnitDetected, confirmCapacity,
                           writeImage};

WriteStep runWriteSteps(QdProgram& p) {
    for (Step step : kSteps) {
        const WriteStep outcome = step(p);
        if (outcome != WriteStep::GoOn) return outcome;
    }
    return WriteStep::Written;
}

}  // namespace

void QdProgram::sendImageToTarget() {
    pc.screen().cls();
    const std::string serialNumber = MemoFields.serialNumber;
    packRadioImage();
    MemoFields.serialNumber = serialNumber;  // only the image holds its right-aligned form
    pc.screen().cls();

    if (runWriteSteps(*this) == WriteStep::LinkFailed)
        shell::showTransferPage(*this,
                                {"", "Downloaded failed due to bad connection", "",
                                 "Press any key to return to the Configuration Menu.", "", "?"},
                                shell::PageCursor::AfterText, shell::PageKey::Fresh, true);
    drawMainScreen();
}

}  // namespace tavo::qd
