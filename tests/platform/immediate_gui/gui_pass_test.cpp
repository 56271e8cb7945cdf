// The GUI pass: who gets OnGUI, the state each call starts from, areas through the transform.
#include "platform/immediate_gui/gui_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/immediate_gui/gui.h"
#include "platform/input/screen.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "support/headless_game.h"

namespace Platform {
namespace {

// Registers an OnGUI call while enabled; the call runs `body`.
class GuiScript : public Script {
public:
    GuiScript(std::vector<std::string>* trace, std::function<void()> body = {})
        : trace_(trace), body_(std::move(body)) {}

protected:
    void OnEnable() override {
        token_ = GuiPass::Add(*this, [this] {
            trace_->push_back(name());
            if (body_) body_();
        });
    }
    void OnDisable() override { GuiPass::Remove(token_); }

private:
    std::vector<std::string>* trace_;
    std::function<void()> body_;
    EventToken token_ = 0;
};

// Records what a renderer would be told.
class RecordingBackend : public GuiBackend {
public:
    void BeginArea(const GuiArea& area) override { opened.push_back(area); }
    void EndArea() override { ++closed; }
    std::vector<GuiArea> opened;
    int closed = 0;
};

class GuiPassTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }
    void TearDown() override { Gui::SetBackend(nullptr); }
    std::vector<std::string> trace;
};

TEST_F(GuiPassTest, ActiveEnabledScriptsAreCalledInTheOrderTheyRegistered) {
    GameObject* b = GameObject::Create("B");
    b->AddScript<GuiScript>(&trace);
    GameObject* a = GameObject::Create("A");
    a->AddScript<GuiScript>(&trace);
    GameObject* off = GameObject::Create("Off");
    off->AddScript<GuiScript>(&trace);
    off->SetActive(false);

    GuiPass::Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"B", "A"}));

    trace.clear();
    b->GetScript<GuiScript>()->SetEnabled(false);
    off->SetActive(true);
    GuiPass::Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "Off"}));
    EXPECT_EQ(GuiPass::count(), 2);
}

TEST_F(GuiPassTest, EachCallStartsAfreshAndLeftOpenAreasAreClosed) {
    Screen::SetSize(900, 1440);
    RecordingBackend backend;
    Gui::SetBackend(&backend);
    Matrix4x4 seen;
    GameObject::Create("Careless")->AddScript<GuiScript>(&trace, [] {
        Gui::SetMatrix(Matrix4x4::Scale({2, 2, 1}));
        Gui::BeginArea({10, 20, 100, 50});
        Gui::BeginArea({5, 5, 10, 10});  // relative to the outer area
    });
    GameObject::Create("Next")->AddScript<GuiScript>(&trace, [&] {
        seen = Gui::matrix();
        EXPECT_EQ(Gui::areaDepth(), 0);
        // The whole screen when no area is open.
        EXPECT_EQ(Gui::area().rect, Rect(0, 0, 900, 1440));
    });

    GuiPass::Run();
    EXPECT_EQ(seen, Matrix4x4::identity());
    ASSERT_EQ(backend.opened.size(), 2u);
    EXPECT_EQ(backend.opened[0].screenRect, Rect(20, 40, 200, 100));
    EXPECT_EQ(backend.opened[1].rect, Rect(15, 25, 10, 10));
    EXPECT_EQ(backend.opened[1].screenRect, Rect(30, 50, 20, 20));
    EXPECT_EQ(backend.closed, 2);
    EXPECT_TRUE(game.log().Contains("OnGUI of 'Careless' left 2 area(s) open"));

    Gui::EndArea();
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Gui::EndArea without an open area"));
    EXPECT_EQ(backend.closed, 2);
}

TEST_F(GuiPassTest, RegistrationsMadeDuringThePassStartWithTheNext) {
    GameObject::Create("Spawner")->AddScript<GuiScript>(&trace, [this] {
        if (trace.size() == 1) GameObject::Create("Late")->AddScript<GuiScript>(&trace);
    });
    GuiPass::Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"Spawner"}));
    GuiPass::Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"Spawner", "Spawner", "Late"}));
}

}  // namespace
}  // namespace Platform
