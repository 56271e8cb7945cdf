// Drawing one frame offscreen and writing it.
#include "platform/backends/glfw/screenshot_backend.h"

#include "platform/app/application.h"
#include "platform/backends/render/gl.h"
#include "platform/graphics/render_settings.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {

bool ScreenshotBackend::Open() {
    WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.visible = false;
    options.vsync = false;
    options.samples = 0;
    if (!window_.Open(options)) return false;
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Application::SetGraphicsDeviceName(device ? device : "OpenGL");
    return renderer_.Init();
}

void ScreenshotBackend::CaptureAtFrame(long frame, std::string path) {
    captureFrame_ = frame;
    path_ = std::move(path);
}

bool ScreenshotBackend::Capture(const std::string& path) {
    window_.MakeCurrent();
    const int width = Screen::width(), height = Screen::height();
    if (!target_.valid() || target_.width() != width || target_.height() != height ||
        target_.samples() != RenderSettings::antiAliasing()) {
        if (!target_.Create(width, height, RenderSettings::antiAliasing())) return false;
    }
    target_.Bind();
    renderer_.Render(width, height);
    const bool written = target_.WritePng(path);
    target_.Unbind();
    if (written) Log::Info("Screenshot: {0} ({1} x {2})", path, width, height);
    return written;
}

void ScreenshotBackend::Render() {
    ++frame_;
    if (captured_ || frame_ != captureFrame_) return;
    captured_ = true;
    succeeded_ = Capture(path_);
}

}  // namespace Platform
