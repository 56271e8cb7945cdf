// Clicks and toggles as one-frame markers in the world, through real taps on engine buttons.
#include "korvan/ui/button_serialized.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ui/ui_test_support.h"
#include "platform/resources/template.h"

namespace Korvan::UI::Testing {
namespace {

using Ecs::Entity;

// Each case boots its own world, taps the button once and counts the ClickedComp markers that the
// click leaves on entities. The button and each live receiver get one, so two receivers give 1 + 2
// = 3. With one receiver dead the other still gets its marker, giving 2. Without ButtonComp on the
// button nothing is marked, not even the receivers.
TEST(UIClicks, AClickMarksTheButtonAndItsLiveReceiversForOneFrame) {
    enum class Before { Nothing, AReceiverDies, TheButtonLosesItsComp };
    struct Case {
        const char* what;
        Before before;
        int markers;
    };
    const Case cases[] = {
        {"all alive", Before::Nothing, 3},
        {"a receiver died", Before::AReceiverDies, 2},
        {"the button lost its ButtonComp", Before::TheButtonLosesItsComp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIWorld fresh;
        Platform::Button* button = nullptr;
        std::vector<Platform::Ref<Bridge::GameObjectEntity>> receivers;
        fresh.Boot([&] {
            button = MakeBoundButton(MakeCanvas(), kCentre);
            for (const char* name : {"Screen", "Sound"}) {
                Platform::GameObject* go = Platform::GameObject::Create(name);
                receivers.push_back(go->AddScript<Bridge::GameObjectEntity>());
            }
            auto* authoring = button->gameObject()->AddScript<ButtonSerialized>();
            authoring->component.buttons = {button};
            authoring->additionalEventReceivers = receivers;
        });
        // Entities exist only once Boot has bound the level, so the lookup and the damage done by
        // each case come after it. The handle is kept because every marker is compared with it
        // later.
        const Entity self = EntityOf(button);
        if (c.before == Before::AReceiverDies) receivers[0]->entity.Destroy();
        if (c.before == Before::TheButtonLosesItsComp) self.RemoveComponent<ButtonComp>();

        int framesWithMarkers = 0;
        std::vector<Entity> named;
        // This hook runs inside the frame, while the markers are still there. Counting after
        // TapFrame returns would find none, as the check below it shows.
        fresh.driver->afterUpdate = [&] {
            // A marker on a receiver names the button that was clicked, not the entity it sits on.
            // That is why all the collected entities must equal self.
            fresh.world->Q().For<ClickedComp>(
                [&](ClickedComp& clicked) { named.push_back(clicked.buttonEntity); });
            if (fresh.Count<ClickedComp>() > 0) ++framesWithMarkers;
        };
        fresh.TapFrame();
        EXPECT_EQ(fresh.Count<ClickedComp>(), 0) << "gone after the frame's late update";
        // The hook stays set for three more frames, so a marker that came back or lingered would
        // raise both counts.
        fresh.game.Step(3);
        EXPECT_EQ(static_cast<int>(named.size()), c.markers);
        EXPECT_EQ(framesWithMarkers, c.markers > 0 ? 1 : 0);
        for (const Entity& e : named) EXPECT_EQ(e, self);
    }
}

// The validator gives a message for a problem and nullopt for none. An empty list and a list
// holding only a null entry get the same message, so checking that the list has elements is not
// enough.
TEST(ButtonSerialized, ValidationAsksForAButton) {
    TestSupport::HeadlessGame game;
    game.Boot([] {});
    // Not bound: binding a level removes its authoring scripts.
    Platform::GameObject* go = Platform::GameObject::CreateUI("Play");
    auto* button = go->AddScript<Platform::Button>();
    auto* authoring = go->AddScript<ButtonSerialized>();
    EXPECT_EQ(authoring->CH_Validate(), "No button assigned");
    authoring->component.buttons = {nullptr};
    EXPECT_EQ(authoring->CH_Validate(), "No button assigned");
    authoring->component.buttons = {button};
    EXPECT_EQ(authoring->CH_Validate(), std::nullopt);
}

TEST_F(UITest, AToggleFlipsOncePerClickAndMarksTheChange) {
    Platform::Button* button = nullptr;
    Boot([&] {
        button = MakeBoundButton(MakeCanvas(), kCentre);
        button->gameObject()->AddScript<ToggleButtonSerialized>()->component.buttons = {button};
    });
    const Entity toggle = EntityOf(button);
    int changedFrames = 0;
    // This adds the number of markers rather than one per frame. Two markers in the double-click
    // frame would bring the total to 3 instead of 2.
    driver->afterUpdate = [&] { changedFrames += Count<ToggleChangedComp>(); };

    TapFrame();
    EXPECT_TRUE(toggle.GetComponent<ToggleButtonComp>().isOn);
    EXPECT_EQ(changedFrames, 1);
    EXPECT_FALSE(toggle.HasComponent<ToggleChangedComp>());

    // Two fingers lifted in one frame: two clicks, back where it was, one marker.
    game.FingerDown(kCentre, 0);
    game.FingerDown(kCentre + Platform::Vector2{50, 0}, 1);
    // The press gets a frame of its own, so both releases fall together into the next one.
    game.Step();
    game.FingerUp(0);
    game.FingerUp(1);
    game.Step();
    // The toggle goes from on to off and back to on within the frame.
    EXPECT_TRUE(toggle.GetComponent<ToggleButtonComp>().isOn);
    EXPECT_EQ(changedFrames, 2);
}

// The root has its own canvas and raycaster, so an instance can be tapped without being placed
// under another canvas.
const Platform::Template kPooledToggle("PooledToggle", [] {
    Platform::GameObject* go = Platform::GameObject::CreateUI("PooledToggle");
    go->AddScript<Platform::Canvas>();
    go->AddScript<Platform::GraphicRaycaster>();
    go->AddScript<Platform::Image>();
    auto* button = go->AddScript<Platform::Button>();
    go->AddScript<Bridge::GameObjectEntity>();
    go->AddScript<ToggleButtonSerialized>()->component.buttons = {button};
    return go;
});

TEST_F(UITest, AReusedPooledToggleFlipsOncePerClickWithOneHandler) {
    Boot([] {});
    Entity toggle;
    for (int use = 0; use < 3; ++use) {
        if (use > 0) {
            toggle.Destroy();
            // The step lets the destroyed toggle leave the scene before the next use is requested.
            game.Step();
        }
        toggle = Bridge::GameObjectEntityCreation::InstantiatePooled(*world, kPooledToggle);
        ASSERT_TRUE(toggle.IsAlive());
    }
    auto* button = Bridge::GetGameObject(toggle)->GetScript<Platform::Button>();
    // The handler count is the check that matters. Three handlers left by three uses would flip
    // the toggle three times and still end on, just as one does.
    EXPECT_EQ(button->onClick.Count(), 1) << "earlier uses' handlers are dropped";
    TapFrame();
    EXPECT_TRUE(toggle.GetComponent<ToggleButtonComp>().isOn);
}

}  // namespace
}  // namespace Korvan::UI::Testing
