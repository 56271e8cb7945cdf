// The debug-line list's storage and its lazy expiry.
#include "platform/debug/debug_lines.h"

#include <algorithm>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// Keeps one process-wide store of lines and texts, which both adding and reading reach through the
// same pruning step. The first such access in a frame drops what has run out, and later ones in
// that frame find the work done. Adding does nothing outside development mode, and past the limits
// it drops the newcomer and warns once.
struct List {
    std::vector<DebugLine> lines;
    std::vector<DebugText> texts;
    // The frame the lists were last pruned for.
    int prunedFrame = -1;
    bool warnedLines = false;
    bool warnedTexts = false;
};

List& list() {
    static List l;
    return l;
}

// Once per frame: what belongs to an earlier frame and has run out of time goes.
List& Pruned() {
    List& l = list();
    int frame = Time::frameCount();
    if (l.prunedFrame == frame) return l;
    l.prunedFrame = frame;
    double now = Time::unscaledTime();
    std::erase_if(l.lines, [&](const DebugLine& line) {
        // A line added in frame 10 at 5.0 s with duration 0 expires at 5.0, yet stays for all of
        // frame 10 and goes at the first pruning after it.
        return line.frame != frame && now >= line.expiresAt;
    });
    std::erase_if(l.texts, [&](const DebugText& text) { return text.frame != frame; });
    // Falling below the limit re-arms the warning, so a later overflow is reported again.
    if (l.lines.size() < DebugLines::kMaxLines) l.warnedLines = false;
    if (l.texts.size() < DebugLines::kMaxTexts) l.warnedTexts = false;
    return l;
}

}  // namespace

void DebugLines::AddLine(Vector3 start, Vector3 end, Color color, float duration) {
    if (!Application::IsDevelopment()) return;
    List& l = Pruned();
    if (l.lines.size() >= kMaxLines) {
        if (!l.warnedLines)
            Log::Warning("Too many debug lines ({0}); new ones are dropped", kMaxLines);
        l.warnedLines = true;
        return;
    }
    // NaN compares false, so a NaN duration also means this frame only.
    double seconds = duration > 0 ? static_cast<double>(duration) : 0.0;
    l.lines.push_back({start, end, color, Time::unscaledTime() + seconds, Time::frameCount()});
}

void DebugLines::AddText(std::string_view text, Vector3 position, Color color, int fontSize) {
    if (!Application::IsDevelopment()) return;
    List& l = Pruned();
    if (l.texts.size() >= kMaxTexts) {
        if (!l.warnedTexts)
            Log::Warning("Too many debug texts ({0}); new ones are dropped", kMaxTexts);
        l.warnedTexts = true;
        return;
    }
    l.texts.push_back({std::string(text), position, color, fontSize, Time::frameCount()});
}

// The span points into the live vector: a later add, pruning or Clear can invalidate it, so read
// it again each frame.
std::span<const DebugLine> DebugLines::lines() {
    return Pruned().lines;
}

std::span<const DebugText> DebugLines::texts() {
    return Pruned().texts;
}

void DebugLines::Clear() {
    List& l = list();
    l.lines.clear();
    l.texts.clear();
    // Forgets the pruned frame too, so the next access prunes even if the frame number repeats.
    l.prunedFrame = -1;
    l.warnedLines = false;
    l.warnedTexts = false;
}

namespace {
const ProgramState::SignUp kDebugLinesSignUp{ProgramState::Part::Engine, &DebugLines::Clear};
}  // namespace

}  // namespace Platform
