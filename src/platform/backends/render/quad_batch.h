// QuadBatch: flat quads (text glyphs from the font atlas, rectangles, rounded rectangles and
// circles) gathered during a pass and drawn with one call, blended over what is there. World
// passes (3D labels) give world points and test depth; screen passes (debug texts, the UI) give
// pixels, origin bottom-left.
//
//   batch.Begin();
//   batch.AddText(font, "Level 3", {20, 900}, 24, Color::white());    // capitals 24 px tall
//   batch.AddRect({0, 0}, {540, 80}, Color{0, 0, 0, 0.5f});
//   batch.Draw(Matrix4x4::Ortho(0, w, 0, h, -1, 1), font, false);
//
// Rounded corners and circles are cut out per pixel from the quad's own size, so they stay
// round and smooth when a quad is stretched or rotated.
#pragma once

#include <string_view>
#include <vector>

#include "platform/backends/render/font_atlas.h"
#include "platform/backends/render/gl_program.h"
#include "platform/graphics/sprite_shapes.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {

// Where a line of text is placed from: the left end of its baseline, or the middle of its
// capital letters.
enum class TextOrigin { BaselineLeft, Center };

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init();
    void Begin() { vertices_.clear(); }
    bool empty() const { return vertices_.empty(); }

    // A quad from four corners counter-clockwise from the bottom-left (lower left, lower right,
    // upper right, upper left), filled in the look's shape.
    void AddShape(const Vector3 corners[4], SpriteLook look, Color color);
    // A solid rectangle between two corners in the plane z = 0.
    void AddRect(Vector2 min, Vector2 max, Color color);
    // A line of text in the plane z = 0 of `placement`, capital letters `capHeight` units tall.
    void AddText(const FontAtlas& font, std::string_view text, const Matrix4x4& placement,
                 Vector2 origin, float capHeight, Color color, TextOrigin from);
    void AddText(const FontAtlas& font, std::string_view text, Vector2 origin, float capHeight,
                 Color color, TextOrigin from = TextOrigin::BaselineLeft);

    // Draws and keeps the quads (Begin clears them). Depth is tested or not, never written.
    void Draw(const Matrix4x4& toClip, const FontAtlas& font, bool depthTest);

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        // Kind (0 glyph, 1 rectangle, 2 rounded), width and height of the quad, corner radius,
        // the last three in the quad's own units.
        float shape[4];
    };

    void AddQuad(const Vector3 corners[4], const float uvs[4][2], Color color,
                 const float shape[4]);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint toClip_ = -1, atlas_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace Platform
