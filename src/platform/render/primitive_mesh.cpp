// Triangles of the unit box, plane and cylinder.
#include "platform/render/primitive_mesh.h"

#include <cmath>
#include <cstddef>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace Platform {
namespace {

constexpr int kCylinderSegments = 20;

void Push(std::vector<MeshVertex>& out, Vector3 p, Vector3 n) {
    out.push_back(MeshVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}});
}

// A quad a, b, c, d in counter-clockwise order around its normal.
void Quad(std::vector<MeshVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    Push(out, a, n);
    Push(out, b, n);
    Push(out, c, n);
    Push(out, a, n);
    Push(out, c, n);
    Push(out, d, n);
}

void Box(std::vector<MeshVertex>& out) {
    const float h = 0.5f;
    // For each face: its normal and two in-face axes u, v with u x v = normal.
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const Vector3& n : normals) {
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{0, 0, n.y} : Vector3{-n.z, 0, n.x};
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * h;
        // u x v = n for this choice, so a -> b -> c -> d runs counter-clockwise around n.
        Quad(out, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
}

void Plane(std::vector<MeshVertex>& out) {
    const Vector3 n{0, 1, 0};
    Quad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, n);
}

void Cylinder(std::vector<MeshVertex>& out) {
    const float r = 0.5f, h = 0.5f;
    auto rim = [&](int i) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(i) / kCylinderSegments;
        return Vector3{std::cos(a), 0, std::sin(a)};
    };
    for (int i = 0; i < kCylinderSegments; ++i) {
        const Vector3 d0 = rim(i), d1 = rim(i + 1);
        const Vector3 b0 = d0 * r + Vector3{0, -h, 0}, b1 = d1 * r + Vector3{0, -h, 0};
        const Vector3 t0 = d0 * r + Vector3{0, h, 0}, t1 = d1 * r + Vector3{0, h, 0};
        // Side: smooth normals along the rim.
        Push(out, b0, d0);
        Push(out, t1, d1);
        Push(out, b1, d1);
        Push(out, b0, d0);
        Push(out, t0, d0);
        Push(out, t1, d1);
        // Caps: fans around the centres.
        Push(out, {0, h, 0}, {0, 1, 0});
        Push(out, t1, {0, 1, 0});
        Push(out, t0, {0, 1, 0});
        Push(out, {0, -h, 0}, {0, -1, 0});
        Push(out, b0, {0, -1, 0});
        Push(out, b1, {0, -1, 0});
    }
}

}  // namespace

std::vector<MeshVertex> BuildPrimitive(Primitive primitive) {
    std::vector<MeshVertex> out;
    switch (primitive) {
        case Primitive::Box:
            Box(out);
            break;
        case Primitive::Plane:
            Plane(out);
            break;
        case Primitive::Cylinder:
            Cylinder(out);
            break;
    }
    return out;
}

PrimitiveMesh::~PrimitiveMesh() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void PrimitiveMesh::Upload(Primitive primitive) {
    const std::vector<MeshVertex> vertices = BuildPrimitive(primitive);
    count_ = static_cast<GLsizei>(vertices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    Gl::FloatAttributes(sizeof(MeshVertex), {{0, 3, offsetof(MeshVertex, position)},
                                             {1, 3, offsetof(MeshVertex, normal)}});
    glBindVertexArray(0);
}

}  // namespace Platform
