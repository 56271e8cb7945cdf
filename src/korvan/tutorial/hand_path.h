// The screen path a demonstration hand runs along, shared by the guided gestures.
//
//   std::vector<Platform::Vector2> path = HandPath::Checked(ScreenPath(), "Drag");
//   bool done = HandPath::Step(path, walker, speed * Platform::Time::deltaTime());
#pragma once

#include <limits>
#include <vector>

#include "korvan/core/path_math_2d.h"
#include "platform/log/log.h"
#include "platform/math/vector2.h"

namespace Korvan::Tutorial::HandPath {

// A gesture needs a point to show: an empty path becomes the screen's origin, with an error.
inline std::vector<Platform::Vector2> Checked(std::vector<Platform::Vector2> path,
                                              const char* gesture) {
    if (path.empty()) {
        Platform::Log::Error("{0}: an empty screen path; the hand stays at the origin", gesture);
        path.push_back(Platform::Vector2::zero());
    }
    return path;
}

// One frame's walk; a step that is not positive (a zero speed or frame) still creeps forward,
// so the walk never stalls or runs back. True once the walker is at the end.
inline bool Step(const std::vector<Platform::Vector2>& path, Core::PathWalker2D& walker,
                 float movement) {
    if (!(movement > 0)) movement = std::numeric_limits<float>::denorm_min();
    return Core::PathMath2D::Walk(path, walker, movement);
}

}  // namespace Korvan::Tutorial::HandPath
