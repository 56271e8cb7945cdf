// The guided first level, played with scripted fingers on the real tutorial level: touches
// blanked while a stage waits, the two swipes and their one line change each, the closing
// panels after 4.5 s of play, and the level completed at the end.
#include "game/tutorial/tutorial_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/cars/car_comp.h"
#include "game/cars/car_picking.h"
#include "game/cars/change_line.h"
#include "game/cars/game_input_system.h"
#include "game/cars/held_car.h"
#include "game/content/end_screens.h"
#include "game/level/level_test_support.h"
#include "game/ui/game_ui_comp.h"
#include "game/ui/level_end_detection_system.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/input/finger.h"
#include "korvan/input/finger_input.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/math/rect.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/image.h"
#include "support/source_dir.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::ComponentPool;
using Korvan::Ecs::Entity;
using Korvan::Input::Finger;
using Korvan::Input::FingerInput;
using Korvan::Tutorial::TutorialUtils;
using Platform::Vector2;
using Platform::Vector3;

// Every ChangeLine given to a car, wherever it comes from.
int g_orders = 0;
Vector3 g_lastDirection;

class TutorialLevelTest : public LevelTest {
protected:
    TutorialLevelTest() {
        g_orders = 0;
        ComponentPool<ChangeLine>::Assign = [](ChangeLine& slot, const ChangeLine& value) {
            ++g_orders;
            g_lastDirection = value.direction;
            slot = value;
        };
    }
    ~TutorialLevelTest() override { ComponentPool<ChangeLine>::Assign = nullptr; }

    void SetUp() override {
        const std::filesystem::path file =
            TestSupport::SourceDir() / "assets" / "levels" / "tutorial_01.json";
        ASSERT_TRUE(BootLevel(file.lexically_normal().string()));
        ASSERT_TRUE(level().levelSettings().tutorial);
        game.Step();
    }
    // The scene has every piece the tutorial asks for: nothing is reported missing.
    void TearDown() override {
        for (const Platform::LogEntry& entry : game.log().Entries())
            EXPECT_NE(entry.level, Platform::LogLevel::Error) << entry.message;
    }

    Entity Tagged(const char* tag) { return TutorialUtils::GetEntityWithTag(world(), tag); }
    static Platform::Transform* TransformOf(Entity e) {
        return e.GetComponent<Korvan::Bridge::TransformComp>().transform;
    }
    Vector3 PositionOf(const char* tag) { return TransformOf(Tagged(tag))->position(); }
    bool Shown(const char* tag) { return TransformOf(Tagged(tag))->gameObject()->activeSelf(); }
    // Which of the four panels are up, as "1000".
    std::string Panels() {
        std::string out;
        for (const char* tag : {TutorialTag::Step1UI, TutorialTag::Step2UI, TutorialTag::Step3UI,
                                TutorialTag::Step4UI})
            out += Shown(tag) ? '1' : '0';
        return out;
    }
    bool TintShown() {
        return TutorialUtils::HighlightCanvas(world())->tint->gameObject()->activeSelf();
    }
    TutorialSystem& tutorial() { return level().sm->Get<TutorialSystem>(); }
    // The current frame's hole on the screen, in pixels.
    Platform::Rect Hole() {
        const auto& overlay = *TutorialUtils::HighlightCanvas(world());
        const Platform::Transform* masks = overlay.maskContainer.get();
        EXPECT_GT(masks->childCount(), 0);
        const auto corners = masks->GetChild(masks->childCount() - 1)
                                 ->gameObject()
                                 ->rectTransform()
                                 ->GetWorldCorners();
        return Platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // The screen rectangle of every image below the tagged object.
    Platform::Rect DrawnUnion(const char* tag) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Platform::Image* part :
             TransformOf(Tagged(tag))->gameObject()->GetScriptsInChildren<Platform::Image>()) {
            const auto c = part->rectTransform()->GetWorldCorners();
            x0 = std::min(x0, c[0].x);
            y0 = std::min(y0, c[0].y);
            x1 = std::max(x1, c[2].x);
            y1 = std::max(y1, c[2].y);
        }
        return Platform::Rect::MinMaxRect(x0, y0, x1, y1);
    }

    // The tagged object's own rectangle on the screen.
    Platform::Rect RectOf(const char* tag) {
        const auto c = TransformOf(Tagged(tag))->gameObject()->rectTransform()->GetWorldCorners();
        return Platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    // The foot of the HUD's top bar, in screen pixels.
    float HudFoot() {
        float foot = 0;
        world().Q().For<GameUIComp>([&](GameUIComp& hud) {
            foot = hud.restartButton->gameObject()->rectTransform()->GetWorldCorners()[0].y;
        });
        EXPECT_GT(foot, 0) << "the level has no HUD";
        return foot;
    }

    // Pixels per frame for a finger moving `inches` per frame.
    static float Pixels(float inches) { return inches * Finger::DPI(); }

    // Touches the point, then drags it `pixels` sideways in one frame.
    void TouchAndFlick(Vector2 at, float pixels) {
        game.FingerDown(at);
        game.Step();
        game.FingerMove(at + Vector2{pixels, 0});
        game.Step();
    }
    void Lift() {
        game.FingerUp();
        game.Step();
    }
    // Stage 1 done with a fast swipe right on its car.
    void PassStage1() {
        TouchAndFlick(OnScreen(PositionOf(TutorialTag::FirstMoveTarget)), 120);
        Lift();
    }
};

TEST_F(TutorialLevelTest, Stage1FramesItsRegionAndPointsItsArrowThere) {
    EXPECT_EQ(Panels(), "1000");
    EXPECT_TRUE(TintShown());
    const Vector2 region = OnScreen(PositionOf(TutorialTag::Swipe1));
    const Vector3 arrow = PositionOf(TutorialTag::Arrow1);
    EXPECT_NEAR(arrow.x, region.x, 0.5f);
    EXPECT_NEAR(arrow.y, region.y, 0.5f);
    EXPECT_EQ(arrow.z, 0);
    // The frame's hole holds the car and the cell its swipe leads to, and every car drawn
    // across its edge whole: no car is cut in half, also once the car behind has queued up.
    const Entity car = Tagged(TutorialTag::FirstMoveTarget);
    for (int later : {0, 300}) {
        SCOPED_TRACE(later);
        game.Step(later);
        const Platform::Rect hole = Hole();
        const auto holds = [&](const Platform::Rect& r) {
            return r.xMin() >= hole.xMin() && r.xMax() <= hole.xMax() && r.yMin() >= hole.yMin() &&
                   r.yMax() <= hole.yMax();
        };
        EXPECT_TRUE(holds(*CarPicking::DrawnRect(car)));
        EXPECT_TRUE(holds(*CarPicking::DrawnRect(car, {TutorialSystem::kStageStep, 0, 0})));
        int held = 0;
        world().Q().Include<CarComp>().For<Korvan::Bridge::TransformComp>(
            [&](Entity other, Korvan::Bridge::TransformComp&) {
                const Platform::Rect drawn = *CarPicking::DrawnRect(other);
                EXPECT_TRUE(holds(drawn) || !drawn.Overlaps(hole)) << other.ToString();
                held += holds(drawn);
            });
        EXPECT_GE(held, later > 0 ? 2 : 1);
    }
}

TEST_F(TutorialLevelTest, TouchesAwayFromTheCarAreBlankedAndMoveNothing) {
    const Vector3 car = PositionOf(TutorialTag::FirstMoveTarget);
    const Vector3 misses[] = {
        car + Vector3{2.0f, 0, 0},   // the empty line beside it, beyond a finger's width
        car + Vector3{0, 0, -4.0f},  // an empty cell
        car + Vector3{0, 0, -10.0f}  // the moving car coming up the lane
    };
    for (const Vector3& at : misses) {
        SCOPED_TRACE(at.z);
        TouchAndFlick(OnScreen(at), 120);
        EXPECT_EQ(FingerInput::Default(), Finger{});
        EXPECT_FALSE(tutorial().firstTouch);
        EXPECT_TRUE(level().sm->Get<GameInputSystem>().choosenCarEntity.IsNull());
        Lift();
    }
    EXPECT_EQ(g_orders, 0);
    EXPECT_EQ(Panels(), "1000");
}

TEST_F(TutorialLevelTest, TheStageCarAnswersToATouchAnywhereItIsDrawn) {
    // Near the top of its roof, where the road under the finger lies beyond the car's cell.
    const std::optional<Platform::Rect> drawn =
        CarPicking::DrawnRect(Tagged(TutorialTag::FirstMoveTarget));
    ASSERT_TRUE(drawn);
    const Vector2 roof{drawn->center().x, drawn->yMin() + drawn->height * 0.9f};
    TouchAndFlick(roof, 120);
    EXPECT_EQ(g_orders, 1);
    EXPECT_LT(Vector3::Distance(g_lastDirection, {2, 0, 0}), 1e-5f);
}

TEST_F(TutorialLevelTest, Stage1IgnoresSwipesLeftAndSlowDragsUntilAFastSwipeRight) {
    const Vector2 car = OnScreen(PositionOf(TutorialTag::FirstMoveTarget));
    TouchAndFlick(car, -120);
    EXPECT_TRUE(tutorial().firstTouch);
    EXPECT_EQ(FingerInput::Default(), Finger{});
    EXPECT_EQ(g_orders, 0);

    // Back right of the start, never faster than the swipe speed.
    const float slow = Pixels(0.045f);
    Vector2 at = car + Vector2{-120, 0};
    for (int frame = 0; frame < 300 && at.x < car.x + 200; ++frame) {
        at.x += slow;
        game.FingerMove(at);
        game.Step();
    }
    EXPECT_GT(at.x, car.x + 150);
    EXPECT_EQ(g_orders, 0);
    EXPECT_EQ(Panels(), "1000");

    // The touch still counts: a fast move right completes the stage in this frame, with one
    // order and the finger left as it is for the game.
    game.FingerMove(at + Vector2{Pixels(0.08f), 0});
    game.Step();
    EXPECT_EQ(g_orders, 1);
    EXPECT_LT(Vector3::Distance(g_lastDirection, {2, 0, 0}), 1e-5f);
    EXPECT_TRUE(FingerInput::Default().down);
    EXPECT_FALSE(tutorial().firstTouch);
}

TEST_F(TutorialLevelTest, EachStageMovesItsCarOneLineWithOneOrder) {
    const Vector3 first = PositionOf(TutorialTag::FirstMoveTarget);
    const Platform::Vector2Int firstCell = grid().WorldPosToGridPos(first);
    PassStage1();
    EXPECT_EQ(g_orders, 1);
    EXPECT_EQ(Panels(), "0100");
    EXPECT_TRUE(TintShown());
    game.Step(40);
    const Platform::Vector2Int right = firstCell + Platform::Vector2Int{1, 0};
    EXPECT_EQ(grid().WorldPosToGridPos(PositionOf(TutorialTag::FirstMoveTarget)), right);

    // Stage 2 asks for the left: a swipe right on its car is blanked.
    const Vector3 second = PositionOf(TutorialTag::SecondMoveTarget);
    const Platform::Vector2Int secondCell = grid().WorldPosToGridPos(second);
    TouchAndFlick(OnScreen(second), 120);
    EXPECT_EQ(g_orders, 1);
    EXPECT_EQ(FingerInput::Default(), Finger{});
    Lift();
    TouchAndFlick(OnScreen(second), -120);
    EXPECT_EQ(g_orders, 2);
    EXPECT_LT(Vector3::Distance(g_lastDirection, {-2, 0, 0}), 1e-5f);
    Lift();
    game.Step(40);
    const Platform::Vector2Int left = secondCell - Platform::Vector2Int{1, 0};
    EXPECT_EQ(grid().WorldPosToGridPos(PositionOf(TutorialTag::SecondMoveTarget)), left);
    EXPECT_EQ(g_orders, 2);
}

TEST_F(TutorialLevelTest, TheLastPanelComesOneFrameAfterFourAndAHalfSecondsAndTheLevelEnds) {
    PassStage1();
    const Vector2 second = OnScreen(PositionOf(TutorialTag::SecondMoveTarget));
    game.FingerDown(second);
    game.Step();
    game.FingerMove(second + Vector2{-120, 0});
    game.Step();
    ASSERT_EQ(g_orders, 2);
    game.FingerUp();

    // 1/16 s frames add up exactly: the end set-up's frame and 71 more make 4.5 s.
    constexpr float kFrame = 0.0625f;
    game.Step(1, kFrame);
    EXPECT_EQ(Panels(), "0010");
    EXPECT_FALSE(TintShown());
    game.Step(71, kFrame);
    EXPECT_EQ(Panels(), "0010");
    game.Step(1, kFrame);
    EXPECT_EQ(Panels(), "0001");

    // Free play from here: the freed cars drive off and the level is complete.
    EXPECT_TRUE(game.StepUntil(
        [&] { return level().levelState().state == GameState::LevelComplete; }, 1200));
}

TEST_F(TutorialLevelTest, KeyCBeforeTheStagesAreDoneShowsTheEndScreenAtOnce) {
    // No closing panel to wait for.
    level().sm->Get<LevelEndDetectionSystem>().triggerLevelComplete = true;
    // Half a second and a few frames.
    EXPECT_TRUE(game.StepUntil(
        [] { return Platform::GameObject::Find(kLevelCompleteTemplate) != nullptr; }, 36));
}

TEST_F(TutorialLevelTest, AnEndScreenAfterTheStagesWaitsForTheLastPanel) {
    const auto endScreenShown = [] {
        return Platform::GameObject::Find(kLevelCompleteTemplate) != nullptr;
    };
    PassStage1();
    const Vector2 second = OnScreen(PositionOf(TutorialTag::SecondMoveTarget));
    TouchAndFlick(second, -120);
    ASSERT_EQ(g_orders, 2);
    Lift();
    // The level ends at once, while the closing panels are still to come.
    level().sm->Get<LevelEndDetectionSystem>().triggerLevelComplete = true;
    constexpr float kFrame = 0.0625f;
    const int lastPanel = static_cast<int>(TutorialSystem::kEndWait / kFrame) + 1;
    game.Step(lastPanel, kFrame);
    EXPECT_EQ(Panels(), "0001");
    EXPECT_FALSE(endScreenShown());
    game.Step(static_cast<int>(TutorialSystem::kLastPanelReadTime / kFrame) - 2, kFrame);
    EXPECT_FALSE(endScreenShown());
    game.Step(4, kFrame);
    EXPECT_TRUE(endScreenShown());
}

// On a phone's screen (390 x 844 points at 3 pixels a point), as a new player meets it.
class TutorialOnAPhoneTest : public TutorialLevelTest {
protected:
    void SetUp() override {
        game.backend().SetScreen(1170, 2532, 460);
        TutorialLevelTest::SetUp();
    }
};

// The frame also holds the car queued behind the stage's car: the stage's own car blinks until
// a finger holds it, then glows steadily, and the frame stays where it was (the glow on the
// road is not part of the car it frames).
TEST_F(TutorialOnAPhoneTest, TheStageCarBlinksUntilHeldAndItsFrameStaysPutWhileHeld) {
    const Entity car = Tagged(TutorialTag::FirstMoveTarget);
    const Platform::MeshRenderer* glow = HeldCar::GlowOf(car);
    ASSERT_NE(glow, nullptr);
    const auto blinks = [&](int frames) {
        int on = 0;
        int changes = 0;
        bool last = glow->enabled();
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            on += glow->enabled();
            changes += glow->enabled() != last;
            last = glow->enabled();
        }
        return on > frames / 4 && on < frames * 3 / 4 && changes >= 3;
    };
    EXPECT_TRUE(blinks(120));
    // Long enough for the car behind to queue up against the stage's car.
    game.Step(300);
    const Platform::Rect before = Hole();
    game.FingerDown(OnScreen(PositionOf(TutorialTag::FirstMoveTarget)));
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        game.Step();
        ASSERT_TRUE(tutorial().firstTouch);
        EXPECT_TRUE(glow->enabled());
        const Platform::Rect held = Hole();
        EXPECT_NEAR(held.xMin(), before.xMin(), 1.0f);
        EXPECT_NEAR(held.xMax(), before.xMax(), 1.0f);
        EXPECT_NEAR(held.yMin(), before.yMin(), 1.0f);
        EXPECT_NEAR(held.yMax(), before.yMax(), 1.0f);
    }
    // Let go without a swipe: the stage still waits, and its car blinks again.
    Lift();
    EXPECT_TRUE(blinks(120));
    EXPECT_EQ(Panels(), "1000");
    // Swiped: its glow goes out, and the next stage's car blinks.
    TouchAndFlick(OnScreen(PositionOf(TutorialTag::FirstMoveTarget)), 120);
    Lift();
    ASSERT_EQ(Panels(), "0100");
    game.Step(60);
    EXPECT_FALSE(glow->enabled());
    const Platform::MeshRenderer* next = HeldCar::GlowOf(Tagged(TutorialTag::SecondMoveTarget));
    ASSERT_NE(next, nullptr);
    glow = next;
    EXPECT_TRUE(blinks(120));
}

// A phone turned mid-stage, and screens of other shapes: the camera frames the road again, and
// the arrow and the frame follow the car and its region to where they are drawn now. Held
// sideways the road is drawn smaller, and the arrow shrinks so that it never covers the car it
// points away from; on a phone held upright it keeps its full size. The stage's panel stays
// under the HUD's top bar.
TEST_F(TutorialOnAPhoneTest, TheArrowAndTheFrameFollowTheRoadOnEveryScreenAndLeaveTheCarClear) {
    struct Screen {
        int width, height;
        bool phoneUpright;
    };
    const Screen screens[] = {{2532, 1170, false}, {844, 390, false},  {960, 540, false},
                              {1280, 720, false},  {1170, 2532, true}, {540, 960, true},
                              {1080, 1920, true},  {768, 1024, false}};
    const auto check = [&](const char* carTag, const char* regionTag, const char* arrowTag,
                           const char* panelTag) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(testing::Message()
                         << carTag << " " << screen.width << "x" << screen.height);
            game.backend().SetScreen(screen.width, screen.height, 460);
            game.Step(2);
            const Vector2 region = OnScreen(PositionOf(regionTag));
            const Vector3 arrow = PositionOf(arrowTag);
            EXPECT_NEAR(arrow.x, region.x, 0.5f);
            EXPECT_NEAR(arrow.y, region.y, 0.5f);
            const Platform::Rect car = *CarPicking::DrawnRect(Tagged(carTag));
            const Platform::Rect hole = Hole();
            EXPECT_TRUE(car.xMin() >= hole.xMin() && car.xMax() <= hole.xMax() &&
                        car.yMin() >= hole.yMin() && car.yMax() <= hole.yMax());
            EXPECT_FALSE(DrawnUnion(arrowTag).Overlaps(car));
            // The stage's panel stays under the HUD's top bar.
            EXPECT_LE(RectOf(panelTag).yMax(), HudFoot());
            if (screen.phoneUpright) {
                EXPECT_EQ(TransformOf(Tagged(arrowTag))->localScale(), Vector3::one());
            }
        }
    };
    game.Step(30);
    check(TutorialTag::FirstMoveTarget, TutorialTag::Swipe1, TutorialTag::Arrow1,
          TutorialTag::Step1UI);
    PassStage1();
    ASSERT_EQ(Panels(), "0100");
    game.Step(40);
    check(TutorialTag::SecondMoveTarget, TutorialTag::Swipe2, TutorialTag::Arrow2,
          TutorialTag::Step2UI);
}

// A tutorial level authored without its marked cars must not lock the player out: the stages
// are skipped with an error and touches reach the game again.
TEST_F(LevelTest, ATutorialWithoutItsCarsLetsThePlayerPlay) {
    g_orders = 0;
    ComponentPool<ChangeLine>::Assign = [](ChangeLine& slot, const ChangeLine& value) {
        ++g_orders;
        slot = value;
    };
    const std::string file = WriteLevel("bare_tutorial.json", R"({
        "grid": { "size": [4, 12], "cellSize": [2, 2] },
        "levelSettings": { "tutorial": true },
        "cars": [ { "cell": [1, 5], "speed": 0 } ] })");
    ASSERT_TRUE(BootLevel(file));
    game.Step();
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "first_move_target"));
    game.Step();
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "second_move_target"));

    const Vector3 car = grid().GridPosToWorldPos({1, 5});
    game.FingerDown(OnScreen(car));
    game.Step();
    game.FingerMove(OnScreen(car + Vector3{1, 0, 0}));
    game.Step();
    EXPECT_EQ(g_orders, 1);
    ComponentPool<ChangeLine>::Assign = nullptr;
}

}  // namespace
}  // namespace Game::Testing
