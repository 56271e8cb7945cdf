// TextLabel3D: a text label standing in the world (a car's speed number), drawn by the
// renderer where there is one. Headless runs keep only its text, colour and size.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/object/script.h"

namespace Platform {

class TextLabel3D : public Script {
public:
    std::string text;
    Color color = Color::white();
    // Height of a capital letter in world units.
    float fontSize = 1;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace Platform
