// LinePass: the development debug lines (DebugLines), drawn over the scene with depth testing so
// lines behind cars stay behind them.
//
//   LinePass lines;
//   lines.Init();
//   lines.Draw(worldToProjection);   // what DebugLines holds this frame
#pragma once

#include <vector>

#include "platform/backends/render/gl_program.h"
#include "platform/math/matrix4x4.h"

namespace Platform {

class LinePass {
public:
    LinePass() = default;
    ~LinePass();
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;

    bool Init();
    void Draw(const Matrix4x4& worldToProjection);

private:
    struct Vertex {
        float position[3];
        float color[4];
    };

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint viewProjection_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace Platform
