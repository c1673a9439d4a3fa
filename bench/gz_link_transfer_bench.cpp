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
    const bench::BenchArguments arguments(argc, argv, "gz_peer");
    const int idleSeconds = arguments.idleSeconds;
    const bench::Peer peer(arguments.tool, {});
    if (peer.path.empty()) return 1;

    bench::BenchMachine bench(peer.path);
    gz::GzProgram program(*bench.machine);
    if (!bench::openComOne(program)) return 1;
    program.fillBuiltInTables();
    // Channels inside the band the radios are specified for, so W asks nothing.
    for (int n = 1; n <= gz::kChannels; ++n) {
        program.CellGrid.at(gz::column::RxFrequency, n) = static_cast<float>(1500000 + 5000 * n);
        program.CellGrid.at(gz::column::TxFrequency, n) = static_cast<float>(1505000 + 5000 * n);
        program.CellGrid.at(gz::column::RxTone, n) = static_cast<float>(n);
    }
    program.snapshotConfiguration();  // nothing unsaved: the read asks nothing

    bench::timeTransfer(program, bench, "write (W)", kWriteFloor, [&] { program.sendImageToTarget(); });
    const std::vector<std::int16_t> written = program.RadioImage;
    bench::timeTransfer(program, bench, "read  (R)", kReadFloor, [&] { program.receiveImageFromTarget(); });
    const bool allWell = program.RadioImage == written;
    if (!allWell) std::printf("  (the image read back differs from the one written)\n");

    bench::measureIdle("the radio answering the poll", program, bench, idleSeconds);
    return allWell && program.DevicePresence == "T" ? 0 : 1;
}
