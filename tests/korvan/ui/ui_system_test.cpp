// UI states driving sprites, colours and shown objects; spawner buttons.
#include "korvan/ui/ui_system.h"

#include <gtest/gtest.h>

#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ui/button_serialized.h"
#include "korvan/ui/ui_serialized.h"
#include "korvan/ui/ui_test_support.h"
#include "platform/resources/template.h"

namespace Korvan::UI::Testing {
namespace {

using Ecs::Entity;
using Platform::Color;
using Platform::GameObject;

// Runs UISystem on scene objects bound to entities and reads the outcome off the scene. One test
// writes a state into an icon's component and checks sprite, colour and shown objects; the other
// taps a spawner button and counts the entities that appear. A state takes effect only when a
// UIStateChangedComp marker is added with it, and the marker is gone after the frame. Entities are
// fetched after Boot, because the driver binds them when it wakes.
struct StatefulIcon {
    Platform::Image* image = nullptr;
    GameObject* on = nullptr;
    GameObject* off = nullptr;
    Entity entity;
};

// An image with two sprites, optionally two colours, and an object for each of the two states.
void MakeIcon(StatefulIcon& out, bool withColors) {
    Platform::Canvas* canvas = MakeCanvas();
    GameObject* go = GameObject::CreateUI("Vibration", canvas->transform());
    out.image = go->AddScript<Platform::Image>();
    out.image->sprite = "vibration_on";
    // Blue is in neither colour entry, so an untouched tint can be told from a swapped one.
    out.image->color = Color::blue();
    out.on = GameObject::Create("OnLabel");
    out.off = GameObject::Create("OffLabel");
    // The scene starts out showing the active state, with only the "on" label visible.
    out.off->SetActive(false);
    go->AddScript<Bridge::GameObjectEntity>();
    go->AddScript<UIStateSerialized>();
    go->AddScript<ImageSerialized>()->component.image = out.image;
    auto& swapper = go->AddScript<ImageSpriteSwapperSerialized>()->component;
    // The state is an index into these lists: the first entry is the active look, the second the
    // inactive one. With `colors` left empty the image keeps its own colour.
    swapper.sprites = {"vibration_on", "vibration_off"};
    if (withColors) swapper.colors = {Color::white(), Color::red()};
    auto& toggle = go->AddScript<GameObjectActiveToggleSerialized>()->component;
    toggle.active = out.on;
    toggle.inactive = out.off;
}

TEST(UIStates, AMarkedStateChangeSwapsSpriteColourAndShownObjects) {
    for (bool withColors : {true, false}) {
        SCOPED_TRACE(withColors ? "with colours" : "without colours");
        // Built anew in each pass, so no state or log line carries over from the other variant.
        UIWorld ui;
        StatefulIcon icon;
        ui.Boot([&] { MakeIcon(icon, withColors); });
        icon.entity = EntityOf(icon.image);

        icon.entity.GetComponent<UIStateComp>().state = UIStateComp::INACTIVE_STATE;
        ui.game.Step();
        EXPECT_EQ(icon.image->sprite, Platform::Sprite("vibration_on")) << "not marked: no change";
        EXPECT_TRUE(icon.on->activeSelf());

        icon.entity.AddComponent(UIStateChangedComp{});
        ui.game.Step();
        EXPECT_EQ(icon.image->sprite, Platform::Sprite("vibration_off"));
        EXPECT_EQ(icon.image->color, withColors ? Color::red() : Color::blue());
        EXPECT_FALSE(icon.on->activeSelf());
        EXPECT_TRUE(icon.off->activeSelf());
        EXPECT_FALSE(icon.entity.HasComponent<UIStateChangedComp>());

        // A state past both objects hides both; past the sprites it is a content error.
        icon.entity.GetComponent<UIStateComp>().state = 2;
        // The previous marker was consumed, so a second change needs its own.
        icon.entity.AddComponent(UIStateChangedComp{});
        ui.game.Step();
        EXPECT_FALSE(icon.on->activeSelf());
        EXPECT_FALSE(icon.off->activeSelf());
        // The sprite stays at the last valid entry when the index has none.
        EXPECT_EQ(icon.image->sprite, Platform::Sprite("vibration_off"));
        EXPECT_TRUE(ui.game.log().Contains("state 2 has no entry"));
    }
}

// State 7 is only a mark: nothing else in the spawner scene has it, so counting it counts the
// instances.
const Platform::Template kCoin("Coin", [] {
    GameObject* go = GameObject::Create("Coin");
    go->AddScript<Bridge::GameObjectEntity>();
    go->AddScript<UIStateSerialized>()->component.state = 7;
    return go;
});

TEST_F(UITest, ASpawnerButtonInstantiatesItsTemplateOnClick) {
    Boot([] {
        Platform::Button* button = MakeBoundButton(MakeCanvas(), kCentre);
        // Both components sit on the button's own object: one names the button to watch, the other
        // what to instantiate when it is clicked.
        button->gameObject()->AddScript<ButtonSerialized>()->component.buttons = {button};
        button->gameObject()->AddScript<SpawnerButtonSerialized>()->component.entityPrefab = kCoin;
    });
    auto coins = [this] {
        int n = 0;
        world->Q().For<UIStateComp>([&n](UIStateComp& s) { n += s.state == 7; });
        return n;
    };
    // Idle frames first, to show that nothing is spawned without a click.
    game.Step(2);
    EXPECT_EQ(coins(), 0);
    TapFrame();
    EXPECT_EQ(coins(), 1);
    // A click acted on more than once would raise the count here.
    game.Step(2);
    EXPECT_EQ(coins(), 1);
}

}  // namespace
}  // namespace Korvan::UI::Testing
