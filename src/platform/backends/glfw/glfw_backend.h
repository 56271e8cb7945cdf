// GlfwBackend: the desktop backend. Step 1 of each frame polls the window: the mouse is the
// default finger (primary button, position in pixels from the bottom-left), keys are keys,
// the framebuffer's size and the monitor's DPI are the screen; focus changes and iconifying
// reach the scripts as focus and pause notifications, and closing the window asks the
// application to quit (the loop then shuts the engine down, so the save store writes).
// Step 8 draws the scene with the Renderer, then the development overlay, and swaps.
// Multi-sampling follows RenderSettings::antiAliasing() from frame to frame: the scene is drawn
// into a multi-sampled target and resolved into the window. On a software rasterizer
// (llvmpipe and the like) Open switches it off, as it multiplies their per-pixel work.
//
//   GlfwBackend backend;
//   if (!backend.Open({.width = 540, .height = 960}, /*overlay=*/dev)) return 1;
//   Engine engine(backend);
//   backend.Attach(engine);
//   engine.Boot("Boot");
//   while (engine.running()) engine.Step(realDelta);
#pragma once

#include <memory>

#include "platform/backends/glfw/glfw_window.h"
#include "platform/backends/glfw/imgui_layer.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/render/offscreen_target.h"
#include "platform/backends/render/renderer.h"
#include "platform/engine/backend.h"
#include "platform/input/input.h"

namespace Platform {

class Engine;

class GlfwBackend final : public Backend {
public:
    GlfwBackend() = default;
    ~GlfwBackend() override;
    GlfwBackend(const GlfwBackend&) = delete;
    GlfwBackend& operator=(const GlfwBackend&) = delete;

    // Opens the window (its own framebuffer single-sampled whatever options.samples says), sets
    // up the renderer and, with `overlay`, Dear ImGui. Writes the screen size, DPI and graphics
    // device name at once, so the first scene sees them.
    bool Open(const WindowOptions& options, bool overlay);
    // Where focus and pause notifications go; without one they are dropped.
    void Attach(Engine& engine) { engine_ = &engine; }

    // While set, the game's touches, mouse and keys come from `scripted` (a script played back
    // into it) instead of the window's mouse and keyboard; the window still answers closing,
    // focus and resizing. Null gives the mouse back.
    void UseScriptedInput(HeadlessBackend* scripted) { scripted_ = scripted; }

    void PollInput() override;
    void Render() override;

    GlfwWindow& window() { return window_; }
    Renderer& renderer() { return renderer_; }
    // Null without the overlay.
    ImGuiLayer* overlay() { return overlay_.get(); }

private:
    void WriteScreen();

    GlfwWindow window_;
    Renderer renderer_;
    OffscreenTarget multisampled_;
    std::unique_ptr<ImGuiLayer> overlay_;
    // A visible window waits, hidden, for its first drawn frame.
    bool showAfterFirstFrame_ = false;
    Engine* engine_ = nullptr;
    HeadlessBackend* scripted_ = nullptr;
    InputFrame previous_;
    bool iconified_ = false;
};

}  // namespace Platform
