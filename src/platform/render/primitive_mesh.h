// The unit shapes of MeshRenderer as triangle lists of positions and normals: built on the CPU
// (BuildPrimitive, usable without a GL context) and uploaded once into a vertex array.
#pragma once

#include <vector>

#include "platform/graphics/mesh_renderer.h"
#include "platform/render/gl.h"

namespace Platform {

struct MeshVertex {
    float position[3];
    float normal[3];
};

// Outward normals; each triangle winds counter-clockwise seen from outside in a right-handed
// reading of the coordinates (the renderer sets its front face to match the left-handed world).
std::vector<MeshVertex> BuildPrimitive(Primitive primitive);

// One uploaded shape. Vertex attributes: 0 position, 1 normal; the caller's instance attributes
// go on the same vertex array from location 2 up.
class PrimitiveMesh {
public:
    PrimitiveMesh() = default;
    ~PrimitiveMesh();
    PrimitiveMesh(const PrimitiveMesh&) = delete;
    PrimitiveMesh& operator=(const PrimitiveMesh&) = delete;

    void Upload(Primitive primitive);
    GLuint vertexArray() const { return vao_; }
    GLsizei vertexCount() const { return count_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace Platform
