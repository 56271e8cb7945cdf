// The input manager and FingerInput, driven by real touches and mouse presses through the
// headless engine's frames.
#include "korvan/input/finger_manager_mono.h"

#include <gtest/gtest.h>

#include "input_test_support.h"
#include "korvan/input/fake_input.h"
#include "platform/input/event_system.h"
#include "platform/object/ref.h"
#include "platform/scene/scene_manager.h"

namespace {

using Korvan::Input::FakeInput;
using Korvan::Input::Finger;
using Korvan::Input::FingerInput;
using Korvan::Input::FingerManagerMono;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

// The fixture's eachFrame hook runs in every frame after the manager's update, and last() is the
// record read in the latest frame.
class FingerManagerTest : public InputTestSupport::InputTest {};

TEST_F(FingerManagerTest, IsCreatedOnceTheFirstSceneIsAwakeAndKeptAcrossLoads) {
    // Starts as true, so the test also fails if the probe's Awake never runs.
    bool existedDuringAwake = true;
    struct AwakeProbe : Platform::Script {
        explicit AwakeProbe(bool& existed) : existed_(existed) {}
        void Awake() override { existed_ = static_cast<bool>(FingerManagerMono::instance); }
        bool& existed_;
    };
    // The second scene is empty: whatever is still there after loading it was kept, not made
    // again.
    Platform::SceneManager::RegisterScene("Other", [](const std::string&) {});
    // The hooks must be registered before Boot, since they create the manager while the first
    // scene starts.
    Korvan::Input::RegisterStartupHooks();
    game.Boot(
        [&] { Platform::GameObject::Create("Probe")->AddScript<AwakeProbe>(existedDuringAwake); });

    EXPECT_FALSE(existedDuringAwake);
    FingerManagerMono* manager = FingerManagerMono::instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "[Korvan] FingerManagerMono");
    EXPECT_TRUE(manager->gameObject()->keptAcrossLoads());
    // A low order runs the manager ahead of scripts with the default order, so those read this
    // frame's input and not the last frame's.
    EXPECT_EQ(manager->ExecutionOrder(), -999);
    // Calling it again returns the existing manager instead of making a second one.
    EXPECT_EQ(FingerManagerMono::InitRuntime(), manager);

    // The Ref turns false if the object is destroyed, which a raw pointer could not show.
    Platform::Ref<FingerManagerMono> kept = manager;
    Platform::SceneManager::LoadScene("Other");
    game.Step(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(FingerManagerMono::instance.get(), manager);
    // The probe is gone, so the first scene really was unloaded and the manager did not survive by
    // a load that never took place.
    EXPECT_EQ(Platform::GameObject::Find("Probe"), nullptr);
}

TEST_F(FingerManagerTest, AMouseTouchFromItsFirstFrameToTheBlankRecord) {
    Boot();
    const float dt = 0.02f;
    game.FingerDown({100, 200});
    game.Step(1, dt);
    Finger first = last();
    EXPECT_TRUE(first.downThisFrame && first.down && !first.upThisFrame);
    EXPECT_EQ(first.pos, Vector2(100, 200));
    // The previous and the start position are both set to the press itself, so the first frame has
    // no movement left over from where the pointer was before.
    EXPECT_EQ(first.oldPos, first.pos);
    EXPECT_EQ(first.startPos, first.pos);
    EXPECT_EQ(first.DeltaInch(), Vector2(0, 0));
    EXPECT_EQ(first.duration, 0);
    EXPECT_EQ(first.totalDelta, 0);
    EXPECT_EQ(first.id, -1);

    game.FingerMove({130, 240});
    game.Step(1, dt);
    game.Step(1, dt);  // held still
    game.FingerMove({130, 200});
    game.Step(1, dt);
    Finger held = last();
    EXPECT_TRUE(held.down && !held.downThisFrame && !held.upThisFrame);
    EXPECT_EQ(held.oldPos, Vector2(130, 240));
    EXPECT_EQ(held.pos, Vector2(130, 200));
    EXPECT_EQ(held.startPos, Vector2(100, 200));
    // Time counts from the frame after the press: three frames of 0.02 s.
    EXPECT_FLOAT_EQ(held.duration, 3 * dt);
    // The total is the length of the path, not the distance from the start: (30, 40) is 50 long,
    // standing still adds 0 and going back adds 40, although the finger ends only 30 from where it
    // began.
    EXPECT_FLOAT_EQ(held.totalDelta, 50 + 0 + 40);

    game.FingerUp();
    game.Step(1, dt);
    Finger up = last();
    // The release frame still carries the position and the total, so a reader can judge the whole
    // touch before the record goes blank one frame later.
    EXPECT_TRUE(up.upThisFrame && !up.down);
    EXPECT_EQ(up.pos, Vector2(130, 200));
    EXPECT_FLOAT_EQ(up.totalDelta, 90);

    game.Step();
    EXPECT_EQ(last(), Finger{});
    // Off a phone every id reads the mouse.
    game.FingerDown({7, 8});
    game.Step();
    EXPECT_EQ(FingerInput::GetById(3), FingerInput::Default());
    EXPECT_TRUE(FingerInput::GetById(3).downThisFrame);
}

TEST_F(FingerManagerTest, PhoneTouchesKeepTheirOwnHistoryByFingerId) {
    Boot(/*mobile=*/true);
    // The ids leave a gap, so finger 3 is second in the list of touches. Looking it up by place
    // instead of by id would fail.
    game.FingerDown({100, 100}, 0);
    game.FingerDown({500, 500}, 3);
    game.Step();
    EXPECT_EQ(FingerInput::Default().pos, Vector2(100, 100));
    EXPECT_TRUE(FingerInput::GetById(3).downThisFrame);
    EXPECT_EQ(FingerInput::GetById(3).id, 3);
    EXPECT_EQ(FingerInput::GetById(5), Finger{});

    // Finger 0 ends while finger 3 moves, which must not shift finger 3's history into another
    // slot.
    game.FingerUp(0);
    game.FingerMove({600, 500}, 3);
    game.Step();
    EXPECT_TRUE(FingerInput::Default().upThisFrame);
    Finger three = FingerInput::GetById(3);
    EXPECT_EQ(three.oldPos, Vector2(500, 500));
    EXPECT_EQ(three.pos, Vector2(600, 500));
    EXPECT_FLOAT_EQ(three.totalDelta, 100);

    game.Step();
    EXPECT_EQ(FingerInput::Default(), Finger{});
    EXPECT_TRUE(FingerInput::GetById(3).down);

    // An id beyond the tracked ten, then more touches than ever before: both tables grow and
    // every finger keeps its history.
    game.FingerDown({1, 1}, 25);
    game.Step();
    // A second frame is needed: had the history been lost when the table grew, the finger would
    // seem to begin again here.
    game.Step();
    EXPECT_TRUE(FingerInput::GetById(25).down);
    EXPECT_FALSE(FingerInput::GetById(25).downThisFrame);

    std::vector<Touch> began, moved;
    for (int id = 0; id < 24; ++id) {
        Vector2 at{10.0f * id, 20};
        began.push_back(Touch{id, at, {}, TouchPhase::Began});
        moved.push_back(Touch{id, at + Vector2(0, 5), {0, 5}, TouchPhase::Moved});
    }
    // Finger 3 is still held at this point and now begins anew at (30, 20). Its record has to
    // restart, or its total would include the way from (600, 500) and not be 5 below.
    game.backend().SetTouches(began);
    game.Step();
    game.backend().SetTouches(moved);
    game.Step();
    for (int id = 0; id < 24; ++id) {
        Finger f = FingerInput::GetById(id);
        EXPECT_TRUE(f.down && !f.downThisFrame) << id;
        EXPECT_EQ(f.oldPos, Vector2(10.0f * id, 20)) << id;
        EXPECT_FLOAT_EQ(f.totalDelta, 5) << id;
    }
}

TEST_F(FingerManagerTest, AFingerWithTheLargestIdIsRenumberedNotIndexed) {
    Boot(/*mobile=*/true);
    // The id is the largest int, so a table sized as id + 1 would overflow. The touch comes out as
    // finger 0 instead.
    game.FingerDown({200, 300}, 2147483647);
    game.Step();
    EXPECT_TRUE(FingerInput::GetById(0).downThisFrame);
    EXPECT_EQ(FingerInput::GetById(0).pos, Vector2(200, 300));
    game.FingerMove({260, 300}, 2147483647);
    game.Step();
    // The same large id leads to finger 0 again, so the move continues the touch and does not
    // start another.
    EXPECT_EQ(FingerInput::GetById(0).oldPos, Vector2(200, 300));
    EXPECT_EQ(FingerInput::GetById(0).pos, Vector2(260, 300));

    // Raw touches with ids that are no finger ids never reach the tables.
    game.backend().SetTouches({Touch{2147483647, {5, 5}, {}, TouchPhase::Began},
                               Touch{-1, {6, 6}, {}, TouchPhase::Began}});
    game.Step();
    // Looking up an id that was never tracked gives the blank record.
    EXPECT_EQ(FingerInput::GetById(2147483647), Finger{});
}

TEST_F(FingerManagerTest, ScriptedInputReplacesOnlyTheCurrentFrame) {
    Boot();
    game.FingerDown({100, 100});
    game.Step();
    game.FingerMove({150, 100});

    // Written after the manager's update, before the reader: the reader sees the fake.
    Finger fake = FakeInput::StartWithDownThisFrame({700, 900, 0}, false);
    // The hook captures the record by reference, so it writes whatever the record holds in that
    // frame.
    eachFrame = [&] { FingerInput::SetDefault(fake); };
    game.Step();
    EXPECT_EQ(last(), fake);

    // Blanked for one frame, the real touch then continues without beginning again.
    eachFrame = [] { FingerInput::ResetAll(); };
    game.Step();
    EXPECT_EQ(last(), Finger{});
    eachFrame = nullptr;
    game.Step();
    EXPECT_TRUE(last().down && !last().downThisFrame);
    EXPECT_EQ(last().startPos, Vector2(100, 100));
    // The move from 100 to 150 happened in the frame the reader saw the scripted record, yet it is
    // counted: the manager keeps its own history apart from what is written over the current
    // frame.
    EXPECT_FLOAT_EQ(last().totalDelta, 50);
}

TEST_F(FingerManagerTest, OnAPhoneScriptedInputNeedsARealTouchWithThatId) {
    Boot(/*mobile=*/true);
    Finger fake = FakeInput::StartWithDownThisFrame({700, 900, 0}, false);
    eachFrame = [&] { FingerInput::SetDefault(fake); };
    game.Step();
    // No finger is on the screen, so the scripted record has no touch to stand in for and the
    // reader gets a blank one.
    EXPECT_EQ(last(), Finger{});

    game.FingerDown({100, 100}, 3);
    game.FingerDown({200, 100}, 0);
    game.Step();
    // Finger 0 now really exists, which lets the scripted record replace it whole, while finger 3
    // keeps its own data.
    EXPECT_EQ(last(), fake);
    EXPECT_EQ(FingerInput::GetById(3).pos, Vector2(100, 100));

    // A moved scripted record carries id -1, yet it is still what finger 0 reads this frame.
    FakeInput::MoveFinger(fake, {750, 900, 0}, false);
    game.Step();
    EXPECT_EQ(last().pos, Vector2(750, 900));
    // The record is handed out under the id it was asked for, not the -1 it carries.
    EXPECT_EQ(last().id, 0);
    EXPECT_EQ(FingerInput::GetById(-1), Finger{});

    eachFrame = [] { FingerInput::ResetAll(); };
    game.Step();
    EXPECT_EQ(FingerInput::GetById(3), Finger{});
    eachFrame = nullptr;
    game.Step();
    // Only the current frame was blanked, so the held finger is back as soon as the hook is gone.
    EXPECT_TRUE(FingerInput::GetById(3).down);
}

TEST_F(FingerManagerTest, ATouchThatBeganOnUIStaysMarkedAfterLeavingIt) {
    Boot();
    game.FingerDown({100, 100});
    game.Step();
    EXPECT_FALSE(last().onUI);  // no event system: nothing is over UI
    EXPECT_TRUE(last().downThisFrameNoUI());
    game.FingerUp();
    // One frame reports the release and the next one is blank, so the press below starts a new
    // touch.
    game.Step(2);

    std::vector<int> askedFor;
    // Captured by reference, so changing it later moves the pointer off the UI in the middle of
    // the touch.
    bool overUI = true;
    Platform::EventSystem::SetPointerOverUI([&](int pointerId) {
        askedFor.push_back(pointerId);
        return overUI;
    });
    game.FingerDown({100, 100});
    game.Step();
    EXPECT_TRUE(last().onUI && last().inputStartedOnUI);
    EXPECT_FALSE(last().downThisFrameNoUI());
    overUI = false;
    game.FingerMove({300, 100});
    game.Step();
    EXPECT_FALSE(last().onUI);
    EXPECT_TRUE(last().inputStartedOnUI);
    // Not being over UI now is not enough: the NoUI queries also refuse a touch that began there,
    // so dragging off a button does not act on the game behind it.
    EXPECT_TRUE(last().down && !last().downNoUI());
    ASSERT_FALSE(askedFor.empty());
    EXPECT_EQ(askedFor.front(), Platform::EventSystem::kMousePointerId);
}

// GetFingerState builds a record from the previous one, the pointer position and the frame's
// events alone, so it needs no running engine.
TEST(FingerManagerStateTest, ARecordFollowsItsEvents) {
    using Events = FingerManagerMono::Events;
    const Vector2 here{10, 20};
    // Neither held nor just released: blank, wherever the pointer is.
    EXPECT_EQ(FingerManagerMono::GetFingerState(Finger{}, here, Events{}), Finger{});
    // The third flag on its own does not start a touch either.
    EXPECT_EQ(FingerManagerMono::GetFingerState(Finger{}, here, Events{false, false, true}),
              Finger{});

    // A touch whose release arrives with no press before it still reports its release frame.
    Finger lone = FingerManagerMono::GetFingerState(Finger{}, here, Events{false, true, false});
    EXPECT_TRUE(lone.upThisFrame && !lone.down);
    // The previous record is blank, so the position can only come from the pointer.
    EXPECT_EQ(lone.pos, here);
}

}  // namespace
