/*
 * Pins down the arithmetic of paths, angles and grid points with small figures that can be checked
 * by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "world/geometry/Angle.h"
#include "world/geometry/PathWay.h"
#include "world/geometry/Point2D.h"

using engine::Vec2;

namespace {

// Three to the right, then four up: 7 in all, with the corner at weight 3.
const std::vector<Vec2> CORNER{{0, 0}, {3, 0}, {3, 4}};

TEST(PathWayTest, IsMeasuredAlongItsLength) {
    const PathWay path(3, CORNER, false);
    EXPECT_EQ(path.totalLength(), 7);
    EXPECT_EQ(path.GetPosFromWeight(-1), Vec2(0, 0));
    EXPECT_EQ(path.GetPosFromWeight(5), Vec2(3, 2));
    EXPECT_EQ(path.GetPosFromWeight(8), Vec2(3, 4));
    EXPECT_EQ(path.GetPosFromWeightNotHidden(1, 0), Vec2(3, 4));
    // The corner itself still belongs to the segment that ends there; at the very end of the path
    // there is no direction left.
    EXPECT_EQ(path.GetVelFromWeight(3), Vec2(1, 0));
    EXPECT_EQ(path.GetVelFromWeight(5), Vec2(0, 1));
    EXPECT_EQ(path.GetVelFromWeight(7), Vec2(0, 0));

    float distance = 0;
    EXPECT_FLOAT_EQ(path.GetWeight({5, 1}, distance), 4);
    // The distance is squared: the nearest point is (3, 1), which is 2 away.
    EXPECT_FLOAT_EQ(distance, 4);
    EXPECT_FLOAT_EQ(path.GetWeight({2, 1}, distance), 2) << "the first segment wins a tie";
}

TEST(PathWayTest, PredictsAtMostOneSegmentAhead) {
    const PathWay path(3, CORNER, false);
    EXPECT_FLOAT_EQ(path.PredictWeight(0.5F, 1, 1), 0.5F + 1.0F / 3);
    // Here a weight is a point's index plus a share of the segment after it. From 0.5, a way of 2
    // uses the 1.5 left of the first segment, and the other 0.5 is an eighth of the second.
    EXPECT_FLOAT_EQ(path.PredictWeight(0.5F, 2, 1), 1.125F);
    EXPECT_FLOAT_EQ(path.PredictWeight(1.5F, 9, 1), 2);
    EXPECT_FLOAT_EQ(path.PredictWeight(2.5F, 9, 1), 2.5F);
}

TEST(PathWayTest, BearsMissingAndRepeatedPoints) {
    float distance = 0;
    PathWay().GetWeight({1, 1}, distance);
    EXPECT_EQ(distance, -1);
    EXPECT_EQ(PathWay().GetPosFromWeight(1), Vec2(0));
    EXPECT_EQ(PathWay(9, CORNER, false).totalLength(), 7);
    // The first segment has no length, so it can give no direction; dividing by that length would
    // not yield 0.
    EXPECT_EQ(PathWay(3, std::vector<Vec2>{{0, 0}, {0, 0}, {2, 0}}, false).GetVelFromWeight(0), Vec2(0));
}

TEST(AngleTest, TurnsTheShortWay) {
    Angle angle = Angle::FromDeg(-90);
    angle.Normalize();
    EXPECT_FLOAT_EQ(angle.GetRadValue(), 1.5F * std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(angle.GetDegValue(), 270);
    // Forward it would be 6.1, but back across zero only 2π - 6.1, about 0.183.
    EXPECT_NEAR(Angle(0.1F).ShortestAngleTo(6.2F).GetRadValue(), -0.183, 0.001);
    EXPECT_FLOAT_EQ(Angle::Attract(0.1F, 6.2F, 0.05F).GetRadValue(), 0.05F);
    // The sign of the step does not matter, only its size. Below, a step of 0.5 exceeds the 0.183
    // that is left and so lands on the target.
    EXPECT_FLOAT_EQ(Angle::Attract(1, 2, -0.25F).GetRadValue(), 1.25F);
    EXPECT_FLOAT_EQ(Angle::Attract(0.1F, 6.2F, 0.5F).GetRadValue(), 6.2F);
}

TEST(Point2DTest, MeasuresStraightAndAlongTheGrid) {
    const Point2D from{1, 2};
    EXPECT_EQ(from.GetLengthSqr({4, -2}), 25);
    EXPECT_EQ(from.GetHeuristic({4, -2}), 7);
}

}  // namespace
