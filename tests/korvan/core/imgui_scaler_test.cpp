// IMGUIScaler: scale, GUI transform and layout area for screens of either shape.
#include "korvan/core/imgui_scaler.h"

#include <gtest/gtest.h>

#include "platform/immediate_gui/gui.h"
#include "platform/immediate_gui/gui_pass.h"
#include "platform/input/screen.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "support/headless_game.h"

namespace Korvan::Core {
namespace {

using Platform::Gui;
using Platform::GuiPass;
using Platform::Rect;
using Platform::Screen;

class IMGUIScalerTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }
};

TEST_F(IMGUIScalerTest, OneReferenceSideFitsTheScreenAndTheAreaIsTheScreenInReferenceUnits) {
    // W and H are the screen, w and h the reference. The scale is the smaller of W / w and H / h,
    // and the area is the screen divided by it. For 1920 x 1080 the ratios are about 4.27 and 1.5,
    // so the scale is 1.5 and the area 1280 x 720.
    const struct {
        int W, H, w, h;
        float scale;
        Rect area;
    } cases[] = {
        {900, 1440, 450, 720, 2, {0, 0, 450, 720}},       // the reference's own shape
        {1080, 1440, 450, 720, 2, {0, 0, 540, 720}},      // wider: heights fit
        {450, 1440, 450, 720, 1, {0, 0, 450, 1440}},      // taller: widths fit
        {1920, 1080, 450, 720, 1.5f, {0, 0, 1280, 720}},  // landscape
        {1080, 1920, 1080, 1920, 1, {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.W, c.H);
        int calls = 0;
        // The callback receives the reference size, not the area size; the two differ whenever the
        // shapes do, as with 450 against 540 in the second case.
        IMGUIScaler* scaler = IMGUIScaler::Create("Case", c.w, c.h, [&](int width, int height) {
            ++calls;
            EXPECT_EQ(width, c.w);
            EXPECT_EQ(height, c.h);
            // The callback runs inside exactly one open area, and the depth of 0 checked after the
            // pass shows that it was closed again.
            EXPECT_EQ(Gui::areaDepth(), 1);
            Platform::GuiArea area = Gui::area();
            EXPECT_EQ(area.rect, c.area);
            // The area through the transform is the whole screen.
            EXPECT_EQ(area.screenRect,
                      Rect(0, 0, static_cast<float>(c.W), static_cast<float>(c.H)));
            EXPECT_EQ(Gui::matrix(), Platform::Matrix4x4::Scale({c.scale, c.scale, 1}));
            return false;
        });
        GuiPass::Run();
        EXPECT_EQ(calls, 1) << c.W << "x" << c.H;
        EXPECT_FLOAT_EQ(scaler->scale(), c.scale);
        EXPECT_EQ(Gui::areaDepth(), 0);
        // Destroyed at once, since the next pass would otherwise also run this callback, whose
        // captured locals end with this turn of the loop.
        Platform::Object::DestroyImmediate(scaler->gameObject());
    }
}

TEST_F(IMGUIScalerTest, CreateNamesItsObjectAndTrueFromTheCallbackClosesIt) {
    bool close = false;
    // Captures close by reference, so the test can change the answer between passes without
    // replacing the callback.
    IMGUIScaler* scaler = IMGUIScaler::Create("Cheats", 300, 400, [&](int, int) { return close; });
    EXPECT_EQ(scaler->gameObject()->name(), "OnGUIHelper - Cheats");
    EXPECT_EQ(scaler->referenceResolutionX, 300);
    EXPECT_EQ(scaler->referenceResolutionY, 400);
    // A Ref turns false once its object is destroyed, so it can be tested after the close, when
    // scaler no longer may be.
    Platform::Ref<Platform::GameObject> helper = scaler->gameObject();

    GuiPass::Run();
    game.Step();
    EXPECT_TRUE(helper);

    close = true;
    GuiPass::Run();
    game.Step();
    EXPECT_FALSE(helper);
    EXPECT_EQ(GuiPass::count(), 0);
}

TEST_F(IMGUIScalerTest, UnusableSizesAreSkippedWithoutDividingByZero) {
    int calls = 0;
    // The comma expression counts the call and then returns false, which keeps the helper open.
    IMGUIScaler* scaler =
        IMGUIScaler::Create("Bad", 0, 720, [&](int, int) { return ++calls, false; });
    GuiPass::Run();
    GuiPass::Run();
    EXPECT_EQ(calls, 0);
    // Two passes ran but only one message is logged, so a bad size does not flood the log every
    // frame.
    EXPECT_EQ(game.log().Count("reference resolution 0 x 720 is not usable"), 1);

    scaler->referenceResolutionX = 450;
    Screen::SetSize(0, 0);  // a minimised window
    GuiPass::Run();
    EXPECT_EQ(calls, 0);

    Screen::SetSize(900, 1440);
    // With no callback the pass still works out the scale, 900 / 450 = 2, and leaves no area open.
    scaler->callback = nullptr;
    GuiPass::Run();
    EXPECT_EQ(Gui::areaDepth(), 0);
    EXPECT_FLOAT_EQ(scaler->scale(), 2);
}

}  // namespace
}  // namespace Korvan::Core
