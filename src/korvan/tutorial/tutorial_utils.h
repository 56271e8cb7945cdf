// TutorialUtils: what a level tutorial reaches for: the entity behind a tag, the highlight
// overlay, the demonstration hand, parking a component while a step runs, and centimetres on
// the screen.
//
//   Entity car = TutorialUtils::GetEntityWithTag(world, "TutorialCar");   // Null if missing
//   TutorialUtils::DisableComp<SwipeComp>("carSwipe", car);              // parked...
//   TutorialUtils::EnableComp<SwipeComp>("carSwipe", car);               // ...and back
//   TutorialUtils::MoveHand(world, carOnScreen);
//   TutorialUtils::ClickHand(world);
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/filter.h"
#include "korvan/ecs/world.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/math/vector2.h"

namespace Korvan::Tutorial {

class TutorialUtils {
public:
    // Parked component values by id; an id is here between DisableComp and EnableComp.
    static std::unordered_map<std::string, std::any> disabledComps;

    // Parks the entity's T under id and removes it from the entity. The id must be free and
    // the entity must carry T; otherwise nothing changes (an error, and an assertion in test
    // builds), so a parked value is never overwritten.
    template <class T>
    static void DisableComp(const std::string& id, Ecs::Entity entity);
    // Gives the entity back the T parked under id and forgets the id. The id must be parked,
    // as a T; otherwise nothing changes (an error, and an assertion in test builds).
    template <class T>
    static void EnableComp(const std::string& id, Ecs::Entity entity);

    // The last entity, in iteration order, carrying the tag; Null when none does (a tag name
    // never used is not registered by asking).
    static Ecs::Entity GetEntityWithTag(Ecs::World& world, std::string_view tag);
    // Among the filter's entities that carry a TagComp, the last with this tag; Null if none.
    static Ecs::Entity GetEntityWithTag(Ecs::Filter filter, std::string_view tag);

    // Centimetres to screen pixels at the screen's density (Finger::DPI, so 128 dots per inch
    // when the screen does not say).
    static float CMtoScreen(float cm);

    // Every hand: finger shown, click effect hidden.
    static void ShowHand(Ecs::World& world);
    // Every hand: finger and click effect hidden.
    static void HideHand(Ecs::World& world);
    // Every hand: finger shown pressing, click effect shown.
    static void ClickHand(Ecs::World& world);
    // Every hand: finger shown raised, click effect hidden.
    static void HoverHand(Ecs::World& world);
    // Every hand placed on the screen point.
    static void MoveHand(Ecs::World& world, Platform::Vector2 screenPos);

    // The world's overlay; null when it has none.
    static HighlightUIComp* HighlightCanvas(Ecs::World& world);

    // Program-start hook: nothing stays parked across a restart.
    static void Reset() { disabledComps.clear(); }
};

template <class T>
void TutorialUtils::DisableComp(const std::string& id, Ecs::Entity entity) {
    const bool free = !disabledComps.contains(id);
    const bool carries = entity.world != nullptr && entity.HasComponent<T>();
    KORVAN_ASSERT(free, "DisableComp: the id already holds a parked component");
    KORVAN_ASSERT(carries, "DisableComp: the entity does not carry the component");
    if (!free || !carries) {
        Platform::Log::Error("TutorialUtils.DisableComp('{0}') refused: {1}", id,
                             !free ? "the id is in use" : "the entity lacks the component");
        return;
    }
    disabledComps.emplace(id, std::any(entity.GetComponent<T>()));
    entity.RemoveComponent<T>();
}

template <class T>
void TutorialUtils::EnableComp(const std::string& id, Ecs::Entity entity) {
    auto found = disabledComps.find(id);
    const bool parked = found != disabledComps.end();
    const bool sameType = parked && found->second.type() == typeid(T);
    KORVAN_ASSERT(parked, "EnableComp: nothing parked under the id");
    KORVAN_ASSERT(!parked || sameType, "EnableComp: the id holds another component type");
    if (!sameType) {
        Platform::Log::Error("TutorialUtils.EnableComp('{0}') refused: {1}", id,
                             !parked ? "nothing is parked under it" : "it holds another type");
        return;
    }
    KORVAN_ASSERT(entity.world != nullptr, "EnableComp on a handle without a world");
    entity.AddComponent<T>(std::any_cast<const T&>(found->second));
    disabledComps.erase(found);
}

}  // namespace Korvan::Tutorial
