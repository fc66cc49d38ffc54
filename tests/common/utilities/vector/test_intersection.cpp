/*
 * Checks where lines, cubics, sections and whole paths meet, with worked cases and seeded random
 * ones. The pairwise searches return parameter pairs, the first value on the first argument and
 * the second on the second; section searches return records that also name the two segments. The
 * random tests mostly have no known answers: they evaluate both shapes at the returned parameters
 * and require the points to agree, and some count the hits so that a search finding nothing cannot
 * pass. One test instead compares two search routes for exact equality.
 */
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"

#include <gtest/gtest.h>

#include <random>

using namespace BezierTools;

namespace {
PathSection sectionOf(std::vector<PathSegment *> segs)
{
    // The guard is needed because front() on an empty vector is undefined.
    if (!segs.empty())
        segs.front()->startsSubpath = true;
    return PathSection(segs);
}

PathSection polySection(std::initializer_list<QPointF> pts)
{
    std::vector<PathSegment *> segs;
    const std::vector<QPointF> v(pts);
    // Joins n points by n - 1 lines, so one point or none gives an empty section. The outline
    // closes just when the caller repeats the first point at the end.
    for (size_t i = 1; i < v.size(); ++i)
        segs.push_back(new Line(v[i - 1], v[i]));
    return sectionOf(segs);
}
} // namespace

TEST(LineIntersection, Cases)
{
    const Line a(QPointF(0, 0), QPointF(10, 10));
    const Line b(QPointF(0, 10), QPointF(10, 0));
    EXPECT_EQ(intersectionLineToLine(a, b), (ParameterPairs{{0.5, 0.5}}));
    // Identical lines share endless points, so the answer is the two ends of the shared stretch.
    EXPECT_EQ(intersectionLineToLine(a, a), (ParameterPairs{{0, 0}, {1, 1}}));
    // On the turned line the second parameter runs backwards, so 0 pairs with 1.
    EXPECT_EQ(intersectionLineToLine(a, Line(a.end(), a.start())), (ParameterPairs{{0, 1}, {1, 0}}));
    // The shared stretch runs from x = 5 to x = 10: that is 0.5 and 1 on the first line, 0 and 0.5
    // on the second.
    EXPECT_EQ(intersectionLineToLine(Line(QPointF(0, 0), QPointF(10, 0)), Line(QPointF(5, 0), QPointF(15, 0))),
              (ParameterPairs{{0.5, 0}, {1, 0.5}}));
    // Slightly beyond the end: accepted unclamped.
    const ParameterPairs beyond
        = intersectionLineToLine(Line(QPointF(0, 0), QPointF(10, 0)), Line(QPointF(10.01, -5), QPointF(10.01, 5)));
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_NEAR(beyond[0].first, 1.001, 1e-12);
    EXPECT_TRUE(intersectionLineToLine(Line(QPointF(0, 0), QPointF(10, 0)), Line(QPointF(0, 0.01), QPointF(10, 0.01)))
                    .empty());
    EXPECT_EQ(
        intersectionLineToLine(Line(QPointF(0, 0), QPointF(10, 0)), Line(QPointF(2, 0.004), QPointF(8, 0.004))).size(),
        2u);
}

TEST(BezierIntersection, LinesAndCurves)
{
    // The arch has height 30t(1 - t), with its top at 7.5, so the line at 5 cuts both legs, near t
    // = 0.21 and t = 0.79.
    const Bezier arch(QPointF(0, 0), QPointF(0, 10), QPointF(10, 10), QPointF(10, 0));
    const Line across(QPointF(-1, 5), QPointF(11, 5));
    const ParameterPairs r = intersectionBezierToLine(arch, across);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_LT(r[0].first, r[1].first);
    for (const auto &p : r)
        EXPECT_TRUE(PointComparison::ptEqual(arch.pointAt(p.first), across.pointAt(p.second), 1e-6));
    const ParameterPairs swapped = intersectionLineToBezier(across, arch);
    ASSERT_EQ(swapped.size(), 2u);
    // Swapping the arguments swaps the members of each pair; the value itself must be identical,
    // not just close.
    EXPECT_EQ(swapped[0].first, r[0].second);

    Bezier reversed(arch);
    reversed.reverse();
    // The same curve run backwards is answered by its matching ends instead of a search over
    // endless common points.
    EXPECT_EQ(intersectionBezierToBezier(arch, reversed), (ParameterPairs{{0, 1}, {1, 0}}));
    // These curves do cross: x advances equally on both, and the second starts 0.001 above the
    // first and ends 0.001 below it. At a span of 0.003 the expected answer is still none.
    const Bezier tiny1(QPointF(0, 0), QPointF(0.001, 0), QPointF(0.002, 0.001), QPointF(0.003, 0));
    const Bezier tiny2(QPointF(0, 0.001), QPointF(0.001, -0.001), QPointF(0.002, 0.001), QPointF(0.003, -0.001));
    EXPECT_TRUE(intersectionBezierToBezier(tiny1, tiny2).empty());
}

TEST(BezierIntersection, RandomPairsMeetAtTheSamePoint)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(0, 100);
    int found = 0;
    for (int i = 0; i < 150; ++i) {
        const Bezier a(QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)),
                       QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)));
        const Bezier b(QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)),
                       QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)));
        for (const auto &pair : intersectionSegmentToSegment(a, b)) {
            // Counts curve pairs alone; hits on the line below are left out.
            ++found;
            EXPECT_LE(PointComparison::distance(a.pointAt(pair.first), b.pointAt(pair.second)), 0.1)
                << "pair " << i << " at " << pair.first << ", " << pair.second;
        }
        const Line l(QPointF(coord(rng), coord(rng)), QPointF(coord(rng), coord(rng)));
        // Points on a line are held to 1e-6, far tighter than the 0.1 allowed between two curves.
        for (const auto &pair : intersectionSegmentToSegment(a, l))
            EXPECT_LE(PointComparison::distance(a.pointAt(pair.first), l.pointAt(pair.second)), 1e-6);
    }
    // Without this count the test would pass when no crossing at all was found, as the loops above
    // would then check nothing.
    EXPECT_GT(found, 20);
}

// Curve pairs whose boxes meet, most of them close: copies of one curve
// moved off by a little (straight ones along their own line too), so that
// many lie just inside or outside the band the search accepts. Whatever
// the search takes as its first answer, it gives what the clipping of the
// two control polygons finds.
TEST(BezierIntersection, ClosePairsGiveWhatTheClippingFinds)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> coord(0, 8), unit(-1, 1);
    // The close neighbours in this list straddle 0.0005, 0.005 and 0.025; the last is the
    // tolerance handed to the clipping below.
    const double offsets[] = {0, 1e-4, 4.9e-4, 5.1e-4, 1e-3, 0.0049, 0.0051, 0.01, 0.024, 0.026, 0.05, 0.5, 2};
    int empty = 0, found = 0;
    for (int i = 0; i < 200; ++i) {
        const QPointF p0(coord(rng), coord(rng)), p3(coord(rng), coord(rng));
        // Every fourth curve is straight: its control points on its chord.
        const bool straight = i % 4 == 0;
        const QPointF p1 = straight ? p0 + (p3 - p0) * 0.3 : QPointF(coord(rng), coord(rng));
        const QPointF p2 = straight ? p0 + (p3 - p0) * 0.7 : QPointF(coord(rng), coord(rng));
        const Bezier a(p0, p1, p2, p3);
        // The floor keeps the division below finite should both ends coincide.
        const double length = std::max(PointComparison::distance(p0, p3), 1e-9);
        const QPointF along = (p3 - p0) / length, across(-along.y(), along.x());
        const QPointF wobble(unit(rng), unit(rng));
        for (double offset : offsets) {
            // Every eighth curve slides along its own line by a hundred times the offset: 0.01
            // moves it by 1, leaving most chords overlapping, and 2 moves it by 200, past the
            // longest chord of about 11.3. The others move sideways by the offset itself.
            const QPointF shift = straight && i % 8 == 0 ? along * (offset * 100) : across * offset;
            // For every third curve one control point also moves by up to the offset on each axis,
            // so the second curve is no longer an exact copy.
            const Bezier b(p0 + shift, p1 + shift + wobble * (i % 3 == 0 ? offset : 0), p2 + shift, p3 + shift);
            // Both argument orders are run, since a search may treat its two curves differently.
            for (const auto &[x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
                // Equal curves are left out, as they are answered by their ends. Offset 0 makes an
                // exact copy and so adds nothing to the counts.
                if (x->equals(*y) || x->equalsReversed(*y))
                    continue;
                const ParameterPairs got = intersectionBezierToBezier(*x, *y);
                const ParameterPairs clipped = findBezierIntersections(x->controlPolygon(), y->controlPolygon(), 0.025);
                EXPECT_EQ(got, clipped) << "pair " << i << " offset " << offset;
                (got.empty() ? empty : found) += 1;
            }
        }
    }
    // Both outcomes must be common among the at most 5200 comparisons; otherwise the equality
    // could hold on empty answers alone.
    EXPECT_GT(empty, 500);
    EXPECT_GT(found, 500);
}

TEST(SectionIntersection, JointsLoopsAndOverlap)
{
    const PathSection a = polySection({{0, 0}, {10, 0}});
    const PathSection b = polySection({{10, 0}, {10, 10}});
    const auto touching = intersectSections(a, b);
    // The end of one section on the start of the other gives one record, with parameters exactly 1
    // and 0.
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].parameterA, 1);
    EXPECT_EQ(touching[0].parameterB, 0);
    EXPECT_TRUE(intersectSections(a, polySection({{50, 50}, {60, 60}})).empty());

    // Neighbours in the square share corners, and so do its last and first lines; none of these
    // joints counts as a self-intersection.
    EXPECT_TRUE(sectionSelfIntersections(polySection({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})).empty());
    const auto eight = sectionSelfIntersections(polySection({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}));
    // Segments 0 and 2 cross at (5, 5), and the crossing is recorded once from each side, so the
    // indexes of the two records mirror each other.
    EXPECT_EQ(eight.size(), 2u);
    EXPECT_EQ(eight[0].indexA, eight[1].indexB);
    EXPECT_TRUE(PointComparison::ptEqual(eight[0].point, QPointF(5, 5)));
    // A spike retracing its first segment keeps every record of that pair.
    const auto spike = sectionSelfIntersections(polySection({{0, 0}, {10, 0}, {0, 0}}));
    // The overlap has two ends and each is recorded from both sides, which makes four.
    EXPECT_EQ(spike.size(), 4u);

    // The handles reach past each other, to x = 20 and then back to -10, which makes the curve
    // cross itself.
    const Bezier loop(QPointF(0, 0), QPointF(20, 10), QPointF(-10, 10), QPointF(10, 0));
    const ParameterPairs self = bezierSelfIntersections(loop);
    ASSERT_EQ(self.size(), 1u);
    const double split = loopSplitParameter(loop);
    // The split parameter must fall strictly between the two passes through the crossing, so that
    // each half of the curve holds one of them.
    EXPECT_LT(self[0].first, split);
    EXPECT_GT(self[0].second, split);
    EXPECT_LE(PointComparison::distance(loop.pointAt(self[0].first), loop.pointAt(self[0].second)), 0.05);
    // A curve that starts and ends at one point touches itself only there, which is not reported.
    EXPECT_TRUE(bezierSelfIntersections(Bezier(QPointF(0, 0), QPointF(5, 5), QPointF(-5, 5), QPointF(0, 0))).empty());
}

// A loop is found at every size and turn of the curve, chords that rise by
// almost nothing among them; a curve that runs on along its chord has none.
TEST(SectionIntersection, LoopsAtEverySizeAndTurn)
{
    const QPointF loop[4] = {{0, 0}, {20, 10}, {-10, 10}, {10, 0}};
    const QPointF arch[4] = {{0, 0}, {3, 4}, {7, 4}, {10, 0}};
    for (double scale : {0.05, 1.0, 40.0, 2000.0}) {
        for (double degrees : {0.0, 1e-7, 3e-4, 30.0, 90.0, 180.0 - 1e-6, 200.0}) {
            // QTransform applies the last call first: points are scaled, then turned, then moved
            // away from the origin.
            QTransform t;
            t.translate(500, -300);
            t.rotate(degrees);
            t.scale(scale, scale);
            // Mapping the four control points is enough, because an affine map of a cubic is the
            // cubic of the mapped points.
            auto curve = [&t](const QPointF p[4]) { return Bezier(t.map(p[0]), t.map(p[1]), t.map(p[2]), t.map(p[3])); };
            const Bezier looped = curve(loop);
            const ParameterPairs self = bezierSelfIntersections(looped);
            ASSERT_EQ(self.size(), 1u) << scale << " at " << degrees;
            // The limit stays at 0.05 while the chord grows from 0.5 to 20000, so it does not
            // loosen with size.
            EXPECT_LE(PointComparison::distance(looped.pointAt(self[0].first), looped.pointAt(self[0].second)),
                      0.05) << scale << " at " << degrees;
            EXPECT_TRUE(bezierSelfIntersections(curve(arch)).empty()) << scale << " at " << degrees;
        }
    }
}

TEST(PathOverlap, ContainmentWithoutCrossing)
{
    QPainterPath big, small, far, line;
    big.addRect(0, 0, 100, 100);
    small.addRect(40, 40, 10, 10);
    far.addRect(200, 200, 10, 10);
    line.moveTo(10, 10);
    line.lineTo(20, 20);
    // The outlines do not touch here; the overlap comes from containment alone.
    EXPECT_TRUE(pathsOverlap(fromPainterPath(big), fromPainterPath(small), true));
    EXPECT_FALSE(pathsOverlap(fromPainterPath(big), fromPainterPath(far), true));
    // The last argument decides whether an open line inside the square counts as overlap.
    EXPECT_FALSE(pathsOverlap(fromPainterPath(big), fromPainterPath(line), false));
    EXPECT_TRUE(pathsOverlap(fromPainterPath(big), fromPainterPath(line), true));
    // This asks about the outlines alone, so a square nested in another gives false.
    EXPECT_FALSE(outlinesIntersect(big, small));
    QPainterPath crossing;
    crossing.addRect(90, 90, 20, 20);
    EXPECT_TRUE(outlinesIntersect(big, crossing));
}

// Neighbouring curves that lie on either side of their joint are not
// searched; the full search must agree that they meet only there, and
// neighbours that fold back over each other must still be searched.
TEST(SectionIntersection, NeighboursMeetingOnlyAtTheirJoint)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(0.5, 20);
    std::uniform_real_distribution<double> s(-20, 20);
    for (int n = 0; n < 300; ++n) {
        const bool alongX = n % 2 == 0;
        // Swaps the axes on every other run, so the curves part to the left and right of the joint
        // or above and below it.
        auto pt = [alongX](double along, double across) {
            return alongX ? QPointF(along, across) : QPointF(across, along);
        };
        const QPointF joint = pt(0, s(rng));
        // A cubic stays within the hull of its control points. The lead has negative values along
        // the axis and the trail positive ones, so the joint, at 0, is their one common point.
        auto *lead = new Bezier(pt(-d(rng), s(rng)), pt(-d(rng), s(rng)), pt(-d(rng), s(rng)), joint);
        auto *trail = new Bezier(joint, pt(d(rng), s(rng)), pt(d(rng), s(rng)), pt(d(rng), s(rng)));
        for (const auto &pair : intersectionSegmentToSegment(*lead, *trail)) {
            // Near the joint the curves may still be close enough to count as meeting, so hits are
            // allowed there but nowhere else.
            EXPECT_NEAR(pair.first, 1, 0.05) << n;
            EXPECT_NEAR(pair.second, 0, 0.05) << n;
            EXPECT_LT(PointComparison::chebyshevDistance(lead->pointAt(pair.first), joint), 0.025) << n;
        }
        // Random curves may loop on themselves; only pair records count here.
        for (const SegmentIntersection &r : sectionSelfIntersections(sectionOf({lead, trail})))
            EXPECT_EQ(r.indexA, r.indexB) << n;
    }

    // An arch followed by a curve that turns back down through it.
    const PathSection folded = sectionOf({new Bezier(QPointF(0, 0), QPointF(4, 4), QPointF(8, 4), QPointF(10, 0)),
                                          new Bezier(QPointF(10, 0), QPointF(10, 8), QPointF(5, 8), QPointF(5, -2))});
    const auto records = sectionSelfIntersections(folded);
    ASSERT_FALSE(records.empty());
    // Each meeting is recorded from both sides, so an odd count would mean a lost record.
    EXPECT_EQ(records.size() % 2, 0u);
    bool throughTheArch = false;
    for (const SegmentIntersection &r : records) {
        EXPECT_NE(r.indexA, r.indexB);
        EXPECT_LT(PointComparison::distance(folded.segments[r.indexA]->pointAt(r.parameterA),
                                            folded.segments[r.indexB]->pointAt(r.parameterB)),
                  0.05);
        // The joint at (10, 0) fails both conditions, so this turns true just for a crossing well
        // up the arch.
        throughTheArch = throughTheArch || (r.point.y() > 2 && r.point.x() < 9);
    }
    EXPECT_TRUE(throughTheArch);
}
