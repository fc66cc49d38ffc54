/*
 * Runs the curve fitting of FitCurves and the splitting and fitting of painter paths on small
 * worked inputs and on noisy ones. A fitted chain is a flat point list in which neighbouring
 * cubics share an end, so n cubics take 3n + 1 points; the size checks and the distance helper
 * both rest on that layout. The random inputs come from a fixed seed, so a failing run can be
 * repeated.
 */
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/bezier.h"
#include "common/utilities/vector/fitcurves.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {
// Largest distance from the input points to the fitted chain.
double maxDistanceToChain(const QVector<QPointF> &input, const QVector<QPointF> &chain)
{
    QVector<QPointF> samples;
    // Steps by three because the end of one cubic is the start of the next: 7 points are read at i
    // = 0 and i = 3.
    for (int i = 0; i + 3 < chain.size(); i += 3) {
        const BezierTools::Bezier b(chain[i], chain[i + 1], chain[i + 2], chain[i + 3]);
        for (int k = 0; k <= 200; ++k)
            samples.append(b.pointAt(k / 200.0));
    }
    double worst = 0;
    for (const QPointF &p : input) {
        // With fewer than two samples this maximum stays, so a chain too short to hold a cubic
        // fails the tolerance check instead of passing it.
        double best = std::numeric_limits<double>::max();
        for (int i = 1; i < samples.size(); ++i)
            best = std::min(best, PointComparison::distanceToSegment(p, QLineF(samples[i - 1], samples[i])));
        worst = std::max(worst, best);
    }
    return worst;
}

bool allFinite(const QVector<QPointF> &pts)
{
    // An empty list passes, so callers also check the size or the end points.
    for (const QPointF &p : pts)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    return true;
}
} // namespace

TEST(FitCurves, BasicRuns)
{
    const QVector<QPointF> two{{0, 0}, {10, 0}};
    EXPECT_EQ(FitCurves::FitPoints(two, 1.0).size(), 4);
    QVector<QPointF> line;
    for (int i = 0; i <= 10; ++i)
        line.append(QPointF(i, 0));
    EXPECT_EQ(FitCurves::FitPoints(line, 1.0).size(), 4);

    int split = -1;
    const QVector<QPointF> three{{0, 0}, {5, 5}, {10, 0}};
    const QVector<QPointF> straight{{0, 0}, {3, 0}, {7, 0}, {10, 0}};
    // At 0.5 the straight cubic is at (5, 0), 5 away from the middle point, while both ends fit
    // exactly. The split must therefore become index 1; starting it at -1 shows that the call
    // wrote it.
    FitCurves::ComputeMaxError(three, 0, 2, straight, {0, 0.5, 1}, split);
    EXPECT_EQ(split, 1);
    EXPECT_EQ(FitCurves::ComputeMaxError(three, 1, 1, straight, {0}, split), 0);
    // A last argument of three points, one short of a cubic's four, is expected to give exactly
    // 9999.
    EXPECT_EQ(FitCurves::ComputeLengthRatio(three, 0, 2, {{0, 0}, {1, 1}, {2, 2}}), 9999);
    // A two-point run whose tangents bend too far becomes a straight cubic.
    QVector<QPointF> chain{{0, 0}};
    FitCurves::FitRun(two, 0, 1, QPointF(0, 1), QPointF(0, 1), 0.1, chain);
    // The chain already held the start point, so the handles land at 1 and 2, a third and two
    // thirds along the chord of length 10.
    EXPECT_EQ(chain[1], QPointF(10.0 / 3, 0));
    EXPECT_EQ(chain[2], QPointF(20.0 / 3, 0));
    EXPECT_DOUBLE_EQ(FitCurves::Bernstein1(0.5) + FitCurves::Bernstein2(0.5), 0.75);
}

TEST(FitCurves, RandomPolylinesStayWithinTolerance)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    for (int run = 0; run < 30; ++run) {
        QVector<QPointF> pts;
        const double phase = run * 0.37;
        for (int i = 0; i < 60; ++i) {
            const double t = i * 0.1;
            pts.append(QPointF(t * 10, 20 * std::sin(t + phase) + jitter(rng)));
        }
        const QVector<QPointF> chain = FitCurves::FitPoints(pts, 1.0);
        // The distance helper reads whole cubics and would skip leftover points, so the layout is
        // checked first. An empty chain fails too, since -1 % 3 is -1.
        ASSERT_EQ((chain.size() - 1) % 3, 0);
        EXPECT_TRUE(allFinite(chain));
        EXPECT_LE(maxDistanceToChain(pts, chain), 1.0 + 1e-9) << "run " << run;
    }
}

TEST(FitCurves, DuplicatePointsGiveFiniteCurves)
{
    // Repeats at the start, middle and end give differences of zero length, which become 0 / 0 if
    // normalised as a tangent.
    const QVector<QPointF> dup{{0, 0}, {0, 0}, {5, 5}, {5, 5}, {10, 0}, {10, 0}};
    const QVector<QPointF> chain = FitCurves::FitPoints(dup, 0.5);
    EXPECT_TRUE(allFinite(chain));
    EXPECT_EQ(chain.first(), QPointF(0, 0));
    EXPECT_EQ(chain.last(), QPointF(10, 0));
    const QVector<QPointF> same = FitCurves::FitPoints({{3, 3}, {3, 3}, {3, 3}}, 0.5);
    EXPECT_TRUE(allFinite(same));
    EXPECT_EQ(same.size(), 4);
}

TEST(FitCurves, SplitAtCorners)
{
    const QPointF unit(1000, 1000);
    // The right angle is at (0.2, 0); the vertices at (0.1, 0) and (0.2, 0.1) lie on straight runs
    // and must not split.
    QPainterPath l(QPointF(0, 0));
    l.lineTo(0.1, 0);
    l.lineTo(0.2, 0);
    l.lineTo(0.2, 0.1);
    l.lineTo(0.2, 0.2);
    const QList<QPainterPath> parts = QPainterPathTools::splitAtCorners(l, unit);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].currentPosition(), QPointF(0.2, 0));
    EXPECT_EQ(parts[1].elementAt(0).x, 0.2);

    // A turn of 5 degrees is too slight to be a corner.
    QPainterPath gentle(QPointF(0, 0));
    gentle.lineTo(0.1, 0);
    gentle.lineTo(0.2, 0.1 * std::tan(5 * M_PI / 180));
    EXPECT_EQ(QPainterPathTools::splitAtCorners(gentle, unit).size(), 1);
    // Doubling straight back, a turn of 180 degrees, does not split either.
    QPainterPath back(QPointF(0, 0));
    back.lineTo(0.1, 0);
    back.lineTo(0.05, 0);
    EXPECT_EQ(QPainterPathTools::splitAtCorners(back, unit).size(), 1);
    QPainterPath two(QPointF(0, 0));
    two.lineTo(100, 0);
    EXPECT_EQ(QPainterPathTools::splitAtCorners(two, unit).size(), 1);
}

TEST(FitCurves, FitCurvesToPath)
{
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i <= 40; ++i)
        path.lineTo(i * 0.25, 3 * std::sin(i * 0.1));
    QPainterPath curved(QPointF(50, 50));
    curved.cubicTo(55, 60, 60, 60, 65, 50);
    path.addPath(curved);
    const QPainterPath fitted = QPainterPathTools::fitCurvesToPath(path, QPointF(1, 1), 0.1);
    const QList<QPainterPath> subs = QPainterPathTools::pathDlmByMoveTo(fitted);
    ASSERT_EQ(subs.size(), 2);
    // The polyline is replaced by curves, while the subpath that already had a curve comes back
    // unchanged.
    EXPECT_TRUE(QPainterPathTools::hasCurves(subs[0]));
    EXPECT_EQ(subs[1], curved);
}
