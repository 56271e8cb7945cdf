// The OpenGL API the renderer is written against: 3.3 core on the desktop, kept to what
// OpenGL ES 3.0 (WebGL 2) also has, so the browser build includes GLES3 instead and nothing
// else changes. Functions come straight from the system's GL library.
//
//   #include "platform/backends/render/gl.h"                 // instead of any GL header
//   Gl::FloatAttributes(sizeof(Instance), {{6, 4, offsetof(Instance, color)}}, 1);  // per instance
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

#include <cstddef>
#include <initializer_list>

namespace Platform::Gl {

// The shader header of the platform: "#version 330 core" or "#version 300 es" with precision.
const char* ShaderVersion();

// One attribute of a vertex (or instance) record: `count` floats at `offset` bytes.
struct FloatAttribute {
    GLuint location;
    GLint count;
    std::size_t offset;
};

// Points the bound vertex array's attributes into the bound array buffer of `stride`-byte
// records; a divisor of 1 steps them once per instance instead of once per vertex.
void FloatAttributes(GLsizei stride, std::initializer_list<FloatAttribute> attributes,
                     GLuint divisor = 0);

}  // namespace Platform::Gl
