// The desktop frame: poll, notify, draw, swap.
#include "platform/backends/glfw/glfw_backend.h"

#include <chrono>
#include <string>
#include <thread>

#include "platform/app/application.h"
#include "platform/backends/render/gl.h"
#include "platform/engine/engine.h"
#include "platform/graphics/render_settings.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {

GlfwBackend::~GlfwBackend() {
    // ImGui's GL objects go while the context is still there.
    if (window_.handle() != nullptr) window_.MakeCurrent();
    overlay_.reset();
}

namespace {

bool SoftwareRasterizer(const std::string& device) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (device.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

bool GlfwBackend::Open(const WindowOptions& options, bool overlay) {
    WindowOptions single = options;
    single.samples = 0;
    // Shown once its first frame is drawn, so it never opens on a flat, empty colour.
    single.visible = false;
    showAfterFirstFrame_ = options.visible;
    if (!window_.Open(single)) return false;
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Application::SetGraphicsDeviceName(device ? device : "OpenGL");
    if (SoftwareRasterizer(Application::graphicsDeviceName()) &&
        RenderSettings::antiAliasing() > 0) {
        Log::Info("Window: software OpenGL ({0}), multi-sampling off",
                  Application::graphicsDeviceName());
        RenderSettings::SetAntiAliasing(0);
    }
    if (!renderer_.Init()) return false;
    if (overlay) {
        overlay_ = std::make_unique<ImGuiLayer>();
        if (!overlay_->Init(window_)) {
            Log::Warning("Window: the development overlay could not start");
            overlay_.reset();
        }
    }
    WriteScreen();
    return true;
}

void GlfwBackend::WriteScreen() {
    // An iconified window has no pixels; the game keeps the last real size.
    if (window_.framebufferWidth() > 0 && window_.framebufferHeight() > 0)
        Screen::SetSize(window_.framebufferWidth(), window_.framebufferHeight());
    Screen::SetDpi(window_.dpi());
}

void GlfwBackend::PollInput() {
    window_.Poll();
    if (window_.closeRequested()) Application::Quit();
    for (const WindowEvent& event : window_.TakeEvents()) {
        if (event.kind == WindowEvent::Kind::Iconify) iconified_ = event.value;
        if (engine_ == nullptr) continue;
        if (event.kind == WindowEvent::Kind::Focus)
            engine_->NotifyFocus(event.value);
        else
            engine_->NotifyPause(event.value);
    }
    WriteScreen();
    if (scripted_ != nullptr) {
        scripted_->SetScreen(Screen::width(), Screen::height(), Screen::dpi());
        scripted_->PollInput();
        return;
    }

    InputFrame frame;
    frame.mousePosition = window_.cursor();
    // Over the overlay's windows the mouse belongs to the overlay, not to the game.
    const bool overlayMouse = overlay_ && overlay_->wantsMouse();
    for (int b = 0; b < InputFrame::kMouseButtons; ++b)
        frame.mouseHeld[static_cast<std::size_t>(b)] = !overlayMouse && window_.mouseHeld(b);
    if (!(overlay_ && overlay_->wantsKeyboard())) frame.keysHeld = window_.keysHeld();
    frame.DeriveEdges(previous_);
    previous_ = frame;
    Input::SetFrame(std::move(frame));
}

void GlfwBackend::Render() {
    if (iconified_ || window_.framebufferWidth() <= 0 || window_.framebufferHeight() <= 0) {
        // Nothing to show; do not spin a core while the window is down in the task bar.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return;
    }
    window_.MakeCurrent();
    const int width = window_.framebufferWidth(), height = window_.framebufferHeight();
    const int samples = RenderSettings::antiAliasing();
    if (samples > 0 && (!multisampled_.valid() || multisampled_.width() != width ||
                        multisampled_.height() != height || multisampled_.samples() != samples))
        multisampled_.Create(width, height, samples);
    if (samples > 0 && multisampled_.valid()) {
        multisampled_.Bind();
        renderer_.Render(width, height);
        multisampled_.BlitToWindow();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer_.Render(width, height);
    }
    // The overlay draws single-sampled, straight into the window.
    if (overlay_) overlay_->Frame();
    window_.SwapBuffers();
    if (showAfterFirstFrame_) {
        window_.Show();
        showAfterFirstFrame_ = false;
    }
}

}  // namespace Platform
