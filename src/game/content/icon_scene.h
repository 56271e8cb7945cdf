// The app's icon as a scene: a red car swerving out of its line past a parked car, on a piece
// of road seen from above. `traffic --scene Icon --screenshot icon.png --screen 512x512` draws
// it; scripts/render-pictures makes the desktop entry's and the web app's icons with it.
#pragma once

namespace Game {

inline constexpr const char* kIconScene = "Icon";

// Registers the "Icon" scene. Call once per boot, before the first scene loads.
void RegisterIconScene();

// Builds the icon's objects into the current scene.
void BuildIconScene();

}  // namespace Game
