// Framebuffer objects, read-back and PNG writing.
#include "platform/backends/render/offscreen_target.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/io/output_file.h"
#include "platform/log/log.h"

namespace Platform {

OffscreenTarget::~OffscreenTarget() {
    Release();
}

void OffscreenTarget::Release() {
    if (drawFbo_ != 0) glDeleteFramebuffers(1, &drawFbo_);
    if (resolveFbo_ != 0) glDeleteFramebuffers(1, &resolveFbo_);
    GLuint buffers[] = {colorRb_, depthRb_, resolveRb_};
    for (GLuint b : buffers)
        if (b != 0) glDeleteRenderbuffers(1, &b);
    drawFbo_ = resolveFbo_ = colorRb_ = depthRb_ = resolveRb_ = 0;
}

bool OffscreenTarget::Create(int width, int height, int samples) {
    Release();
    width_ = width;
    height_ = height;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = samples;
    const int used = std::clamp(samples, 0, static_cast<int>(maxSamples));

    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // Read-back needs single samples: a plain framebuffer the samples resolve into.
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glGenRenderbuffers(1, &resolveRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Offscreen target {0} x {1} ({2} samples) is not complete", width, height, used);
        Release();
    }
    return complete;
}

void OffscreenTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void OffscreenTarget::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenTarget::BlitToWindow() {
    if (drawFbo_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> OffscreenTarget::ReadPixels() {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width_) * height_ * 4);
    if (drawFbo_ == 0) return rows;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(rows.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads from the bottom row; pictures start at the top.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(rows.data() + stride * static_cast<std::size_t>(y),
                    bottomUp.data() + stride * static_cast<std::size_t>(height_ - 1 - y), stride);
    }
    return rows;
}

bool OffscreenTarget::WritePng(const std::string& path) {
    std::vector<std::uint8_t> rows = ReadPixels();
    // Opaque output: the alpha channel of blended passes is of no use in a picture.
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    // Encoded in memory, then written with every write checked: stb's own file output does not
    // notice a full disk.
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, rows.data(), width_ * 4)) {
        Log::Error("Screenshot: cannot encode {0}", path);
        return false;
    }
    std::string error;
    std::optional<OutputFile> file = OutputFile::Open(path, &error);
    if (!file || !file->Write(png) || !file->Close()) {
        Log::Error("Screenshot: cannot write {0}", file ? file->error() : error);
        return false;
    }
    return true;
}

}  // namespace Platform
