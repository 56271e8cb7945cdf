// The page's events, the canvas's size and the WebGL frame.
#include "platform/backends/web/browser_backend.h"

#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <string>

#include "platform/app/application.h"
#include "platform/backends/render/gl.h"
#include "platform/engine/engine.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

constexpr const char* kCanvas = "#canvas";

// The backend the page's pagehide listener reaches; one page, one backend.
BrowserBackend* g_backend = nullptr;

EM_JS(int, HasTouchScreen, (),
      { return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) ? 1 : 0; });

// The GPU behind WebGL, as the browser names it to pages that ask (its debug extension), from a
// throwaway context, as the choice of multi-sampling comes before the real one; "" when the
// browser does not say.
EM_JS(void, ReadGraphicsDevice, (char* out, int size), {
    var name = "";
    try {
        var gl = document.createElement("canvas").getContext("webgl2");
        var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
        if (info) name = String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || "");
        var lose = gl && gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
    } catch (e) {
    }
    stringToUTF8(name, out, size);
});

// After a save that may be the page's last: what IndexedDB has not stored yet goes to
// localStorage too (browser_store.js).
EM_JS(void, KeepPendingSaves, (), {
    if (Module["trafficStore"]) Module["trafficStore"].keepPending();
});

bool SoftwareRasterizer(const std::string& device) {
    for (const char* name : {"SwiftShader", "llvmpipe", "softpipe", "swrast"})
        if (device.find(name) != std::string::npos) return true;
    return false;
}

EM_JS(void, ListenForPageHide, (), {
    window.addEventListener(
        'pagehide', function() { Module['_traffic_browser_page_left'](); });
});

EM_BOOL OnTouchEvent(int eventType, const EmscriptenTouchEvent* event, void* user) {
    auto* self = static_cast<BrowserBackend*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        self->OnTouch(eventType, static_cast<int>(point.identifier),
                      {static_cast<float>(point.targetX), static_cast<float>(point.targetY)});
    }
    // Taken: no scrolling, zooming or compatibility mouse events from these touches.
    return EM_TRUE;
}

EM_BOOL OnMouseEvent(int eventType, const EmscriptenMouseEvent* event, void* user) {
    static_cast<BrowserBackend*>(user)->OnMouse(
        eventType, event->button,
        {static_cast<float>(event->targetX), static_cast<float>(event->targetY)});
    return EM_TRUE;
}

// A button let go anywhere, over the canvas or not, ends the press where the mouse last was
// over the canvas.
EM_BOOL OnWindowMouseUp(int, const EmscriptenMouseEvent* event, void* user) {
    static_cast<BrowserBackend*>(user)->OnMouseReleased(event->button);
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<BrowserBackend*>(user)->OnHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnFocusEvent(int eventType, const EmscriptenFocusEvent*, void* user) {
    static_cast<BrowserBackend*>(user)->OnFocus(eventType == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* user) {
    static_cast<BrowserBackend*>(user)->OnLeave();
    return nullptr;  // no "leave this page?" question
}

}  // namespace

BrowserBackend::~BrowserBackend() {
    if (g_backend == this) g_backend = nullptr;
}

bool BrowserBackend::Open() {
    if (!glfwInit()) {
        Log::Error("Browser: GLFW cannot start");
        return false;
    }
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    canvas_ = CanvasScale::For(static_cast<float>(cssWidth), static_cast<float>(cssHeight),
                               static_cast<float>(emscripten_get_device_pixel_ratio()));
    std::array<char, 256> device{};
    ReadGraphicsDevice(device.data(), static_cast<int>(device.size()));
    const std::string deviceName = device.data();
    // Multi-sampling multiplies a software rasterizer's per-pixel work, at a phone's pixel
    // count too much of it; a GPU gets it.
    const bool multisample = !SoftwareRasterizer(deviceName);
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // An opaque canvas: the page never shows through the road.
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    glfwWindowHint(GLFW_SAMPLES, multisample ? 4 : 0);
    window_ =
        glfwCreateWindow(canvas_.pixelWidth, canvas_.pixelHeight, "Traffic", nullptr, nullptr);
    if (window_ == nullptr) {
        Log::Error("Browser: no WebGL 2 context on {0}", kCanvas);
        return false;
    }
    glfwMakeContextCurrent(window_);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Application::SetGraphicsDeviceName(!deviceName.empty() ? deviceName
                                       : renderer          ? renderer
                                                           : "WebGL 2");
    if (!renderer_.Init()) return false;

    const bool touchScreen = HasTouchScreen() != 0;
    Application::SetMobilePlatform(touchScreen);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouchEvent);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouseEvent);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouseEvent);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouseEvent);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    OnWindowMouseUp);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusEvent);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusEvent);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
    g_backend = this;
    ListenForPageHide();

    ResizeCanvas();
    Log::Info("Browser: {0} x {1} pixels at ratio {2}, {3}, {4}{5}", canvas_.pixelWidth,
              canvas_.pixelHeight, emscripten_get_device_pixel_ratio(),
              touchScreen ? "touch screen" : "mouse", Application::graphicsDeviceName(),
              multisample ? "" : ", multi-sampling off");
    return true;
}

void BrowserBackend::ResizeCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const CanvasScale wanted =
        CanvasScale::For(static_cast<float>(cssWidth), static_cast<float>(cssHeight), ratio);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    if (width != wanted.pixelWidth || height != wanted.pixelHeight)
        emscripten_set_canvas_element_size(kCanvas, wanted.pixelWidth, wanted.pixelHeight);
    canvas_ = wanted;
    Screen::SetSize(canvas_.pixelWidth, canvas_.pixelHeight);
    const float inch =
        Application::isMobilePlatform() ? kPhoneCssPixelsPerInch : kDesktopCssPixelsPerInch;
    Screen::SetDpi(inch * (ratio > 0 ? ratio : 1));
}

void BrowserBackend::PollInput() {
    ResizeCanvas();
    InputFrame frame;
    TouchFrame touches = touches_.TakeFrame();
    frame.touches = std::move(touches.touches);
    if (touches.primaryHeld || frame.touches.size() > 0) {
        // The first finger is the mouse too, as on a phone.
        frame.mousePosition = touches.primaryPosition;
        frame.mouseHeld[0] = touches.primaryHeld;
    } else {
        frame.mousePosition = mouse_;
        frame.mouseHeld[0] = mouseHeld_ || mousePressedSincePoll_;
    }
    mousePressedSincePoll_ = false;
    frame.DeriveEdges(previous_);
    previous_ = frame;
    Input::SetFrame(std::move(frame));
}

void BrowserBackend::Render() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer_.Render(canvas_.pixelWidth, canvas_.pixelHeight);
    // The browser shows the frame when the animation callback returns.
    glfwSwapBuffers(window_);
}

bool BrowserBackend::TakeResumed() {
    const bool resumed = resumed_;
    resumed_ = false;
    return resumed;
}

void BrowserBackend::OnTouch(int eventType, int id, Vector2 cssPosition) {
    const Vector2 position = canvas_.ToCanvas(cssPosition);
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            touches_.Start(id, position);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            touches_.Move(id, position);
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            touches_.End(id, position);
            break;
        default:
            touches_.Cancel(id, position);
            break;
    }
}

void BrowserBackend::OnMouse(int eventType, int button, Vector2 cssPosition) {
    mouse_ = canvas_.ToCanvas(cssPosition);
    if (button != 0) return;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        mouseHeld_ = true;
        mousePressedSincePoll_ = true;
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) {
        mouseHeld_ = false;
    }
}

void BrowserBackend::OnMouseReleased(int button) {
    if (button == 0) mouseHeld_ = false;
}

void BrowserBackend::OnHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (!hidden) resumed_ = true;
    Log::Info("Browser: page {0}", hidden ? "hidden, pausing" : "shown, going on");
    if (engine_ != nullptr && engine_->running()) engine_->NotifyPause(hidden);
    if (hidden) KeepPendingSaves();
}

void BrowserBackend::OnFocus(bool focused) {
    if (engine_ != nullptr && engine_->running()) engine_->NotifyFocus(focused);
}

void BrowserBackend::OnLeave() {
    if (engine_ == nullptr || !engine_->booted()) return;
    Log::Info("Browser: page left, quitting");
    engine_->NotifyQuit();
    KeepPendingSaves();
}

}  // namespace Platform

extern "C" EMSCRIPTEN_KEEPALIVE void traffic_browser_page_left() {
    if (Platform::g_backend != nullptr) Platform::g_backend->OnLeave();
}
