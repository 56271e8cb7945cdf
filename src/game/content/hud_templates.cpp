// The level HUD's layout and its settings panel's reveal and hide.
#include "game/content/hud_templates.h"

#include "game/ui/game_ui_comp.h"
#include "game/ui/settings_ui_comp.h"
#include "game/ui/ui_building.h"
#include "korvan/bridge/game_object_entity.h"
#include "platform/anim/animator.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using namespace UIBuilding;

constexpr Color kHudButtonColor{0.16f, 0.18f, 0.24f, 0.85f};
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.94f};
constexpr Color kPanelButtonColor{0.2f, 0.45f, 0.85f, 1.0f};

// The panel grows out of nothing when revealed and shrinks away when hidden; hidden, it is
// switched off so its buttons take no taps.
Platform::Animator* PanelAnimator(GameObject* holder, GameObject* panel) {
    auto* animator = holder->AddScript<Platform::Animator>();
    const Platform::Ref<GameObject> shown = panel;
    animator->AddState("Empty", 0, false, [shown](float) {
        if (shown) shown->SetActive(false);
    });
    animator->AddState("SettingsReveal", kSettingsPanelAnimationLength, false, [shown](float t) {
        if (!shown) return;
        shown->SetActive(true);
        shown->transform()->SetLocalScale({t, t, 1});
    });
    animator->AddState("SettingsHide", kSettingsPanelAnimationLength, false, [shown](float t) {
        if (!shown) return;
        shown->transform()->SetLocalScale({1 - t, 1 - t, 1});
        if (t >= 1) shown->SetActive(false);
    });
    return animator;
}

GameObject* BuildHud() {
    GameObject* root = ScreenCanvas(kHudTemplate, 1);
    root->AddScript<Korvan::Bridge::GameObjectEntity>();

    GameObject* levelNo = Stretched("LevelNo", root->transform(), {0.3f, 0.92f}, {0.7f, 0.98f});
    Platform::Text* levelNoText = Label(levelNo->transform(), "", 64.0f);
    Korvan::UI::ButtonMono* restart =
        PolledButton("RestartButton", root->transform(), {0.03f, 0.92f}, {0.2f, 0.98f},
                     kHudButtonColor, "Restart");
    Korvan::UI::ButtonMono* settings =
        PolledButton("SettingsButton", root->transform(), {0.8f, 0.92f}, {0.97f, 0.98f},
                     kHudButtonColor, "Settings");

    GameObject* holder = Stretched("Settings", root->transform(), {0, 0}, {1, 1});
    GameObject* panel = Stretched("Panel", holder->transform(), {0.15f, 0.55f}, {0.85f, 0.88f});
    panel->AddScript<Platform::Image>()->color = kPanelColor;
    Label(Stretched("Title", panel->transform(), {0, 0.75f}, {1, 0.95f})->transform(), "Settings",
          56.0f);
    Korvan::UI::ButtonMono* vibration =
        PolledButton("VibrationButton", panel->transform(), {0.1f, 0.42f}, {0.9f, 0.62f},
                     kPanelButtonColor, "Vibration");
    GameObject* icon =
        Stretched("VibrationIcon", vibration->transform(), {0.04f, 0.15f}, {0.2f, 0.85f});
    auto* iconImage = icon->AddScript<Platform::Image>();
    // The icon lets taps through to its button.
    iconImage->raycastTarget = false;
    Korvan::UI::ButtonMono* policy =
        PolledButton("PolicyButton", panel->transform(), {0.1f, 0.12f}, {0.9f, 0.32f},
                     kPanelButtonColor, "Privacy Policy");
    panel->SetActive(false);

    auto* gameUI = root->AddScript<GameUISerialized>();
    gameUI->component.restartButton = restart;
    gameUI->component.levelNoText = levelNoText;
    auto* settingsUI = root->AddScript<SettingsUISerialized>();
    settingsUI->component.settingsButton = settings;
    settingsUI->component.vibrationButton = vibration;
    settingsUI->component.policyButton = policy;
    settingsUI->component.animator = PanelAnimator(holder, panel);
    settingsUI->component.enabledSettingsIconColor = kVibrationOnColor;
    settingsUI->component.disabledSettingsIconColor = kVibrationOffColor;
    settingsUI->component.vibrationSettingsIcon = iconImage;
    return root;
}

}  // namespace

const Platform::Template& HudTemplate() {
    static const Platform::Template tpl(kHudTemplate, &BuildHud);
    return tpl;
}

}  // namespace Game
