// Selection groups: nothing selected at first, a tap selects one button alone, a tap on the
// selected one clears the group, and of two clicks in one frame the first button counts.
#include "korvan/ui/selection_group_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvan/ui/button_serialized.h"
#include "korvan/ui/selection_group_serialized.h"
#include "korvan/ui/ui_serialized.h"
#include "korvan/ui/ui_test_support.h"

namespace Korvan::UI::Testing {
namespace {

using Ecs::Entity;

constexpr Platform::Vector2 kAt[] = {{200, 400}, {540, 400}, {880, 400}};

TEST(SelectionGroups, ATapSelectsOneButtonAloneAndASecondTapClearsIt) {
    UIWorld ui;
    std::vector<Platform::Button*> buttons;
    ui.Boot([&] {
        Platform::Canvas* canvas = MakeCanvas();
        std::vector<Platform::Ref<Bridge::GameObjectEntity>> bound;
        for (Platform::Vector2 at : kAt) {
            Platform::Button* button = MakeBoundButton(canvas, at);
            button->gameObject()->AddScript<ButtonSerialized>()->component.buttons = {button};
            button->gameObject()->AddScript<UIStateSerialized>();
            bound.emplace_back(button->gameObject()->GetScript<Bridge::GameObjectEntity>());
            buttons.push_back(button);
        }
        // After its buttons, so they have their states when it starts.
        auto* group = Platform::GameObject::Create("Sizes");
        group->AddScript<Bridge::GameObjectEntity>();
        group->AddScript<SelectionGroupSerialized>()->buttons = bound;
        group->AddScript<SelectionGroupInitializer>();
    });
    std::vector<Entity> entities;
    for (Platform::Button* button : buttons) entities.push_back(EntityOf(button));
    auto states = [&] {
        std::vector<int> out;
        for (const Entity& e : entities) out.push_back(e.GetComponent<UIStateComp>().state);
        return out;
    };
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ui.Count<UIStateChangedComp>(), 3) << "each start state is marked";

    struct Case {
        int tapped;
        std::vector<int> states;
        int marked;
    };
    for (const Case& c : {Case{0, {0, 1, 1}, 1}, Case{2, {1, 1, 0}, 2}, Case{2, {1, 1, 1}, 1}}) {
        SCOPED_TRACE(c.tapped);
        int marked = -1;
        ui.driver->afterUpdate = [&] { marked = ui.Count<UIStateChangedComp>(); };
        ui.TapFrame(kAt[c.tapped]);
        EXPECT_EQ(states(), c.states);
        EXPECT_EQ(marked, c.marked) << "only the buttons whose state changed";
    }

    // Two clicks in one frame: the first in the group's order is the clicked one.
    ui.driver->afterUpdate = nullptr;
    entities[2].AddComponent(ClickedComp{entities[2]});
    entities[1].AddComponent(ClickedComp{entities[1]});
    ui.systems->Get<SelectionGroupSystem>().Update();
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 1}));
}

}  // namespace
}  // namespace Korvan::UI::Testing
