// ImGuiLayer: Dear ImGui over the game in the desktop window (development mode only). Each
// frame it runs the GUI pass (OnGUI scripts; their areas become borderless ImGui windows at the
// area's screen rectangle, text scaled by the area's transform) and, while shown, the
// development panels the app added. The panels start hidden; F1 shows and hides them (the app
// decides that). Hidden, they take no clicks or keys: the game gets them all.
//
//   ImGuiLayer overlay;
//   overlay.Init(window);
//   overlay.AddPanel([] { ImGui::Begin("Stats"); ImGui::Text("..."); ImGui::End(); });
//   ...each frame, after the scene is drawn: overlay.Frame();
#pragma once

#include <functional>
#include <vector>

#include "platform/immediate_gui/gui.h"

namespace Platform {

class GlfwWindow;

class ImGuiLayer final : public GuiBackend {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Needs the window's context current. Makes itself the Gui backend.
    bool Init(GlfwWindow& window);
    void AddPanel(std::function<void()> panel) { panels_.push_back(std::move(panel)); }

    bool panelsShown() const { return shown_; }
    void SetPanelsShown(bool shown) { shown_ = shown; }

    // Builds and draws one ImGui frame into the bound framebuffer.
    void Frame();
    // The pointer or keyboard is over a shown ImGui window: the game should not see it this
    // frame.
    bool wantsMouse() const;
    bool wantsKeyboard() const;

    void BeginArea(const GuiArea& area) override;
    void EndArea() override;

private:
    bool initialized_ = false;
    bool shown_ = false;
    int areaCounter_ = 0;
    // What the last frame drew: shown panels, and the GUI pass's areas.
    bool drewPanels_ = false;
    int drawnAreas_ = 0;
    std::vector<std::function<void()>> panels_;
};

}  // namespace Platform
