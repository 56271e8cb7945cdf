// The settings panel's layout, its reveal and hide, and the privacy page.
#include "game/content/settings_panel.h"

#include "game/content/hud_templates.h"
#include "game/ui/ui_building.h"
#include "game/ui/upright_layout.h"
#include "platform/anim/animator.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;
using namespace UIBuilding;

// The alpha here is the shade's value when the panel is fully open. PanelAnimator multiplies it by
// how far the panel is open, so halfway through it is 0.62 * 0.5 = 0.31.
constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.62f};
// Fully opaque, because the privacy page uses the same colour to cover the panel's own buttons.
constexpr Color kPanelColor{0.13f, 0.15f, 0.21f, 1.0f};
constexpr Color kRowColor{0.22f, 0.26f, 0.35f, 1.0f};
constexpr Color kCloseColor{0.32f, 0.35f, 0.44f, 1.0f};
constexpr Color kBackColor{0.2f, 0.45f, 0.85f, 1.0f};

// The shade fades in as the panel grows; hidden, both are switched off so they take no taps.
Platform::Animator* PanelAnimator(GameObject* holder, GameObject* panel, Platform::Image* shade) {
    auto* animator = holder->AddScript<Platform::Animator>();
    // The pose lambda outlives this call inside the animator's states, so it holds Refs and tests
    // them before each use instead of keeping raw pointers.
    const Platform::Ref<GameObject> shown = panel;
    const Platform::Ref<Platform::Image> dim = shade;
    // One pose serves all three states. `open` runs from 0 (hidden) to 1 (fully shown): at 0.5 the
    // panel's scale is 0.8 + 0.1 = 0.9. Only a value of 0 or less switches the objects off.
    const auto pose = [shown, dim](float open) {
        if (!shown || !dim) return;
        const bool visible = open > 0;
        shown->SetActive(visible);
        dim->gameObject()->SetActive(visible);
        // Grows from 80 %, so the text is readable from the first frames.
        const float scale = 0.8f + 0.2f * open;
        shown->transform()->SetLocalScale({scale, scale, 1});
        dim->color = Color{kShade.r, kShade.g, kShade.b, kShade.a * open};
    };
    animator->AddState("Empty", 0, false, [pose](float) { pose(0); });
    // The reveal starts at t = 0, which the pose would take as hidden. Raising it to 1e-4 has the
    // panel and the shade switched on from the first frame, at a scale of just over 0.8.
    animator->AddState("SettingsReveal", kSettingsPanelAnimationLength, false,
                       [pose](float t) { pose(t < 1e-4f ? 1e-4f : t); });
    // The hide plays the same pose backwards. It needs no lower limit: at t = 1 `open` is exactly
    // 0, and that is what switches both objects off at the end.
    animator->AddState("SettingsHide", kSettingsPanelAnimationLength, false,
                       [pose](float t) { pose(1 - t); });
    return animator;
}

// A toggle row: a round icon showing the state by colour, and the caption naming it.
Korvan::UI::ButtonMono* ToggleRow(const char* name, Platform::Transform* panel, Vector2 min,
                                  Vector2 max, Platform::Ref<Platform::Image>& icon,
                                  Platform::Ref<Platform::Text>& label) {
    // The row's own caption is left empty because the text has to start to the right of the icon,
    // in the separate label made below.
    Korvan::UI::ButtonMono* row = PolledButton(name, panel, min, max, kRowColor, "");
    // Both anchors are the same point, so the offsets alone give the size: 0 to 68 across and -34
    // to 34 up, a 68 unit square centred on the row's height whatever the row measures.
    GameObject* dot = Stretched("Icon", row->transform(), {0.05f, 0.5f}, {0.05f, 0.5f});
    dot->rectTransform()->SetOffsetMin({0, -34});
    dot->rectTransform()->SetOffsetMax({68, 34});
    auto* image = dot->AddScript<Platform::Image>();
    image->sprite = "circle";
    // The icon lets taps through to its row.
    image->raycastTarget = false;
    // `icon` and `label` are references to fields of the caller's SettingsUIComp. The label's text
    // starts empty and the icon keeps its default colour, so whoever holds those fields sets the
    // state shown.
    icon = image;
    label = Label(Stretched("Caption", row->transform(), {0.2f, 0}, {0.95f, 1})->transform(), "",
                  48.0f);
    label->alignment = Platform::TextAnchor::MiddleLeft;
    return row;
}

// A round button in the panel's top right corner.
Korvan::UI::ButtonMono* CloseButton(Platform::Transform* panel) {
    Korvan::UI::ButtonMono* close =
        PolledButton("CloseButton", panel, {1, 1}, {1, 1}, kCloseColor, "X");
    // With both anchors on the top right corner, offsets from -130 to -30 make a button of 100 by
    // 100 units, 30 units in from the top and right edges.
    close->gameObject()->rectTransform()->SetOffsetMin({-130, -130});
    close->gameObject()->rectTransform()->SetOffsetMax({-30, -30});
    close->gameObject()->GetScript<Platform::Image>()->sprite = "circle";
    return close;
}

// The page is a child of the panel, so it scales and hides with it. It fills the panel with the
// same colour and sprite, and starts switched off.
void BuildPolicyPage(Platform::Transform* panel, SettingsUIComp& ui) {
    GameObject* page = Stretched("PolicyPage", panel, {0, 0}, {1, 1});
    auto* background = page->AddScript<Platform::Image>();
    background->color = kPanelColor;
    background->sprite = kPanelSprite;
    Label(Stretched("Title", page->transform(), {0, 0.84f}, {1, 0.97f})->transform(),
          "Privacy Policy", 60.0f);
    Label(Stretched("Body", page->transform(), {0.06f, 0.22f}, {0.94f, 0.84f})->transform(),
          kPrivacyPolicyText, 36.0f);
    ui.policyBackButton = PolledButton("BackButton", page->transform(), {0.3f, 0.05f},
                                       {0.7f, 0.18f}, kBackColor, "Back");
    ui.policyPage = page;
    page->SetActive(false);
}

}  // namespace

// The line breaks are placed by hand to suit the page's width and font size. A const at namespace
// scope would be local to this file, but the extern declaration in the header makes it visible to
// others.
const char* const kPrivacyPolicyText =
    "Everything this game keeps stays\n"
    "on this device: your progress (the\n"
    "last level you unlocked), your\n"
    "settings (sound, vibration) and a\n"
    "log of the levels you start,\n"
    "complete and fail.\n"
    "\n"
    "Nothing is sent anywhere:\n"
    "no account, no tracking, no network.";

void BuildSettingsPanel(Platform::Transform* parent, SettingsUIComp& ui) {
    GameObject* holder = Stretched("Settings", parent, {0, 0}, {1, 1});
    // A tap on the shade, outside the panel, closes it.
    Korvan::UI::ButtonMono* shade =
        PolledButton("Shade", holder->transform(), {0, 0}, {1, 1}, kShade, "");
    shade->gameObject()->GetScript<Platform::Image>()->sprite = {};
    GameObject* panel = Stretched("Panel", holder->transform(), {0.08f, 0.3f}, {0.92f, 0.7f});
    // Held sideways the panel keeps its upright shape in the middle of the screen.
    UprightLayout::Keep(panel, {0.5f, 0.5f})->fitHeight = kPanelFitHeight;
    auto* background = panel->AddScript<Platform::Image>();
    background->color = kPanelColor;
    background->sprite = kPanelSprite;
    Label(Stretched("Title", panel->transform(), {0, 0.8f}, {1, 0.97f})->transform(), "Settings",
          64.0f);
    ui.closeButton = CloseButton(panel->transform());
    ui.vibrationButton = ToggleRow("VibrationButton", panel->transform(), {0.07f, 0.56f},
                                   {0.93f, 0.76f}, ui.vibrationSettingsIcon, ui.vibrationLabel);
    ui.soundButton = ToggleRow("SoundButton", panel->transform(), {0.07f, 0.32f}, {0.93f, 0.52f},
                               ui.soundSettingsIcon, ui.soundLabel);
    ui.policyButton = PolledButton("PolicyButton", panel->transform(), {0.07f, 0.07f},
                                   {0.93f, 0.25f}, kBackColor, "Privacy Policy");
    BuildPolicyPage(panel->transform(), ui);

    ui.shadeButton = shade;
    ui.animator = PanelAnimator(holder, panel, shade->gameObject()->GetScript<Platform::Image>());
    panel->SetActive(false);
    shade->gameObject()->SetActive(false);
}

}  // namespace Game
