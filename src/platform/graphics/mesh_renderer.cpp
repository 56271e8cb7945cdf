// MeshRenderer: pose of the shape and the list of renderers.
#include "platform/graphics/mesh_renderer.h"

#include <cmath>

namespace Platform {

MeshRenderer::MeshRenderer() {
    renderers().Add(this);
}

MeshRenderer::MeshRenderer(Primitive primitive_, Color color_, Vector3 offset_, Vector3 size_,
                           Quaternion rotation_)
    : color(color_), offset(offset_), rotation(rotation_), size(size_), primitive(primitive_) {
    renderers().Add(this);
}

MeshRenderer::~MeshRenderer() {
    renderers().Remove(this);
}

RegistrationList<MeshRenderer, &MeshRenderer::slot_>& MeshRenderer::renderers() {
    static RegistrationList<MeshRenderer, &MeshRenderer::slot_> all;
    return all;
}

Vector3 MeshRenderer::offsetOf(int copy) const {
    Vector3 at = offset;
    // With both, copies 0 and 1 keep x and copies 2 and 3 negate it.
    const int zCopies = repeatZ ? 2 : 1;
    if (repeatX && copy / zCopies == 1) at.x = -at.x;
    if (repeatZ && copy % 2 == 1) at.z = -at.z;
    return at;
}

Matrix4x4 MeshRenderer::localMatrix(int copy) const {
    return Matrix4x4::TRS(offsetOf(copy), rotation, size);
}

Matrix4x4 MeshRenderer::localToWorldMatrix(int copy) const {
    return transform()->localToWorldMatrix() * localMatrix(copy);
}

Bounds MeshRenderer::bounds(int copy) const {
    return BoundsOf(localToWorldMatrix(copy));
}

Bounds MeshRenderer::BoundsOf(const Matrix4x4& m) {
    // The box around a transformed unit cube: each world axis gets the absolute sum of the
    // matrix row (the cylinder and plane fit inside the same cube).
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        extents[row] = 0.5f * (std::fabs(m(row, 0)) + std::fabs(m(row, 1)) + std::fabs(m(row, 2)));
    }
    Bounds b;
    b.center = m.GetPosition();
    b.extents = extents;
    return b;
}

void MeshRenderer::GetVisible(std::vector<MeshRenderer*>& out) {
    out.clear();
    renderers().ForEach([&](MeshRenderer& r) {
        if (r.alive() && r.gameObject() != nullptr && r.isActiveAndEnabled()) out.push_back(&r);
    });
}

int MeshRenderer::count() {
    return static_cast<int>(renderers().size());
}

}  // namespace Platform
