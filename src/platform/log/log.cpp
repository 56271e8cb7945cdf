// Log sink: stderr echo plus the innermost test capture.
#include "platform/log/log.h"

#include <cstdio>
#include <string>

#include "platform/log/printable_text.h"

namespace Platform {
namespace {
// These two settings gate only the echo to stderr; a capture receives every message whatever they
// hold.
bool g_echo = true;
LogLevel g_echoLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

// Returns a reference to the pointer itself, so captures can put themselves in place and later
// restore the outer one.
Log::Capture*& Log::CurrentCapture() {
    static Capture* current = nullptr;
    return current;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (Capture* capture = CurrentCapture())
        capture->entries_.push_back({level, std::string(message)});
    // Filtered by order of severity: with the level at Warning, Info lines are dropped and Error
    // lines pass.
    if (g_echo && level >= g_echoLevel) {
        // Messages may quote a file's bytes: control characters and broken UTF-8 are escaped.
        const std::string printable = PrintableText(message);
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), printable.c_str());
    }
}

void Log::SetEchoLevel(LogLevel level) {
    g_echoLevel = level;
}
void Log::SetEcho(bool on) {
    g_echo = on;
}

// The outer capture and the echo setting are saved before the body replaces them. Nested captures
// must end in reverse order, or a finished one could become current again.
Log::Capture::Capture() : outer_(CurrentCapture()), echoWas_(g_echo) {
    CurrentCapture() = this;
    g_echo = false;
}

Log::Capture::~Capture() {
    CurrentCapture() = outer_;
    // Also undoes any SetEcho call made while the capture lived.
    g_echo = echoWas_;
}

bool Log::Capture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences: a message holding the text twice adds 1.
int Log::Capture::Count(std::string_view text) const {
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace Platform
