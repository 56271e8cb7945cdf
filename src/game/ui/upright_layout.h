// UprightLayout: a piece of screen UI that keeps, on a screen wider than tall, the shape it has
// on the same screen held upright. Its anchors are authored for an upright phone; turned
// sideways, the piece takes the size its anchors give it on the upright screen (the short side
// across, the long side up), and its pin (a point of the piece: its top left corner, its
// middle, ...) stays where the anchors put it on this screen. So buttons and panels are not
// squashed flat, and a button in a corner stays in its corner. On an upright screen the anchors
// alone place it.
//
//   GameObject* restart = Stretched("Restart", hud, {0.03f, 0.925f}, {0.27f, 0.975f});
//   UprightLayout::Keep(restart, {0, 1});                  // held by its top left corner
#pragma once

#include "platform/math/vector2.h"
#include "platform/object/rect_transform.h"
#include "platform/object/script.h"

namespace Game {

class UprightLayout : public Platform::Script {
public:
    // The tallest phone screens' long side, in short sides (21 : 9 is 2.33).
    static constexpr float kTallestScreen = 2.4f;

    // The point of the piece that stays put, as a fraction of the piece.
    Platform::Vector2 pin{0.5f, 0.5f};
    // Per axis, whether the size follows the upright screen; otherwise this screen's, as the
    // anchors give it (a road running the screen's full height).
    bool uprightWidth = true;
    bool uprightHeight = true;
    // Above 0: the most of its parent's height the piece may take; where its upright height is
    // more, it is made smaller as a whole.
    float fitHeight = 0;

    // Gives `piece` a layout held by `pin`.
    static UprightLayout* Keep(Platform::GameObject* piece, Platform::Vector2 pin);
    // A screen of this size held upright: the short side across, the long side up, and that no
    // longer than the tallest phones' (a very wide window gets no giant buttons).
    static Platform::Vector2 UprightScreen(Platform::Vector2 size);
    // The size `rect` would have on its screen held upright, in canvas units.
    static Platform::Vector2 UprightSize(const Platform::RectTransform& rect);

    // Lays the piece out for the screen now.
    void Layout();

protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

private:
    // The offsets it was authored with, taken before the first layout.
    void KeepAuthored();

    bool kept_ = false;
    Platform::Vector2 authoredMin_;
    Platform::Vector2 authoredMax_;
};

}  // namespace Game
