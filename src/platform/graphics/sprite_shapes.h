// SpriteShapes: how the renderer draws a named sprite while the game has no picture files:
// as a plain rectangle (any name not defined here), a rectangle with rounded corners, or a
// circle (a capsule in a rectangle that is not square). Content defines its sprites once:
//
//   SpriteShapes::Define("button_play", {SpriteShape::Rounded, 0.3f});
//   SpriteShapes::Define("dot", {SpriteShape::Circle});
//
// "rounded" and "circle" are defined from the start.
#pragma once

#include <string>

#include "platform/ui/sprite.h"

namespace Platform {

enum class SpriteShape { Rectangle, Rounded, Circle };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rectangle;
    // Rounded: corner radius as a share of the shorter side, at most 0.5.
    float cornerRadius = 0.25f;
};

class SpriteShapes {
public:
    static void Define(const std::string& name, SpriteLook look);
    // A rectangle for the empty sprite and for names never defined.
    static SpriteLook Find(const Sprite& sprite);
    // Only the built-in names again.
    static void Reset();
};

}  // namespace Platform
