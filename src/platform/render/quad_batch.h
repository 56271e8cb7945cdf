// QuadBatch: flat quads (text glyphs from the font atlas, solid rectangles) gathered during a
// pass and drawn with one call, blended over what is there. World passes (3D labels) give world
// points and test depth; screen passes (debug texts, the UI) give pixels, origin bottom-left.
//
//   batch.Begin();
//   batch.AddText(font, "Level 3", {20, 900}, 32, Color::white());   // pixels
//   batch.AddRect({0, 0}, {540, 80}, Color{0, 0, 0, 0.5f});
//   batch.Draw(Matrix4x4::Ortho(0, w, 0, h, -1, 1), font, false);
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_program.h"

namespace Platform {

enum class TextAnchor { Left, Center };

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init();
    void Begin() { vertices_.clear(); }
    bool empty() const { return vertices_.empty(); }

    // A quad from four corners (counter-clockwise from the bottom-left), textured from the
    // atlas or solid.
    void AddQuad(const Vector3 corners[4], const GlyphQuad* glyph, Color color);
    // Solid rectangle between two corners in the batch's plane (z = 0).
    void AddRect(Vector2 min, Vector2 max, Color color);
    // A line of text in the plane z = 0 of `placement`, capital letters `capHeight` units tall;
    // `origin` is the left end of the baseline (Left) or the middle of the capitals (Center).
    void AddText(const FontAtlas& font, std::string_view text, const Matrix4x4& placement,
                 Vector2 origin, float capHeight, Color color, TextAnchor anchor);
    void AddText(const FontAtlas& font, std::string_view text, Vector2 origin, float capHeight,
                 Color color, TextAnchor anchor = TextAnchor::Left);

    // Draws and keeps the quads (Begin clears them). Depth is tested, never written.
    void Draw(const Matrix4x4& toClip, const FontAtlas& font, bool depthTest);

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float solid;
    };

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint toClip_ = -1, atlas_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace Platform
