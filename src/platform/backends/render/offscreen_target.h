// OffscreenTarget: a framebuffer of its own (multi-sampled when asked) to render a frame into
// without showing it, read back as RGBA rows from the top, and written as a PNG file
// (stb_image_write). Screenshots use it, so they do not depend on the window's size or on it
// being visible; the window draws through one when it multi-samples.
//
//   OffscreenTarget target;
//   if (!target.Create(width, height, RenderSettings::antiAliasing())) return false;
//   target.Bind();
//   renderer.Render(width, height);
//   const bool written = target.WritePng("shot.png");
//   target.Unbind();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/render/gl.h"

namespace Platform {

class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // samples 0 for none; more than the driver allows is lowered to its maximum (samples()
    // tells what was asked, so a caller can compare it with its setting).
    bool Create(int width, int height, int samples);
    // Draw calls go to this target until Unbind (which binds the window again).
    void Bind();
    void Unbind();
    // Resolves the samples into the window's framebuffer (same size, single-sampled).
    void BlitToWindow();
    // Resolves the samples and reads the picture: width * height * 4 bytes, top row first.
    std::vector<std::uint8_t> ReadPixels();
    // False, with an error logged, when the file cannot be written.
    bool WritePng(const std::string& path);

    bool valid() const { return drawFbo_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    void Release();

    GLuint drawFbo_ = 0, resolveFbo_ = 0;
    GLuint colorRb_ = 0, depthRb_ = 0, resolveRb_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace Platform
