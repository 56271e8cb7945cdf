// ScreenshotBackend: a headless run that can take pictures. Input comes from a HeadlessBackend
// (scripted fingers and keys, fixed clock); a hidden window only carries the OpenGL context, and
// the frame asked for is drawn by the same Renderer as the window's into an offscreen target
// of the headless screen's size, then written as a PNG. Other frames draw nothing.
//
//   HeadlessBackend input;
//   input.SetScreen(540, 960);
//   ScreenshotBackend backend(input);
//   backend.Open();
//   backend.CaptureAtFrame(120, "shot.png");   // the 120th Engine::Step
#pragma once

#include <string>

#include "platform/backends/glfw/glfw_window.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/render/offscreen_target.h"
#include "platform/backends/render/renderer.h"
#include "platform/engine/backend.h"

namespace Platform {

class ScreenshotBackend final : public Backend {
public:
    explicit ScreenshotBackend(HeadlessBackend& input) : input_(input) {}

    // The hidden context and the renderer. False (logged) when they cannot be had.
    bool Open();
    // Frame numbers count Render calls from 1; Capture draws and writes right away.
    void CaptureAtFrame(long frame, std::string path);
    bool Capture(const std::string& path);

    bool captured() const { return captured_; }
    // The picture was asked for and written.
    bool succeeded() const { return succeeded_; }

    void PollInput() override { input_.PollInput(); }
    void Render() override;

    Renderer& renderer() { return renderer_; }

private:
    HeadlessBackend& input_;
    GlfwWindow window_;
    Renderer renderer_;
    OffscreenTarget target_;
    long frame_ = 0;
    long captureFrame_ = -1;
    std::string path_;
    bool captured_ = false;
    bool succeeded_ = false;
};

}  // namespace Platform
