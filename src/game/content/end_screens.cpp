// The end screens' layouts: a dimmed screen, a title and one button.
#include "game/content/end_screens.h"

#include "game/ui/level_end_buttons.h"
#include "game/ui/ui_building.h"
#include "korvan/bridge/game_object_entity.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using namespace UIBuilding;

// Drawn above the HUD.
constexpr int kEndScreenSortingOrder = 5;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kContinueColor{0.2f, 0.7f, 0.35f, 1};
constexpr Color kRestartColor{0.85f, 0.3f, 0.25f, 1};

// The screen's root and the button its entity is bound through.
Korvan::UI::ButtonMono* BuildScreen(const char* name, const char* title, const char* caption,
                                    Color buttonColor) {
    GameObject* root = ScreenCanvas(name, kEndScreenSortingOrder);
    // The shade dims the road and takes the taps that miss the button, so the HUD's Restart
    // and Settings behind it no longer answer: the level is over.
    auto* shade =
        Stretched("Shade", root->transform(), {0, 0}, {1, 1})->AddScript<Platform::Image>();
    shade->color = kShade;
    Label(Stretched("Title", root->transform(), {0.1f, 0.6f}, {0.9f, 0.7f})->transform(), title,
          88.0f);
    Korvan::UI::ButtonMono* button = PolledButton(caption, root->transform(), {0.25f, 0.38f},
                                                  {0.75f, 0.46f}, buttonColor, caption);
    button->gameObject()->AddScript<Korvan::Bridge::GameObjectEntity>();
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
