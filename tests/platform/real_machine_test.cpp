// The real machine's ways out, in a child process on a pty of its own: what reaches standard
// error once the terminal is restored, and the exit status.
#include "platform/real_machine.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tavo::platform {
namespace {

struct ProgramRun {
    int status = -1;
    std::string errors;    // standard error
    std::string terminal;  // what the program wrote on its terminal
};

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) break;  // the time-out only guards against a hung child
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Runs `program` on the real machine with TERM set to `terminalType`, no ports and no printer.
ProgramRun runOnAPty(const char* terminalType, void (*program)(Machine&)) {
    int errors[2];
    if (::pipe(errors) != 0) return {};
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::setenv("TERM", terminalType, 1);
        for (const char* setting : {"TAVO_COM1", "TAVO_COM2", "TAVO_LPT1"}) ::setenv(setting, "", 1);
        char name[] = "program";
        char* argv[] = {name, nullptr};
        ::_exit(runOnRealMachine(1, argv, program));
    }
    ::close(errors[1]);
    ProgramRun run;
    run.terminal = drain(master);
    run.errors = drain(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::close(master);
    ::close(errors[0]);
    return run;
}

TEST(RealMachine, AnErrorStopsLineIsOnStandardErrorWithAFailingStatus) {
    const ProgramRun run = runOnAPty("xterm", [](Machine&) { throw ProgramEnd(1, "STOPPED BY ERROR NUMBER  5   0"); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "STOPPED BY ERROR NUMBER  5   0\n");
}

TEST(RealMachine, AQuietEndWritesNothingOnStandardError) {
    const ProgramRun run = runOnAPty("xterm", [](Machine&) { throw ProgramEnd(0); });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
}

// A terminal that cannot be driven is refused before anything is written on it.
TEST(RealMachine, ATerminalThatCannotBeDrivenIsRefusedUntouched) {
    for (const char* type : {"dumb", "nonesuch-terminal"}) {
        const ProgramRun run = runOnAPty(type, [](Machine&) {});
        EXPECT_EQ(run.status, 1) << type;
        EXPECT_EQ(run.errors, std::string("program: cannot drive the terminal (TERM=") + type + ")\n");
        EXPECT_EQ(run.terminal, "") << type;
    }
}

}  // namespace
}  // namespace tavo::platform
