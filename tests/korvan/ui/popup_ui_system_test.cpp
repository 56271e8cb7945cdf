// Popups stacked in creation order: sorting orders and places, only the topmost active, closing
// at once or after the hide animation, and the one below taking over.
#include "korvan/ui/popup_ui_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvan/ui/button_mono.h"
#include "korvan/ui/popup_comp.h"
#include "korvan/ui/popup_serialized.h"
#include "korvan/ui/ui_serialized.h"
#include "korvan/ui/ui_test_support.h"
#include "platform/anim/animator.h"

namespace Korvan::UI::Testing {
namespace {

using Ecs::Entity;
using Platform::Animator;
using Platform::GameObject;

constexpr float kHideSeconds = 0.25f;

// The root is a Ref, which turns false once the object is destroyed, so it can be tested
// afterwards. The plain pointers may be used only while the popup still exists.
struct Popup {
    Platform::Ref<GameObject> root;
    Platform::Canvas* canvas = nullptr;
    Platform::GraphicRaycaster* raycaster = nullptr;
    Animator* animator = nullptr;
    // This stays unset until Boot has made the entities, and the tests fill it in afterwards.
    Entity entity;

    int state() const { return entity.GetComponent<UIStateComp>().state; }
    // The animator can only be asked whether a given name is the current state, so the known names
    // are tried in turn. A popup made without animation has no animator and must not be asked.
    std::string animation() const {
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Idle", "Reveal", "Hide"})
            if (info.IsName(name)) return name;
        return "?";
    }
};

// A full-screen popup with a close button at kCentre; `hide` names its hide state ("" for
// none), and without animation it has no PopupAnimationComp at all.
Popup MakePopup(const std::string& name, bool animated, const std::string& hide = "Hide") {
    Popup p;
    GameObject* go = GameObject::CreateUI(name);
    p.root = go;
    p.canvas = go->AddScript<Platform::Canvas>();
    p.raycaster = go->AddScript<Platform::GraphicRaycaster>();
    go->AddScript<Bridge::GameObjectEntity>();
    go->AddScript<UIStateSerialized>();

    GameObject* close = GameObject::CreateUI("Close", go->transform());
    close->rectTransform()->SetAnchorMin({0, 0});
    close->rectTransform()->SetAnchorMax({0, 0});
    close->rectTransform()->SetSizeDelta({200, 200});
    // Every popup has its close button at the same place. A tap there can reach only the popup
    // whose raycaster is enabled, so the same tap closes them one after another.
    close->rectTransform()->SetAnchoredPosition(kCentre);
    close->AddScript<Platform::Image>();
    auto* mono = close->AddScript<ButtonMono>();
    mono->buttons = {close->AddScript<Platform::Button>()};

    // The fields are filled in on the authoring script while the level is being built, because the
    // entity's component is made from them when the level is bound.
    auto& popup = go->AddScript<PopupSerialized>()->component;
    popup.canvas = p.canvas;
    popup.graphicRaycaster = p.raycaster;
    popup.closeButton = mono;

    if (animated) {
        p.animator = go->AddScript<Animator>();
        p.animator->AddState("Idle", 1, true);
        p.animator->AddState("Reveal", 0.2f);
        p.animator->AddState("Hide", kHideSeconds);
        auto& animation = go->AddScript<PopupAnimationSerialized>()->component;
        animation.animator = p.animator;
        animation.revealAnimation = "Reveal";
        animation.hideAnimation = hide;
    }
    return p;
}

TEST(Popups, StackInCreationOrderAndTheOneBelowTakesOverWhenTheTopCloses) {
    UIWorld ui;
    std::vector<Popup> popups;
    ui.Boot([&] {
        popups.push_back(MakePopup("Settings", true, ""));
        popups.push_back(MakePopup("Shop", false));
        popups.push_back(MakePopup("Reward", true));
    });
    for (Popup& p : popups) p.entity = EntityOf(p.canvas);
    EXPECT_EQ(popups[2].animation(), "Reveal") << "revealed as its entity is made";

    ui.game.Step();
    // The counter is static and so shared by all the tests in the process. Each test closes what
    // it opened and checks that it is back at 0.
    EXPECT_EQ(PopupComp::popupCounter, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Popup& p = popups[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.entity.GetComponent<PopupComp>().popupIdx, i);
        // Orders start at 10 and follow the index, so these three get 10, 11 and 12 and later
        // popups are drawn above earlier ones.
        EXPECT_EQ(p.canvas->sortingOrder(), 10 + i);
        EXPECT_EQ(p.state(), i == 2 ? UIStateComp::ACTIVE_STATE : UIStateComp::INACTIVE_STATE);
        EXPECT_EQ(p.raycaster->enabled(), i == 2);
    }
    EXPECT_EQ(popups[0].animation(), "Reveal") << "covered, but it has no hide state";

    // The top one hides first and takes no more taps meanwhile.
    ui.TapFrame();
    EXPECT_FALSE(popups[2].raycaster->enabled());
    // Three frames are less than the hide time, so the popup is still there. It also keeps its
    // place at the top: the one below stays inactive until it has gone.
    ui.game.Step(3);
    EXPECT_EQ(popups[2].animation(), "Hide");
    EXPECT_TRUE(popups[2].entity.IsAlive());
    EXPECT_EQ(popups[1].state(), UIStateComp::INACTIVE_STATE);
    ASSERT_TRUE(ui.game.StepUntil([&] { return !popups[2].entity.IsAlive(); }, 30));
    EXPECT_EQ(PopupComp::popupCounter, 2);
    EXPECT_EQ(popups[1].state(), UIStateComp::ACTIVE_STATE) << "in the frame the top one went";
    EXPECT_TRUE(popups[1].raycaster->enabled());
    // The entity goes first and the scene object is checked one step later, when its destruction
    // has been carried out.
    ui.game.Step();
    EXPECT_FALSE(popups[2].root) << "its scene object goes with it";

    // Without a hide state it goes in the frame of the click; the one below takes over in the
    // next frame.
    ui.TapFrame();
    EXPECT_FALSE(popups[1].entity.IsAlive());
    EXPECT_EQ(PopupComp::popupCounter, 1);
    ui.game.Step();
    EXPECT_EQ(popups[0].state(), UIStateComp::ACTIVE_STATE);
    EXPECT_EQ(popups[0].animation(), "Reveal");
    EXPECT_TRUE(popups[0].raycaster->enabled());

    // This popup has an animator but no hide state, so like the one without any animation it goes
    // in the frame of the click.
    ui.TapFrame();
    EXPECT_FALSE(popups[0].entity.IsAlive());
    EXPECT_EQ(PopupComp::popupCounter, 0);
}

// The popup waits for its hide state to finish. If something else plays another state meanwhile,
// that end would never come, so leaving the state also counts as finished and the popup is not
// left open without taps.
TEST(Popups, AHideAnimationCutShortByAnotherStateDestroysThePopupAtOnce) {
    UIWorld ui;
    Popup popup;
    ui.Boot([&] { popup = MakePopup("Settings", true); });
    popup.entity = EntityOf(popup.canvas);
    ui.TapFrame();
    // The animator needs these frames to enter the hide state. Playing another state before that
    // would not test an interruption, hence the ASSERT.
    ui.game.Step(2);
    ASSERT_EQ(popup.animation(), "Hide");
    popup.animator->Play("Idle", 0, 0);
    ui.game.Step();
    EXPECT_FALSE(popup.entity.IsAlive());
    EXPECT_EQ(PopupComp::popupCounter, 0);
}

}  // namespace
}  // namespace Korvan::UI::Testing
