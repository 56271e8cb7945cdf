// Image: a sprite (or a plain rectangle without one) filling its rectangle, tinted by its colour.
// A Filled image shows only fillAmount of itself, cut along fillMethod from fillOrigin: how
// loading bars and progress bars are drawn.
//
//   Image* bar = GameObject::CreateUI("Bar", canvas->transform())->AddScript<Image>();
//   bar->sprite = "bar_fill";
//   bar->type = Image::Type::Filled;
//   bar->SetFillAmount(0.25f);
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (Horizontal) or the bottom (Vertical), 1 from the other side.
    int fillOrigin = 0;

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Platform
