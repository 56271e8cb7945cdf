// Child processes for tests of the program as a person (or a supervisor) runs it: start one
// with its output on pipes, read what it printed, signal it, and wait for its end with a
// deadline, so a child that hangs fails the test instead of hanging it.
//
//   TestSupport::ChildProcess child({TestSupport::TrafficExecutable(), "--headless"});
//   child.WaitForOutput("\"frames\"", std::chrono::seconds(10));
//   child.Signal(SIGTERM);
//   std::optional<TestSupport::ChildEnd> end = child.Wait(std::chrono::seconds(10));
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// How a child ended: its exit code, or the signal that ended it.
struct ChildEnd {
    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;     // 0 when it exited
};

class ChildProcess {
public:
    // Starts `argv` (argv[0] is the program's path). Standard input is /dev/null unless
    // `stdinPath` names another file; standard output is `stdoutPath` when given, otherwise a
    // pipe read by Output(); standard error is always a pipe.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& stdoutPath = "",
                          const std::vector<std::string>& extraEnvironment = {});
    ~ChildProcess();  // kills a child still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // Reads the pipes until `text` appears in standard output or the deadline passes.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds deadline);
    // Waits for the end, reading the pipes meanwhile; nullopt when the deadline passed first
    // (the child is then still running).
    std::optional<ChildEnd> Wait(std::chrono::milliseconds deadline);

    const std::string& Output() const { return out_; }
    const std::string& Errors() const { return err_; }

private:
    // Reads whatever is available, waiting at most `timeout`.
    void Pump(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::optional<ChildEnd> end_;
};

// build/<preset>/src/traffic, found from the running test binary.
std::filesystem::path TrafficExecutable();
// The running test binary itself, for tests whose child is a mode of the same binary.
std::filesystem::path TestExecutable();

}  // namespace TestSupport
