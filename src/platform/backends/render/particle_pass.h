// ParticlePass: draws the live particles (particles/particles.h) as instanced quads, one draw
// per space. World particles face the camera and lie over the world's shapes (effects come out
// of the things they belong to); screen particles lie flat in pixels over everything.
//
//   ParticlePass particles;
//   particles.Init();
//   const Transform* view = camera->transform();
//   particles.DrawWorld(worldToProjection, view->right(), view->up());
//   particles.DrawScreen(Matrix4x4::Ortho(0, w, 0, h, -1, 1));   // last, over everything
#pragma once

#include <vector>

#include "platform/backends/render/gl_program.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/particles/particles.h"

namespace Platform {

class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Init();
    // `right` and `up` are the camera's, in the world.
    void DrawWorld(const Matrix4x4& worldToProjection, Vector3 right, Vector3 up);
    void DrawScreen(const Matrix4x4& pixelsToProjection);

    int drawnCount() const { return drawn_; }

private:
    void Draw(ParticleSpace space, const Matrix4x4& toProjection, Vector3 right, Vector3 up);

    GlProgram program_;
    GLuint vertexArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    GLint viewProjection_ = -1, right_ = -1, up_ = -1;
    std::vector<ParticleInstance> instances_;
    int drawn_ = 0;
};

}  // namespace Platform
