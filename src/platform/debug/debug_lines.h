// The debug-line list: lines and labels that development code draws over the scene, each kept
// for a while and then dropped. Development views draw what is in it; nothing draws headless,
// and outside development mode nothing is recorded at all.
//
//   DebugLines::AddLine(a, b, Color::red(), 2.0f);   // visible for the next 2 s
//   DebugLines::AddLine(a, b, Color::green());       // this frame only
//
// A renderer reads lines() and texts() once per frame, after LateUpdate: everything in them is
// current. Expiry happens lazily, on the first add or read of a later frame, so no frame hook is
// needed and a list nobody reads still stays small.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace Platform {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    // Unscaled seconds (Time::unscaledTime) from which it is no longer drawn.
    double expiresAt = 0;
    // Time::frameCount() when it was added: drawn in that frame whatever its duration.
    int frame = 0;
};

// A label at a world point, for the frame it was added in.
struct DebugText {
    std::string text;
    Vector3 position;
    Color color;
    int fontSize = 0;
    int frame = 0;
};

class DebugLines {
public:
    // A script drawing long-lived lines every frame would grow the list without end; past this
    // many, new lines are dropped (with one warning) until old ones expire.
    static constexpr std::size_t kMaxLines = 65536;
    static constexpr std::size_t kMaxTexts = 4096;

    // Drawn for `duration` seconds of unscaled time, so lines stay readable while the game is
    // paused; 0 (or less) means the current frame only.
    static void AddLine(Vector3 start, Vector3 end, Color color, float duration = 0);
    static void AddText(std::string_view text, Vector3 position, Color color, int fontSize);

    // What a development view draws this frame, oldest first.
    static std::span<const DebugLine> lines();
    static std::span<const DebugText> texts();

    // Drops everything (tests, scene teardown).
    static void Clear();
};

}  // namespace Platform
