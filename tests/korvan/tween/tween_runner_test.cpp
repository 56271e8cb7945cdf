// Tween chains on real transforms: step timing, carried-over time, parallel tracks, build-time
// start values, the swerve, hops, forcing to the end, and runners that outlive their object.
#include "korvan/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "korvan/tween/easing.h"
#include "korvan/tween/interpolations.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/game_object.h"
#include "support/headless_game.h"

using namespace Korvan::Tween;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;
using TweenRunnerTest = TestSupport::GameTest;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees between two orientations.
float DegreesBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

Transform* CarAt(Vector3 position, Quaternion rotation = Quaternion::identity()) {
    Transform* t = GameObject::Create("Car")->transform();
    t->SetPositionAndRotation(position, rotation);
    return t;
}

}  // namespace

TEST_F(TweenRunnerTest, MoveReachesExactlyTheEndOnTheUpdateThatFillsItsTime) {
    const Vector3 a{0.1f, 0, -3.7f}, p{2.3f, 0.7f, 5.9f};
    Transform* car = CarAt(a, Quaternion::Euler(0, 30, 0));
    car->SetLocalScale({2, 2, 2});
    TweenRunner runner(car, false);
    runner.MoveTo(1, p, Easing::Linear);

    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(runner.UpdateForward(0.25f)) << "update " << i;
        ExpectNear(car->position(), a + (p - a) * (0.25f * i));
    }
    EXPECT_TRUE(runner.UpdateForward(0.25f));
    EXPECT_EQ(car->position(), p);
    // Neither the rotation nor the scale is a move's business.
    EXPECT_LT(DegreesBetween(car->rotation(), Quaternion::Euler(0, 30, 0)), 1e-3f);
    EXPECT_EQ(car->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(runner.UpdateForward(0.25f));  // already done
}

TEST_F(TweenRunnerTest, OneLongUpdatePlaysEveryStepToItsEndInOrder) {
    const Vector3 p{4, 0, 2};
    Transform* car = CarAt({0, 0, 0});
    std::vector<Vector3> seenAtCallback;
    TweenRunner runner(car, false);
    runner.MoveTo(1, p)
        .AddCallback([&] { seenAtCallback.push_back(car->position()); })
        .Rotate(1, Vector3::up(), 90);

    EXPECT_TRUE(runner.UpdateForward(10));
    EXPECT_EQ(car->position(), p);
    EXPECT_LT(DegreesBetween(car->rotation(), Quaternion::Euler(0, 90, 0)), 1e-3f);
    // The callback ran inside the update, before the frame's pose was written.
    ASSERT_EQ(seenAtCallback.size(), 1u);
    EXPECT_EQ(seenAtCallback[0], Vector3(0, 0, 0));
    runner.UpdateForward(10);
    EXPECT_EQ(seenAtCallback.size(), 1u);
}

TEST_F(TweenRunnerTest, LeftoverTimeCarriesIntoTheNextStep) {
    Transform* car = CarAt({0, 0, 0});
    TweenRunner runner(car, false);
    runner.MoveTo(1, {2, 0, 0}).MoveTo(1, {2, 0, 4});
    EXPECT_FALSE(runner.UpdateForward(1.5f));
    ExpectNear(car->position(), {2, 0, 2});
}

TEST_F(TweenRunnerTest, CallbacksFireWhenTheirTrackReachesThem) {
    Transform* car = CarAt({0, 0, 0});
    int fired = 0;
    TweenRunner first(car, false);
    first.AddCallback([&] { ++fired; });
    EXPECT_TRUE(first.UpdateForward(0));  // a zero-length step needs no time at all
    EXPECT_EQ(fired, 1);

    TweenRunner waited(car, false);
    waited.Wait(0.5f).AddCallback([&] { ++fired; });
    EXPECT_FALSE(waited.UpdateForward(0.25f));
    EXPECT_FALSE(waited.UpdateForward(0.125f));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(waited.UpdateForward(0.125f));
    EXPECT_EQ(fired, 2);
}

TEST_F(TweenRunnerTest, ParallelTracksStartFromTheTransformAndCombine) {
    Transform* car = CarAt({0, 0, 0});
    TweenRunner runner(car, false);
    runner.MoveTo(1, {3, 0, 0}).Rotate(1, Vector3::up(), 90);
    // The new track re-reads the pose: its turn starts from the rotation of now, not from the
    // first track's end, and its position is the start, not (3, 0, 0).
    runner.And(false).Rotate(1, Vector3::up(), 45);
    EXPECT_EQ(runner.tweenSetupState.pos, Vector3(0, 0, 0));

    EXPECT_FALSE(runner.UpdateForward(1));  // first track moved; the second turns alone
    ExpectNear(car->position(), {3, 0, 0});
    EXPECT_LT(DegreesBetween(car->rotation(), Quaternion::Euler(0, 45, 0)), 1e-3f);
    EXPECT_TRUE(runner.UpdateForward(1));
    // The later track wins the rotation; the first's position stays.
    ExpectNear(car->position(), {3, 0, 0});
    EXPECT_LT(DegreesBetween(car->rotation(), Quaternion::Euler(0, 90, 0)), 1e-3f);
}

TEST_F(TweenRunnerTest, StartValuesAreFixedWhenTheChainIsBuilt) {
    Transform* car = CarAt({0, 0, 0});
    TweenRunner runner(car, false);
    runner.Wait(1).MoveTo(1, {0, 0, 10});
    runner.UpdateForward(1);
    car->SetPosition({50, 0, 0});  // moved by someone else during the wait
    runner.UpdateForward(0.5f);
    ExpectNear(car->position(), {0, 0, 5});
}

TEST_F(TweenRunnerTest, SwerveReturnsToTheStartRotation) {
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    Transform* car = CarAt({1, 0, 1}, start);
    TweenRunner runner(car, false);
    runner.Rotate(0.2f, Vector3::up(), 15, Easing::SmoothStop2)
        .Rotate(0.2f, Vector3::up(), -15, Easing::SmoothStart2);

    runner.UpdateForward(0.1f);  // fast out: three quarters of the way at half time
    EXPECT_NEAR(car->eulerAngles().y, 30 + 15 * 0.75f, 1e-3f);
    runner.UpdateForward(0.1f);
    EXPECT_NEAR(car->eulerAngles().y, 45, 1e-3f);
    EXPECT_TRUE(runner.UpdateForward(0.2f));
    EXPECT_LT(DegreesBetween(car->rotation(), start), 1e-3f);
    ExpectNear(car->position(), {1, 0, 1});
}

TEST_F(TweenRunnerTest, JumpHopsOutAndBackInPlace) {
    Transform* car = CarAt({1, 0, 3});
    TweenRunner runner(car, false);
    runner.Jump(1, {0, 2, 0}).MoveTo(1, {1, 0, 4});
    EXPECT_EQ(runner.tweenSetupState.pos, Vector3(1, 0, 4));
    runner.UpdateForward(0.5f);
    ExpectNear(car->position(), {1, 2, 3});
    runner.UpdateForward(0.5f);
    EXPECT_EQ(car->position(), Vector3(1, 0, 3));
}

TEST_F(TweenRunnerTest, OvershootingEasingIsHeldForMovesButNotForTurns) {
    auto overshoot = [](float t) { return t * 1.5f; };
    PositionInterpolation move({0, 0, 0}, {2, 0, 0}, overshoot);
    RotationAxisInterpolation turn(Quaternion::identity(), Vector3::up(), 40, overshoot);
    JumpInterpolation hop({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    TweenState s;
    move.Update(s, 1);
    EXPECT_EQ(s.pos, Vector3(2, 0, 0));
    turn.Update(s, 1);
    EXPECT_NEAR(s.rot.eulerAngles().y, 60, 1e-3f);
    hop.Update(s, 1.5f);  // the line is held, the arc is not
    ExpectNear(s.pos, {2, -3, 0});
}

TEST_F(TweenRunnerTest, ForceToEndPlaysTheLongestTotalDurationWithMargin) {
    Transform* car = CarAt({0, 0, 0});
    int callbacks = 0;
    TweenRunner runner(car, false);
    runner.MoveTo(0.4f, {4, 0, 0}).AddCallback([&] { ++callbacks; });
    runner.And(false).MoveTo(0.2f, {0, 0, 2}).AddCallback([&] { ++callbacks; });
    runner.ForceToEnd();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(car->position(), Vector3(0, 0, 2));  // the later track wins the position
    EXPECT_TRUE(runner.UpdateForward(0));
}

TEST_F(TweenRunnerTest, ForceToEndLeavesATrackThatAWaitMadeLongerUnfinished) {
    Transform* car = CarAt({0, 0, 0});
    bool lateFired = false;
    TweenRunner runner(car, false);
    runner.MoveTo(0.4f, {4, 0, 0});
    runner.And(false).MoveTo(0.2f, {0, 0, 2}).Wait(0.3f).AddCallback([&] { lateFired = true; });
    EXPECT_FLOAT_EQ(runner.runningTweens[1].tween->totalDuration, 0.2f);

    runner.ForceToEnd();  // 0.44 s of 0.5
    EXPECT_TRUE(runner.runningTweens[0].done);
    EXPECT_FALSE(runner.runningTweens[1].done);
    EXPECT_FALSE(lateFired);
    EXPECT_TRUE(runner.UpdateForward(0.06f));
    EXPECT_TRUE(lateFired);
}

TEST_F(TweenRunnerTest, LocalTracksWorkInTheParentsSpace) {
    Transform* road = CarAt({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    Transform* car = GameObject::Create("Car", road)->transform();
    TweenRunner local(car, true);
    local.MoveTo(1, {0, 0, 2}).And(true).Rotate(1, Vector3::up(), 90);
    EXPECT_TRUE(local.UpdateForward(1));
    EXPECT_EQ(car->localPosition(), Vector3(0, 0, 2));
    ExpectNear(car->position(), {12, 0, 0}, 1e-4f);
    EXPECT_LT(DegreesBetween(car->localRotation(), Quaternion::Euler(0, 90, 0)), 1e-3f);

    TweenRunner world(car, false);
    world.MoveTo(1, {10, 0, -3});
    EXPECT_TRUE(world.UpdateForward(1));
    ExpectNear(car->position(), {10, 0, -3}, 1e-4f);
    ExpectNear(car->localPosition(), {3, 0, 0}, 1e-4f);
}

TEST_F(TweenRunnerTest, StepsAddedWhilePlayingAreStillPlayed) {
    Transform* car = CarAt({0, 0, 0});
    TweenRunner runner(car, false);
    runner.MoveTo(1, {1, 0, 0});
    runner.UpdateForward(0.5f);
    runner.MoveTo(1, {1, 0, 1});  // appended to the playing track
    EXPECT_FALSE(runner.UpdateForward(1));
    ExpectNear(car->position(), {1, 0, 0.5f});

    // A callback that builds more, new tracks included, while the runner walks its tracks.
    int late = 0;
    TweenRunner growing(car, false);
    growing.AddCallback([&] {
        for (int i = 0; i < 5; ++i) growing.And(false).AddCallback([&] { ++late; });
        growing.MoveTo(1, {0, 5, 0});
    });
    EXPECT_FALSE(growing.UpdateForward(0.5f));
    EXPECT_EQ(late, 5);
    EXPECT_TRUE(growing.UpdateForward(0.5f));
    EXPECT_EQ(car->position(), Vector3(0, 5, 0));
}

TEST_F(TweenRunnerTest, RunnerOnADestroyedObjectKeepsTimeButMovesNothing) {
    Transform* car = CarAt({0, 0, 0});
    bool fired = false;
    TweenRunner runner(car, false);
    runner.MoveTo(1, {5, 0, 0}).AddCallback([&] { fired = true; });
    runner.UpdateForward(0.5f);
    GameObject::DestroyImmediate(car->gameObject());
    EXPECT_TRUE(runner.UpdateForward(0.5f));
    EXPECT_TRUE(fired);
}

TEST_F(TweenRunnerTest, AdvancingFromItsOwnCallbackIsRefused) {
    Transform* car = CarAt({0, 0, 0});
    int fired = 0;
    TweenRunner runner(car, false);
    runner.MoveTo(1, {1, 0, 0}).AddCallback([&] {
        ++fired;
        EXPECT_FALSE(runner.UpdateForward(10));
        runner.ForceToEnd();
    });
    EXPECT_TRUE(runner.UpdateForward(1));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Warning, "own callbacks"));
}

TEST_F(TweenRunnerTest, SupersededRunnerNeverMovesAgain) {
    Transform* car = CarAt({0, 0, 0});
    TweenRunner runner(car, false);
    runner.MoveTo(1, {1, 0, 0}).AddCallback([&] { runner.Supersede(); }).MoveTo(1, {9, 0, 0});
    runner.UpdateForward(0.5f);
    ExpectNear(car->position(), {0.5f, 0, 0});
    // Superseded from its own callback: that frame's pose is not written either.
    EXPECT_TRUE(runner.UpdateForward(1));
    ExpectNear(car->position(), {0.5f, 0, 0});
    EXPECT_TRUE(runner.UpdateForward(1));
    ExpectNear(car->position(), {0.5f, 0, 0});
}

TEST_F(TweenRunnerTest, RecycledRunnersLetGoOfTheirStepsAndStartClean) {
    Transform* car = CarAt({0, 0, 0});
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    std::shared_ptr<TweenRunner> runner = TweenRunnerExtensions::Tween(car, false);
    runner->MoveTo(1, {1, 0, 0}).AddCallback([held] {});
    held.reset();
    EXPECT_FALSE(watch.expired());
    runner.reset();
    EXPECT_TRUE(watch.expired());  // what the callback held goes with the runner

    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<TweenRunner> next = TweenRunner::Create(car, false);
        ASSERT_EQ(next->runningTweens.Count(), 1);
        EXPECT_EQ(next->runningTweens[0].tween->StepCount(), 0);
        EXPECT_TRUE(next->UpdateForward(0));  // a track without steps is done at once
        next->And(false).MoveTo(1, {0, 0, 1});
        EXPECT_FALSE(next->UpdateForward(0.5f));
    }
}

namespace {

// A step of another module's own kind: lifts the object by `height` times the fraction.
class Lift : public IInterpolation {
public:
    explicit Lift(float height) : height(height) {}
    void Update(TweenState& state, float t) override { state.pos.y = height * t; }
    float height;
};
// The same, but not played ahead when added, so the chain after it ignores it.
class FreeLift final : public Lift, public GenericInterpolation {
public:
    using Lift::Lift;
};
// A step that hears its own end.
class Bell final : public IInterpolation, public IEndListener {
public:
    explicit Bell(int* rung) : rung(rung) {}
    void Update(TweenState&, float) override {}
    void OnComplete() override { ++*rung; }
    int* rung;
};

}  // namespace

TEST_F(TweenRunnerTest, StepsOfOtherKindsJoinTheChain) {
    Transform* car = CarAt({0, 0, 0});
    int rung = 0;
    Lift shared(3);  // kept by the caller, used by reference
    TweenRunner runner(car, false);
    runner.AddInterpolation(1, Lift(2));
    EXPECT_EQ(runner.tweenSetupState.pos.y, 2);  // played ahead: the next step starts up there
    runner.AddInterpolation(1, FreeLift(5));
    EXPECT_EQ(runner.tweenSetupState.pos.y, 2);  // generic: not played ahead
    runner.AddInterpolation(1, shared).AddInterpolation(0, Bell(&rung));
    EXPECT_EQ(runner.tweenSetupState.pos.y, 3);
    EXPECT_FLOAT_EQ(runner.runningTweens[0].tween->totalDuration, 3);

    runner.UpdateForward(1.5f);
    EXPECT_FLOAT_EQ(car->position().y, 2.5f);  // halfway through the free lift
    EXPECT_TRUE(runner.UpdateForward(1.5f));
    EXPECT_FLOAT_EQ(car->position().y, 3);
    EXPECT_EQ(rung, 1);
}
