// Baking with stb_truetype's packer.
#include "platform/backends/render/font_atlas.h"

#include <stb_truetype.h>

#include <cstring>
#include <optional>

#include "platform/io/asset_path.h"
#include "platform/io/files.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

constexpr int kAtlasSize = 1024;

}  // namespace

std::string FontAtlas::DefaultFontPath() {
    return AssetPath::Resolve(kDefaultFontAsset).string();
}

FontAtlas::~FontAtlas() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::string& path, float pixelHeight) {
    std::optional<std::string> file = Files::ReadAllText(path);
    if (!file) {
        Log::Warning("Text: no font at {0}; text is not drawn", path);
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(file->data());
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) {
        Log::Warning("Text: {0} is not a TrueType font; text is not drawn", path);
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    pixelHeight_ = pixelHeight;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1);
    capHeight_ = static_cast<float>(y1) * scale;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    std::vector<unsigned char> pixels(static_cast<std::size_t>(kAtlasSize * kAtlasSize));
    stbtt_pack_context pack;
    std::array<stbtt_packedchar, kCharCount> packed{};
    bool ok = stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr) != 0;
    if (ok) {
        stbtt_PackSetOversampling(&pack, 2, 2);
        ok = stbtt_PackFontRange(&pack, data, 0, pixelHeight, kFirstChar, kCharCount,
                                 packed.data()) != 0;
        stbtt_PackEnd(&pack);
    }
    if (!ok) {
        Log::Warning("Text: {0} does not fit the atlas; text is not drawn", path);
        return false;
    }
    for (int i = 0; i < kCharCount; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        chars_[static_cast<std::size_t>(i)] =
            Packed{p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2};
    }
    width_ = height_ = kAtlasSize;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

float FontAtlas::Layout(std::string_view text,
                        const std::function<void(const GlyphQuad&)>& emit) const {
    float pen = 0;
    const float iw = 1.0f / static_cast<float>(width_), ih = 1.0f / static_cast<float>(height_);
    for (char ch : text) {
        int index = static_cast<unsigned char>(ch) - kFirstChar;
        if (index < 0 || index >= kCharCount) index = '?' - kFirstChar;
        const Packed& p = chars_[static_cast<std::size_t>(index)];
        if (p.x1 > p.x0 && emit) {
            // stb's offsets run y down from the baseline; ours run up.
            emit(GlyphQuad{pen + p.xoff, -p.yoff2, pen + p.xoff2, -p.yoff, p.x0 * iw, p.y1 * ih,
                           p.x1 * iw, p.y0 * ih});
        }
        pen += p.xadvance;
    }
    return pen;
}

float FontAtlas::Measure(std::string_view text) const {
    return Layout(text, nullptr);
}

}  // namespace Platform
