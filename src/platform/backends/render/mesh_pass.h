// MeshPass: draws every visible MeshRenderer, one indexed, instanced draw per shape, lit by the
// scene's Light (or the default one) with ambient light and a soft sky term so sides and tops of
// a box never read as one flat colour. Renderers outside the camera's view, or spanning less than
// a pixel of it (screen_size.h), are skipped on the CPU; see-through colours (alpha below 1) go
// last, blended, without writing depth.
//
//   MeshPass meshes;
//   if (!meshes.Init()) return false;
//   meshes.Draw(camera->worldToProjectionMatrix(), height);
//   Log::Info("{0} shapes drawn", meshes.drawnCount());
#pragma once

#include <array>
#include <vector>

#include "platform/backends/render/gl_program.h"
#include "platform/backends/render/primitive_mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/plane.h"

namespace Platform {

class ScreenSize;

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool Init();
    // Draws into the bound framebuffer, `viewportHeight` pixels tall; depth testing is left on.
    void Draw(const Matrix4x4& worldToProjection, int viewportHeight);

    // Renderers drawn by the last Draw (after culling).
    int drawnCount() const { return drawn_; }

private:
    struct Instance {
        float model[16];
        float color[4];
        float emissive;
    };
    static constexpr int kShapes = 3;

    // One copy of a renderer's shape into its batch, unless outside the view or too small.
    void AddInstance(const MeshRenderer& renderer, int copy, const ScreenSize& screen);
    void DrawBatch(int shape, const std::vector<Instance>& instances);

    GlProgram program_;
    std::array<PrimitiveMesh, kShapes> meshes_;
    GLuint instanceBuffer_ = 0;
    GLint viewProjection_ = -1, lightDirection_ = -1, lightColor_ = -1, ambient_ = -1;
    std::vector<MeshRenderer*> visible_;
    std::array<std::vector<Instance>, kShapes> opaque_;
    std::array<std::vector<Instance>, kShapes> blended_;
    std::array<Plane, 6> frustum_{};
    int drawn_ = 0;
};

}  // namespace Platform
