// Tag lookups, the hand on every world, and screen distances.
#include "korvan/tutorial/tutorial_utils.h"

#include "korvan/input/finger.h"
#include "korvan/tutorial/tutorial_hand_comp.h"
#include "platform/app/program_state.h"

namespace Korvan::Tutorial {

using Ecs::Entity;
using Ecs::Tag;
using Ecs::TagComp;

namespace {

// 0 for a name nobody used: no entity can carry it.
int KnownTag(std::string_view tag) {
    // Searched with find because indexing the table would insert the unknown name.
    auto found = Tag::tagNameToTagHash.find(tag);
    return found == Tag::tagNameToTagHash.end() ? 0 : found->second;
}

template <class F>
void ForEachHand(Ecs::World& world, F&& each) {
    // The callback runs once per hand, so in a world without hands the calls built on this do
    // nothing.
    world.Q().For<TutorialHandComp>([&](TutorialHandComp& hand) { each(hand); });
}

}  // namespace

Entity TutorialUtils::GetEntityWithTag(Ecs::World& world, std::string_view tag) {
    const int hash = KnownTag(tag);
    // An unknown name stops here, before 0 is used as a query's tag.
    if (hash == 0) return Entity::Null;
    Entity last = Entity::Null;
    // Each match overwrites the one before, so with duplicate tags the later entity wins.
    world.Q(hash).For([&](Entity entity) { last = entity; });
    return last;
}

Entity TutorialUtils::GetEntityWithTag(Ecs::Filter filter, std::string_view tag) {
    const int hash = KnownTag(tag);
    if (hash == 0) return Entity::Null;
    Entity last = Entity::Null;
    filter.For<TagComp>([&](Entity entity, TagComp& tagComp) {
        // The caller's filter is walked whole and compared by hash, with no string comparison per
        // entity.
        if (tagComp.tagHash == hash) last = entity;
    });
    return last;
}

float TutorialUtils::CMtoScreen(float cm) {
    // 0.3937 is inches per centimetre: 2 cm at 128 dots per inch gives about 100.8 pixels.
    return cm * 0.3937f * Input::Finger::DPI();
}

void TutorialUtils::ShowHand(Ecs::World& world) {
    ForEachHand(world, [](TutorialHandComp& hand) {
        hand.ShowFinger(true);
        hand.ShowClickEffect(false);
    });
}

void TutorialUtils::HideHand(Ecs::World& world) {
    ForEachHand(world, [](TutorialHandComp& hand) {
        hand.ShowFinger(false);
        hand.ShowClickEffect(false);
    });
}

void TutorialUtils::ClickHand(Ecs::World& world) {
    ForEachHand(world, [](TutorialHandComp& hand) {
        hand.ShowFinger(true);
        // The click effect follows from SetPressing here and in HoverHand, whereas ShowHand and
        // HideHand switch it directly.
        hand.SetPressing(true);
    });
}

void TutorialUtils::HoverHand(Ecs::World& world) {
    ForEachHand(world, [](TutorialHandComp& hand) {
        hand.ShowFinger(true);
        hand.SetPressing(false);
    });
}

void TutorialUtils::MoveHand(Ecs::World& world, Platform::Vector2 screenPos) {
    // Makes no call to show the finger, so visibility is set separately.
    ForEachHand(world, [screenPos](TutorialHandComp& hand) { hand.PlaceAt(screenPos); });
}

HighlightUIComp* TutorialUtils::HighlightCanvas(Ecs::World& world) {
    Ecs::ComponentRef<HighlightUIComp> found = world.Q().Singleton<HighlightUIComp>();
    // A null pool1 means no overlay was found, so it is tested before ref1 is used.
    return found.pool1 ? &found.ref1() : nullptr;
}

std::unordered_map<std::string, std::any> TutorialUtils::disabledComps;

namespace {
// Must stay below disabledComps: statics in one source file are initialised in order, so the map
// exists before Reset is signed up.
const Platform::ProgramState::SignUp kParkedSignUp{Platform::ProgramState::Part::Framework,
                                                   &TutorialUtils::Reset};
}  // namespace

}  // namespace Korvan::Tutorial
