// The shared builders of the level's screens.
#include "game/ui/ui_building.h"

#include "platform/graphics/sprite_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game::UIBuilding {

using Platform::GameObject;

// Anchors are fractions of the parent: {0.1, 0.2} to {0.9, 0.4} covers 80% of its width and 20% of
// its height. Label and PolledButton get their rectangles here.
GameObject* Stretched(const char* name, Platform::Transform* parent, Platform::Vector2 anchorMin,
                      Platform::Vector2 anchorMax) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchorMin(anchorMin);
    go->rectTransform()->SetAnchorMax(anchorMax);
    // Zero offsets keep the edges exactly on the anchors, so the object follows its parent's size
    // without a margin.
    go->rectTransform()->SetOffsetMin({0, 0});
    go->rectTransform()->SetOffsetMax({0, 0});
    return go;
}

Platform::Text* Label(Platform::Transform* parent, const std::string& text, float fontSize) {
    auto* label = Stretched("Label", parent, {0, 0}, {1, 1})->AddScript<Platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Platform::Color::white();
    return label;
}

GameObject* ScreenCanvas(const char* name, int sortingOrder) {
    // PolledButton refers to its sprite only by name; the shape behind that name is defined here.
    Platform::SpriteShapes::Define(kPanelSprite, {Platform::SpriteShape::Rounded, 0.08f});
    Platform::SpriteShapes::Define(kButtonSprite, {Platform::SpriteShape::Rounded, 0.3f});
    GameObject* root = GameObject::CreateUI(name);
    root->AddScript<Platform::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = root->AddScript<Platform::CanvasScaler>();
    // Sizes below this canvas, such as a caption's 44, are in units of a 1080 by 1920 screen: at
    // 2160 by 3840 they double. The 0.5 weighs width and height evenly when the proportions
    // differ.
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddScript<Platform::GraphicRaycaster>();
    return root;
}

Korvan::UI::ButtonMono* PolledButton(const char* name, Platform::Transform* parent,
                                     Platform::Vector2 anchorMin, Platform::Vector2 anchorMax,
                                     Platform::Color color, const std::string& caption,
                                     float captionSize) {
    GameObject* go = Stretched(name, parent, anchorMin, anchorMax);
    auto* image = go->AddScript<Platform::Image>();
    image->color = color;
    image->sprite = kButtonSprite;
    auto* button = go->AddScript<Platform::Button>();
    // Pressed, the button goes clearly darker under the finger.
    Platform::ColorBlock colors;
    // Only the pressed tint is replaced; the other states keep the ColorBlock defaults. A channel
    // of 0.5 shows as 0.29 while held, from 0.5 * 0.58.
    colors.pressedColor = kPressedTint;
    button->SetColors(colors);
    auto* polled = go->AddScript<Korvan::UI::ButtonMono>();
    polled->buttons = {button};
    // An empty caption creates no label object, leaving a plain tinted button.
    if (!caption.empty()) Label(go->transform(), caption, captionSize);
    return polled;
}

}  // namespace Game::UIBuilding
