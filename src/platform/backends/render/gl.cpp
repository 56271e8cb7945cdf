// The renderer's small helpers over the OpenGL API.
#include "platform/backends/render/gl.h"

namespace Platform {

const char* Gl::ShaderVersion() {
#if defined(__EMSCRIPTEN__)
    return "#version 300 es\nprecision highp float;\n";
#else
    return "#version 330 core\n";
#endif
}

void Gl::FloatAttributes(GLsizei stride, std::initializer_list<FloatAttribute> attributes,
                         GLuint divisor) {
    for (const FloatAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(a.offset));
        if (divisor != 0) glVertexAttribDivisor(a.location, divisor);
    }
}

}  // namespace Platform
