// A file written from start to end (a trace, a picture) whose every write is checked: a full
// disk or a closed device is an error with its reason, never a silently short file.
//
//   std::string error;
//   std::optional<OutputFile> trace = OutputFile::Open("run.jsonl", &error);
//   if (!trace) return Refuse(error);
//   if (!trace->Write(line + '\n') || !trace->Close()) return Fail(trace->error());
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class OutputFile {
public:
    // Creates or truncates the file; nullopt with the reason in `error` when it cannot be.
    static std::optional<OutputFile> Open(const std::string& path, std::string* error);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();

    // Buffered; false once any write has failed (see error()).
    bool Write(std::string_view text);
    // Writes what is buffered and closes; false when that or any earlier write failed.
    bool Close();
    // "<path>: <reason>" of the first failure; empty while all is well.
    const std::string& error() const { return error_; }

private:
    OutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    bool Flush();
    bool Fail(int err);

    int fd_ = -1;
    std::string path_;
    std::string buffer_;
    std::string error_;
};

// Flushes standard output; false, with the reason in `error`, when anything written to it was
// lost (a closed pipe, a full disk). Flush through it, not std::fflush, so that the reason of
// the first failure is kept for the check at the end of the program.
bool FlushStandardOutput(std::string* error);

}  // namespace Platform
