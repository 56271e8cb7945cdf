// BrowserBackend: the game in a web page (emscripten). A WebGL 2 context on the page's #canvas
// through emscripten's GLFW; the canvas's pixel size is its CSS size times the device pixel ratio,
// checked every frame, and the screen's DPI follows the ratio. Touch events on the canvas become
// the platform's touches (touch_tracker.h), the first finger the mouse too; a device with a touch
// screen reports itself as a phone, elsewhere the mouse is the finger. The page being hidden is
// a pause, losing focus is focus lost, leaving the page (pagehide, beforeunload) is quit: each
// reaches the scripts at once, so the save store writes before the page goes.
//
//   BrowserBackend backend;
//   if (!backend.Open()) return 1;
//   Engine engine(backend);
//   backend.Attach(engine);
#pragma once

#include "platform/backends/render/renderer.h"
#include "platform/backends/web/canvas_scale.h"
#include "platform/engine/backend.h"
#include "platform/input/input.h"
#include "platform/input/touch_tracker.h"

struct GLFWwindow;

namespace Platform {

class Engine;

class BrowserBackend final : public Backend {
public:
    // The CSS size of one inch: 160 CSS pixels on a phone (a phone's CSS pixel is about that
    // size), 96 elsewhere, as CSS defines it.
    static constexpr float kPhoneCssPixelsPerInch = 160.0f;
    static constexpr float kDesktopCssPixelsPerInch = 96.0f;

    BrowserBackend() = default;
    ~BrowserBackend() override;
    BrowserBackend(const BrowserBackend&) = delete;
    BrowserBackend& operator=(const BrowserBackend&) = delete;

    // Opens the context on #canvas, sets up the renderer and the page's event handlers, and
    // writes the screen at once. False (logged) without WebGL 2.
    bool Open();
    // Where focus, pause and quit notifications go; without one they are dropped.
    void Attach(Engine& engine) { engine_ = &engine; }

    void PollInput() override;
    void Render() override;

    const CanvasScale& canvas() const { return canvas_; }
    Renderer& renderer() { return renderer_; }
    // True once after the page was shown again: the time away is not a frame's time.
    bool TakeResumed();

    // --- from the page's event handlers ---
    void OnTouch(int eventType, int id, Vector2 cssPosition);
    void OnMouse(int eventType, int button, Vector2 cssPosition);
    void OnMouseReleased(int button);
    void OnHidden(bool hidden);
    void OnFocus(bool focused);
    void OnLeave();

private:
    void ResizeCanvas();

    GLFWwindow* window_ = nullptr;
    Renderer renderer_;
    CanvasScale canvas_;
    TouchTracker touches_;
    Engine* engine_ = nullptr;
    InputFrame previous_;
    Vector2 mouse_;
    bool mouseHeld_ = false;
    bool mousePressedSincePoll_ = false;
    bool hidden_ = false;
    bool resumed_ = false;
};

}  // namespace Platform
