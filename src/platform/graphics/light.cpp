// Light: direction and the list of lights.
#include "platform/graphics/light.h"

#include <algorithm>

namespace Platform {

// Lights join a shared list when constructed and leave it when destroyed; main() picks the first
// usable one. The list holds plain pointers and owns none.
Light::Light() {
    lights().push_back(this);
}

Light::~Light() {
    auto& all = lights();
    // remove keeps the order of the others, on which main()'s choice depends.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Light*>& Light::lights() {
    static std::vector<Light*> all;
    return all;
}

Vector3 Light::direction() const {
    return transform()->forward().normalized();
}

Light* Light::main() {
    for (Light* light : lights()) {
        if (light->alive() && light->gameObject() != nullptr && light->isActiveAndEnabled())
            return light;
    }
    return nullptr;
}

Vector3 Light::defaultDirection() {
    return Vector3{-0.35f, -1.0f, 0.45f}.normalized();
}

}  // namespace Platform
