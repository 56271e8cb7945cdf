// FontAtlas: the printable ASCII characters of one TrueType font baked into a single-channel
// texture (stb_truetype), and the layout of a line of text into glyph quads. Characters outside
// the atlas show as '?'.
//
//   FontAtlas font;
//   font.Load(FontAtlas::DefaultFontPath());
//   float width = font.Layout("120", [&](const GlyphQuad& q) { ... });   // font pixels, y up
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/render/gl.h"

namespace Platform {

// One glyph's rectangle in font pixels (baseline at y = 0, y up, pen starting at x = 0) and its
// place in the atlas: (u0, v0) goes with the corner (x0, y0), (u1, v1) with (x1, y1).
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

class FontAtlas {
public:
    // The game's font among its data (the build cuts it down to the characters of the atlas).
    static constexpr const char* kDefaultFontAsset = "assets/fonts/DejaVuSans.ttf";
    // Where kDefaultFontAsset is found from here (Platform::AssetPath).
    static std::string DefaultFontPath();
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 95;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Bakes the font at `pixelHeight` and uploads the texture (mipmapped, so small labels stay
    // smooth). False, with a warning, when the file is missing or not a font.
    bool Load(const std::string& path, float pixelHeight = 64.0f);
    bool loaded() const { return texture_ != 0; }
    GLuint texture() const { return texture_; }

    // The size the font was baked at (ascender to descender), in font pixels.
    float pixelHeight() const { return pixelHeight_; }
    // Height of a capital letter in font pixels: labels are sized by it.
    float capHeight() const { return capHeight_; }
    float lineHeight() const { return lineHeight_; }
    // Calls `emit` for each visible glyph of the line; returns the advance width in font pixels.
    float Layout(std::string_view text, const std::function<void(const GlyphQuad&)>& emit) const;
    float Measure(std::string_view text) const;

private:
    struct Packed {
        unsigned short x0, y0, x1, y1;
        float xoff, yoff, xadvance, xoff2, yoff2;
    };

    std::array<Packed, kCharCount> chars_{};
    int width_ = 0, height_ = 0;
    float pixelHeight_ = 0;
    float capHeight_ = 0;
    float lineHeight_ = 0;
    GLuint texture_ = 0;
};

}  // namespace Platform
