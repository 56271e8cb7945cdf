// Bars gliding to their target, milestone points switching as the fill passes them, the filled
// image following, and the bar points' content checks.
#include "korvan/ui/bar_ui_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvan/ui/bar_currency_test_world.h"
#include "korvan/ui/bar_serialized.h"
#include "korvan/ui/ui_serialized.h"
#include "korvan/ui/ui_test_support.h"
#include "platform/ui/image.h"

namespace Korvan::UI::Testing {
namespace {

using Platform::GameObject;

// Handles to one built bar; the scene owns the objects. MakeBar leaves entity unset, because an
// entity exists only once the booted scene has been bound, so each test fills it in after Boot.
struct Bar {
    GameObject* go = nullptr;
    Platform::Image* image = nullptr;
    std::vector<GameObject*> points;
    Ecs::Entity entity;
};

// A 1000-unit-wide bar centred in the canvas with three points below it.
void MakeBar(Bar& out) {
    auto* canvas = GameObject::CreateUI("Canvas")->AddScript<Platform::Canvas>();
    out.go = GameObject::CreateUI("Bar", canvas->transform());
    // The width fixes the expected point positions: around a central origin the left edge lies at
    // x = -500.
    out.go->rectTransform()->SetSizeDelta({1000, 40});
    out.image = out.go->AddScript<Platform::Image>();
    out.image->type = Platform::Image::Type::Filled;
    // Binding turns the authoring scripts into components, so they have to be on the object before
    // the scene wakes. This one is still there afterwards, and EntityOf reads the entity from it.
    out.go->AddScript<Bridge::GameObjectEntity>();
    out.go->AddScript<BarSerialized>();
    out.go->AddScript<ImageSerialized>()->component.image = out.image;
    auto* points = out.go->AddScript<BarPointsSerialized>();
    points->component.pointParent = out.go->rectTransform();
    for (int i = 0; i < 3; ++i) {
        GameObject* point = GameObject::CreateUI("Point", out.go->transform());
        point->AddScript<Bridge::GameObjectEntity>();
        point->AddScript<UIStateSerialized>();
        // The order of this list pairs each point with the fill of the same index passed to Init,
        // and out.points keeps the same order for the checks.
        points->points.push_back(point->GetScript<Bridge::GameObjectEntity>());
        out.points.push_back(point);
    }
}

class BarTest : public ::testing::Test, public BarCurrencyWorld {
protected:
    void SetUp() override {
        Boot([this] { MakeBar(bar); });
        bar.entity = EntityOf(bar.go);
    }
    // Looked up afresh on each call, so no test holds a component reference across a frame that
    // may add or remove components and move the row.
    BarComp& comp() { return bar.entity.GetComponent<BarComp>(); }
    BarPointsComp& points() { return bar.entity.GetComponent<BarPointsComp>(); }
    int state(int i) { return EntityOf(bar.points[i]).GetComponent<UIStateComp>().state; }

    Bar bar;
};

TEST_F(BarTest, FillGlidesAtItsSpeedAndLandsExactlyOnTheTarget) {
    EXPECT_EQ(comp().fillSpeed, 2) << "authored default";
    comp().SetImmediate(0.2f);
    comp().targetFillAmount = 0.8f;
    // At speed 2 and 30 frames a second a step is 2/30, about 0.0667. Eight steps lead from 0.2 to
    // about 0.7333, still short of 0.8, and the ninth covers the rest.
    for (int frame = 1; frame <= 8; ++frame) {
        game.Step(1, 1.0f / 30.0f);
        EXPECT_NEAR(comp().currentFillAmount, 0.2f + frame * 2.0f / 30.0f, 1e-4f);
        EXPECT_LT(comp().currentFillAmount, 0.8f);
    }
    game.Step(1, 1.0f / 30.0f);
    EXPECT_EQ(comp().currentFillAmount, 0.8f) << "the ninth frame lands on the target";
    EXPECT_EQ(bar.image->fillAmount(), 0.8f);

    // Downwards the same way; a target within one step is reached in that step.
    comp().targetFillAmount = 0.75f;
    // Only 0.05 is left, less than the 0.0667 step, so the fill has to stop at 0.75 instead of
    // running on to about 0.733.
    game.Step(1, 1.0f / 30.0f);
    EXPECT_EQ(comp().currentFillAmount, 0.75f);
}

TEST_F(BarTest, PointsArePlacedAlongTheWidthAndActivateAsTheFillPassesThem) {
    const std::vector<float> fills{0.25f, 0.5f, 0.75f};
    points().Init(fills);
    for (int i = 0; i < 3; ++i) {
        Platform::RectTransform* rect = bar.points[i]->rectTransform();
        // For the fills 0.25, 0.5 and 0.75 this gives x = -250, 0 and 250.
        EXPECT_FLOAT_EQ(rect->localPosition().x, -500 + 1000 * fills[i]) << "from the left edge";
        EXPECT_EQ(rect->anchorMin().x, 0);
        EXPECT_EQ(rect->anchorMax().x, 0);
        EXPECT_EQ(state(i), UIStateComp::INACTIVE_STATE);
        EXPECT_TRUE(EntityOf(bar.points[i]).HasComponent<UIStateChangedComp>());
    }
    // Ends a whole frame so that the markers left by Init are dropped before the marking check
    // further down.
    game.Step();

    struct Case {
        float fill;
        int active;
    };
    // A point exactly at the fill counts as reached, so 0.5 activates two and 0.49 only one. The
    // fills go down as well as up, which covers switching points off again.
    for (Case c : {Case{0.5f, 2}, Case{0.49f, 1}, Case{1.0f, 3}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.fill);
        // Skips the glide, so a single frame is enough to judge the points at this fill.
        comp().SetImmediate(c.fill);
        game.Step();
        EXPECT_EQ(points().nActivePoints, c.active);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(state(i),
                      i < c.active ? UIStateComp::ACTIVE_STATE : UIStateComp::INACTIVE_STATE);
    }

    // Only the points whose state changes are marked.
    comp().SetImmediate(0.5f);
    bool marked[3] = {};
    // Runs the one system directly, since a full step would also run LateUpdate and drop the
    // markers before they are read. The last case left no point active, so going to 0.5 changes
    // the first two and leaves the third alone.
    systems->Get<BarUISystem>().Update();
    world->Q().For<UIStateChangedComp>([&](Ecs::Entity e, UIStateChangedComp&) {
        for (int i = 0; i < 3; ++i) marked[i] |= e == EntityOf(bar.points[i]);
    });
    EXPECT_TRUE(marked[0]);
    EXPECT_TRUE(marked[1]);
    EXPECT_FALSE(marked[2]);
}

// Uses UIWorld without adding BarCurrencyDriver, so the bar has to move through that world's own
// frame.
TEST(BarUI, TheUIFrameMovesBarsAndShowsTheirPoints) {
    UIWorld ui;
    Bar bar;
    ui.Boot([&] { MakeBar(bar); });
    bar.entity = EntityOf(bar.image);
    bar.entity.GetComponent<BarPointsComp>().Init(std::vector<float>{0.25f, 0.5f, 0.75f});
    bar.entity.GetComponent<BarComp>().targetFillAmount = 0.3f;
    ui.game.Step(30);
    EXPECT_EQ(bar.image->fillAmount(), 0.3f);
    // A fill of 0.3 has passed 0.25 but not 0.5.
    EXPECT_EQ(bar.entity.GetComponent<BarPointsComp>().nActivePoints, 1);
}

TEST(BarPoints, CountingStopsAtTheFirstPointAboveTheFill) {
    // The count relies on ascending fills: 0.9 is above 0.6 and ends it, so the 0.5 behind it is
    // not counted although the fill has reached it.
    EXPECT_EQ(BarUISystem::CountReachedPoints({0.25f, 0.9f, 0.5f}, 0.6f), 1);
    EXPECT_EQ(BarUISystem::CountReachedPoints({}, 1.0f), 0);
}

TEST(BarPoints, ContentChecksNameTheFirstFault) {
    BarCurrencyWorld ui;
    BarPointsSerialized* points = nullptr;
    GameObject* plain = nullptr;
    GameObject* stateful = nullptr;
    // Not bound: binding would take the authoring scripts away.
    ui.game.Boot([&] {
        GameObject* go = GameObject::CreateUI("Bar");
        points = go->AddScript<BarPointsSerialized>();
        plain = GameObject::CreateUI("Plain");
        plain->AddScript<Bridge::GameObjectEntity>();
        stateful = GameObject::CreateUI("Stateful");
        stateful->AddScript<Bridge::GameObjectEntity>();
        stateful->AddScript<UIStateSerialized>();
    });
    // Both the parent and the points are missing here, yet only the parent is reported. Each
    // repair below brings the next message to light.
    EXPECT_EQ(points->CH_Validate(), "pointParent must not be null");
    points->component.pointParent = points->gameObject()->rectTransform();
    EXPECT_EQ(points->CH_Validate(), "points must not be empty");
    // The valid point comes first, so the check has to look beyond the first entry to find the one
    // without a state.
    points->points = {stateful->GetScript<Bridge::GameObjectEntity>(),
                      plain->GetScript<Bridge::GameObjectEntity>()};
    EXPECT_EQ(points->CH_Validate(), "points must have UIStateComp component");
    points->points.pop_back();
    EXPECT_EQ(points->CH_Validate(), std::nullopt);
}

}  // namespace
}  // namespace Korvan::UI::Testing
