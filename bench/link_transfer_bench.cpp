// Wall time of a full read and a full write of a QD unit through a real serial device (the pty
// of the qd_peer tool, paced at 9600 8N2), beside the floor the protocol allows: every
// mandated pause that cannot overlap a byte on the wire plus the wire time of every byte on
// the path. Then the CPU and the wake-ups of the configuration screen's key wait, with no
// serial port and with the unit answering the poll every second.
//
//   link_transfer_bench [path to qd_peer] [idle seconds, default 10]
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
    program.snapshotConfiguration();  // nothing unsaved: the read asks nothing

    const double u = 1e-3;
    const double b = 11.0 / 9600;
    // A bank selection: 3 x (byte, 2 + 1 units), 'I' and 2 units, '(' and its two-byte reply
    // (the unit after '(' runs while the echo crosses). A block read: 'r', 2.5 units, the
    // address and its echo and 8 bytes (the half unit after the address runs meanwhile).
    const double select = 12 * u + 7 * b, blockRead = 3.5 * u + 11 * b;
    // R probes the port first: loopback on, 3 units, 'T' until it is out, 10 units.
    const double probe = 13 * u + b;
    const double readFloor = probe + 256 * (4 * u + 2 * blockRead) + 2 * 4 * select + select;
    // W reads the capacity mark first: twice, bank 3 selected, its first block and the mark's.
    const double markRead = 2 * (select + 2 * blockRead);
    const double writeFloor =
        markRead + 255 * (2 * u + 10 * b + 20 * u + 80 * u + blockRead) + 4 * select + select;

    bench::timeTransfer(program, bench, "read  (R)", readFloor, [&] { program.receiveImageFromTarget(); });
    bench::timeTransfer(program, bench, "write (W)", writeFloor, [&] { program.sendImageToTarget(); });
    const bool allWell = !program.configurationChanged();

    bench::measureIdle("a radio answering the poll", program, bench, idleSeconds);
    return allWell ? 0 : 1;
}
