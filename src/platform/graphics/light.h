// Light: the one directional light of a scene, shining along its object's forward. Without one
// the renderer lights from above and slightly in front, so a scene built without lights still
// reads as 3D.
//
//   GameObject* sun = GameObject::Create("Sun");
//   sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
//   sun->AddScript<Light>()->intensity = 1.0f;
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/object/script.h"

namespace Platform {

class Light : public Script {
public:
    Light();
    ~Light() override;

    Color color = Color::white();
    float intensity = 1.0f;

    // Unit vector the light travels along (the object's forward).
    Vector3 direction() const;

    // The first enabled light on an active object, in creation order; null when there is none.
    static Light* main();
    // Used without a light: down and away from a camera behind the scene.
    static Vector3 defaultDirection();

private:
    static std::vector<Light*>& lights();
};

}  // namespace Platform
