// The fake ad popups' layouts: a dark panel with a title and a row of buttons.
#include "game/content/fake_ad_popups.h"

#include <initializer_list>
#include <string>

#include "korvan/services/ad_fake_popup.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;

// Lays out the three popups in code. PopupRoot makes the canvas with its panel and title,
// ButtonRow hangs buttons on that panel, and each template's recipe chains these steps and returns
// the root. Stretched underlies the layout: it places an object by fractions of its parent, so all
// parts scale with the panel. The two helpers are tied together by child order, since ButtonRow
// expects the panel to be the root's first child.
GameObject* Stretched(const char* name, Platform::Transform* parent, Vector2 anchorMin,
                      Vector2 anchorMax) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchorMin(anchorMin);
    go->rectTransform()->SetAnchorMax(anchorMax);
    // With both offsets zero the edges lie exactly on the anchors, so the anchor fractions alone
    // decide position and size.
    go->rectTransform()->SetOffsetMin({0, 0});
    go->rectTransform()->SetOffsetMax({0, 0});
    return go;
}

void Label(Platform::Transform* parent, const std::string& text, float fontSize) {
    // The text gets a child of its own that fills the parent, so it follows the parent's rectangle
    // and stays apart from the Image a button carries.
    GameObject* go = Stretched("Label", parent, {0, 0}, {1, 1});
    auto* label = go->AddScript<Platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color::white();
}

// A canvas on top of everything, its panel filling the lower heightFraction of the screen.
GameObject* PopupRoot(const char* name, const char* title, float heightFraction) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddScript<Platform::Canvas>();
    auto* scaler = root->AddScript<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddScript<Platform::GraphicRaycaster>();
    root->AddScript<Korvan::Services::FakeAdPopup>();

    // Anchored from the bottom edge up: 1 covers the screen, 0.1 leaves a strip along the bottom.
    // It must stay the first child created under the root, because ButtonRow fetches it by index.
    GameObject* panel = Stretched("Panel", root->transform(), {0, 0}, {1, heightFraction});
    panel->AddScript<Platform::Image>()->color = Color(0.08f, 0.08f, 0.12f, 0.94f);
    GameObject* header = Stretched("Title", panel->transform(), {0, 0.6f}, {1, 0.9f});
    // A full-screen popup gets a 72 title; the banner's strip gets 48.
    Label(header->transform(), title, heightFraction < 1 ? 48.0f : 72.0f);
    return root;
}

// Buttons side by side across the lower part of the panel, in the order given.
void ButtonRow(GameObject* root, std::initializer_list<const char*> captions) {
    // Needs a root from PopupRoot; child 0 is its panel.
    Platform::Transform* panel = root->transform()->GetChild(0);
    const float n = static_cast<float>(captions.size());
    float i = 0;
    for (const char* caption : captions) {
        // Each caption owns 1/n of the width and its button fills the middle 80 % of that. With
        // three captions the first spans 0.033 to 0.3 and the second 0.367 to 0.633, leaving gaps
        // between them. The heights stay below the title, which starts at 0.6. The caption also
        // serves as the object's name.
        GameObject* go = Stretched(caption, panel, {(i + 0.1f) / n, 0.2f}, {(i + 0.9f) / n, 0.3f});
        go->AddScript<Platform::Image>()->color = Color(0.2f, 0.45f, 0.85f, 1);
        go->AddScript<Platform::Button>();
        Label(go->transform(), caption, 44.0f);
        ++i;
    }
}

}  // namespace

const Platform::Template& FakeInterAdPopupTemplate() {
    static const Platform::Template tpl("FakeInterAdPopup", [] {
        GameObject* root = PopupRoot("FakeInterAdPopup", "Interstitial ad", 1);
        ButtonRow(root, {"Close", "Fail"});
        return root;
    });
    return tpl;
}

const Platform::Template& FakeRewardAdPopupTemplate() {
    static const Platform::Template tpl("FakeRewardAdPopup", [] {
        GameObject* root = PopupRoot("FakeRewardAdPopup", "Rewarded ad", 1);
        ButtonRow(root, {"Skip", "Watched", "Fail"});
        return root;
    });
    return tpl;
}

const Platform::Template& FakeBannerAdPopupTemplate() {
    static const Platform::Template tpl("FakeBannerAdPopup", [] {
        // The banner takes a tenth of the screen, as GetBannerHeight reports; it takes no taps.
        GameObject* root = PopupRoot("FakeBannerAdPopup", "Banner ad", 0.1f);
        // PopupRoot gives every popup a raycaster, so the banner has to switch its own off after
        // the root is built.
        root->GetScript<Platform::GraphicRaycaster>()->SetEnabled(false);
        return root;
    });
    return tpl;
}

void RegisterFakeAdPopups() {
    Platform::Resources::Register(FakeInterAdPopupTemplate());
    Platform::Resources::Register(FakeRewardAdPopupTemplate());
    Platform::Resources::Register(FakeBannerAdPopupTemplate());
}

}  // namespace Game
