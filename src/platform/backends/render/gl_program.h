// GlProgram: one linked vertex + fragment shader pair. A shader that fails to compile or link
// logs its info log and leaves the program invalid; passes skip drawing with an invalid one.
//
//   GlProgram program;
//   if (!program.Build("mesh", kVertex, kFragment)) return false;   // logged
//   const GLint viewProjection = program.Uniform("uViewProjection");
//   glUseProgram(program.id());
#pragma once

#include <string>

#include "platform/backends/render/gl.h"

namespace Platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Sources without the #version line (ShaderVersion() is put in front). `name` is for logs.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    // -1 (with a warning) when the program has no such uniform; look uniforms up once, after Build.
    GLint Uniform(const char* uniformName) const;

private:
    GLuint program_ = 0;
    std::string name_;
};

}  // namespace Platform
