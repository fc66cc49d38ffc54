/*
 * Checks curve and line segments, their flattening into polylines with a reusable point cache,
 * curvature and speed limits, polynomial solvers and inline box operations. Flattening is tested
 * for accuracy by sampling random curves, and its cache by changing a copy and asking whether the
 * stored points still serve. The box operations are compared bit by bit with Qt's own results.
 * Random inputs come from fixed seeds, so a failure can be repeated on the same build.
 */
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

using namespace BezierTools;

namespace {
// Largest distance from the polyline to sampled curve points.
double maxDeviation(const PathSegment &s, const QVector<QPointF> &points)
{
    double worst = 0;
    // Samples 401 parameters, both ends included. With fewer than two points the inner loop never
    // runs and the result is the largest double, so an empty polyline fails the tolerance check.
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = s.pointAt(i / 400.0);
        double best = std::numeric_limits<double>::max();
        for (int j = 1; j < points.size(); ++j)
            best = std::min(best, PointComparison::distanceToSegment(p, QLineF(points[j - 1], points[j])));
        worst = std::max(worst, best);
    }
    return worst;
}
} // namespace

TEST(PathSegments, EvaluationBoundsAndSplitting)
{
    const Bezier b(QPointF(0, 0), QPointF(3, 10), QPointF(7, 10), QPointF(10, 0));
    EXPECT_EQ(b.type(), 1);
    EXPECT_EQ(b.pointAt(0.5), QPointF(5, 7.5));
    // The derivative at 0 is three times the step from the start to the first handle: 3 * (3, 10)
    // = (9, 30).
    EXPECT_EQ(b.derivativeAt(0), QPointF(9, 30));
    EXPECT_EQ(b.controlBounds, QRectF(0, 0, 10, 10));
    EXPECT_EQ(b.grownControlBounds, QRectF(-1, -1, 12, 12));
    // The curve peaks at y = 7.5 although its handles reach 10, so the tight box is lower than the
    // control box above.
    const QRectF tight = b.boundingRect();
    EXPECT_DOUBLE_EQ(tight.height(), 7.5);
    EXPECT_DOUBLE_EQ(tight.width(), 10);
    // subSegment hands over a newly allocated segment that the caller must free, hence the
    // unique_ptr. Even the full range gives a piece that does not start a subpath.
    std::unique_ptr<PathSegment> whole(b.subSegment(0, 1));
    EXPECT_TRUE(whole->equals(b));
    EXPECT_FALSE(whole->startsSubpath);
    // An empty range collapses to a point at that parameter instead of failing.
    const Bezier atEnd = bezierPiece(b, 1, 1);
    EXPECT_TRUE(atEnd.isPoint());
    EXPECT_EQ(atEnd.start(), b.end());
    const Bezier left = splitBezier(b, 0.5, true), right = splitBezier(b, 0.5, false);
    EXPECT_EQ(left.end(), right.start());
    // The left half covers 0 to 0.5 of the original, so its middle corresponds to the original's
    // 0.25.
    EXPECT_TRUE(PointComparison::ptEqual(left.pointAt(0.5), b.pointAt(0.25)));

    const Line l(QPointF(0, 0), QPointF(4, 2));
    EXPECT_EQ(l.type(), 2);
    EXPECT_EQ(l.pointAt(0.5), QPointF(2, 1));
    EXPECT_EQ(l.secondDerivativeAt(0.3), QPointF(0, 0));
    std::unique_ptr<PathSegment> part(l.subSegment(0.25, 0.5));
    EXPECT_EQ(part->start(), QPointF(1, 0.5));
    EXPECT_EQ(part->end(), QPointF(2, 1));
    // The handles go at one third and two thirds of the line.
    const Bezier asBezier = lineToBezier(Line(QPointF(0, 0), QPointF(3, 0)));
    EXPECT_EQ(asBezier.control1(), QPointF(1, 0));
    EXPECT_EQ(asBezier.control2(), QPointF(2, 0));
}

TEST(PathSegments, EqualityAndReversal)
{
    const Bezier b(QPointF(0, 0), QPointF(1, 2), QPointF(3, 2), QPointF(4, 0));
    std::unique_ptr<PathSegment> r(b.clone());
    r->reverse();
    EXPECT_TRUE(b.equalsReversed(*r));
    EXPECT_FALSE(b.equals(*r));
    // This cubic covers the same points as the line, but segments of different kinds are not
    // equal.
    const Bezier straight(QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0));
    EXPECT_FALSE(Line(QPointF(0, 0), QPointF(3, 0)).equals(straight));
}

TEST(PathSegments, FlatteningDegenerateAndStraight)
{
    Bezier point(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    EXPECT_EQ(point.flattenedPoints(0.2, true, 0), QVector<QPointF>{QPointF(1, 1)});
    // The second argument says whether the start point is included. Without it a degenerate curve
    // gives no points at all, and nothing is cached for it.
    EXPECT_TRUE(point.flattenedPoints(0.2, false, 0).isEmpty());
    EXPECT_FALSE(point.hasCachedPoints(0.2));

    Bezier straight(QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0));
    const QVector<QPointF> expected{QPointF(0, 0), QPointF(3, 0)};
    EXPECT_EQ(straight.flattenedPoints(0.2, true, 0), expected);

    Line pointLine(QPointF(2, 2), QPointF(2, 2));
    // The count stays at 2 for a line of zero length although one point is returned, so it must
    // not be used as the exact size of the result.
    EXPECT_EQ(pointLine.flattenedPointCount(0.2, true, 0), 2);
    EXPECT_EQ(pointLine.flattenedPoints(0.2, true, 0).size(), 1);
    Line line(QPointF(0, 0), QPointF(5, 0));
    // Leaving out the start lets segments be chained without repeating the joint.
    EXPECT_EQ(line.flattenedPoints(0.2, false, 0), QVector<QPointF>{QPointF(5, 0)});
    EXPECT_EQ(line.flattenedPointsWithParameters(0.2, true, 0).size(), 2);
}

TEST(PathSegments, FlatteningStaysWithinToleranceOnRandomCubics)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-50, 50);
    for (int i = 0; i < 200; ++i) {
        Bezier b(QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)),
                 QPointF(coord(rng), coord(rng)));
        // The allowed deviations are about 0.447 for 0.2 and 0.224 for 0.05.
        for (double tol : {0.2, 0.05}) {
            // The flattening returns pairs of parameter and point, and just the points are needed
            // for measuring.
            const QVector<QPointF> pts = b.flattenedPointsWithParameters(tol, true, 0).size() > 0
                ? [&] {
                      QVector<QPointF> out;
                      for (const auto &p : b.flattenedPointsWithParameters(tol, true, 0))
                          out.append(p.second);
                      return out;
                  }()
                : QVector<QPointF>();
            // The flatness test compares squared distances with the
            // tolerance, so the chord deviation is bounded by sqrt(tol).
            EXPECT_LE(maxDeviation(b, pts), std::sqrt(tol) + 1e-9) << "curve " << i;
            EXPECT_EQ(pts.first(), b.start());
            EXPECT_EQ(pts.last(), b.end());
        }
    }
}

TEST(PathSegments, FlatteningCache)
{
    Bezier b(QPointF(0, 0), QPointF(0, 10), QPointF(10, 10), QPointF(10, 0));
    const QVector<QPointF> first = b.flattenedPoints(0.2, true, 0);
    EXPECT_TRUE(b.hasCachedPoints(0.2));
    EXPECT_TRUE(b.hasCachedPoints(0.5));   // coarser request is served
    EXPECT_FALSE(b.hasCachedPoints(0.1));  // finer is not
    EXPECT_EQ(b.flattenedPointCount(0.2, true, 0), first.size());

    // Reversing twice restores the cache exactly.
    Bezier r(b);
    r.reverse();
    EXPECT_TRUE(r.hasCachedPoints(0.2));
    // The cached points have to be turned round together with the segment, so the last one is now
    // the old start.
    EXPECT_EQ(r.cachedPoints.last(), b.start());
    r.reverse();
    EXPECT_EQ(r.cachedPoints, b.cachedPoints);

    // A pure translation moves the cache; other transforms drop it.
    Bezier moved(b);
    moved.transform(QTransform::fromTranslate(5, 1));
    EXPECT_TRUE(moved.hasCachedPoints(0.2));
    EXPECT_EQ(moved.cachedPoints.last(), QPointF(15, 1));
    // The identity is in this list as well: it is not a translation by type, so it drops the cache
    // although no point would move.
    for (const QTransform &t : {QTransform(), QTransform().rotate(10), QTransform::fromScale(2, 2)}) {
        Bezier other(b);
        other.transform(t);
        EXPECT_FALSE(other.hasCachedPoints(0.2));
    }

    // Near end moves keep the cache, far ones drop it.
    Bezier near(b);
    // The end moves by 0.05 here and by 0.1 below, so the limit for keeping the cache lies in that
    // range. A kept cache must have its last point moved to the new end, or the polyline would
    // miss it.
    near.setEnd(QPointF(10.05, 0));
    EXPECT_TRUE(near.hasCachedPoints(0.2));
    EXPECT_EQ(near.cachedPoints.last(), QPointF(10.05, 0));
    Bezier far(b);
    far.setEnd(QPointF(10, 0.1));
    EXPECT_FALSE(far.hasCachedPoints(0.2));
    // The end points stay put, but moving a handle bends the whole curve, so the stored points no
    // longer fit.
    Bezier control(b);
    control.setControl1(QPointF(1, 9));
    EXPECT_FALSE(control.hasCachedPoints(0.2));
}

TEST(Curvature, ArcsLinesAndSpeedLimits)
{
    // Quarter circle of radius 10.
    const double k = 0.5522847498 * 10;
    const Bezier arc(QPointF(10, 0), QPointF(10, k), QPointF(k, 10), QPointF(0, 10));
    // A circle of radius 10 has curvature 1 / 10. The cubic only approximates the arc, hence the
    // wide tolerance.
    EXPECT_NEAR(curvatureAt(arc, 0), 0.1, 0.005);
    EXPECT_NEAR(curvatureAt(arc, 1), 0.1, 0.005);
    // The limit is half the square root of 400 / 0.1 = 4000, about 31.6.
    EXPECT_NEAR(speedLimitForCurvature(0.1, 400, 1), 0.5 * std::sqrt(4000.0), 1e-9);
    EXPECT_EQ(curvatureAt(Line(QPointF(0, 0), QPointF(5, 5)), 0.5), 0);
    const double maxDouble = std::numeric_limits<double>::max();
    EXPECT_EQ(speedLimitForCurvature(0, 400, 1), maxDouble);
    // Tiny curvatures count as straight. The formula would give about 4472 here, but the result is
    // no limit at all, as for zero, where it would divide by zero.
    EXPECT_EQ(speedLimitForCurvature(5e-6, 400, 1), maxDouble);
    // The formula gives about 0.016, which is raised to the third argument, the lowest speed
    // returned.
    EXPECT_EQ(speedLimitForCurvature(1000, 1, 3), 3);
    // A handle on its end point: zero derivative, numerator tested first.
    bool infinite = false;
    const Bezier cusp(QPointF(0, 0), QPointF(0, 0), QPointF(5, 5), QPointF(10, 0));
    // Numerator and denominator are both zero here. The result is 0 and the infinite flag stays
    // false, so callers see a straight spot rather than a sharp corner.
    EXPECT_EQ(curvatureAt(cusp, 0, &infinite), 0);
    EXPECT_FALSE(infinite);
}

TEST(Solvers, CubicAndQuadratic)
{
    // Coefficients run from the highest power down: x^3 - 6x^2 + 11x - 6 = (x - 1)(x - 2)(x - 3).
    EXPECT_EQ(solveCubic(1, -6, 11, -6).size(), 3u);
    const auto r = solveCubic(1, -6, 11, -6);
    EXPECT_NEAR(r[0], 1, 1e-9);
    EXPECT_NEAR(r[1], 2, 1e-9);
    EXPECT_NEAR(r[2], 3, 1e-9);
    // A zero leading coefficient falls back to the quadratic x^2 - 3x + 2. Its roots come out as
    // 2, then 1, so callers must not rely on ascending order.
    const auto q = solveCubic(0, 1, -3, 2);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_NEAR(q[0], 2, 1e-12);
    EXPECT_NEAR(q[1], 1, 1e-12);
    // With no x term left there is nothing to solve, and the result is empty rather than a
    // division by zero.
    EXPECT_TRUE(solveQuadratic(0, 0, 5).empty());
    EXPECT_EQ(solveQuadratic(0, 2, -4), std::vector<double>{2});
    EXPECT_TRUE(solveQuadratic(1, 0, 1).empty());
}

// The inline box union and intersection must give QRectF's bits, signed zeros, empty,
// negative and non-finite boxes included.
TEST(PathSegments, InlineBoxOperationsMatchQt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1.5, -2.25, 1e300, nan, inf, -inf};
    // Comparing with == would accept 0.0 for -0.0 and reject a NaN that matches itself, so the
    // bytes are compared.
    auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> pick(0, int(std::size(values)) - 1);
    std::uniform_real_distribution<double> any(-10, 10);
    // About one value in three is an ordinary number and the rest come from the special list, so
    // most boxes mix both kinds.
    auto value = [&]() { return rng() % 3 == 0 ? any(rng) : values[pick(rng)]; };
    for (int i = 0; i < 20000; ++i) {
        const QRectF a(value(), value(), value(), value()), b(value(), value(), value(), value());
        for (const auto &[ours, qt] : {std::pair(unitedRect(a, b), a.united(b)),
                                       std::pair(intersectedRect(a, b), a.intersected(b))})
            ASSERT_TRUE(sameBits(ours.x(), qt.x()) && sameBits(ours.y(), qt.y())
                        && sameBits(ours.width(), qt.width()) && sameBits(ours.height(), qt.height()))
                << i;
    }
}
