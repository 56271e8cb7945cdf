// The level's end: the completion rule, the unlock, the delayed end screen.
#include "game/ui/level_end_detection_system.h"

#include <limits>

#include "game/analytics/level_analytics.h"
#include "game/cars/car_comp.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/level/level_events.h"
#include "game/level/level_settings.h"
#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/tutorial/tutorial_system.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/core/routine.h"
#include "korvan/lifetime/entity_coroutine_extensions.h"
#include "korvan/save/save_utils.h"
#include "platform/log/log.h"

namespace Game {

void LevelEndDetectionSystem::Awake() {
    SendLevelEvent(kLevelStartedEvent, CustomSceneManager::CurrentLevelNo());
}

void LevelEndDetectionSystem::Update() {
    LevelState* state = GetInjection<LevelState>();
    if (state == nullptr || state->state != GameState::Game) return;

    // Parked cars and cars without a speed do not hold the level open; moving cars do, also
    // while they wait behind a parked one.
    int moving = 0;
    Q().Exclude<NewZeroCarComp>().For<CarComp>([&](CarComp& car) {
        if (car.speed > 0) ++moving;
    });
    const LevelSettings* settings = GetInjection<LevelSettings>();
    const bool wavesLeft = settings != nullptr && !settings->levelParts.empty();
    if (!wavesLeft && moving == 0) triggerLevelComplete = true;

    const PrefabReferences* prefabs = GetInjection<PrefabReferences>();
    if (triggerLevelComplete) {
        const auto& lastUnlocked = CustomSceneManager::LastUnlockedLevel;
        // Saturating: past the last int there is no next level to unlock.
        const int unlocked = lastUnlocked.V();
        lastUnlocked.SetV(unlocked < std::numeric_limits<int>::max() ? unlocked + 1 : unlocked);
        // Written at once: a phone may kill the game before it hears of pause or quit.
        Korvan::Save::SaveUtils::SaveAll();
        state->state = GameState::LevelComplete;
        if (prefabs != nullptr)
            Korvan::Misc::StartCoroutine(
                *this, InstantiateWithDelay(prefabs->levelComplete, kEndScreenDelay));
    } else if (triggerLevelFail) {
        state->state = GameState::LevelFailed;
        if (prefabs != nullptr)
            Korvan::Misc::StartCoroutine(
                *this, InstantiateWithDelay(prefabs->levelFailed, kEndScreenDelay));
    }
}

Platform::Enumerator LevelEndDetectionSystem::InstantiateWithDelay(Platform::Template prefab,
                                                                   float delay) {
    co_yield Korvan::Core::Routine::Wait(delay);
    // The tutorial's closing panels get read before the end screen covers them.
    if (const LevelSettings* settings = GetInjection<LevelSettings>();
        settings && settings->tutorial)
        while (Get<TutorialSystem>().holdsEndScreen) co_yield nullptr;
    if (!prefab.valid()) {
        Platform::Log::Error("The level has no end screen to show");
        co_return;
    }
    Korvan::Bridge::GameObjectEntityCreation::Instantiate(world(), prefab);
    const LevelState* state = GetInjection<LevelState>();
    if (LevelEvents* events = GetInjection<LevelEvents>(); events != nullptr && state != nullptr)
        events->onEndScreenShown.Invoke(state->state == GameState::LevelComplete);
}

}  // namespace Game
