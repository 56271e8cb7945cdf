/*
 * Pins down the vector arithmetic that other code leans on: axis handedness, the answers for
 * degenerate input, clamping, and hashing of integer cells. The tests share no state and use small
 * inputs whose results can be checked by hand.
 */
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

#include <gtest/gtest.h>

#include <unordered_set>

using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, MeasuresAndMoves) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of NaN; likewise a
    // vector too short to normalize becomes zero.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(2, 4, 6));
    // The axis need not have unit length: 8 / 4 * {0, 2, 0} gives y = 4.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::From(Vector2{1, 2}), Vector3(1, 2, 0));
    EXPECT_EQ((Vector3{1, 2, 3}.xy()), Vector2(1, 2));
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::up(), Vector2::left()), 90.0f);
}

TEST(Vector2Int, WorksAsAHashKey) {
    std::unordered_set<Vector2Int> cells;
    // Negative coordinates are included, and 40 * 40 cells must stay distinct.
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y) cells.insert({x, y});
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_TRUE(cells.count(Vector2Int{-3, 7}));
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::right() * 2, Vector2Int(3, 2));
}
