// Wall time of the VKN program's R, U, W and D through a real serial device (the pty of the
// vkn_peer tool, paced at 9600 8N2), each beside the floor the protocol allows: every mandated
// pause that cannot overlap a byte on the wire plus the wire time of every byte on the
// critical path, the PC's own bytes included. Then the CPU and the wake-ups of the
// configuration screen's key wait with the unit answering the poll every second.
//
//   vkn_link_transfer_bench [path to vkn_peer] [idle seconds, default 10]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "shell/serial_port.h"
#include "vkn/vkn_program.h"

namespace {

using namespace tavo;

constexpr double u = 1e-3, b = 11.0 / 9600;
// Every byte taken from the line is followed by half a unit, on the path whenever nothing else
// is on the wire: the echoes a drain throws away, the last byte of an answer.
constexpr double kTaken = u / 2;
// A block read: "R" and four units (its echo taken during them), the block number and the
// unit's three bytes back, the half unit after the last byte and the poll's own.
constexpr double kBlockRead = 4 * u + kTaken + 4 * b + kTaken + u / 2;
// "F" at the end, its echo and answer taken, twenty units for them.
constexpr double kEnd = 2 * kTaken + 20 * u;
// Two "B"s, the seven units before the blocks, their echoes taken by the first drain; 64
// blocks read twice.
constexpr double kReadFloor = 7 * u + 2 * kTaken + 128 * kBlockRead + kEnd;
// The capability query "E" (range 2) and its two bytes back, "B" and four units; per block the
// command, the block number and two bytes a unit apart (the last one crosses during the
// store), the unit's store time, the four echoes taken, the read-back.
constexpr double kWriteSetUp = 4 * u + 2 * kTaken + 4 * u + kTaken;
double writeFloor(int storeUnits) { return kWriteSetUp + 61 * (3 * u + storeUnits * u + 4 * kTaken + kBlockRead) + kEnd; }

}  // namespace

int main(int argc, char** argv) {
#ifdef TAVO_VKN_PEER
    std::string tool = TAVO_VKN_PEER;
#else
    std::string tool = "vkn_peer";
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
    vkn::VknProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = machine.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    if (program.PortOpen != 1) {
        std::fprintf(stderr, "COM1 on %s cannot be opened\n", peer.path.c_str());
        return 1;
    }
    program.fillToneTable();
    for (int n = 1; n <= vkn::kChannels; ++n) {
        program.CellGrid[static_cast<std::size_t>(vkn::column::RxFrequency * vkn::kChannels + n)] = 1500000 + 10000 * n;
        program.CellGrid[static_cast<std::size_t>(vkn::column::TxFrequency * vkn::kChannels + n)] = 1505000 + 10000 * n;
    }
    program.snapshotConfiguration();  // nothing unsaved: the reads ask nothing

    bool allWell = true;
    const auto timed = [&](const char* name, const char* confirmation, double floor, auto transfer) {
        if (program.pollPresence() != "T") std::fprintf(stderr, "%s: the unit did not answer the poll\n", name);
        program.DevicePresence = "T";
        if (*confirmation) bench.keys->typedAhead.push_back(confirmation);
        const auto start = std::chrono::steady_clock::now();
        transfer();
        const double seconds = bench::secondsOf(start);
        std::printf("%s: %.3f s  floor %.3f s  %+.2f%%\n", name, seconds, floor, 100 * (seconds / floor - 1));
    };
    timed("write   (W)", "W", writeFloor(170), [&] { program.sendImageToTarget("W"); });
    const std::vector<std::int16_t> written = program.RadioImage;
    timed("read    (R)", "R", kReadFloor, [&] { program.receiveImageFromTarget("R"); });
    for (int i = 0; i < 122; ++i) allWell = allWell && program.RadioImage[static_cast<std::size_t>(i)] == written[static_cast<std::size_t>(i)];
    timed("download(D)", "", writeFloor(70), [&] { program.sendImageToTarget("D"); });
    timed("upload  (U)", "", kReadFloor, [&] { program.receiveImageFromTarget("U"); });
    for (int i = 0; i < 122; ++i) allWell = allWell && program.RadioImage[static_cast<std::size_t>(i)] == written[static_cast<std::size_t>(i)];
    if (!allWell) std::printf("  (an image read back differs from the one written)\n");

    bench::measureIdle("the unit answering the poll", program, bench, idleSeconds);
    return allWell && program.DevicePresence == "T" ? 0 : 1;
}
