/*
 * Checks the point geometry helpers and the convex hull against small inputs whose results can be
 * worked out by hand. The tests share no state and can run in any order. Exact cases pin down
 * limits, signs and point order, which callers could otherwise see change unnoticed. The two
 * fitting functions return a transform and report success through a bool pointer, so both are
 * checked together.
 */
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PointComparison;

TEST(PointComparison, DistancesAndChebyshevLimit)
{
    // The limit is exclusive: points exactly 1 apart are not within 1.
    EXPECT_FALSE(withinChebyshevDistance(QPointF(0, 0), QPointF(1, 0), 1));
    EXPECT_TRUE(withinChebyshevDistance(QPointF(0, 0), QPointF(1, 0), 1.0001));
    // For offsets 3 and -4 the larger magnitude counts, 4, while the straight distance below is 5.
    EXPECT_DOUBLE_EQ(chebyshevDistance(QPointF(0, 0), QPointF(3, -4)), 4);
    EXPECT_DOUBLE_EQ(distance(QPointF(0, 0), QPointF(3, -4)), 5);
    EXPECT_DOUBLE_EQ(distanceToLine(QPointF(0, 0), QPointF(10, 0), QPointF(5, 3)), 3);
    // A line of zero length measures to its point.
    EXPECT_DOUBLE_EQ(distanceToLineSquared(QPointF(3, 4), QLineF(0, 0, 0, 0)), 25);
    EXPECT_DOUBLE_EQ(distanceToLineSquared(QPointF(5, 3), QLineF(0, 0, 10, 0)), 9);
    // The point lies past the end at (10, 0), so the distance is to that end: offsets 3 and 4 give
    // 5, where the endless line would give 4.
    EXPECT_DOUBLE_EQ(distanceToSegment(QPointF(13, 4), QLineF(0, 0, 10, 0)), 5);
    EXPECT_TRUE(ptEqual(QPointF(1, 1), QPointF(1.000001, 1)));
    EXPECT_FALSE(ptEqual(QPointF(1, 1), QPointF(1.01, 1)));
    EXPECT_TRUE(ptEqual(QPointF(1, 1), QPointF(1.01, 1), 0.025));
}

TEST(PointComparison, ClosestPointOnSegment)
{
    const QPointF a(0, 0), b(10, 0);
    // A segment of zero length yields its own point; beyond either end the result is clamped to
    // that end.
    EXPECT_EQ(closestPointOnSegment(a, a, QPointF(5, 5)), a);
    EXPECT_EQ(closestPointOnSegment(a, b, QPointF(15, 3)), b);
    EXPECT_EQ(closestPointOnSegment(a, b, QPointF(-5, 3)), a);
    EXPECT_EQ(closestPointOnSegment(a, b, QPointF(4, 3)), QPointF(4, 0));
}

TEST(PointComparison, DivisionGuard)
{
    // One divisor near zero turns the whole result into (0, 0), even though x alone would give
    // 0.5.
    EXPECT_EQ(ptDivide(QPointF(1, 1), QPointF(2, 0.000001)), QPointF(0, 0));
    EXPECT_EQ(ptDivide(QPointF(1, 1), QPointF(2, 4)), QPointF(0.5, 0.25));
    EXPECT_EQ(ptMultiply(QPointF(2, 3), QPointF(4, 5)), QPointF(8, 15));
    EXPECT_EQ(perpendicular(QPointF(1, 2)), QPointF(2, -1));
    EXPECT_EQ(perpendicularCcw(QPointF(1, 2)), QPointF(-2, 1));
    EXPECT_EQ(perpendicularCcw(QVector2D(1, 2)), QVector2D(-2, 1));
}

TEST(PointComparison, Angles)
{
    EXPECT_DOUBLE_EQ(angleBetweenPoints(QPointF(1, 0), QPointF(0, 0), QPointF(0, 1)), M_PI / 2);
    // The sign depends on the order of the arms: from +x to +y is negative, and swapping the outer
    // points flips it.
    EXPECT_DOUBLE_EQ(signedAngleBetweenPoints(QPointF(1, 0), QPointF(0, 0), QPointF(0, 1)), -M_PI / 2);
    EXPECT_DOUBLE_EQ(signedAngleBetweenPoints(QPointF(0, 1), QPointF(0, 0), QPointF(1, 0)), M_PI / 2);
    EXPECT_EQ(angleBetweenPoints(QPointF(0, 0), QPointF(0, 0), QPointF(1, 0)), 0); // coincident points
    EXPECT_EQ(signedAngleBetweenPoints(QPointF(-1, 0), QPointF(0, 0), QPointF(1, 0)), 0);
}

TEST(PointComparison, PlaneFitRecoversRotationAndScale)
{
    const std::vector<QPointF> plane1{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // The centroid of plane1. Each point is turned a quarter and doubled about it: (0, 0) has
    // offset (-2, -1), which becomes (2, -4) and lands on (4, -3).
    const QPointF c(2, 1);
    std::vector<QPointF> plane2;
    for (const QPointF &p : plane1) {
        const QPointF u = p - c;
        plane2.push_back(c + 2 * QPointF(-u.y(), u.x()));
    }
    bool ok = false;
    const QTransform t = transformPlane1ToPlane2(plane1, plane2, &ok);
    EXPECT_TRUE(ok);
    for (size_t i = 0; i < plane1.size(); ++i) {
        EXPECT_NEAR(t.map(plane1[i]).x(), plane2[i].x(), 1e-9);
        EXPECT_NEAR(t.map(plane1[i]).y(), plane2[i].y(), 1e-9);
    }
    // The two source points come first, then their targets: a length of 1 along x becomes 2 along
    // y.
    const QTransform pair = transformFromTwoPointPairs(QPointF(0, 0), QPointF(1, 0), QPointF(5, 5), QPointF(5, 7), &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(pair.map(QPointF(1, 0)).x(), 5, 1e-9);
    EXPECT_NEAR(pair.map(QPointF(1, 0)).y(), 7, 1e-9);
    EXPECT_EQ(pair.map(QPointF(0, 0)), QPointF(5, 5));
}

TEST(PointComparison, DegenerateFitsAreReportedNotNaN)
{
    // Set to true before each call, so that a false afterwards must come from the function.
    bool ok = true;
    // A point equal to the centroid, and coincident pair points.
    QTransform t = transformPlane1ToPlane2({{1, 1}, {1, 1}}, {{2, 2}, {3, 3}}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(isFiniteTransform(t));
    ok = true;
    t = transformFromTwoPointPairs(QPointF(1, 1), QPointF(1, 1), QPointF(0, 0), QPointF(1, 0), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(isFiniteTransform(t));
    ok = true;
    transformPlane1ToPlane2({}, {}, &ok);
    EXPECT_FALSE(ok);
}

TEST(ConvexHull, GrahamScan)
{
    const QVector<QPointF> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}};
    const QVector<QPointF> expected{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(BezierTools::convexHull(square), expected);
    // Three points are reordered too: the result starts at (0, 0), not at the first input.
    const QVector<QPointF> three{{1, 1}, {0, 0}, {2, 0}};
    const QVector<QPointF> sorted{{0, 0}, {2, 0}, {1, 1}};
    EXPECT_EQ(BezierTools::convexHull(three), sorted);
    // Collinear points on an edge keep only the farthest.
    const QVector<QPointF> edge{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    const QVector<QPointF> hull = BezierTools::convexHull(edge);
    EXPECT_EQ(hull.size(), 4);
    EXPECT_FALSE(hull.contains(QPointF(1, 0)));
}
