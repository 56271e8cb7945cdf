// The game's authored content, made known to the platform: its templates by name and the
// level scenes.
#pragma once

namespace Game {

// Registers "Car", "MovingCar", "CarHitParticle", "RoadPiece" and "ServiceProvider" with Resources
// and the "Levels/" scene prefix, and the start-up hook of the feedback object (clicks tick,
// sound follows the preference). Call once per boot, before the first scene loads.
void RegisterContent();

}  // namespace Game
