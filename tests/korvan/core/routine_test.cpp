#include "korvan/core/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/log/log.h"
#include "platform/time/time.h"

using Korvan::Core::Routine;
using Platform::Enumerator;

namespace {

Enumerator Steps(std::string* trace, std::string name, int pauses) {
    for (int i = 0; i < pauses; ++i) {
        *trace += name + std::to_string(i) + " ";
        co_yield nullptr;
    }
    *trace += name + "end ";
}

Enumerator Outer(std::string* trace) {
    *trace += "a ";
    co_yield Steps(trace, "n", 1);
    *trace += "b ";
    co_yield 2.5f;  // a number pauses one update, like none
    *trace += "c ";
}

Enumerator Deep(std::string* trace, int depth) {
    if (depth == 0) {
        *trace += "leaf ";
        co_yield nullptr;
        *trace += "leafend ";
    } else {
        co_yield Deep(trace, depth - 1);
        *trace += "up" + std::to_string(depth) + " ";
    }
}

Enumerator WaitThenFlag(float seconds, bool* flag) {
    co_yield Routine::Wait(seconds);
    *flag = true;
}

Enumerator ThrowsOnSecondStep() {
    co_yield nullptr;
    throw std::runtime_error("wheel came off");
}

// Updates the routine once per 0.25 s frame until it ends; the number of the update that
// ended it.
int UpdatesUntilDone(Routine& r, bool* flag, int* flagUpdate) {
    for (int update = 1; update <= 100; ++update) {
        Platform::Time::BeginFrame(0.25f);
        bool done = r.Update();
        if (*flag && *flagUpdate == 0) *flagUpdate = update;
        if (done) return update;
    }
    return -1;
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Time::Reset(); }
    void TearDown() override { Platform::Time::Reset(); }
};

}  // namespace

TEST_F(RoutineTest, NestedRoutineStartsNextUpdateAndOuterResumesInTheSameUpdate) {
    std::string trace;
    Routine r(Outer(&trace));
    const char* expected[] = {
        "a ",              // first step on the first update, hands over the nested one
        "a n0 ",           // the nested routine starts on the following update
        "a n0 nend b ",    // it ends and the outer resumes in the same update
        "a n0 nend b c ",  // the number paused it for exactly one update
    };
    for (int i = 0; i < 4; ++i) {
        bool done = r.Update();
        EXPECT_EQ(trace, expected[i]) << "update " << i + 1;
        EXPECT_EQ(done, i == 3) << "update " << i + 1;
    }
    // A finished routine stays finished and runs nothing more.
    EXPECT_TRUE(r.Update());
    EXPECT_TRUE(r.done);
    EXPECT_EQ(trace, expected[3]);
}

TEST_F(RoutineTest, NestingToAnyDepth) {
    std::string trace;
    Routine r(Deep(&trace, 3));
    int updates = 1;
    while (!r.Update()) ASSERT_LT(++updates, 20);
    EXPECT_EQ(trace, "leaf leafend up1 up2 up3 ");
    // One update per level to hand over, one for the leaf's pause; the last ends all of them.
    EXPECT_EQ(updates, 5);
}

TEST_F(RoutineTest, WaitCountsFrameTime) {
    // With 0.25 s frames: the wait is handed over on update 1, steps on updates 2 to 5, and
    // update 6 finds it finished and sets the flag.
    bool flag = false;
    int flagUpdate = 0;
    Routine r(WaitThenFlag(1, &flag));
    EXPECT_EQ(UpdatesUntilDone(r, &flag, &flagUpdate), 6);
    EXPECT_EQ(flagUpdate, 6);

    struct Case {
        float seconds;
        int doneOn;
    };
    const Case cases[] = {{0, 2}, {-1, 2}, {0.1f, 3}, {0.5f, 4}};
    for (const Case& c : cases) {
        bool f = false;
        int fu = 0;
        Routine w(WaitThenFlag(c.seconds, &f));
        EXPECT_EQ(UpdatesUntilDone(w, &f, &fu), c.doneOn) << c.seconds;
    }
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    Platform::Log::Capture log;
    Routine r(ThrowsOnSecondStep());
    EXPECT_FALSE(r.Update());
    EXPECT_TRUE(r.Update());
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.failed());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "wheel came off"));
    EXPECT_TRUE(r.Update());
}

TEST_F(RoutineTest, EmptyRoutineIsDoneAtOnce) {
    Routine r;
    EXPECT_TRUE(r.Update());
}
