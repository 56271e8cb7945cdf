// Dear ImGui set-up on GLFW + OpenGL 3, and the GUI pass inside its frame.
#include "platform/backends/glfw/imgui_layer.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <filesystem>
#include <string>

#include "platform/backends/glfw/glfw_window.h"
#include "platform/backends/render/font_atlas.h"
#include "platform/immediate_gui/gui_pass.h"

namespace Platform {

ImGuiLayer::~ImGuiLayer() {
    if (!initialized_) return;
    if (Gui::backend() == this) Gui::SetBackend(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiLayer::Init(GlfwWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Development state is not worth a file next to the game.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();

    float scale = 1;
    float yScale = 1;
    glfwGetWindowContentScale(window.handle(), &scale, &yScale);
    if (scale < 1) scale = 1;
    ImGui::GetStyle().ScaleAllSizes(scale);
    if (const std::string font = FontAtlas::DefaultFontPath(); std::filesystem::exists(font))
        io.Fonts->AddFontFromFileTTF(font.c_str(), 15.0f * scale);

    // The window's own callbacks are in place already; ImGui's chain to them.
    if (!ImGui_ImplGlfw_InitForOpenGL(window.handle(), true) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    initialized_ = true;
    Gui::SetBackend(this);
    return true;
}

void ImGuiLayer::Frame() {
    if (!initialized_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();

    areaCounter_ = 0;
    GuiPass::Run();
    drawnAreas_ = areaCounter_;
    drewPanels_ = shown_ && !panels_.empty();
    if (drewPanels_) {
        for (const auto& panel : panels_) panel();
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// ImGui's wishes come from the last frame, which may still have shown the panels just hidden:
// only what is drawn and still shown takes the mouse and the keys.
bool ImGuiLayer::wantsMouse() const {
    return initialized_ && ((drewPanels_ && shown_) || drawnAreas_ > 0) &&
           ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::wantsKeyboard() const {
    return initialized_ && ((drewPanels_ && shown_) || drawnAreas_ > 0) &&
           ImGui::GetIO().WantCaptureKeyboard;
}

void ImGuiLayer::BeginArea(const GuiArea& area) {
    if (!initialized_) return;
    // Areas are pixels from the top-left, as ImGui's windows are; the framebuffer may be
    // larger than ImGui's display on a scaled monitor.
    const ImGuiIO& io = ImGui::GetIO();
    const float sx = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1;
    const float sy = io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1;
    ImGui::SetNextWindowPos({area.screenRect.x / sx, area.screenRect.y / sy});
    ImGui::SetNextWindowSize({area.screenRect.width / sx, area.screenRect.height / sy});
    ImGui::SetNextWindowBgAlpha(0);
    const std::string id = "##gui-area-" + std::to_string(areaCounter_++);
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFontScale(area.matrix(0, 0) > 0 ? area.matrix(0, 0) : 1);
}

void ImGuiLayer::EndArea() {
    if (!initialized_) return;
    ImGui::End();
}

}  // namespace Platform
