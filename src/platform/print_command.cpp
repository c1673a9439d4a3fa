#include "platform/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/real_clock.h"
#include "platform/termination.h"

extern char** environ;

namespace tavo::platform {
namespace {

// How long a wait until `deadline` may sleep in one poll, in milliseconds, rounded up so it
// never ends before the deadline.
int pollTimeout(Nanos deadline) {
    const Nanos left = std::max<Nanos>(deadline - monotonicNow(), 0);
    return int(std::min<Nanos>((left + kMillisecond - 1) / kMillisecond, 60'000));
}

// A started command, stopped and reaped at the latest when the run is over.
class CommandRun {
public:
    CommandRun(pid_t child, int input, Nanos patience) : child_(child), input_(input), patience_(patience) {
        pidFd_ = int(::syscall(SYS_pidfd_open, child, 0));
        ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
    }
    ~CommandRun() {
        if (input_ >= 0) ::close(input_);
        if (!reaped_) stop();
        if (pidFd_ >= 0) ::close(pidFd_);
    }
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    // True when the command took the whole job, ended in time and reported success.
    bool finish(std::string_view job) {
        if (!feed(job)) return false;
        ::close(input_);
        input_ = -1;
        const Nanos deadline = monotonicNow() + patience_;
        while (!exited()) {
            if (terminationRequested() || monotonicNow() >= deadline) return false;
            pollfd watched[2] = {{pidFd_, POLLIN, 0}, {terminationWakeFd(), POLLIN, 0}};
            ::poll(watched, 2, endTimeout(deadline));
        }
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    // Hands the job over; a command that stops reading gives EPIPE rather than ending this
    // program with SIGPIPE.
    bool feed(std::string_view job) {
        sigset_t pipeSignal, previous;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
        bool fed = true;
        Nanos deadline = monotonicNow() + patience_;
        while (!job.empty()) {
            const ssize_t n = ::write(input_, job.data(), job.size());
            if (n > 0) {
                job.remove_prefix(std::size_t(n));
                deadline = monotonicNow() + patience_;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if ((n < 0 && errno != EAGAIN) || terminationRequested() || monotonicNow() >= deadline) {
                fed = false;
                break;
            }
            pollfd watched[2] = {{input_, POLLOUT, 0}, {terminationWakeFd(), POLLIN, 0}};
            ::poll(watched, 2, pollTimeout(deadline));
        }
        if (!fed) {
            const timespec noWait{0, 0};
            while (sigtimedwait(&pipeSignal, nullptr, &noWait) > 0) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return fed;
    }

    // A poll's time-out while waiting for the command to end: its process descriptor turns
    // readable then; without one (an old kernel) the end is looked for every 20 ms.
    int endTimeout(Nanos deadline) const {
        return pidFd_ >= 0 ? pollTimeout(deadline) : std::min(pollTimeout(deadline), 20);
    }

    bool exited() {
        if (reaped_) return true;
        pid_t got;
        do got = ::waitpid(child_, &status_, WNOHANG);
        while (got < 0 && errno == EINTR);
        reaped_ = got == child_ || (got < 0 && errno == ECHILD);
        return reaped_;
    }

    // The command and whatever it started (its own process group): asked to end, then made to
    // after a moment, and reaped. Until it is reaped the group keeps its number, so the
    // signals cannot reach anyone else.
    void stop() {
        ::kill(-child_, SIGTERM);
        const Nanos deadline = monotonicNow() + kStopGrace;
        siginfo_t info{};
        while (::waitid(P_PID, id_t(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0 &&
               monotonicNow() < deadline) {
            pollfd watched{pidFd_, POLLIN, 0};
            ::poll(&watched, 1, endTimeout(deadline));
        }
        ::kill(-child_, SIGKILL);
        while (::waitpid(child_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }

    static constexpr Nanos kStopGrace = 300 * kMillisecond;
    pid_t child_;
    int input_;
    Nanos patience_;
    int pidFd_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

}  // namespace

bool runPrintCommand(std::vector<std::string> words, std::string_view job, Nanos patience) {
if (words.empty()) return false;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    // The spooler's messages ("request id is ...") would land on the text screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Its own process group, so that stopping it stops what it started; the file-size
    // signal that this program ignores is the command's to take as usual.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawnError != 0) {
        ::close(pipeFds[1]);
        return false;
    }
    return CommandRun(child, pipeFds[1], patience).finish(job);
}

}  // namespace tavo::platform
