// libFuzzer entry: the GZ program's read of the whole image through the radio's word reads,
// against a far end that answers with bytes taken from the input (block_read_fuzz.h).
#include "block_read_fuzz.h"
#include "gz/gz_link_protocol.h"
#include "gz/gz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    fuzz::againstArbitraryFarEnd<gz::GzProgram>(std::span(data, size), [](gz::GzProgram& program) {
        gz::GzLinkProtocol link(program);
        shell::ProgressStrip strip(program, 64, true);
        const shell::BlockReadSteps steps{
            .blocks = 64,
            .readBlock = [&](int block) { return link.readBlock(block); },
            .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
            .failureMark = shell::BlockReadSteps::FailureMark::EveryFailure,
        };
        if (fuzz::checkedBlockRead(program, strip, steps) == shell::ReadOutcome::Read) program.unpackRadioImage();
    });
    return 0;
}
