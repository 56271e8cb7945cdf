// TextLabel3D: a text label standing in the world (a car's speed number), drawn by the
// renderer where there is one, in its object's local XY plane, centred on `offset`. Headless
// runs keep only its text, colour and sizes.
//
//   auto* label = car->AddScript<TextLabel3D>();
//   label->SetText("80");
//   label->fontSize = 0.8f;                   // world units
//   label->offset = {0, 1.2f};                // above the car's centre, in its local XY plane
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/object/registration_list.h"
#include "platform/object/script.h"

namespace Platform {

class TextLabel3D : public Script {
public:
    TextLabel3D();
    ~TextLabel3D() override;

    std::string text;
    Color color = Color::white();
    // Height of a capital letter in world units.
    float fontSize = 1;
    // The widest the text is drawn, in world units: a longer text is drawn smaller to fit.
    // 0 sets no limit.
    float maxWidth = 0;
    // Where the middle of the text sits in the label's plane, in its local units, so the text
    // can be placed apart from the object's position (which others may read).
    Vector2 offset;

    void SetText(std::string value) { text = std::move(value); }

    // Calls f(TextLabel3D&) for every label not yet freed, in creation order (the renderer's
    // walk; it checks alive and active itself).
    template <class F>
    static void ForEach(F&& f) {
        labels().ForEach(f);
    }

private:
    std::uint32_t slot_ = 0;
    static RegistrationList<TextLabel3D, &TextLabel3D::slot_>& labels();
};

}  // namespace Platform
