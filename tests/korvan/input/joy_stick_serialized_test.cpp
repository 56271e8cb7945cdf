// The joystick's authoring step, through a real scene bound to entities as a level binds it.
#include "korvan/input/joy_stick_serialized.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/input/input_module.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace {

using Korvan::Bridge::GameObjectEntity;
using Korvan::Bridge::GameObjectEntityCreation;
using Korvan::Input::JoyStickComp;
using Korvan::Input::JoyStickSerialized;
using Korvan::Input::JoystickType;
using Platform::GameObject;
using Platform::RectTransform;

// Each test boots its own scene and then binds it into this world. Until that call the joysticks
// are plain engine objects with no entity, so the checks on components come after it.
class JoyStickSerializedTest : public ::testing::Test {
protected:
    JoyStickSerializedTest() {
        namespace Ecs = Korvan::Ecs;
        // Registration runs before the world is made in the next statement. Both sit in the
        // constructor's body, after the game member already exists.
        TestSupport::FreshComponentRegistry([] { Korvan::Input::RegisterComponents(); });
        world = std::make_unique<Ecs::World>(64);
    }

    // Plain pointers into the booted scene. The root leads to the entity through its
    // GameObjectEntity, and the container is the rectangle whose rest position and visibility the
    // binding decides.
    struct Authored {
        GameObject* root;
        RectTransform* container;
    };

    // A joystick object with its three nested rectangles; the container sits at (40, -25).
    static Authored MakeJoystick(JoystickType type, bool screenSpaceOverlay) {
        // The root alone gets a GameObjectEntity, so the three rectangles below it add nothing to
        // the number of bound objects.
        GameObject* root = GameObject::CreateUI("Joystick");
        GameObject* outer = GameObject::CreateUI("KnobContainerContainer", root->transform());
        GameObject* container = GameObject::CreateUI("KnobContainer", outer->transform());
        GameObject* knob = GameObject::CreateUI("Knob", container->transform());
        // The position is relative to the outer rectangle. Its z of 3 has no place in the rest
        // position, which is a Vector2 and is expected to be (40, -25).
        container->transform()->SetLocalPosition({40, -25, 3});
        root->AddScript<GameObjectEntity>();
        auto* authoring = root->AddScript<JoyStickSerialized>();
        // The overlay flag is set on the script itself, not on its component, so finding it in the
        // bound component shows that binding carried it over.
        authoring->screenSpaceOverlay = screenSpaceOverlay;
        authoring->component.knobContainerContainer = outer->rectTransform();
        authoring->component.knobContainer = container->rectTransform();
        authoring->component.knob = knob->rectTransform();
        authoring->component.joystickType = type;
        return {root, container->rectTransform()};
    }

    TestSupport::HeadlessGame game;
    // A pointer, because a plain member would be constructed before the registration in the
    // constructor's body. Declared after the game, the world is also destroyed before it.
    std::unique_ptr<Korvan::Ecs::World> world;
};

TEST_F(JoyStickSerializedTest, BindingHidesJoysticksThatAppearUnderTheFinger) {
    struct Case {
        JoystickType type;
        bool overlay;
        bool containerShown;
    };
    // The overlay flag varies independently of the type, and two cases set it to false, which
    // differs from the default of true. A flag that was never carried over would therefore fail.
    const Case cases[] = {
        {JoystickType::Static, true, true},
        {JoystickType::Dynamic, false, false},
        {JoystickType::DynamicAndFloating, true, false},
        {JoystickType::DynamicAndStaticWhenNotUsed, false, true},
    };
    // Filled in the order of the cases, so one index pairs a joystick with its expectations.
    std::vector<Authored> made;
    game.Boot([&] {
        for (const Case& c : cases) made.push_back(MakeJoystick(c.type, c.overlay));
    });
    // One for each joystick root. A wrong count ends the test here, before any entity is read.
    ASSERT_EQ(GameObjectEntityCreation::BindNewGameObjectsToEntities(*world), 4);

    for (std::size_t i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        auto* goe = made[i].root->GetScript<GameObjectEntity>();
        ASSERT_NE(goe, nullptr);
        const JoyStickComp& joystick = goe->entity.GetComponent<JoyStickComp>();
        EXPECT_EQ(joystick.joystickType, c.type);
        EXPECT_EQ(joystick.screenSpaceOverlay, c.overlay) << i;
        EXPECT_EQ(joystick.knobContainer, made[i].container);
        EXPECT_EQ(joystick.knobContainerRestLocalPosition, Platform::Vector2(40, -25)) << i;
        // This reads the container's own active flag, so the state of its parents has no part in
        // the result.
        EXPECT_EQ(made[i].container->gameObject()->activeSelf(), c.containerShown) << i;
    }
}

// Dynamic is a type whose container would be hidden, so this covers the path where there is
// nothing to hide and no position to read.
TEST_F(JoyStickSerializedTest, AJoystickWithoutAKnobContainerIsBoundWithAWarning) {
    GameObject* root = nullptr;
    game.Boot([&] {
        root = GameObject::CreateUI("Joystick");
        root->AddScript<GameObjectEntity>();
        root->AddScript<JoyStickSerialized>()->component.joystickType = JoystickType::Dynamic;
    });
    // The missing container does not stop the binding: the object still counts and its component
    // can be read.
    ASSERT_EQ(GameObjectEntityCreation::BindNewGameObjectsToEntities(*world), 1);
    const JoyStickComp& joystick =
        root->GetScript<GameObjectEntity>()->entity.GetComponent<JoyStickComp>();
    // The script's overlay flag was left alone, so this is its default arriving in the component.
    EXPECT_TRUE(joystick.screenSpaceOverlay);
    EXPECT_EQ(joystick.knobContainerRestLocalPosition, Platform::Vector2(0, 0));
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Warning, "no knob container"));
}

}  // namespace
