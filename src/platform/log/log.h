// The engine's log: information, warnings and errors, echoed to stderr and capturable by tests.
//
//   Log::Info("Number Of Entities: {0}", count);
//   Log::Error("File Corrupted {0}", path);
//   Log::Capture capture;                       // tests: entries logged while it lives
//   EXPECT_TRUE(capture.Contains(LogLevel::Error, "File Corrupted"));
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are not echoed to stderr (they still reach captures).
    static void SetEchoLevel(LogLevel level);
    static void SetEcho(bool on);

    // Records every line written while it lives; captures nest, the innermost silences the echo.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogEntry>& Entries() const { return entries_; }
        bool Contains(std::string_view text) const;
        bool Contains(LogLevel level, std::string_view text) const;
        int Count(std::string_view text) const;
        void Clear() { entries_.clear(); }

    private:
        friend class Log;
        std::vector<LogEntry> entries_;
        Capture* outer_;
        bool echoWas_;
    };

private:
    static Capture*& CurrentCapture();
};

}  // namespace Platform
