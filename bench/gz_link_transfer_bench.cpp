// Wall time of the GZ program's R and W through a real serial device (the pty of the gz_peer
// tool, paced at 9600 8N2), each beside the floor the protocol allows: every mandated pause
// that cannot overlap a byte on the wire plus the wire time of every byte on the critical
// path, the PC's own bytes included. Then the CPU the configuration screen's key wait uses
// with the radio answering the poll every second.
//
//   gz_link_transfer_bench [path to gz_peer] [idle seconds, default 10]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "gz/gz_program.h"
#include "shell/serial_port.h"

namespace {

using namespace tavo;

constexpr double u = 1e-3, b = 11.0 / 9600;
// A word read: a unit, "R" until it is out, two and a half units (its echo taken during them),
// the block number until it is out, then the radio's echo of it and the block's two bytes.
constexpr double kWordRead = u + b + 2.5 * u + b + 3 * b;
// 64 blocks read twice.
constexpr double kReadFloor = 128 * kWordRead;
// Per block: "W", the block number and two bytes a unit apart (the last one crosses during
// the store), 70 units, four rounds of a drain and a unit with the four echoes taken in the
// first (half a unit each), then the read-back.
constexpr double kWriteFloor = 64 * (3 * u + 70 * u + 4 * u + 4 * u / 2 + kWordRead);

}  // namespace

int main(int argc, char** argv) {
#ifdef TAVO_GZ_PEER
    std::string tool = TAVO_GZ_PEER;
#else
    std::string tool = "gz_peer";
#endif
    if (argc > 1) tool = argv[1];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    const bench::Peer peer(tool, {});
    if (peer.path.empty()) {
        std::fprintf(stderr, "the peer tool did not start\n");
        return 1;
    }

    bench::BenchMachine bench(peer.path);
    platform::Machine& machine = *bench.machine;
    gz::GzProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = machine.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    if (program.PortOpen != 1) {
        std::fprintf(stderr, "COM1 on %s cannot be opened\n", peer.path.c_str());
        return 1;
    }
    program.fillToneTable();
    // Channels inside the band the radios are specified for, so W asks nothing.
    for (int n = 1; n <= gz::kChannels; ++n) {
        program.CellGrid[static_cast<std::size_t>(gz::column::RxFrequency * gz::kChannels + n)] = 1500000 + 5000 * n;
        program.CellGrid[static_cast<std::size_t>(gz::column::TxFrequency * gz::kChannels + n)] = 1505000 + 5000 * n;
        program.CellGrid[static_cast<std::size_t>(gz::column::RxTone * gz::kChannels + n)] = static_cast<float>(n);
    }
    program.snapshotConfiguration();  // nothing unsaved: the read asks nothing

    const auto timed = [&](const char* name, double floor, auto transfer) {
        if (program.pollPresence() != "T") std::fprintf(stderr, "%s: the radio did not answer the poll\n", name);
        program.DevicePresence = "T";
        const auto start = std::chrono::steady_clock::now();
        transfer();
        const double seconds = bench::secondsOf(start);
        std::printf("%s: %.3f s  floor %.3f s  %+.2f%%\n", name, seconds, floor, 100 * (seconds / floor - 1));
    };
    timed("write (W)", kWriteFloor, [&] { program.sendImageToTarget(); });
    const std::vector<std::int16_t> written = program.RadioImage;
    timed("read  (R)", kReadFloor, [&] { program.receiveImageFromTarget(); });
    const bool allWell = program.RadioImage == written;
    if (!allWell) std::printf("  (the image read back differs from the one written)\n");

    bench::measureIdle("the radio answering the poll", program, bench, idleSeconds);
    return allWell && program.DevicePresence == "T" ? 0 : 1;
}
