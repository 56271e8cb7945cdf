// GlfwWindow: the desktop window with its OpenGL 3.3 core context, and what happened to it
// between two polls: keys and mouse buttons (a press and release within one poll still shows
// as one frame held), the cursor in framebuffer pixels with the origin at the bottom-left,
// focus, iconify and close requests, in the order they came.
//
//   std::string why;
//   if (!GlfwWindow::Initialize(&why)) { ...no display: run headless... }
//   GlfwWindow window;
//   window.Open({.width = 540, .height = 960});
//   while (!window.closeRequested()) { window.Poll(); ...draw...; window.SwapBuffers(); }
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

struct GLFWwindow;

namespace Platform {

struct WindowOptions {
    // In screen coordinates; a high-DPI monitor scales the window (and its pixels) up.
    int width = 540;
    int height = 960;
    std::string title = "Traffic";
    // A hidden window only carries the context (screenshots).
    bool visible = true;
    bool vsync = true;
    // Multi-sampling of the window's own framebuffer; 0 for none.
    int samples = 4;
};

// A change of the window's state, for the application's notifications.
struct WindowEvent {
    enum class Kind { Focus, Iconify };
    Kind kind;
    bool value;
};

class GlfwWindow {
public:
    static constexpr int kMouseButtons = 3;

    // Starts GLFW once per process. False, with the reason, without a display to open on.
    static bool Initialize(std::string* whyNot);

    GlfwWindow() = default;
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // Opens the window and makes its context current. False (logged) when no 3.3 core context
    // can be had.
    bool Open(const WindowOptions& options);
    GLFWwindow* handle() const { return window_; }
    void MakeCurrent();
    void SwapBuffers();
    // Shows a window opened hidden.
    void Show();
    void SetVsync(bool on);

    // Takes the events since the last poll.
    void Poll();
    bool closeRequested() const;
    std::vector<WindowEvent> TakeEvents();

    int framebufferWidth() const { return fbWidth_; }
    int framebufferHeight() const { return fbHeight_; }
    // The primary monitor's dots per inch; 0 when it does not report its size.
    float dpi() const { return dpi_; }
    Vector2 cursor() const { return cursor_; }
    bool mouseHeld(int button) const;
    // Held now, or pressed at some point since the last poll.
    std::bitset<kKeyCodeCount> keysHeld() const { return keysHeld_ | keysPressedSincePoll_; }

private:
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnFocus(GLFWwindow* window, int focused);
    static void OnIconify(GLFWwindow* window, int iconified);

    GLFWwindow* window_ = nullptr;
    int fbWidth_ = 0, fbHeight_ = 0;
    float dpi_ = 0;
    Vector2 cursor_;
    bool mouseHeld_[kMouseButtons] = {};
    bool mousePressedSincePoll_[kMouseButtons] = {};
    std::bitset<kKeyCodeCount> keysHeld_;
    std::bitset<kKeyCodeCount> keysPressedSincePoll_;
    std::vector<WindowEvent> events_;
};

}  // namespace Platform
