// Wall time of the VKN program's R, U, W and D through a real serial device (the pty of the
// vkn_peer tool, paced at 9600 8N2), each beside the floor the protocol allows the unit it ran
// against: every mandated pause that cannot overlap a byte on the wire plus the wire time of
// every byte on the critical path, the PC's own bytes included, and the echoes that unit adds.
// Then the CPU and the wake-ups of the configuration screen's key wait with the unit answering
// the poll every second.
//
//   vkn_link_transfer_bench [path to vkn_peer] [idle seconds, default 10]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "vkn/vkn_link_protocol.h"
#include "vkn/vkn_program.h"

namespace {

using namespace tavo;

constexpr double u = 1e-3, b = 11.0 / 9600;
// Every byte taken from the line is followed by half a unit, on the path whenever nothing else
// is on the wire: the echoes a drain throws away, the last byte of an answer.
constexpr double kTaken = u / 2;
// The answer to a block number is looked for every half unit from the moment the number is
// sent (a poll that finds nothing is followed by half a unit, as is every byte taken), so its
// last byte is seen at the first poll after it has come: the rest of the half unit it came
// in is a pause that no byte overlaps.
constexpr double seenAtPoll(double arrival) {
    const double poll = u / 2;
    const double polls = static_cast<double>(static_cast<long>(arrival / poll));
    return (polls * poll < arrival ? polls + 1 : polls) * poll;
}

// The floors of a unit that echoes every byte, or of one that answers without echoes.
struct Floors {
    explicit Floors(bool unitEchoes) : echoes(unitEchoes) {}
    bool echoes;
    // What taking the echoes of `bytes` sent costs.
    double echoesTaken(int bytes) const { return echoes ? bytes * kTaken : 0; }
    // A block read: "R" and four units (its echo taken during them), the block number and the
    // unit's three bytes back (the first the echo of the number, or its own repeat of it), seen
    // at the next poll, the half unit after the last byte and the poll's own.
    double blockRead() const { return 4 * u + echoesTaken(1) + seenAtPoll(4 * b) + kTaken + u / 2; }
    // Two "B"s a unit apart, the seven units before the blocks, their echoes taken by the first
    // drain; 64 blocks read twice; then "F" (what the program does after it is its own).
    double read() const { return u + 7 * u + echoesTaken(2) + 128 * blockRead(); }
    // The capability query "E" (range 2) and its answer, "B" and four units; per block the
    // command, the block number and two bytes a unit apart (the last one crosses during the
    // store), the unit's store time, the four echoes taken, the read-back; then "F".
    double write(int storeUnits) const {
        const double setUp = 4 * u + kTaken + echoesTaken(1) + 4 * u + echoesTaken(1);
        return setUp + 61 * (3 * u + storeUnits * u + echoesTaken(4) + blockRead());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bench::BenchArguments arguments(argc, argv, "vkn_peer");
    const int idleSeconds = arguments.idleSeconds;
    const bench::Peer peer(arguments.tool, {});
    if (peer.path.empty()) return 1;

    bench::BenchMachine bench(peer.path);
    vkn::VknProgram program(*bench.machine);
    if (!bench::openComOne(program)) return 1;
    program.fillBuiltInTables();
    for (int n = 1; n <= vkn::kChannels; ++n) {
        program.CellGrid.at(vkn::column::RxFrequency, n) = static_cast<float>(1500000 + 10000 * n);
        program.CellGrid.at(vkn::column::TxFrequency, n) = static_cast<float>(1505000 + 10000 * n);
    }
    program.snapshotConfiguration();  // nothing unsaved: the reads ask nothing

    // The floors of the unit at the other end: one that echoes the poll, or one that does not.
    vkn::VknLinkProtocol poll(program);
    const bool echoes = poll.pollPresence() && poll.text()[1] == 'F';
    const Floors floors(echoes);
    std::printf("floors of a unit %s: R and U %.3f s, W %.3f s, D %.3f s\n",
                echoes ? "that echoes every byte" : "without echoes", floors.read(), floors.write(170),
                floors.write(70));

    bool allWell = true;
    // W and R ask first: the confirming key is typed ahead.
    const auto timed = [&](const char* name, const char* confirmation, double floor, auto transfer) {
        if (*confirmation) bench.keys->typedAhead.push_back(confirmation);
        bench::timeTransfer(program, bench, name, floor, transfer);
    };
    timed("write   (W)", "W", floors.write(170), [&] { program.sendImageToTarget("W"); });
    const std::vector<std::int16_t> written = program.RadioImage;
    timed("read    (R)", "R", floors.read(), [&] { program.receiveImageFromTarget("R"); });
    for (int i = 0; i < 122; ++i) allWell = allWell && program.RadioImage[static_cast<std::size_t>(i)] == written[static_cast<std::size_t>(i)];
    timed("download(D)", "", floors.write(70), [&] { program.sendImageToTarget("D"); });
    timed("upload  (U)", "", floors.read(), [&] { program.receiveImageFromTarget("U"); });
    for (int i = 0; i < 122; ++i) allWell = allWell && program.RadioImage[static_cast<std::size_t>(i)] == written[static_cast<std::size_t>(i)];
    if (!allWell) std::printf("  (an image read back differs from the one written)\n");

    bench::measureIdle("the unit answering the poll", program, bench, idleSeconds);
    return allWell && program.DevicePresence == "T" ? 0 : 1;
}
