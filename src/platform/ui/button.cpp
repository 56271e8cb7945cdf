// Button state and tint.
#include "platform/ui/button.h"

#include "platform/ui/graphic.h"

namespace Platform {

// Derives a button's tint from its interactable flag and the number of pointers held on it, and
// pushes that tint to the target graphic. Changes to the flag, pointer count, colours or target
// each run RefreshTint, since nothing here polls for state. Disabling clears the pointer count, so
// a re-enabled button does not start out pressed.
void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return interactable_ && alive() && isActiveAndEnabled();
}

bool Button::pressed() const {
    return pointersInside_ > 0 && IsInteractable();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic is reset first, or it would keep this button's last tint after the link is
    // gone.
    if (Graphic* old = targetGraphic_.get()) old->SetTint(Color::white());
    targetGraphic_ = graphic;
    RefreshTint();
}

void Button::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

Color Button::currentTint() const {
    if (!interactable_) return colors_.disabledColor;
    return pressed() ? colors_.pressedColor : colors_.normalColor;
}

void Button::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetScript<Graphic>();
    RefreshTint();
}

void Button::OnDisable() {
    pointersInside_ = 0;
    // A switched-off button leaves its graphic as authored.
    if (Graphic* graphic = targetGraphic_.get()) graphic->SetTint(colors_.normalColor);
}

void Button::RefreshTint() {
    if (Graphic* graphic = targetGraphic_.get()) graphic->SetTint(currentTint());
}

void Button::SetPointersInside(int count) {
    if (count == pointersInside_) return;
    pointersInside_ = count;
    RefreshTint();
}

}  // namespace Platform
