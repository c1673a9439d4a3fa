// The W, D, R and U keys: the configuration packed and written into the radio behind the
// programmer unit or into the unit's own memory, and either of them read back into the
// configuration, each behind its chain of pages.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "shell/block_read_loop.h"
#include "shell/block_write_loop.h"
#include "shell/config_guard.h"
#include "shell/progress_strip.h"
#include "shell/transfer_pages.h"
#include "vkn/vkn_band_plan.h"
#include "vkn/vkn_channel_checks.h"
#include "vkn/vkn_image_layout.h"
#include "vkn/vkn_link_protocol.h"

namespace tavo::vkn {

namespace {

using shell::PageCursor;
using shell::PageKey;

// The wait between opening a read and asking for its first block, in delay units. The keyboard is
// looked at after each unit, so a key can end the wait early.
constexpr int kReadPauseUnits = 7;

// Enter, or the command's own letter in either case.
bool confirms(const std::string& key, char letter) {
    // letter must be a capital, because only the key is folded: for 'W' the keys "W", "w" and
    // Enter confirm. The size test comes first, so an empty key is not indexed and a key string of
    // two characters does not confirm. The cast keeps toupper defined for characters above 127.
    return key == "\r" ||
           (key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == letter);
}

// The question before W and R: their letter and the words of their page.
struct ConfirmationWords {
    // Both the letter printed in the prompt and the key compared with it, so the two cannot
    // differ.
    char letter;
    std::string_view selection, information, meant, programmerKey;
};
constexpr ConfirmationWords kWriteQuestion{command::WriteRadio, " Please note that the selection has been made to send",
                                           "information to an VKN radio.   I.E. an VKN MUST be",
                                           " If information is meant to be written to a Programmer",
                                           "the 'D' key must be pressed while in the Configuration Menu."};
constexpr ConfirmationWords kReadQuestion{command::ReadRadio, " Please note that the selection has been made to get",
                                          "information from an VKN radio.   I.E. an VKN MUST be",
                                          " If information is meant to be retrieved from a Programmer",
                                          "the 'U' key must be pressed while in the Configuration Menu."};

// Asked only for the two transfers that involve the radio; D and U go ahead without it.
bool confirmed(VknProgram& p, const ConfirmationWords& w) {
    const std::string again = std::string("Press '") + w.letter + "' again or 'ENTER' to confirm, any other key will";
    return confirms(shell::showTransferPage(p,
                                            {w.selection, w.information, "attached to the Programmer.", "", again,
                                             "          return to the Configuration Menu....", "", w.meant,
                                             w.programmerKey},
                                            PageCursor::Hidden),
                    w.letter);
}

// Shown before the link is opened for the transfer. The key that leaves the page is dropped and
// does not act as a menu command.
void showNotDetected(VknProgram& p) {
    shell::showTransferPage(p,
                            {" The Programmer is not detected. Make sure the Programmer is connected,",
                             " powered up, and the communications port (com1: or com2:)", " is in working condition.", "",
                             "Press any key to go back to the Configuration Menu......"},
                            PageCursor::Hidden);
}

// A yes changes nothing in the image, which is already packed; it only lets the write go on. Any
// other answer gives the write up.
bool validChannelsOnlyAccepted(VknProgram& p) {
    return shell::isYes(shell::showTransferPage(
        p,
        {"The Current configuration has a problem with either :",
         "   1). The indicated channel is out of the frequency bounds (range).",
         "or 2). the indicated channel has an invalid increment.",
         "      More channels may be out of bound or have an invalid increment", "", "Press 'Y'to:",
         "    1). ONLY program the valid channel(s).", "and 2). program all invalid channel(s) as 'None'.", "",
         "or the Enter key to return to the Configuration Menu. ?"},
        PageCursor::Hidden));
}

// Reached only for ranges 2 and 3, when the link reports a unit that does not program them.
void showWrongSoftwareVersion(VknProgram& p) {
    shell::showTransferPage(p,
                            {" The Programmer is not the correct software version to program this",
                             "range. Please contact your nearest representative.", "",
                             "Press any key to go back to the Configuration Menu......"},
                            PageCursor::Hidden);
}

// The page of a transfer whose unit stopped answering. The radio's form (forRadio: W, R) also
// reminds the user of the programmer unit's own key, in the words of the transfer.
struct ConnectionWords {
    std::string_view selection, information, meant, programmerKey;
};
// These words have no letter, unlike those of the questions: the page confirms nothing and any key
// leaves it.
constexpr ConnectionWords kWriteWords{" Please note that the selection was made to send", "information to an VKN radio.",
                                      " If information was meant to be written to a Programmer",
                                      "the 'D' key must be pressed while in the Configuration Menu."};
constexpr ConnectionWords kReadWords{" Please note that the selection was made to read", "information from an VKN radio.",
                                     " If information was meant to be read from a Programmer",
                                     "the 'U' key must be pressed while in the Configuration Menu."};

void showConnectionPage(VknProgram& p, bool forRadio, const ConnectionWords& w) {
    constexpr std::string_view kCheck = "Check connection between the Programmer & VKN.",
                               kBack = "Press any key to go back to the Configuration Menu......";
    // With D and U no radio takes part, so their page keeps only the connection line and the way
    // back, and the words passed in w go unused.
    if (forRadio)
        shell::showTransferPage(p,
                                {kCheck, "", w.selection, w.information, "", w.meant, w.programmerKey, "",
                                 " The Programmer may require the power removed & reapplied", "in order to be detected.",
                                 "", "", kBack},
                                PageCursor::Hidden, PageKey::Fresh);
    else
        shell::showTransferPage(p, {kCheck, "", "", kBack}, PageCursor::Hidden, PageKey::Fresh);
}

}  // namespace

// Packs the configuration into RadioImage, puts the questions that may stop the write, then sends
// the image two bytes at a time and reads each block back. The work sits in a lambda so that every
// return, whether a refusal, a failure or a success, ends at the one redraw at the bottom.
void VknProgram::sendImageToTarget(const std::string& command) {
    // Any command other than "D" takes the radio's path, which is the one that asks for
    // confirmation.
    const char blockCommand = command == "D" ? command::WriteUnit : command::WriteRadio;
    const bool toRadio = blockCommand == command::WriteRadio;
    platform::Console& screen = pc.screen();
    VknLinkProtocol link(*this);

    [&] {
        // Asked before packing, so a refusal leaves RadioImage and PackStatus as they were.
        if (toRadio && !confirmed(*this, kWriteQuestion)) return;
        screen.cls();
        // Fills the image that the blocks are taken from and sets PackStatus, which the next test
        // reads. It also clears tone cells whose code is above 231, and that stays so even if the
        // write is given up afterwards.
        packRadioImage();
        screen.cls();

        // Derived as the packer derives it, so the band plan and the unit are asked about the
        // range the image was packed for.
        const std::int16_t range = rangeForTables(RadioOptions.RR);
        const shell::BandEdgeChannels channels{
            .grid = CellGrid,
            .receiveColumn = column::RxFrequency,
            .transmitColumn = column::TxFrequency,
            .plan = vknBandPlan(),
            .range = range,
        };
        // The two questions exclude each other: a configuration with a failing channel gets the
        // page on invalid channels, and the band-edge warning comes up only when every check
        // passed and a channel lies in a window.
        if (PackStatus != "OK") {
            // The image already holds every failing channel's receive frequency outside the
            // zones as unprogrammed.
            if (!validChannelsOnlyAccepted(*this)) return;
        } else if (shell::anyInWindow(channels) && !shell::bandEdgeWarningAccepted(*this, channels)) {
            link.end();
            return;
        }
        // Only "T" goes on. The empty string that drawMainScreen stores counts as not detected,
        // just as "F" does.
        if (DevicePresence != "T") return showNotDetected(*this);
        // Range 1 goes ahead without this question to the link.
        if ((range == 2 || range == 3) && !link.programsRanges2And3()) return showWrongSoftwareVersion(*this);

        // Nothing is written before this point, so each refusal above leaves the target's memory
        // untouched.
        link.beginWrite();
        shell::ProgressStrip strip(*this, kBytesWritten, false);
        // Block n carries image bytes 2n and 2n + 1, so block 5 carries bytes 10 and 11. The last
        // index is one less than the number of pairs: 100 bytes would make blocks 0 to 49. An odd
        // kBytesWritten would leave its last byte unsent.
        const shell::BlockWriteSteps steps{
            .firstBlock = 0,
            .lastBlock = kBytesWritten / 2 - 1,
            .writeBlock =
                [&](int block) {
                    // The casts pass each byte as 0 to 255, whether or not the image's element
                    // type is signed.
                    link.writeBlock(blockCommand, block, static_cast<std::uint8_t>(RadioImage[2 * static_cast<std::size_t>(block)]),
                                    static_cast<std::uint8_t>(RadioImage[2 * static_cast<std::size_t>(block) + 1]));
                },
            .readBack =
                [&](int block) {
                    // The wait must come before the read back, or the block could be read before
                    // the target has stored it.
                    link.awaitStore(blockCommand);
                    return link.readBack(blockCommand, block);
                },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
            .keyCheckAfterReadBack = true,
        };
        switch (shell::writeBlocksWithReadBack(*this, strip, steps)) {
        case shell::WriteOutcome::Written:
            link.end();
            break;
        case shell::WriteOutcome::ReadBackIncomplete:
            showConnectionPage(*this, toRadio, kWriteWords);
            break;
        case shell::WriteOutcome::KeyPressed:
        case shell::WriteOutcome::ReadBackDisagreed:
            // Said as a failure by length is: a radio or unit left with some blocks new and
            // the rest old, by a key or by one that keeps answering wrong data, is no more
            // programmed than one that does not answer.
            link.end();
            showConnectionPage(*this, toRadio, kWriteWords);
            break;
        }
    }();
    // The redraw also empties DevicePresence, so another transfer needs a new answer from the
    // presence poll.
    drawMainScreen();
}

// Reads the image and unpacks it only when the block loop reports a complete read. The lambda's
// result says whether the configuration was replaced; on false the grid, the snapshot and the file
// name stay as they are.
void VknProgram::receiveImageFromTarget(const std::string& command) {
    // Any command other than "U" reads the radio, after its confirmation.
    const char readCommand = command == "U" ? command::ReadUnit : command::ReadRadio;
    const bool fromRadio = readCommand == command::ReadRadio;
    VknLinkProtocol link(*this);

    // True when the configuration was replaced: by the image read, or by the defaults after a
    // read that failed or was stopped during its blocks.
    const bool replaced = [&] {
        if (fromRadio && !confirmed(*this, kReadQuestion)) return false;
        // Starts as consent: the read is given up only if the guard sets it to 0.
        std::int16_t goOn = 1;
        shell::confirmDiscardChanges(*this, goOn);
        if (goOn == 0) return false;
        if (DevicePresence != "T") {
            showNotDetected(*this);
            return false;
        }
        link.beginRead();
        // A key here comes before the first block, so it returns false and the configuration
        // survives. A key during the blocks ends in the defaults instead.
        for (int i = 0; i < kReadPauseUnits; ++i) {
            lowLevel.delayUnit();
            if (pc.keyWaiting()) {
                // The key stopped the read; it is no command of the menu.
                (void)pc.inkey();
                link.end();
                return false;
            }
        }
        shell::ProgressStrip strip(*this, kImageSize / 2, std::nullopt);
        // The read covers the whole image, two bytes to a block, whereas a write stops at
        // kBytesWritten. For the 128-byte image that makes 64 blocks, numbered from 0.
        const shell::BlockReadSteps steps{
            .blocks = kImageSize / 2,
            .readBlock = [&](int block) { return link.readBlock(readCommand, block); },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
        };
        switch (shell::readBlocksTwice(*this, strip, steps)) {
        case shell::ReadOutcome::Read:
            unpackRadioImage();
            link.end();
            break;
        case shell::ReadOutcome::KeyPressed:
            // An incomplete image is not unpacked: on this outcome and on Failed the defaults take
            // its place, so the grid does not show a mixture of old and new channels.
            resetConfiguration();
            link.end();
            break;
        case shell::ReadOutcome::Failed:
            resetConfiguration();
            showConnectionPage(*this, fromRadio, kReadWords);
            break;
        }
        return true;
    }();
    // The new contents become the state that later changes are measured against. unpackRadioImage
    // has already taken a snapshot of an image read; this one is needed for the defaults. The name
    // is dropped because the grid no longer holds that file's configuration.
    if (replaced) {
        snapshotConfiguration();
        CurrentFileName = "";
    }
    drawMainScreen();
}

}  // namespace tavo::vkn
