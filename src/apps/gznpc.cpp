// gznpc: the GZ series programming program on the real machine.
#include "gz/gz_program.h"
#include "platform/real_machine.h"

int main(int argc, char** argv) {
    return tavo::platform::runOnRealMachine(argc, argv, [](tavo::platform::Machine& pc) {
        tavo::gz::GzProgram program(pc);
        program.runStartup();
    });
}
