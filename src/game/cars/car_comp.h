// CarComp: what every car carries, parked or moving: its nominal speed, its labels and lights,
// and whether a swerve or bump animation is running on it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/graphics/mesh_renderer.h"
#include "platform/math/vector3.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/text_label_3d.h"

namespace Game {

// A pair of lamps: one renderer on the car drawing both, switched on and off.
struct CarLamps {
    Platform::Ref<Platform::MeshRenderer> pair;
    // What the last Switch asked for, -1 before the first: a frame's switching of every car
    // reads this beside the car's other values and reaches the renderer only on a change.
    std::int8_t shown = -1;

    explicit operator bool() const { return static_cast<bool>(pair); }
    bool on() const { return pair && pair->enabled(); }
    void Switch(bool on) {
        if (shown == static_cast<std::int8_t>(on)) return;
        shown = static_cast<std::int8_t>(on);
        if (Platform::MeshRenderer* lamps = pair.get(); lamps != nullptr && lamps->enabled() != on)
            lamps->SetEnabled(on);
    }
};

struct CarComp {
    // Authored; no rule reads it.
    float acceleration = 0;
    // Cruising speed in world units per second; 0 for a parked car.
    float speed = 0;
    // Speed label; its world position is also the car's reference point for acceleration.
    Platform::Ref<Platform::TextLabel3D> text;
    // The speed label's place on the car (its local position), so that reference point comes
    // from the car's own transform without a read of the label each frame.
    Platform::Vector3 textAt;
    // A moving car's top speed.
    Platform::Ref<Platform::TextLabel3D> topSpeedText;
    // A swerve or bump runs: no selection, no settling, no second bump.
    bool animationPlaying = false;
    // Shown while braking for, or waiting behind, the car ahead.
    CarLamps headlight;
    // Brake light, shown while slowing down behind a slower or parked car.
    CarLamps backlight;
    // True on the moving-car template: the label shows the live speed.
    bool movingCar = false;
    bool headlightOn = false;
    bool backlightOn = false;
    // The whole number the live label last showed, so the text is formatted only when that
    // number changes; none before the first.
    std::optional<int> shownWhole;
};

// The number a car's speed label shows for speed v.
inline float SpeedLabelValue(float carMinSpeed, float carSpeedMultiplier, float v) {
    return carMinSpeed + carSpeedMultiplier * v;
}

}  // namespace Game
