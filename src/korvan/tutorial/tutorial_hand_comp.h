// TutorialHandComp: the demonstration hand: a finger picture on the overlay that hovers
// (raised) or presses (with its click effect), placed by screen point. TutorialUtils drives
// every hand of a world at once.
//
//   const TutorialHandComp& hand = handEntity.GetComponent<TutorialHandComp>();
//   hand.ShowFinger(true);
//   hand.PlaceAt(carOnScreen);
//   hand.SetPressing(true);                            // the down picture and the click effect
#pragma once

#include "platform/math/vector2.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Korvan::Tutorial {

struct TutorialHandComp {
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Ref<Platform::Image> fingerImage;
    // The raised finger.
    Platform::Sprite idle;
    // The pressing finger.
    Platform::Sprite down;
    // Shown while pressing.
    Platform::Ref<Platform::GameObject> clickEffect;

    // The look alone, the finger shown or hidden as it was: pressing (down, effect on) or raised
    // (idle, effect off).
    void SetPressing(bool pressing) const {
        if (fingerImage) fingerImage->sprite = pressing ? down : idle;
        ShowClickEffect(pressing);
    }
    void ShowFinger(bool show) const {
        if (fingerImage) fingerImage->SetEnabled(show);
    }
    void ShowClickEffect(bool show) const {
        if (clickEffect) clickEffect->SetActive(show);
    }
    // The overlay's world units are screen pixels.
    void PlaceAt(Platform::Vector2 screenPos) const {
        if (rectTransform) rectTransform->SetPosition({screenPos.x, screenPos.y, 0});
    }
    Platform::Vector2 Position() const {
        return rectTransform ? rectTransform->position().xy() : Platform::Vector2::zero();
    }
};

}  // namespace Korvan::Tutorial
