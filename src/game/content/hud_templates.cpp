// The level HUD's layout: the level number, Restart and Settings over the settings panel.
#include "game/content/hud_templates.h"

#include "game/content/settings_panel.h"
#include "game/ui/game_ui_comp.h"
#include "game/ui/settings_ui_comp.h"
#include "game/ui/ui_building.h"
#include "game/ui/upright_layout.h"
#include "korvan/bridge/game_object_entity.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using namespace UIBuilding;

constexpr Color kHudButtonColor{0.27f, 0.32f, 0.43f, 0.96f};
constexpr Color kPlateColor{0.1f, 0.12f, 0.17f, 0.92f};

GameObject* BuildHud() {
    GameObject* root = ScreenCanvas(kHudTemplate, 1);
    root->AddScript<Korvan::Bridge::GameObjectEntity>();
    auto* settingsUI = root->AddScript<SettingsUISerialized>();
    // First, so the top bar draws over its shade: Restart and Settings still answer while the
    // panel is open, the settings button closing it again.
    BuildSettingsPanel(root->transform(), settingsUI->component);

    // The level's name on a plate of its own, so the road's markings never run through it.
    // Each held at the top by its outer corner (the plate by its middle), the size it has on the
    // phone held upright also when it is turned sideways.
    GameObject* levelNo =
        Stretched("LevelNo", root->transform(), {0.3f, kHudFoot}, {0.7f, kHudTop});
    UprightLayout::Keep(levelNo, {0.5f, 1});
    auto* plate = levelNo->AddScript<Platform::Image>();
    plate->color = kPlateColor;
    plate->sprite = kButtonSprite;
    plate->raycastTarget = false;
    Platform::Text* levelNoText = Label(levelNo->transform(), "", 56.0f);
    Korvan::UI::ButtonMono* restart =
        PolledButton("RestartButton", root->transform(), {0.03f, kHudFoot}, {0.27f, kHudTop},
                     kHudButtonColor, "Restart");
    UprightLayout::Keep(restart->gameObject(), {0, 1});
    Korvan::UI::ButtonMono* settings =
        PolledButton("SettingsButton", root->transform(), {0.73f, kHudFoot}, {0.97f, kHudTop},
                     kHudButtonColor, "Settings");
    UprightLayout::Keep(settings->gameObject(), {1, 1});

    auto* gameUI = root->AddScript<GameUISerialized>();
    gameUI->component.restartButton = restart;
    gameUI->component.levelNoText = levelNoText;
    settingsUI->component.settingsButton = settings;
    settingsUI->component.enabledSettingsIconColor = kVibrationOnColor;
    settingsUI->component.disabledSettingsIconColor = kVibrationOffColor;
    return root;
}

}  // namespace

float HudFootDrop(Platform::Vector2 canvasSize) {
    if (canvasSize.x <= canvasSize.y) return 0;
    return (kHudTop - kHudFoot) * (UprightLayout::UprightScreen(canvasSize).y - canvasSize.y);
}

const Platform::Template& HudTemplate() {
    static const Platform::Template tpl(kHudTemplate, &BuildHud);
    return tpl;
}

}  // namespace Game
