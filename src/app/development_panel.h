// The development overlay's panel (desktop, --dev; F1 shows and hides it): frame times, the
// running level's entities and board, the ad formats, and the cheat registry with an editor for
// every recorded field and a button for every method and trigger. Actions chosen here run at the
// start of the next frame (QueueDevelopmentAction), outside the overlay's drawing.
//
//   overlay->AddPanel([&] { DrawDevelopmentPanel(loop.stats(), level); });
#pragma once

#include "app/frame_stats.h"
#include "game/level/running_level.h"

namespace App {

// Draws the panel with Dear ImGui; call inside the overlay's frame.
void DrawDevelopmentPanel(const FrameStats& times, Game::RunningLevel& level);

}  // namespace App
