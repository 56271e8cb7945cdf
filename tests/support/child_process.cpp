// fork, exec and poll: the pipes are drained while waiting so a talkative child never blocks.
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace TestSupport {
namespace {

using Clock = std::chrono::steady_clock;

// Splits a wait status in two: death by a signal gives code -1 and the signal's number, and a
// normal exit gives its code and signal 0.
ChildEnd EndOf(int status) {
    if (WIFSIGNALED(status)) return {-1, WTERMSIG(status)};
    return {WEXITSTATUS(status), 0};
}

}  // namespace

// Starts the child with its error output on a pipe and its standard output on a second pipe or in
// a file. The argument and environment arrays are built before the fork, since allocating memory
// in the child is not async-signal-safe.
ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& stdoutPath,
                           const std::vector<std::string>& extraEnvironment) {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    // The close-on-exec flag keeps the original pipe ends out of the new program; the copies made
    // by dup2 lack the flag and stay open. With a file path there is no output pipe, so both ends
    // stay -1.
    if (stdoutPath.empty() && ::pipe2(out, O_CLOEXEC) != 0) return;
    if (::pipe2(err, O_CLOEXEC) != 0) return;

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> env;
    // Pointers are taken only once the list is complete: adding strings could move them and leave
    // earlier pointers dangling.
    for (std::string& e : environment) env.push_back(e.data());
    env.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls from here on.
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        const int target = stdoutPath.empty()
                               ? out[1]
                               : ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(target, 1);
        ::dup2(err[1], 2);
        // Its own process group, so a signal meant for it reaches nothing else.
        ::setpgid(0, 0);
        ::execve(args[0], args.data(), env.data());
        ::_exit(127);
    }
    // The parent must give up its write ends, or its reads would never meet the end of the output.
    if (out[1] >= 0) ::close(out[1]);
    ::close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

// Kills and reaps a child that has not been waited for, so that neither a running process nor a
// zombie is left. SIGKILL can't be caught, so the wait needs no deadline.
ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !end_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (outFd_ >= 0) ::close(outFd_);
    if (errFd_ >= 0) ::close(errFd_);
}

void ChildProcess::Signal(int signal) const {
    // Once the child has been reaped, its number may belong to another process, hence the check of
    // end_.
    if (pid_ > 0 && !end_) ::kill(pid_, signal);
}

// Waits up to the timeout for output and reads at most one buffer from each open pipe. Callers
// repeat it in a loop.
void ChildProcess::Pump(std::chrono::milliseconds timeout) {
    pollfd fds[2];
    int n = 0;
    for (int fd : {outFd_, errFd_})
        if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
    // With both pipes closed there is nothing to poll; a sleep of up to 10 ms keeps the callers'
    // loops from spinning.
    if (n == 0) {
        ::usleep(static_cast<useconds_t>(std::min<long>(timeout.count(), 10) * 1000));
        return;
    }
    if (::poll(fds, static_cast<nfds_t>(n), static_cast<int>(timeout.count())) <= 0) return;
    for (int i = 0; i < n; ++i) {
        // A hang-up without data must be read as well: that read returns 0, which is what closes
        // the pipe.
        if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
        char buffer[65536];
        const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
        // A reference to the member, so setting it to -1 below marks the pipe as closed for later
        // calls.
        int& fd = fds[i].fd == outFd_ ? outFd_ : errFd_;
        std::string& text = fds[i].fd == outFd_ ? out_ : err_;
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }
}

// Searches the whole standard output gathered so far, so text that came earlier is found at once.
// Error output is drained meanwhile but not searched.
bool ChildProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds deadline) {
    const Clock::time_point until = Clock::now() + deadline;
    while (out_.find(text) == std::string::npos) {
        if (Clock::now() >= until || (outFd_ < 0 && errFd_ < 0)) return false;
        Pump(std::chrono::milliseconds(10));
    }
    return true;
}

// An empty result means that the child was still running at the deadline; it is not killed. The
// end is stored, because a process can be reaped only once, and later calls return the stored
// value.
std::optional<ChildEnd> ChildProcess::Wait(std::chrono::milliseconds deadline) {
    if (end_) return end_;
    // No child was started. The answer is the same code 127 with which the child exits when exec
    // fails.
    if (pid_ <= 0) return ChildEnd{127, 0};
    const Clock::time_point until = Clock::now() + deadline;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // What it wrote last is still in the pipes (unless a process it started holds them).
            const Clock::time_point drained = Clock::now() + std::chrono::seconds(2);
            while ((outFd_ >= 0 || errFd_ >= 0) && Clock::now() < drained)
                Pump(std::chrono::milliseconds(100));
            end_ = EndOf(status);
            return end_;
        }
        // Checked after waitpid, so even a deadline of zero looks at the child once.
        if (Clock::now() >= until) return std::nullopt;
        Pump(std::chrono::milliseconds(10));
    }
}

std::filesystem::path TestExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path TrafficExecutable() {
    // Goes up from the test's own directory to its sibling: /build/tests/unit leads to
    // /build/src/traffic.
    return TestExecutable().parent_path().parent_path() / "src" / "traffic";
}

}  // namespace TestSupport
