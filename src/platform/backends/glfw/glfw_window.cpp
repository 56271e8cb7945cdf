// The GLFW window, its context and its event callbacks.
#include "platform/backends/glfw/glfw_window.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "platform/backends/glfw/key_map.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

std::string& LastGlfwError() {
    static std::string message;
    return message;
}

void OnGlfwError(int code, const char* description) {
    LastGlfwError() = description ? description : "unknown error";
    (void)code;
}

GlfwWindow* Owner(GLFWwindow* window) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
}

float MonitorDpi() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitor == nullptr) return 0;
    int widthMm = 0, heightMm = 0;
    glfwGetMonitorPhysicalSize(monitor, &widthMm, &heightMm);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (mode == nullptr || widthMm <= 0) return 0;
    return std::round(static_cast<float>(mode->width) * 25.4f / static_cast<float>(widthMm));
}

}  // namespace

bool GlfwWindow::Initialize(std::string* whyNot) {
    static int state = 0;  // 0 not tried, 1 up, -1 failed
    static std::string reason;
    if (state == 0) {
        glfwSetErrorCallback(OnGlfwError);
        if (glfwInit()) {
            state = 1;
            // GLFW stays up until the process ends: terminating it unloads the GL driver,
            // whose own allocations then show as leaks of an unknown module.
        } else {
            state = -1;
            reason = LastGlfwError().empty() ? "GLFW cannot start" : LastGlfwError();
        }
    }
    if (state < 0 && whyNot != nullptr) *whyNot = reason;
    return state > 0;
}

GlfwWindow::~GlfwWindow() {
    if (window_ != nullptr) glfwDestroyWindow(window_);
}

bool GlfwWindow::Open(const WindowOptions& options) {
    if (!Initialize(nullptr)) return false;
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, options.samples);
    LastGlfwError().clear();
    window_ =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (window_ == nullptr) {
        Log::Error("Window: no OpenGL 3.3 core context ({0})", LastGlfwError());
        return false;
    }
    glfwSetWindowUserPointer(window_, this);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetWindowFocusCallback(window_, OnFocus);
    glfwSetWindowIconifyCallback(window_, OnIconify);
    glfwMakeContextCurrent(window_);
    SetVsync(options.vsync);
    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
    dpi_ = MonitorDpi();
    return true;
}

void GlfwWindow::MakeCurrent() {
    glfwMakeContextCurrent(window_);
}

void GlfwWindow::SwapBuffers() {
    glfwSwapBuffers(window_);
}

void GlfwWindow::Show() {
    glfwShowWindow(window_);
}

void GlfwWindow::SetVsync(bool on) {
    glfwSwapInterval(on ? 1 : 0);
}

void GlfwWindow::Poll() {
    for (bool& pressed : mousePressedSincePoll_) pressed = false;
    keysPressedSincePoll_.reset();
    glfwPollEvents();

    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
    int windowWidth = 0, windowHeight = 0;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    double x = 0, y = 0;
    glfwGetCursorPos(window_, &x, &y);
    // The cursor comes in window coordinates from the top; the game wants framebuffer pixels
    // from the bottom.
    const double sx = windowWidth > 0 ? static_cast<double>(fbWidth_) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? static_cast<double>(fbHeight_) / windowHeight : 1.0;
    cursor_ = {static_cast<float>(x * sx), static_cast<float>(fbHeight_ - y * sy)};
}

bool GlfwWindow::closeRequested() const {
    return window_ == nullptr || glfwWindowShouldClose(window_);
}

std::vector<WindowEvent> GlfwWindow::TakeEvents() {
    std::vector<WindowEvent> taken;
    taken.swap(events_);
    return taken;
}

bool GlfwWindow::mouseHeld(int button) const {
    if (button < 0 || button >= kMouseButtons) return false;
    return mouseHeld_[button] || mousePressedSincePoll_[button];
}

void GlfwWindow::OnKey(GLFWwindow* window, int key, int, int action, int) {
    GlfwWindow* self = Owner(window);
    const KeyCode code = KeyCodeFromGlfw(key);
    if (self == nullptr || code == KeyCode::None || action == GLFW_REPEAT) return;
    const auto index = static_cast<std::size_t>(code);
    if (action == GLFW_PRESS) {
        self->keysHeld_.set(index);
        self->keysPressedSincePoll_.set(index);
    } else {
        self->keysHeld_.reset(index);
    }
}

void GlfwWindow::OnMouseButton(GLFWwindow* window, int button, int action, int) {
    GlfwWindow* self = Owner(window);
    if (self == nullptr || button < 0 || button >= kMouseButtons) return;
    self->mouseHeld_[button] = action == GLFW_PRESS;
    if (action == GLFW_PRESS) self->mousePressedSincePoll_[button] = true;
}

void GlfwWindow::OnFocus(GLFWwindow* window, int focused) {
    if (GlfwWindow* self = Owner(window))
        self->events_.push_back({WindowEvent::Kind::Focus, focused == GLFW_TRUE});
}

void GlfwWindow::OnIconify(GLFWwindow* window, int iconified) {
    if (GlfwWindow* self = Owner(window))
        self->events_.push_back({WindowEvent::Kind::Iconify, iconified == GLFW_TRUE});
}

}  // namespace Platform
