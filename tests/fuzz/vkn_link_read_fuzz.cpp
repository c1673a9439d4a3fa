// libFuzzer entry: the VKN program's read of the whole image through the programmer unit's
// exchanges, against a far end that answers with bytes taken from the input
// (block_read_fuzz.h).
#include "block_read_fuzz.h"
#include "vkn/vkn_link_protocol.h"
#include "vkn/vkn_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    fuzz::againstArbitraryFarEnd<vkn::VknProgram>(std::span(data, size), [](vkn::VknProgram& program) {
        vkn::VknLinkProtocol link(program);
        link.beginRead();
        shell::ProgressStrip strip(program, 64, std::nullopt);
        const shell::BlockReadSteps steps{
            .blocks = 64,
            .readBlock = [&](int block) { return link.readBlock(vkn::command::ReadUnit, block); },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
        };
        if (fuzz::checkedBlockRead(program, strip, steps) == shell::ReadOutcome::Read) program.unpackRadioImage();
    });
    return 0;
}
