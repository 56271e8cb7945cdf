// The small lookups: KorGet over reflection blocks, KorLast, FloatRange.
#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>
#include <vector>

#include "korvan/core/float_range.h"
#include "korvan/core/list_extensions.h"
#include "korvan/core/reflection_utils.h"
#include "platform/random/random.h"

using Korvan::Core::FloatRange;
using Korvan::Core::KorLast;
using Korvan::Core::ReflectionUtils;
using Platform::ReflectValue;

namespace {

// Holds one member for each outcome of KorGet: a private field, a method that counts as a property
// because it takes nothing and returns a value, one that needs an argument, and one that returns
// nothing.
class Scroller {
public:
    void BeginDrag() { m_Dragging = true; }
    int velocity() const { return 7; }
    int Scaled(int by) const { return 7 * by; }
    void Stop() {}

private:
    bool m_Dragging = false;

    KORVAN_REFLECT(Scroller, KORVAN_FIELD(m_Dragging), KORVAN_METHOD(velocity),
                   KORVAN_METHOD(Scaled), KORVAN_METHOD(Stop));
};

// Described by its base's block.
class FancyScroller : public Scroller {};

// Shares a field name with Scroller but has no reflection block, so its value cannot be found by
// name.
struct Plain {
    int m_Dragging = 1;
};

}  // namespace

TEST(ReflectionUtils, KorGetReadsFieldsThenProperties) {
    FancyScroller scroller;
    // A field holding false is still a result, unlike the empty one that a failed lookup gives.
    EXPECT_EQ(ReflectionUtils::KorGet(scroller, "m_Dragging"), ReflectValue(false));
    scroller.BeginDrag();
    EXPECT_EQ(ReflectionUtils::KorGet(scroller, "m_Dragging"), ReflectValue(true));
    EXPECT_EQ(ReflectionUtils::KorGet(scroller, "velocity"), ReflectValue(7));

    // Neither a field nor a property: a method with parameters, one returning nothing, a name
    // nobody listed, a class with no block.
    for (const char* name : {"Scaled", "Stop", "m_Missing"})
        EXPECT_FALSE(ReflectionUtils::KorGet(scroller, name).has_value()) << name;
    Plain plain;
    EXPECT_FALSE(ReflectionUtils::KorGet(plain, "m_Dragging").has_value());
    // A null first argument also gives an empty result, even though the object is valid.
    EXPECT_FALSE(ReflectionUtils::KorGet(nullptr, &plain, "m_Dragging").has_value());
}

TEST(ListExtensions, KorLastIsTheLastElementAndFailsOnEmpty) {
    std::vector<int> list{3, 5, 8};
    // KorLast returns a reference, so the assignment changes the list itself.
    KorLast(list) = 9;
    EXPECT_EQ(list.back(), 9);
    std::vector<int> empty;
    EXPECT_THROW(KorLast(empty), std::out_of_range);
}

TEST(FloatRange, DrawsWithinBothEnds) {
    // A fixed seed repeats the same draws on every run, which keeps the spread checks below from
    // failing by chance.
    Platform::Random::InitState(42);
    const FloatRange range{2, 3};
    // Starting each bound at the opposite end lets the first draw replace both.
    float lo = 3, hi = 2;
    for (int i = 0; i < 2000; ++i) {
        float v = range.Random();
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 2.05f);  // spread over the whole range
    EXPECT_GT(hi, 2.95f);
    // With equal ends the range has no width and yields that one value.
    EXPECT_FLOAT_EQ((FloatRange{4, 4}).Random(), 4.0f);
}
