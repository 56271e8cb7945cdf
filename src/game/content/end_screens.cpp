// The end screens' layouts: a shade over the finished level and a panel naming the level, its
// outcome and the one button, springing in from the middle of the screen.
#include "game/content/end_screens.h"

#include <fmt/format.h>

#include "game/scenes/custom_scene_manager.h"
#include "game/ui/level_end_buttons.h"
#include "game/ui/ui_building.h"
#include "game/ui/upright_layout.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/tween/easing.h"
#include "platform/anim/animator.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using namespace UIBuilding;

// Drawn above the HUD.
constexpr int kEndScreenSortingOrder = 5;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kPanelColor{0.13f, 0.15f, 0.21f, 1.0f};
constexpr Color kLevelColor{0.7f, 0.76f, 0.88f, 1.0f};
constexpr Color kContinueColor{0.2f, 0.7f, 0.35f, 1};
constexpr Color kRestartColor{0.85f, 0.3f, 0.25f, 1};

// The shade fades in while the panel grows from 60 % past its size and settles.
void Entrance(GameObject* root, GameObject* panel, Platform::Image* shade) {
    const Platform::Ref<GameObject> grown = panel;
    const Platform::Ref<Platform::Image> dim = shade;
    const auto pose = [grown, dim](float t) {
        if (!grown || !dim) return;
        const float scale = 0.6f + 0.4f * Korvan::Tween::Easing::BackOut(t);
        grown->transform()->SetLocalScale({scale, scale, 1});
        dim->color =
            Color{kShade.r, kShade.g, kShade.b, kShade.a * Korvan::Tween::Easing::SmoothStop2(t)};
    };
    // The first frame already shows the start, before the animator has run.
    pose(0);
    root->AddScript<Platform::Animator>()->AddState("Enter", kEndScreenEntranceLength, false, pose);
}

// The screen's root and the button its entity is bound through.
Korvan::UI::ButtonMono* BuildScreen(const char* name, const char* title, const char* caption,
                                    Color buttonColor) {
    GameObject* root = ScreenCanvas(name, kEndScreenSortingOrder);
    // The shade dims the road and takes the taps that miss the button, so the HUD's Restart
    // and Settings behind it no longer answer: the level is over.
    auto* shade =
        Stretched("Shade", root->transform(), {0, 0}, {1, 1})->AddScript<Platform::Image>();
    shade->color = kShade;
    GameObject* panel = Stretched("Panel", root->transform(), {0.08f, 0.3f}, {0.92f, 0.66f});
    // Held sideways the panel keeps its upright shape.
    UprightLayout::Keep(panel, {0.5f, 0.5f})->fitHeight = kPanelFitHeight;
    auto* background = panel->AddScript<Platform::Image>();
    background->color = kPanelColor;
    background->sprite = kPanelSprite;
    Platform::Text* level =
        Label(Stretched("LevelNo", panel->transform(), {0, 0.76f}, {1, 0.94f})->transform(),
              fmt::format("Level {0}", CustomSceneManager::CurrentLevelNo()), 52.0f);
    level->color = kLevelColor;
    Label(Stretched("Title", panel->transform(), {0, 0.48f}, {1, 0.76f})->transform(), title,
          78.0f);
    Korvan::UI::ButtonMono* button = PolledButton(caption, panel->transform(), {0.15f, 0.1f},
                                                  {0.85f, 0.36f}, buttonColor, caption, 60.0f);
    button->gameObject()->AddScript<Korvan::Bridge::GameObjectEntity>();
    Entrance(root, panel, shade);
    return button;
}

}  // namespace

const Platform::Template& LevelCompleteTemplate() {
    static const Platform::Template tpl(kLevelCompleteTemplate, [] {
        Korvan::UI::ButtonMono* button =
            BuildScreen(kLevelCompleteTemplate, "Level Complete!", "Continue", kContinueColor);
        button->gameObject()->AddScript<ContinueButtonSerialized>()->component.buttonMono = button;
        return button->transform()->root()->gameObject();
    });
    return tpl;
}

const Platform::Template& LevelFailedTemplate() {
    static const Platform::Template tpl(kLevelFailedTemplate, [] {
        Korvan::UI::ButtonMono* button =
            BuildScreen(kLevelFailedTemplate, "Level Failed", "Restart", kRestartColor);
        button->gameObject()->AddScript<RestartButtonSerialized>()->component.buttonMono = button;
        return button->transform()->root()->gameObject();
    });
    return tpl;
}

}  // namespace Game
