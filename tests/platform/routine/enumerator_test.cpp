#include "platform/routine/enumerator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Platform::Enumerator;

namespace {

// Counts its own destruction, to see that a routine's frame is freed.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Enumerator Inner(std::string* trace) {
    *trace += "i1 ";
    co_yield nullptr;
    *trace += "i2 ";
}

Enumerator Outer(std::string* trace) {
    *trace += "o1 ";
    co_yield 1.5f;
    co_yield 0;  // a number, not a null pointer
    co_yield Inner(trace);
    *trace += "o2 ";
}

Enumerator Held(int* destroyed) {
    Guard guard{destroyed};
    co_yield nullptr;
    co_yield nullptr;
}

Enumerator Throws() {
    co_yield nullptr;
    throw std::runtime_error("boom");
}

}  // namespace

TEST(Enumerator, ReportsEachPausePointAndItsValue) {
    std::string trace;
    Enumerator e = Outer(&trace);
    EXPECT_EQ(trace, "");  // nothing runs before the first MoveNext
    EXPECT_FALSE(e.done());

    ASSERT_TRUE(e.MoveNext());
    EXPECT_TRUE(e.Current().isNumber());
    EXPECT_FLOAT_EQ(e.Current().number, 1.5f);

    ASSERT_TRUE(e.MoveNext());
    EXPECT_TRUE(e.Current().isNumber());
    EXPECT_FLOAT_EQ(e.Current().number, 0.0f);

    ASSERT_TRUE(e.MoveNext());
    ASSERT_TRUE(e.Current().isNested());
    Enumerator* nested = e.Current().nested;
    EXPECT_EQ(trace, "o1 ");  // the nested routine is handed out, not run
    ASSERT_TRUE(nested->MoveNext());
    EXPECT_TRUE(nested->Current().isNone());
    EXPECT_FALSE(nested->MoveNext());
    EXPECT_EQ(trace, "o1 i1 i2 ");

    EXPECT_FALSE(e.MoveNext());
    EXPECT_TRUE(e.done());
    EXPECT_EQ(trace, "o1 i1 i2 o2 ");
    EXPECT_FALSE(e.MoveNext());  // stays ended
}

TEST(Enumerator, FreesItsFrameWhenDroppedOrMoved) {
    int destroyed = 0;
    {
        Enumerator e = Held(&destroyed);
        ASSERT_TRUE(e.MoveNext());
        Enumerator moved = std::move(e);
        EXPECT_TRUE(e.done());  // the moved-from one is empty
        EXPECT_FALSE(e.MoveNext());
        EXPECT_FALSE(moved.done());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);  // abandoned mid-way, the frame and its locals are gone

    Enumerator a = Held(&destroyed);
    ASSERT_TRUE(a.MoveNext());
    a = Held(&destroyed);  // assigning over a paused routine frees it
    EXPECT_EQ(destroyed, 2);
}

TEST(Enumerator, AnExceptionEndsTheRoutineAndReachesTheCaller) {
    Enumerator e = Throws();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_THROW(e.MoveNext(), std::runtime_error);
    EXPECT_TRUE(e.done());
    EXPECT_FALSE(e.MoveNext());
}

TEST(Enumerator, AnEmptyOneIsDone) {
    Enumerator e;
    EXPECT_TRUE(e.done());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_TRUE(e.Current().isNone());
}
