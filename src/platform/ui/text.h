// Text: a label drawn in its rectangle (the level number, a button's caption). fontSize is in
// canvas units; alignment places the text inside the rectangle.
//
// Labels let taps through by default (raycastTarget off), so a caption on a button never stands
// between the finger and the button's image.
//
//   auto* caption = button->AddScript<Text>();
//   caption->SetText("Continue");
//   caption->fontSize = 48;
//   caption->alignment = TextAnchor::MiddleCenter;
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace Platform
