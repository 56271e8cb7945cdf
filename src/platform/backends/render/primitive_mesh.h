// The unit shapes of MeshRenderer as indexed triangle lists of positions and normals: built on
// the CPU (BuildPrimitive, usable without a GL context) and uploaded once into a vertex array.
// Vertices are shared between the triangles of one face (or one smooth side), so a shape drawn
// many times over (four wheels on every car) runs its vertex shader as few times as it can.
//
//   PrimitiveGeometry box = BuildPrimitive(Primitive::Box);    // no GL needed: tests use it
//   PrimitiveMesh wheel;
//   wheel.Upload(Primitive::Cylinder);                         // needs a current context
//   glBindVertexArray(wheel.vertexArray());
//   glDrawElementsInstanced(GL_TRIANGLES, wheel.indexCount(), GL_UNSIGNED_SHORT, nullptr, n);
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backends/render/gl.h"
#include "platform/graphics/mesh_renderer.h"

namespace Platform {

struct MeshVertex {
    float position[3];
    float normal[3];
};

struct PrimitiveGeometry {
    std::vector<MeshVertex> vertices;
    // Three per triangle.
    std::vector<std::uint16_t> indices;
};

// Around a cylinder's rim: enough for a round wheel at the size a car shows it.
inline constexpr int kCylinderSegments = 12;

// Outward normals; each triangle winds counter-clockwise seen from outside in a right-handed
// reading of the coordinates (the renderer sets its front face to match the left-handed world).
PrimitiveGeometry BuildPrimitive(Primitive primitive);

// One uploaded shape. Vertex attributes: 0 position, 1 normal; the caller's instance attributes
// go on the same vertex array from location 2 up. Draw with glDrawElements* and
// GL_UNSIGNED_SHORT indices.
class PrimitiveMesh {
public:
    PrimitiveMesh() = default;
    ~PrimitiveMesh();
    PrimitiveMesh(const PrimitiveMesh&) = delete;
    PrimitiveMesh& operator=(const PrimitiveMesh&) = delete;

    void Upload(Primitive primitive);
    GLuint vertexArray() const { return vao_; }
    GLsizei indexCount() const { return count_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace Platform
