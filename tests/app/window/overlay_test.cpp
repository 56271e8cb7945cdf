// The development overlay in a real window: it starts hidden, and hidden it neither draws its
// panels nor takes the pointer or the keys from the game.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/backends/glfw/glfw_backend.h"
#include "platform/backends/glfw/glfw_window.h"
#include "platform/backends/glfw/imgui_layer.h"
#include "support/headless_game.h"

namespace {

class OverlayTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!Platform::GlfwWindow::Initialize(&whyNot)) GTEST_SKIP() << "no display: " << whyNot;
        ASSERT_TRUE(backend.Open({.width = 540, .height = 960, .visible = false}, true));
        ASSERT_NE(backend.overlay(), nullptr);
        backend.overlay()->AddPanel([this] {
            ++drawn;
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({540, 960});
            ImGui::Begin("Panel");
            ImGui::Button("Press me");
            ImGui::End();
        });
    }

    Platform::GlfwBackend backend;
    int drawn = 0;
};

TEST_F(OverlayTest, StartsHiddenAndHiddenDrawsAndTakesNothing) {
    Platform::ImGuiLayer& overlay = *backend.overlay();
    EXPECT_FALSE(overlay.panelsShown());
    overlay.Frame();
    overlay.Frame();
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(overlay.wantsMouse());
    EXPECT_FALSE(overlay.wantsKeyboard());

    // F1 shows it.
    overlay.SetPanelsShown(true);
    overlay.Frame();
    EXPECT_EQ(drawn, 1);

    // Hidden again: from that moment on, whatever its last frame wanted, the game has the
    // pointer and the keys.
    ImGui::GetIO().WantCaptureMouse = true;
    ImGui::GetIO().WantCaptureKeyboard = true;
    overlay.SetPanelsShown(false);
    EXPECT_FALSE(overlay.wantsMouse());
    EXPECT_FALSE(overlay.wantsKeyboard());
    overlay.Frame();
    EXPECT_EQ(drawn, 1);
}

}  // namespace
