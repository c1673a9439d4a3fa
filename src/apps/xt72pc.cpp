// xt72pc: the VKN series programming program on the real machine.
#include "platform/real_machine.h"
#include "vkn/vkn_program.h"

int main(int argc, char** argv) {
    return tavo::platform::runOnRealMachine(argc, argv, [](tavo::platform::Machine& pc) {
        tavo::vkn::VknProgram program(pc);
        program.runStartup();
    });
}
