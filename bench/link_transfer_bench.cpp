// Wall time of a full read and a full write of a QD unit through a real serial device (the pty
// of the qd_peer tool, paced at 9600 8N2), beside the floor the protocol allows: every
// mandated pause that cannot overlap a byte on the wire plus the wire time of every byte on
// the path. Then the CPU and the wake-ups of the configuration screen's key wait, with no
// serial port and with the unit answering the poll every second.
//
//   link_transfer_bench [path to qd_peer] [idle seconds, default 10]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "qd/qd_program.h"

using namespace tavo;

int main(int argc, char** argv) {
    const bench::BenchArguments arguments(argc, argv, "qd_peer");
    const int idleSeconds = arguments.idleSeconds;
    const bench::Peer peer(arguments.tool, {"--variant=radio99"});
    if (peer.path.empty()) return 1;

    // The menu with no serial port at all.
    {
        bench::BenchMachine bench("");
        qd::QdProgram program(*bench.machine);
        program.lowLevel.calibrateDelayLoop();
        bench::measureIdle("no port", program, bench, idleSeconds);
    }

    bench::BenchMachine bench(peer.path);
    qd::QdProgram program(*bench.machine);
    if (!bench::openComOne(program)) return 1;

    const double u = 1e-3;
    const double b = 11.0 / 9600;
    // A bank selection: 3 x (byte, 2 + 1 units), 'I' and 2 units, '(' and its two-byte reply
    // (the unit after '(' runs while the echo crosses). A block read: 'r', 2.5 units, the
    // address and its echo and 8 bytes (the half unit after the address runs meanwhile).
    const double select = 12 * u + 7 * b, blockRead = 3.5 * u + 11 * b;
    const double readFloor = 256 * (4 * u + 2 * blockRead) + 2 * 4 * select + select;
    const double writeFloor = 255 * (2 * u + 10 * b + 20 * u + 80 * u + blockRead) + 4 * select + select;

    std::vector<std::int16_t>& image = program.RadioImage;
    auto timed = [&](std::int16_t function) {
        const auto start = std::chrono::steady_clock::now();
        program.lowLevel.runLinkFunction(function, program.Com1Base, image);
        return std::pair{function, bench::secondsOf(start)};
    };
    const auto [readStatus, readTime] = timed(lowlevel::linkFunction::ReadImage);
    std::printf("read : status %d  %.3f s  floor %.3f s  +%.2f%%\n", readStatus, readTime, readFloor,
                100 * (readTime / readFloor - 1));
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::int16_t>(i * 3 & 0xFF);
    const auto [writeStatus, writeTime] = timed(lowlevel::linkFunction::WriteImage);
    std::printf("write: status %d  %.3f s  floor %.3f s  +%.2f%%\n", writeStatus, writeTime, writeFloor,
                100 * (writeTime / writeFloor - 1));

    bench::measureIdle("a radio answering the poll", program, bench, idleSeconds);

    return readStatus == 1 && writeStatus == 1 ? 0 : 1;
}
