// Indexed triangles of the unit box, plane and cylinder.
#include "platform/backends/render/primitive_mesh.h"

#include <cmath>
#include <cstddef>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace Platform {
namespace {

std::uint16_t Push(PrimitiveGeometry& out, Vector3 p, Vector3 n) {
    out.vertices.push_back(MeshVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}});
    return static_cast<std::uint16_t>(out.vertices.size() - 1);
}

void Triangle(PrimitiveGeometry& out, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    out.indices.insert(out.indices.end(), {a, b, c});
}

// A quad a, b, c, d in counter-clockwise order around its normal: four shared corners.
void Quad(PrimitiveGeometry& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    const std::uint16_t ia = Push(out, a, n), ib = Push(out, b, n), ic = Push(out, c, n),
                        id = Push(out, d, n);
    Triangle(out, ia, ib, ic);
    Triangle(out, ia, ic, id);
}

void Box(PrimitiveGeometry& out) {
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

void Plane(PrimitiveGeometry& out) {
    const Vector3 n{0, 1, 0};
    Quad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, n);
}

void Cylinder(PrimitiveGeometry& out) {
    const float r = 0.5f, h = 0.5f;
    const Vector3 up{0, 1, 0}, down{0, -1, 0};
    auto rim = [&](int i) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(i) / kCylinderSegments;
        return Vector3{std::cos(a), 0, std::sin(a)};
    };
    // Side: a bottom and a top vertex per rim point, normals smooth along the rim.
    const std::uint16_t side = static_cast<std::uint16_t>(out.vertices.size());
    for (int i = 0; i < kCylinderSegments; ++i) {
        const Vector3 d = rim(i);
        Push(out, d * r + down * h, d);
        Push(out, d * r + up * h, d);
    }
    // Caps: fans around the centres, flat normals.
    const std::uint16_t top = Push(out, up * h, up);
    const std::uint16_t bottom = Push(out, down * h, down);
    const std::uint16_t caps = static_cast<std::uint16_t>(out.vertices.size());
    for (int i = 0; i < kCylinderSegments; ++i) {
        const Vector3 d = rim(i);
        Push(out, d * r + up * h, up);
        Push(out, d * r + down * h, down);
    }
    auto at = [](std::uint16_t first, int i, int k) {
        return static_cast<std::uint16_t>(first + 2 * (i % kCylinderSegments) + k);
    };
    for (int i = 0; i < kCylinderSegments; ++i) {
        const std::uint16_t b0 = at(side, i, 0), t0 = at(side, i, 1);
        const std::uint16_t b1 = at(side, i + 1, 0), t1 = at(side, i + 1, 1);
        Triangle(out, b0, t1, b1);
        Triangle(out, b0, t0, t1);
        Triangle(out, top, at(caps, i + 1, 0), at(caps, i, 0));
        Triangle(out, bottom, at(caps, i, 1), at(caps, i + 1, 1));
    }
}

}  // namespace

PrimitiveGeometry BuildPrimitive(Primitive primitive) {
    PrimitiveGeometry out;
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
    if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void PrimitiveMesh::Upload(Primitive primitive) {
    const PrimitiveGeometry geometry = BuildPrimitive(primitive);
    count_ = static_cast<GLsizei>(geometry.indices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    Gl::FloatAttributes(sizeof(MeshVertex), {{0, 3, offsetof(MeshVertex, position)},
                                             {1, 3, offsetof(MeshVertex, normal)}});
    // The element buffer binding is part of the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

}  // namespace Platform
