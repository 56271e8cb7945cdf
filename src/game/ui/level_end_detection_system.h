// LevelEndDetectionSystem: decides once when the level is over. A level is complete when all
// its spawn waves have been used and no moving car is left on the road; it fails only through
// the development shortcut F. Completion unlocks the next level in the save store; half a
// second later (level time: a paused level waits) the end screen appears; in the tutorial, not
// before its last panel has been up long enough to read.
#pragma once

#include "korvan/cheat/cheat_attribute.h"
#include "korvan/ecs/system_base.h"
#include "platform/input/key_code.h"
#include "platform/reflect/reflect.h"
#include "platform/resources/template.h"
#include "platform/routine/enumerator.h"

namespace Game {

class LevelEndDetectionSystem : public Korvan::Ecs::SystemBase {
public:
    // Seconds between the decision and the end screen.
    static constexpr float kEndScreenDelay = 0.5f;

    // The level is to complete: set by the detection, or by key C in development.
    bool triggerLevelComplete = false;
    // The level is to fail: set by key F in development only.
    bool triggerLevelFail = false;

    // Reports the level's start to analytics.
    void Awake();
    // The decision; nothing once the level has ended. Completion wins over failure.
    void Update();
    // Waits `delay` seconds of level time (and for the tutorial's last panel to be read), then
    // makes the template's entities in this world.
    Platform::Enumerator InstantiateWithDelay(Platform::Template prefab, float delay);

    KORVAN_REFLECT(LevelEndDetectionSystem,
                   KORVAN_FIELD_ATTR(triggerLevelComplete,
                                     Korvan::Cheat::CheatTriggerAttribute{{Platform::KeyCode::C}}),
                   KORVAN_FIELD_ATTR(triggerLevelFail,
                                     Korvan::Cheat::CheatTriggerAttribute{{Platform::KeyCode::F}}));
};

}  // namespace Game
