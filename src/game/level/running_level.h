// RunningLevel: the level being played, for code outside the level's rules (the app's runs, the
// page hook, tools, tests). It is the loaded level scene's controller, found in the scene as any
// script is and kept until it goes (a level that loads, restarts or ends), so asking every frame
// costs no search.
//
//   RunningLevel level;                       // held by the run, asked every frame
//   if (LevelController* controller = level.get()) {
//       GameState state = controller->levelState().state;
//       Korvan::Grid::GridComp* board = Korvan::Grid::FindGrid(*controller->world);
//   }
#pragma once

#include "game/level/level_controller.h"
#include "platform/object/ref.h"
#include "platform/scene/find_objects.h"

namespace Game {

class RunningLevel {
public:
    // The controller once it has made its world, until the world goes; null otherwise.
    LevelController* get() {
        if (!found_) found_ = Platform::FindObjectOfType<LevelController>(true);
        LevelController* controller = found_.get();
        return controller != nullptr && controller->world ? controller : nullptr;
    }

private:
    Platform::Ref<LevelController> found_;
};

}  // namespace Game
