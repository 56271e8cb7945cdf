// MeshRenderer: draws one primitive shape (box, plane, cylinder) in a flat colour, placed by an
// offset, rotation and size relative to its object. A car is a few of them on one object tree:
//
//   GameObject* car = GameObject::Create("Car");
//   car->AddScript<MeshRenderer>(Primitive::Box, Color{0.9f, 0.2f, 0.2f}, Vector3{0, 0.4f, 0},
//                                Vector3{1.4f, 0.6f, 1.8f});                       // body
//   car->AddScript<MeshRenderer>(Primitive::Cylinder, Color::black(), Vector3{0.7f, 0.2f, 0.6f},
//                                Vector3{0.4f, 0.2f, 0.4f}, Quaternion::Euler(0, 0, 90)); // wheel
//
// A renderer may draw its shape again at the offset mirrored across the object's x = 0 plane
// (repeatX), its z = 0 plane (repeatZ), or both: the two lamps or four wheels of a car from one
// renderer. Copies keep the rotation and size; they come in the order x as given, then z as
// given, before the negated one.
//
// The shapes are unit sized and centred on the origin: Box spans -0.5..0.5 on every axis, Plane
// is the square -0.5..0.5 in x and z facing +y, Cylinder stands along y (height 1, diameter 1).
// Only enabled renderers on objects active in the hierarchy are drawn; switching a lamp's renderer
// (or its object) on and off is how headlights work. `emissive` ones ignore the light (lamps glow
// at night too).
// Headless runs keep the data and draw nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/registration_list.h"
#include "platform/object/script.h"

namespace Platform {

enum class Primitive : std::uint8_t { Box, Plane, Cylinder };

class MeshRenderer : public Script {
public:
    MeshRenderer();
    MeshRenderer(Primitive primitive, Color color, Vector3 offset = Vector3::zero(),
                 Vector3 size = Vector3::one(), Quaternion rotation = Quaternion::identity());
    ~MeshRenderer() override;

    Color color = Color::white();
    // The shape's pose in the object's local space, before the object's own transform.
    Vector3 offset = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    Vector3 size = Vector3::one();
    // Beside each other and the slot below: a car carries a dozen renderers.
    Primitive primitive = Primitive::Box;
    bool emissive = false;
    bool repeatX = false;
    bool repeatZ = false;

    // How many times the shape is drawn: 1, 2 or 4.
    int copies() const { return (repeatX ? 2 : 1) * (repeatZ ? 2 : 1); }
    // Where copy number `copy` sits in the object's local space.
    Vector3 offsetOf(int copy) const;
    // The unit shape (a copy of it) to the object's local space, and on to the world.
    Matrix4x4 localMatrix(int copy = 0) const;
    Matrix4x4 localToWorldMatrix(int copy = 0) const;
    // The world box around the shape (for culling).
    Bounds bounds(int copy = 0) const;
    // The same box from the shape's localToWorldMatrix, for a caller that has it already.
    static Bounds BoundsOf(const Matrix4x4& localToWorld);

    // Every renderer to draw this frame (enabled, on an active object, alive), in creation
    // order; `out` is cleared first so a caller can reuse one buffer.
    static void GetVisible(std::vector<MeshRenderer*>& out);
    static int count();

private:
    std::uint32_t slot_ = 0;
    static RegistrationList<MeshRenderer, &MeshRenderer::slot_>& renderers();
};

}  // namespace Platform
