#pragma once
// Run-time errors of platform operations go to the one error trap the program installs.
#include <functional>
#include <stdexcept>
#include <string>

namespace tavo::platform {

// DOS and BASIC error numbers used by the programs.
namespace error {
constexpr int DeviceFault = 25, OutOfPaper = 27, BadFileNumber = 52, FileNotFound = 53,
              DeviceIo = 57, DiskFull = 61, BadFileName = 64, CommBufferOverflow = 69,
              PermissionDenied = 70, DiskNotReady = 71, DiskMediaError = 72,
              PathFileAccess = 75, PathNotFound = 76;
}

enum class TrapAnswer { Continue, Retry };

// Thrown to end the program; unwinds to main, which restores the terminal, writes the
// farewell (if any) on standard error, where it stays visible, and exits.
class ProgramEnd : public std::exception {
public:
    explicit ProgramEnd(int exitStatus = 0, std::string farewell = {})
        : exitStatus_(exitStatus), farewell_(std::move(farewell)) {}
    int exitStatus() const { return exitStatus_; }
    const std::string& farewell() const { return farewell_; }
    const char* what() const noexcept override { return "program end"; }

private:
    int exitStatus_;
    std::string farewell_;
};

// An error raised while no trap is installed.
class UnhandledError : public std::runtime_error {
public:
    explicit UnhandledError(int number);
    int number() const { return number_; }

private:
    int number_;
};

using ErrorTrap = std::function<TrapAnswer(int errorNumber)>;

class ErrorDispatch {
public:
    void install(ErrorTrap trap) { trap_ = std::move(trap); }
    // Hands the error to the trap: Continue or Retry come back, an end of program is a
    // ProgramEnd thrown by the trap.
    TrapAnswer raise(int errorNumber);
    // Runs a step that yields 0 or an error number until it succeeds or the trap says
    // Continue; true when the step succeeded.
    template <class Step>
    bool run(Step&& step) {
        for (;;) {
            const int number = step();
            if (number == 0) return true;
            if (raise(number) == TrapAnswer::Continue) return false;
        }
    }

private:
    ErrorTrap trap_;
};

}  // namespace tavo::platform
