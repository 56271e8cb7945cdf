// Debug lines as one GL_LINES draw.
#include "platform/backends/render/line_pass.h"

#include <cstddef>

#include "platform/debug/debug_lines.h"

namespace Platform {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

LinePass::~LinePass() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool LinePass::Init() {
    if (!program_.Build("lines", kVertex, kFragment)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Gl::FloatAttributes(sizeof(Vertex),
                        {{0, 3, offsetof(Vertex, position)}, {1, 4, offsetof(Vertex, color)}});
    glBindVertexArray(0);
    return true;
}

void LinePass::Draw(const Matrix4x4& worldToProjection) {
    if (!program_.valid()) return;
    vertices_.clear();
    for (const DebugLine& line : DebugLines::lines()) {
        const Color c = line.color;
        vertices_.push_back({{line.start.x, line.start.y, line.start.z}, {c.r, c.g, c.b, c.a}});
        vertices_.push_back({{line.end.x, line.end.y, line.end.z}, {c.r, c.g, c.b, c.a}});
    }
    if (vertices_.empty()) return;
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, worldToProjection.m);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace Platform
