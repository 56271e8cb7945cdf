// Level scenes. A level scene is the one level builder plus its level file: the path
// "Levels/<level file>" (for example "Levels/assets/levels/level_01.json") loads the file,
// relative to the working folder or absolute, and builds its scene:
//   Main Camera      looking up the road, the whole board in view on a portrait screen
//   Sun              the scene's light
//   Grid             the board (GridComp), lying on the ground, rows running along world +z
//   RoadPiece x5     the scrolling road under it
//   PrefabReferences the car, moving car, hit effect and end-screen templates
//   HUD              the level number, restart and settings buttons, the settings panel
//   TutorialOverlay  the tutorial's shade, frames, hand, arrows and panels (tutorial levels)
//   LevelSettings    the file's LevelSettings (LevelSettingsMono)
//   LevelController  the level's rules
//   cars, markers    as authored in the file (tags through TagSerialized)
// A refused file logs its message as an error and leaves the scene empty.
#pragma once

#include <string>

#include "game/level/level_file.h"

namespace Game {

inline constexpr const char* kLevelScenePrefix = "Levels/";

// "Levels/" + levelFile.
std::string LevelScenePath(const std::string& levelFile);

// Builds the level's objects into the scene being built.
void BuildLevelScene(const LevelFile& level);

// Registers the "Levels/" prefix with the scene manager.
void RegisterLevelScenes();

}  // namespace Game
