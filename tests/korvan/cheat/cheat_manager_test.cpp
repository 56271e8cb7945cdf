/*
 * Checks how CheatManager records objects and reacts to keys, with small reflected classes as its
 * subjects. Add reads an object's reflection block and appends a record to the static
 * scannedObjects list; OnKeyDown and SendTriggers work from those records to set bool fields and
 * call methods on the live object. The list outlives a single test, so the fixture calls Init on
 * both sides of each one and turns development mode on before anything registers. Records point at
 * the object itself, which lets the tests read the effects straight from their local variables.
 */
#include "korvan/cheat/cheat_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/application.h"
#include "platform/log/log.h"

using Korvan::Cheat::CheatAttribute;
using Korvan::Cheat::CheatManager;
using Korvan::Cheat::CheatTriggerAttribute;
using Platform::KeyCode;
using Platform::ReflectValue;

namespace {

class State {
public:
    int nFixedUpdateCall = 0;

private:
    // Private, yet a full scan still records it, because the reflection block sits inside the
    // class and can name it.
    bool paused = false;
    std::string mode = "Game";

    // No member carries an attribute, so Add with false finds nothing to record. Add with true
    // takes the three fields in this order, and the scan test relies on it: index 1 is paused,
    // index 2 is mode.
    KORVAN_REFLECT(State, KORVAN_FIELD(nFixedUpdateCall), KORVAN_FIELD(paused), KORVAN_FIELD(mode));
};

class Detector {
public:
    bool triggerLevelComplete = false;
    bool triggerLevelFail = false;
    // Carries a trigger on the same key as triggerLevelComplete although it is an int, so it must
    // stay 0 when C is pressed.
    int notABool = 0;
    int loads = 0;
    int lastCount = 0;
    float lastSpeed = 0;
    // Counts calls of NotACheat, which is listed in the block without an attribute and so must not
    // be reached by a key.
    int quiet = 0;

    void LoadGameObjectEntities(int count, float speed) {
        ++loads;
        lastCount = count;
        lastSpeed = speed;
    }
    void NotACheat() { ++quiet; }

private:
    // The order here fixes the indices used below: triggers[0] is triggerLevelComplete and
    // triggers[1] is triggerLevelFail. L and K are alternatives, not a chord: either key alone
    // reaches the method.
    KORVAN_REFLECT(Detector,
                   KORVAN_FIELD_ATTR(triggerLevelComplete, CheatTriggerAttribute{{KeyCode::C}}),
                   KORVAN_FIELD_ATTR(triggerLevelFail, CheatTriggerAttribute{{KeyCode::F}}),
                   KORVAN_FIELD_ATTR(notABool, CheatTriggerAttribute{{KeyCode::C}}),
                   KORVAN_FIELD_ATTR(loads, CheatAttribute{}), KORVAN_FIELD(lastCount),
                   KORVAN_METHOD_ATTR(LoadGameObjectEntities,
                                      CheatAttribute{{KeyCode::L, KeyCode::K}})
                       .Param("count", 4),
                   KORVAN_METHOD(NotACheat));
};

// A cheat that registers a new object while it runs, as binding new scene objects creates
// systems that register themselves.
class Spawner {
public:
    State spawned;
    // Runs from inside OnKeyDown and so appends to scannedObjects during the key press. The true
    // is needed because State has no marked members and would otherwise leave no record.
    void Spawn() { CheatManager::Add(spawned, true); }

private:
    KORVAN_REFLECT(Spawner, KORVAN_METHOD_ATTR(Spawn, CheatAttribute{{KeyCode::L}}));
};

// Has no reflection block, so even a full scan leaves no record of it.
struct Plain {
    bool flag = false;
};

class CheatManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the override so that TearDown can put back the value other tests in the
        // process expect.
        wasDevelopment_ = Platform::Application::IsDevelopment();
        Platform::Application::SetDevelopment(true);
        CheatManager::Init();
    }
    void TearDown() override {
        // The test's locals are already destroyed when TearDown runs, so the records still
        // pointing at them have to go.
        CheatManager::Init();
        Platform::Application::SetDevelopment(wasDevelopment_);
    }

private:
    bool wasDevelopment_ = false;
};

}  // namespace

TEST_F(CheatManagerTest, OutsideDevelopmentNothingIsRecorded) {
    // Undoes the switch made in SetUp. Add checks the mode at registration, so both a reference
    // and a pointer must leave the list empty.
    Platform::Application::SetDevelopment(false);
    State state;
    Detector detector;
    CheatManager::Add(state, true);
    CheatManager::Add(&detector, false);
    EXPECT_TRUE(CheatManager::scannedObjects.empty());
}

TEST_F(CheatManagerTest, ScanAllRecordsEveryDescribedFieldAndUnmarkedObjectsLeaveNoRecord) {
    State state;
    Plain plain;
    CheatManager::Add(state, false);
    CheatManager::Add(plain, true);
    // The cast gives the null a type, so this goes through the same route as a real State pointer
    // and must be ignored there.
    CheatManager::Add(static_cast<State*>(nullptr), true);
    EXPECT_TRUE(CheatManager::scannedObjects.empty());

    CheatManager::Add(state, true);
    ASSERT_EQ(CheatManager::scannedObjects.size(), 1u);
    const auto& record = CheatManager::scannedObjects[0];
    EXPECT_EQ(record.trackedObject.instance, &state);
    ASSERT_EQ(record.trackedFields.size(), 3u);
    EXPECT_EQ(record.trackedFields[1]->name, "paused");
    // The field info describes the class, not one object, so Read needs the instance to fetch
    // from.
    EXPECT_EQ(record.trackedFields[2]->Read(&state), ReflectValue(std::string("Game")));
    EXPECT_TRUE(record.trackedMethods.empty());
    EXPECT_TRUE(record.triggers.empty());

    // Each registration adds a record, until Init.
    CheatManager::Add(state, true);
    EXPECT_EQ(CheatManager::scannedObjects.size(), 2u);
    CheatManager::Init();
    EXPECT_TRUE(CheatManager::scannedObjects.empty());
}

TEST_F(CheatManagerTest, MarkedMembersAreRecordedWithShortcutsAndDefaultArguments) {
    Detector detector;
    CheatManager::Add(detector, false);
    ASSERT_EQ(CheatManager::scannedObjects.size(), 1u);
    const auto& record = CheatManager::scannedObjects[0];

    // Only loads has a plain CheatAttribute. Trigger fields go into triggers instead, and
    // lastCount has no attribute at all.
    ASSERT_EQ(record.trackedFields.size(), 1u);
    EXPECT_EQ(record.trackedFields[0]->name, "loads");

    // The trigger on an int field is ignored.
    ASSERT_EQ(record.triggers.size(), 2u);
    EXPECT_EQ(record.triggers[0].fieldInfo->name, "triggerLevelComplete");
    EXPECT_EQ(record.triggers[0].shortCut, std::vector<KeyCode>{KeyCode::C});
    EXPECT_FALSE(record.triggers[0].sendTrigger);
    EXPECT_EQ(record.triggers[1].fieldInfo->name, "triggerLevelFail");

    ASSERT_EQ(record.trackedMethods.size(), 1u);
    const auto& method = record.trackedMethods[0];
    EXPECT_EQ(method.methodInfo->name, "LoadGameObjectEntities");
    EXPECT_EQ(method.shortCut, (std::vector<KeyCode>{KeyCode::L, KeyCode::K}));
    ASSERT_EQ(method.parameterInfos.size(), 2u);
    EXPECT_EQ(method.parameterInfos[0].name, "count");
    // The declared default, then a default-constructed float.
    EXPECT_EQ(method.parameterValues, (std::vector<ReflectValue>{4, 0.0f}));

    // Call runs the method directly with the recorded values, no key involved, and returns true
    // when the arguments fit.
    ASSERT_TRUE(CheatManager::Call(record, method));
    EXPECT_EQ(detector.loads, 1);
    EXPECT_EQ(detector.lastCount, 4);
}

TEST_F(CheatManagerTest, ShortcutsFireTriggersAndCallMethodsWithTheirCurrentValues) {
    Detector detector;
    CheatManager::Add(detector, false);
    // Replaces the recorded 0.0f for speed. The K press below must pass 2.5f, which shows that
    // values are read at the time of the call and not fixed by Add.
    CheatManager::scannedObjects[0].trackedMethods[0].parameterValues[1] = 2.5f;

    CheatManager::OnKeyDown(KeyCode::C);
    EXPECT_TRUE(detector.triggerLevelComplete);
    EXPECT_FALSE(detector.triggerLevelFail);
    EXPECT_EQ(detector.notABool, 0);
    // The key press leaves no request pending.
    EXPECT_FALSE(CheatManager::scannedObjects[0].triggers[0].sendTrigger);
    EXPECT_EQ(detector.loads, 0);

    CheatManager::OnKeyDown(KeyCode::K);
    EXPECT_EQ(detector.loads, 1);
    EXPECT_EQ(detector.lastSpeed, 2.5f);
    CheatManager::OnKeyDown(KeyCode::Z);
    EXPECT_EQ(detector.loads, 1);
    EXPECT_EQ(detector.quiet, 0);

    // A tool's button: request, then send.
    CheatManager::scannedObjects[0].triggers[1].sendTrigger = true;
    CheatManager::SendTriggers();
    EXPECT_TRUE(detector.triggerLevelFail);

    // Values that no longer fit are refused with a warning, not called.
    CheatManager::scannedObjects[0].trackedMethods[0].parameterValues[0] = std::string("x");
    // Has to exist before the key press to catch its warning. The string now stored for count
    // cannot become an int, so loads stays at the 1 left by the K press.
    Platform::Log::Capture capture;
    CheatManager::OnKeyDown(KeyCode::L);
    EXPECT_EQ(detector.loads, 1);
    EXPECT_TRUE(
        capture.Contains(Platform::LogLevel::Warning, "[CheatManager] LoadGameObjectEntities"));
}

TEST_F(CheatManagerTest, CheatsMayRegisterAndRemoveObjectsWhileTheyRun) {
    Spawner first, second;
    Detector detector;
    // The detector sits between the two spawners, so its record and the second spawner's are
    // handled after the list has already grown.
    CheatManager::Add(first, false);
    CheatManager::Add(detector, false);
    CheatManager::Add(second, false);

    // Each spawner registers a new object; the growing registry must not upset the loop, and
    // the new records do not see the same key press.
    CheatManager::OnKeyDown(KeyCode::L);
    EXPECT_EQ(detector.loads, 1);
    // Three records from the test plus one from each spawner. The new ones are appended, so they
    // take indices 3 and 4 in the order the spawners ran.
    ASSERT_EQ(CheatManager::scannedObjects.size(), 5u);
    EXPECT_EQ(CheatManager::scannedObjects[3].trackedObject.instance, &first.spawned);
    EXPECT_EQ(CheatManager::scannedObjects[4].trackedObject.instance, &second.spawned);

    CheatManager::Remove(detector);
    CheatManager::Remove(first.spawned);
    // Five less the detector and first.spawned leaves first, second and second.spawned.
    ASSERT_EQ(CheatManager::scannedObjects.size(), 3u);
    CheatManager::OnKeyDown(KeyCode::C);
    EXPECT_FALSE(detector.triggerLevelComplete);
}
