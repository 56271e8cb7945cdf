/*
 * Pins down how PathMath2D moves and compares positions on a path given as a list of points. A
 * position is a PathWalker2D, written here as segment index, distance along that segment and the
 * point this gives. GetStartWalker supplies the first one; Walk then changes it in place and
 * returns true once the end is reached, so successive calls continue from where the last one
 * stopped.
 */
#include "korvan/core/path_math_2d.h"

#include <gtest/gtest.h>

#include <vector>

using Korvan::Core::PathMath2D;
using Korvan::Core::PathWalker2D;
using Platform::Vector2;

namespace {
// Segments of length 3 and 4 that meet at (3, 0).
const std::vector<Vector2> kCorner{{0, 0}, {3, 0}, {3, 4}};
}

TEST(PathMath2D, WalkCrossesSegmentsAndStopsAtTheEnd) {
    EXPECT_FLOAT_EQ(PathMath2D::GetLength(kCorner), 7);
    EXPECT_FLOAT_EQ(PathMath2D::GetSegmentLength(kCorner, 1), 4);

    PathWalker2D w = PathMath2D::GetStartWalker(kCorner);
    EXPECT_EQ(w, (PathWalker2D{0, 0, {0, 0}}));
    // Segment 0 uses up 3 of the 4 units, and the last one leads to (3, 1).
    EXPECT_FALSE(PathMath2D::Walk(kCorner, w, 4));
    EXPECT_EQ(w, (PathWalker2D{1, 1, {3, 1}}));
    // Only 3 units remain, so the other 2 are dropped and the walker stops on the last point.
    EXPECT_TRUE(PathMath2D::Walk(kCorner, w, 5));
    EXPECT_EQ(w, (PathWalker2D{1, 4, {3, 4}}));
    // A finished walker stays finished.
    EXPECT_TRUE(PathMath2D::Walk(kCorner, w, 0));
    EXPECT_EQ(w, (PathWalker2D{1, 4, {3, 4}}));
}

TEST(PathMath2D, WalkBackStaysOnTheCurrentSegmentsLine) {
    PathWalker2D w{1, 1, {3, 1}};
    // 1 - 3 gives distance -2, which extends segment 1 below its start instead of returning to
    // segment 0.
    EXPECT_FALSE(PathMath2D::Walk(kCorner, w, -3));
    EXPECT_EQ(w, (PathWalker2D{1, -2, {3, -2}}));
}

TEST(PathMath2D, ZeroLengthSegmentsAreSkippedAndNeverDivideByZero) {
    const std::vector<Vector2> path{{0, 0}, {0, 0}, {0, 2}};
    PathWalker2D w = PathMath2D::GetStartWalker(path);
    // Segment 0 has no length and uses nothing, so the whole unit is spent on segment 1.
    EXPECT_FALSE(PathMath2D::Walk(path, w, 1));
    EXPECT_EQ(w, (PathWalker2D{1, 1, {0, 1}}));

    PathWalker2D back = PathMath2D::GetStartWalker(path);
    EXPECT_FALSE(PathMath2D::Walk(path, back, -1));
    // The distance still drops to -1, but the point stays put because a zero-length segment has no
    // direction.
    EXPECT_EQ(back, (PathWalker2D{0, -1, {0, 0}}));
}

TEST(PathMath2D, ShortPathsAreTheirOwnEnd) {
    EXPECT_EQ(PathMath2D::GetLength(std::vector<Vector2>{}), 0);
    const std::vector<Vector2> single{{2, 5}};
    EXPECT_EQ(PathMath2D::GetLength(single), 0);
    PathWalker2D w = PathMath2D::GetStartWalker(single);
    EXPECT_TRUE(PathMath2D::Walk(single, w, 3));
    EXPECT_EQ(w, (PathWalker2D{0, 0, {2, 5}}));
    EXPECT_EQ(PathMath2D::GetClosestPointOnPath(single, {9, 9}), (PathWalker2D{0, 0, {2, 5}}));
}

TEST(PathMath2D, SignedDistanceIsPositiveWhenTheFirstIsAhead) {
    PathWalker2D p1{0, 1, {1, 0}};
    PathWalker2D p2{1, 2, {3, 2}};
    // Measured along the path, p1 is at 1 and p2 at 3 + 2 = 5, hence 1 - 5 = -4.
    EXPECT_FLOAT_EQ(PathMath2D::GetSignedDistance(kCorner, p1, p2), -4);
    EXPECT_FLOAT_EQ(PathMath2D::GetSignedDistance(kCorner, p2, p1), 4);
    PathWalker2D p3{1, 3, {3, 3}};
    EXPECT_FLOAT_EQ(PathMath2D::GetSignedDistance(kCorner, p3, p2), 1);
}

TEST(PathMath2D, ClosestPointOnPath) {
    EXPECT_EQ(PathMath2D::GetClosestPointOnPath(kCorner, {5, 2}), (PathWalker2D{1, 2, {3, 2}}));
    // Beyond the start: clamped to the first point.
    EXPECT_EQ(PathMath2D::GetClosestPointOnPath(kCorner, {-2, -1}), (PathWalker2D{0, 0, {0, 0}}));
    // (3, 0) is the end of segment 0 and the start of segment 1: the first one wins.
    EXPECT_EQ(PathMath2D::GetClosestPointOnPath(kCorner, {4, -1}), (PathWalker2D{0, 3, {3, 0}}));
}
