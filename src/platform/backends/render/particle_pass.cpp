// The particles' quads: a unit square per instance, turned, sized and tinted in the shader.
#include "platform/backends/render/particle_pass.h"

#include <cstddef>

namespace Platform {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aAngleAspectShape;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vShape;
void main() {
    float c = cos(aAngleAspectShape.x);
    float s = sin(aAngleAspectShape.x);
    vec2 q = vec2(aCorner.x * aAngleAspectShape.y, aCorner.y) * aPositionSize.w;
    vec2 turned = vec2(c * q.x - s * q.y, s * q.x + c * q.y);
    vec3 at = aPositionSize.xyz + uRight * turned.x + uUp * turned.y;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    vShape = aAngleAspectShape.z;
    gl_Position = uViewProjection * vec4(at, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vShape;
out vec4 fragColor;
void main() {
    // A disc fades out towards its rim; a rectangle keeps its edges.
    float edge = vShape > 0.5 ? 1.0 : 1.0 - smoothstep(0.35, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                              -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};

}  // namespace

ParticlePass::~ParticlePass() {
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
    if (cornerBuffer_ != 0) glDeleteBuffers(1, &cornerBuffer_);
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
}

bool ParticlePass::Init() {
    if (!program_.Build("particles", kVertex, kFragment)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    right_ = program_.Uniform("uRight");
    up_ = program_.Uniform("uUp");
    instances_.reserve(Particles::kStartCapacity);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &cornerBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    Gl::FloatAttributes(sizeof(float) * 2, {{0, 2, 0}});
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    Gl::FloatAttributes(sizeof(ParticleInstance),
                        {{1, 4, offsetof(ParticleInstance, position)},
                         {2, 4, offsetof(ParticleInstance, color)},
                         {3, 3, offsetof(ParticleInstance, angle)}},
                        1);
    glBindVertexArray(0);
    return true;
}

void ParticlePass::DrawWorld(const Matrix4x4& worldToProjection, Vector3 right, Vector3 up) {
    drawn_ = 0;
    // Over the world's shapes: sparks fly out of the cars they come from.
    glDisable(GL_DEPTH_TEST);
    Draw(ParticleSpace::World, worldToProjection, right, up);
}

void ParticlePass::DrawScreen(const Matrix4x4& pixelsToProjection) {
    glDisable(GL_DEPTH_TEST);
    Draw(ParticleSpace::Screen, pixelsToProjection, Vector3::right(), Vector3::up());
}

void ParticlePass::Draw(ParticleSpace space, const Matrix4x4& toProjection, Vector3 right,
                        Vector3 up) {
    if (!program_.valid()) return;
    Particles::BuildDrawList(space, instances_);
    if (instances_.empty()) return;
    drawn_ += static_cast<int>(instances_.size());
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, toProjection.m);
    glUniform3f(right_, right.x, right.y, right.z);
    glUniform3f(up_, up.x, up.y, up.z);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instances_.size() * sizeof(ParticleInstance)),
                 instances_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instances_.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace Platform
