// The tutorial overlay's layout.
#include "game/content/tutorial_overlay.h"

#include <algorithm>
#include <string>

#include "game/content/hud_templates.h"
#include "game/tutorial/tutorial_system.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/tag_serialized.h"
#include "korvan/tutorial/highlight_ui_serialized.h"
#include "korvan/tutorial/tutorial_hand_serialized.h"
#include "platform/graphics/sprite_shapes.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kShade{0.0f, 0.0f, 0.05f, 0.6f};
constexpr Color kBorderColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kPanelColor{0.08f, 0.1f, 0.16f, 0.92f};
constexpr Color kArrowColor{1.0f, 0.85f, 0.2f, 0.8f};
// How far the shade reaches beyond a hole: past any phone screen.
constexpr float kShadeReach = 6000.0f;
constexpr float kBorderWidth = 8.0f;

constexpr const char* kPanelSprite = "tutorial_panel";
constexpr const char* kHandIdleSprite = "tutorial_hand_idle";
constexpr const char* kHandDownSprite = "tutorial_hand_down";

// A UI piece between the anchors, grown by the offsets.
GameObject* Piece(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchorMin(anchorMin);
    go->rectTransform()->SetAnchorMax(anchorMax);
    go->rectTransform()->SetOffsetMin(offsetMin);
    go->rectTransform()->SetOffsetMax(offsetMax);
    return go;
}

Platform::Image* Painted(GameObject* go, Color color) {
    auto* image = go->AddScript<Platform::Image>();
    image->color = color;
    // The overlay never takes taps: the tutorial decides what the finger does.
    image->raycastTarget = false;
    return image;
}

// Four strips around the parent's rectangle, `reach` wide, reaching `reach` past its corners.
void Surround(Transform* parent, float reach, Color color) {
    const float r = reach;
    Painted(Piece("Left", parent, {0, 0}, {0, 1}, {-r, -r}, {0, r}), color);
    Painted(Piece("Right", parent, {1, 0}, {1, 1}, {0, -r}, {r, r}), color);
    Painted(Piece("Top", parent, {0, 1}, {1, 1}, {0, 0}, {0, r}), color);
    Painted(Piece("Bottom", parent, {0, 0}, {1, 0}, {0, -r}, {0, 0}), color);
}

// The see-through hole: clear inside, the shade everywhere around it.
Platform::Template HoleTemplate(const char* name) {
    return Platform::Template(name, [name] {
        GameObject* hole = GameObject::CreateUI(name);
        Surround(hole->transform(), kShadeReach, kShade);
        return hole;
    });
}

// The frame drawn on the hole's edge.
Platform::Template BorderTemplate(const char* name) {
    return Platform::Template(name, [name] {
        GameObject* border = GameObject::CreateUI(name);
        Surround(border->transform(), kBorderWidth, kBorderColor);
        return border;
    });
}

Platform::Text* Label(Transform* parent, const std::string& text, float fontSize) {
    auto* label = Piece("Label", parent, {0, 0}, {1, 1})->AddScript<Platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color::white();
    return label;
}

void Tag(GameObject* go, const char* tag) {
    go->AddScript<Korvan::Bridge::GameObjectEntity>();
    go->AddScript<Korvan::Bridge::TagSerialized>()->tagName = tag;
}

// An arrow pointing toward `side` (+1 right, -1 left), centred on the cell the swipe leads to:
// a short shaft reaching back toward the car without covering it, and a stepped head.
GameObject* Arrow(const char* tag, Transform* parent, float side) {
    GameObject* arrow = GameObject::CreateUI(tag, parent);
    arrow->rectTransform()->SetSizeDelta({260, 120});
    // Spans along x, mirrored for the left.
    const auto bar = [&](const char* name, float x0, float x1, float half) {
        const float a = side * x0, b = side * x1;
        Painted(Piece(name, arrow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {std::min(a, b), -half},
                      {std::max(a, b), half}),
                kArrowColor);
    };
    bar("Shaft", -70, 5, 18);
    for (int step = 0; step < 5; ++step)
        bar("Head", 5 + step * 14.0f, 19 + step * 14.0f, 56 - step * 11.0f);
    Tag(arrow, tag);
    return arrow;
}

GameObject* Panel(const char* tag, Transform* parent, const TutorialPanelText& text) {
    const bool noted = *text.note != 0;
    GameObject* panel = Piece(tag, parent, {0.05f, noted ? 0.7f : 0.74f}, {0.95f, 0.88f});
    Painted(panel, kPanelColor)->sprite = kPanelSprite;
    // With a note the two lines move up and the note takes the panel's foot.
    const float first = noted ? 0.62f : 0.5f, second = noted ? 0.34f : 0.08f;
    Label(
        Piece("FirstLine", panel->transform(), {0.04f, first}, {0.96f, first + 0.34f})->transform(),
        text.firstLine, 56.0f);
    Label(Piece("SecondLine", panel->transform(), {0.04f, second}, {0.96f, first})->transform(),
          text.secondLine, 56.0f);
    if (noted) {
        Platform::Text* note =
            Label(Piece("Note", panel->transform(), {0.04f, 0.05f}, {0.96f, 0.32f})->transform(),
                  text.note, 40.0f);
        note->color = Color{1.0f, 0.85f, 0.35f, 1.0f};
    }
    Tag(panel, tag);
    return panel;
}

// The room for the panels: the screen below the HUD's top bar, which keeps its upright height
// on a screen held sideways.
class BelowTheHud final : public Platform::Script {
protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

private:
    void Layout() {
        Platform::RectTransform* rect = gameObject()->rectTransform();
        auto* canvas = gameObject()->GetScriptInParent<Platform::Canvas>();
        if (canvas == nullptr) return;
        canvas->rootCanvas()->UpdateLayout();
        const Platform::RectTransform* screen = canvas->rootCanvas()->gameObject()->rectTransform();
        const Vector2 top{0, -HudFootDrop(screen->rect().size())};
        if (rect->offsetMax() != top) rect->SetOffsetMax(top);
    }
};

void BuildHand(Transform* parent) {
    GameObject* hand = GameObject::CreateUI("TutorialHand", parent);
    hand->rectTransform()->SetSizeDelta({110, 110});
    hand->AddScript<Korvan::Bridge::GameObjectEntity>();
    Platform::Image* finger = Painted(hand, Color{1.0f, 0.93f, 0.85f, 0.95f});
    finger->sprite = kHandIdleSprite;
    GameObject* effect =
        Piece("ClickEffect", hand->transform(), {0, 0}, {1, 1}, {-40, -40}, {40, 40});
    Painted(effect, Color{1, 1, 1, 0.35f})->sprite = kHandIdleSprite;
    effect->SetActive(false);
    auto* authored = hand->AddScript<Korvan::Tutorial::TutorialHandSerialized>();
    authored->component = {hand->rectTransform(), finger, kHandIdleSprite, kHandDownSprite, effect};
    finger->SetEnabled(false);
}

GameObject* BuildOverlay() {
    Platform::SpriteShapes::Define(kPanelSprite, {Platform::SpriteShape::Rounded, 0.2f});
    Platform::SpriteShapes::Define(kHandIdleSprite, {Platform::SpriteShape::Circle});
    Platform::SpriteShapes::Define(kHandDownSprite, {Platform::SpriteShape::Circle});

    GameObject* root = GameObject::CreateUI(kTutorialOverlayTemplate);
    auto* canvas = root->AddScript<Platform::Canvas>();
    canvas->SetSortingOrder(kTutorialOverlaySortingOrder);
    auto* scaler = root->AddScript<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddScript<Korvan::Bridge::GameObjectEntity>();

    // The tint itself is clear: the holes shade around themselves, and they live under the
    // tint so that hiding it hides the shade and the frames as well.
    GameObject* tint = Piece("Tint", root->transform(), {0, 0}, {1, 1});
    Painted(tint, Color::clear());
    GameObject* masks = Piece("Masks", tint->transform(), {0, 0}, {1, 1});
    GameObject* borders = Piece("Borders", tint->transform(), {0, 0}, {1, 1});

    GameObject* swipe = Piece("SwipeHint", root->transform(), {0.2f, 0.2f}, {0.8f, 0.3f});
    Painted(Piece("Arrow", swipe->transform(), {0, 0}, {0.2f, 1}), kArrowColor);
    Label(swipe->transform(), "", 64.0f);

    auto* authored = root->AddScript<Korvan::Tutorial::HighlightUISerialized>();
    authored->rectMaskInsidePrefab = HoleTemplate("TutorialRectHole");
    authored->rectMaskOutsidePrefab = BorderTemplate("TutorialRectBorder");
    authored->circleMaskInsidePrefab = HoleTemplate("TutorialCircleHole");
    authored->circleMaskOutsidePrefab = BorderTemplate("TutorialCircleBorder");
    authored->rectMask = true;
    Korvan::Tutorial::HighlightUIComp& c = authored->component;
    c.canvas = canvas;
    c.tint = tint->GetScript<Platform::Image>();
    c.maskContainer = masks->rectTransform();
    c.borderContainer = borders->rectTransform();
    c.swipeUI = swipe;

    const char* tags[4] = {TutorialTag::Step1UI, TutorialTag::Step2UI, TutorialTag::Step3UI,
                           TutorialTag::Step4UI};
    GameObject* room = Piece("BelowTheHud", root->transform(), {0, 0}, {1, 1});
    room->AddScript<BelowTheHud>();
    GameObject* panels[4];
    for (int i = 0; i < 4; ++i)
        panels[i] = Panel(tags[i], room->transform(), kTutorialPanelTexts[i]);
    // The arrows are placed on the screen by the tutorial; inside their panels they come and
    // go with their stage.
    Arrow(TutorialTag::Arrow1, panels[0]->transform(), 1);
    Arrow(TutorialTag::Arrow2, panels[1]->transform(), -1);

    BuildHand(root->transform());
    return root;
}

}  // namespace

const Platform::Template& TutorialOverlayTemplate() {
    static const Platform::Template recipe(kTutorialOverlayTemplate, &BuildOverlay);
    return recipe;
}

}  // namespace Game
