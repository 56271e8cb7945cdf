// Gathering and drawing of text and shapes.
#include "platform/backends/render/quad_batch.h"

#include <algorithm>
#include <cstddef>

namespace Platform {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// Rounded shapes: the signed distance to a rounded box, in the quad's units, turned into a
// one-unit soft edge.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float glyph = texture(uAtlas, vUv).r;
    float coverage = 1.0;
    if (vShape.x < 0.5) {
        coverage = glyph;
    } else if (vShape.x > 1.5) {
        vec2 halfSize = vShape.yz * 0.5;
        vec2 p = (vUv - 0.5) * vShape.yz;
        float r = min(vShape.w, min(halfSize.x, halfSize.y));
        vec2 q = abs(p) - (halfSize - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        coverage = clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

QuadBatch::~QuadBatch() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool QuadBatch::Init() {
    if (!program_.Build("quads", kVertex, kFragment)) return false;
    toClip_ = program_.Uniform("uToClip");
    atlas_ = program_.Uniform("uAtlas");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Gl::FloatAttributes(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                         {1, 2, offsetof(Vertex, uv)},
                                         {2, 4, offsetof(Vertex, color)},
                                         {3, 4, offsetof(Vertex, shape)}});
    glBindVertexArray(0);
    return true;
}

void QuadBatch::AddQuad(const Vector3 corners[4], const float uvs[4][2], Color color,
                        const float shape[4]) {
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const Vector3& p = corners[i];
        vertices_.push_back(Vertex{{p.x, p.y, p.z},
                                   {uvs[i][0], uvs[i][1]},
                                   {color.r, color.g, color.b, color.a},
                                   {shape[0], shape[1], shape[2], shape[3]}});
    }
}

void QuadBatch::AddShape(const Vector3 corners[4], SpriteLook look, Color color) {
    static const float kUnit[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float width = (corners[1] - corners[0]).magnitude();
    const float height = (corners[3] - corners[0]).magnitude();
    const float shorter = std::min(width, height);
    float shape[4] = {1, width, height, 0};
    if (look.shape == SpriteShape::Rounded) {
        shape[0] = 2;
        shape[3] = shorter * look.cornerRadius;
    } else if (look.shape == SpriteShape::Circle) {
        // Fully rounded: a circle in a square, a capsule otherwise.
        shape[0] = 2;
        shape[3] = shorter * 0.5f;
    }
    AddQuad(corners, kUnit, color, shape);
}

void QuadBatch::AddRect(Vector2 min, Vector2 max, Color color) {
    const Vector3 corners[4] = {
        {min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
    AddShape(corners, SpriteLook{}, color);
}

void QuadBatch::AddText(const FontAtlas& font, std::string_view text, const Matrix4x4& placement,
                        Vector2 origin, float capHeight, Color color, TextOrigin from) {
    if (!font.loaded() || text.empty() || font.capHeight() <= 0) return;
    const float scale = capHeight / font.capHeight();
    Vector2 pen = origin;
    if (from == TextOrigin::Center) {
        pen.x -= font.Measure(text) * scale * 0.5f;
        pen.y -= capHeight * 0.5f;
    }
    static const float kGlyphShape[4] = {0, 0, 0, 0};
    font.Layout(text, [&](const GlyphQuad& g) {
        const float x0 = pen.x + g.x0 * scale, x1 = pen.x + g.x1 * scale;
        const float y0 = pen.y + g.y0 * scale, y1 = pen.y + g.y1 * scale;
        const Vector3 corners[4] = {
            placement.MultiplyPoint3x4({x0, y0, 0}), placement.MultiplyPoint3x4({x1, y0, 0}),
            placement.MultiplyPoint3x4({x1, y1, 0}), placement.MultiplyPoint3x4({x0, y1, 0})};
        const float uvs[4][2] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
        AddQuad(corners, uvs, color, kGlyphShape);
    });
}

void QuadBatch::AddText(const FontAtlas& font, std::string_view text, Vector2 origin,
                        float capHeight, Color color, TextOrigin from) {
    AddText(font, text, Matrix4x4::identity(), origin, capHeight, color, from);
}

void QuadBatch::Draw(const Matrix4x4& toClip, const FontAtlas& font, bool depthTest) {
    if (!program_.valid() || vertices_.empty()) return;
    glUseProgram(program_.id());
    glUniformMatrix4fv(toClip_, 1, GL_FALSE, toClip.m);
    glUniform1i(atlas_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font.texture());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Platform
