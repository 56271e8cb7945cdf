// Button: fires onClick when a pointer goes down and comes up on it while it is interactable.
// It is hit through a Graphic (usually an Image on the same object, or any graphic below it
// whose nearest button it is) and tints its target graphic by state.
//
//   GameObject* go = GameObject::CreateUI("Restart", canvas->transform());
//   go->AddScript<Image>()->sprite = "button_restart";
//   Button* button = go->AddScript<Button>();
//   button->onClick.Subscribe([] { Restart(); });
//
// Pointer events reach buttons in step 2 of the frame (ui_input.h).
#pragma once

#include "platform/event/event.h"
#include "platform/math/color.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Platform {

class Graphic;

namespace Detail {
struct ButtonPointers;
}  // namespace Detail

// Tints by state, multiplied into the target graphic's colour.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Script {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object: what a click needs.
    bool IsInteractable() const;
    // A pointer that went down on it is held on it now.
    bool pressed() const;

    // Defaults, when the button wakes, to the first graphic on its own object.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The tint of the current state: disabled, pressed or normal.
    Color currentTint() const;

protected:
    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;

private:
    friend struct Detail::ButtonPointers;

    void RefreshTint();
    void SetPointersInside(int count);

    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    // Pointers that went down on this button and are over it now (set by the pointer dispatch).
    int pointersInside_ = 0;
    bool interactable_ = true;
};

namespace Detail {
// How the pointer dispatch tells a button how many pointers hold it.
struct ButtonPointers {
    static void Set(Button& button, int count) { button.SetPointersInside(count); }
};
}  // namespace Detail

}  // namespace Platform
