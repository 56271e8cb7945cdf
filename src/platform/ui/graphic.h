// Graphic: the base of every widget that draws into a canvas (Image, Text) and can receive the
// pointer. It covers its RectTransform's rectangle; with raycastTarget on, a pointer inside that
// rectangle hits it (and whatever is drawn below it is not hit).
//
// The renderer draws drawColor(): the authored colour times the tint a Button drives it with.
//
//   auto* backdrop = panel->AddScript<Image>();
//   backdrop->color = {0, 0, 0, 0.6f};
//   backdrop->raycastTarget = true;           // taps on it stop here
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/object/script.h"

namespace Platform {

class Camera;
class Canvas;

class Graphic : public Script {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Null when the object is not a UI object (GameObject::CreateUI); such a graphic is never
    // drawn nor hit.
    RectTransform* rectTransform() const { return gameObject()->rectTransform(); }
    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color drawColor() const { return color * tint_; }

    // True when the screen point falls inside the rectangle seen through eventCamera (null for
    // an overlay canvas, where screen pixels are world units).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

private:
    Color tint_ = Color::white();
};

}  // namespace Platform
