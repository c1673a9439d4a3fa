// qdwpc: the QD series programming program on the real machine.
#include "platform/real_machine.h"
#include "qd/qd_program.h"

int main(int argc, char** argv) {
    return tavo::platform::runOnRealMachine(argc, argv, [](tavo::platform::Machine& pc) {
        tavo::qd::QdProgram program(pc);
        program.runStartup();
    });
}
