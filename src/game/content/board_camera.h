// BoardCamera: keeps the whole road on screen. The level's main camera backs away along its view
// until every corner of the board shows inside a small margin: when the level is built, and again
// whenever the screen changes size (a phone turned, a browser's bars shown, a window resized), so
// the outer lines and their cars never end up off the screen.
//
//   auto* fit = cameraObject->AddScript<BoardCamera>();
//   fit->boardSize = grid.Size();
//   fit->Fit();
#pragma once

#include "platform/math/vector2.h"
#include "platform/object/script.h"

namespace Game {

class BoardCamera : public Platform::Script {
public:
    // The board's extent in world units, centred on the origin of the ground.
    Platform::Vector2 boardSize;

    // Before the game reads the fingers, so touches this frame meet the road where it is drawn.
    int ExecutionOrder() const override { return -1000; }

    // Places the camera for the screen as it is now.
    void Fit();

protected:
    void Update() override;

private:
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

}  // namespace Game
