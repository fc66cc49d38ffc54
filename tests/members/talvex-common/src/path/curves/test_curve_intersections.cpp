/*
 * Checks the curve-pair search from its parts outward: distance bands and hulls against a chord,
 * parameters at a given x, recording and duplicate removal, then whole intersection calls on
 * hand-worked pairs. Results are pairs of parameters, the first on the first curve and the second
 * on the second, and a bit mask decides which pairs at curve ends are let through. Exact
 * comparison is used where the arithmetic is exact, a tolerance elsewhere. Later tests draw random
 * curves from fixed seeds, so a failing case number reproduces, and compare the answers with
 * lib2geom, with geometric facts, or with the same question asked on a new thread.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include <2geom/bezier-curve.h>

#include <cmath>
#include <memory>
#include <random>

#include "members/talvex-common/src/path/curves/curve_intersections.h"
#include "members/talvex-common/src/path/curves/parametric.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
namespace ci = path::curve_intersections;
using Pairs = std::vector<std::pair<double, double>>;

namespace {
// Copying the recorded range into a vector lets one EXPECT_EQ check length, order and exact values
// together.
Pairs pairs(const ci::CurveIntersections& c) { return {c.begin(), c.end()}; }
std::vector<double> params(const ci::ParamList& l) { return {l.begin(), l.end()}; }
}  // namespace

TEST(LineOperations, BandsHullsAndParameters) {
    // The two points after the segment give the reference line, here the x axis, so the signed
    // distance of a point is simply its y.
    auto b = ci::line_distance_range(Segment::line({0, 0}, {5, 0}), {0, 0}, {1, 0});
    EXPECT_EQ(b.low, 0);
    EXPECT_EQ(b.high, 0);
    // The end distances are 2 and 3, yet low is 0: the range is stretched to include zero, and
    // likewise on the negative side, where -1 and -4 give a low of -4.
    auto pos = ci::line_distance_range(Segment::line({0, 2}, {1, 3}), {0, 0}, {1, 0});
    EXPECT_EQ(pos.low, 0);
    EXPECT_EQ(pos.high, 3);
    EXPECT_EQ(ci::line_distance_range(Segment::line({0, -1}, {1, -4}), {0, 0}, {1, 0}).low, -4);
    // Two equal reference points define no direction, so the range collapses to 0..0 whatever the
    // segment is.
    auto same = ci::line_distance_range(Segment::line({0, 2}, {1, 3}), {1, 1}, {1, 1});
    EXPECT_EQ(same.low, 0);
    EXPECT_EQ(same.high, 0);
    // The reference direction is so short that its squared length, 1e-340, underflows to zero. The
    // answer is then the plain distance from (0,0) to the farther end (0,3), which is 3.
    auto tiny = ci::line_distance_range(Segment::line({0, 2}, {0, 3}), {0, 0}, {1e-170, 0});
    EXPECT_EQ(tiny.high, 3);  // Euclidean fallback
    // Distances along this line run from 1 at the start to -1 at the end, so the top side is led
    // by the start and the bottom side carries the end.
    auto h = ci::line_distances(Segment::line({0, 1}, {1, -1}), {0, 0}, {1, 0});
    EXPECT_EQ(h.top.pts[0].d, 1);
    EXPECT_EQ(h.bottom.pts[1].d, -1);
    Segment l = Segment::line({0, 0}, {2, 0});
    EXPECT_EQ(params(ci::line_t_values_at_x(l, 1)), std::vector<double>{0.5});
    auto z = ci::line_t_values_at_x(l, 0);
    ASSERT_EQ(z.count, 1u);
    // The root at the start comes back as negative zero. -0.0 compares equal to 0, so only the
    // sign bit can show this.
    EXPECT_TRUE(std::signbit(z.v[0]));
    EXPECT_EQ(params(ci::line_t_values_at_x(l, 2)), std::vector<double>{1});
    EXPECT_TRUE(params(ci::line_t_values_at_x(l, 3)).empty());
    // A NaN x must give no parameter at all rather than a NaN parameter that later range checks
    // would have to catch.
    EXPECT_TRUE(params(ci::line_t_values_at_x(l, std::nan(""))).empty());
    // Each point of a vertical line has the same x, so x fixes no single parameter and the list
    // stays empty even though the line does lie at x = 1.
    EXPECT_TRUE(params(ci::line_t_values_at_x(Segment::line({1, 0}, {1, 5}), 1)).empty());
}

TEST(Dedup, ComparesWithLastKept) {
    // Segment 2 at t = 1 and segment 3 at t = 0 are the same joint, so r2 repeats r1 and is
    // dropped. r3 shares that joint but has {1, 0} instead of {0, 0.5} on the second path, so it
    // stays.
    SegmentIntersection r1{{2, 1}, {0, 0.5}}, r2{{3, 0}, {0, 0.5}}, r3{{3, 0}, {1, 0}};
    std::vector<SegmentIntersection> l{r1, r2, r3};
    ci::dedup_intersections(l);
    EXPECT_EQ(l, (std::vector<SegmentIntersection>{r1, r3}));
    SegmentIntersection b{{5, 0.5}, {5, 0.5}};
    // Only neighbours in the list are compared: the second r1 survives because b stands between
    // the two. A caller that wants all repeats gone must bring equal entries together first.
    std::vector<SegmentIntersection> aba{r1, b, r1};
    ci::dedup_intersections(aba);
    EXPECT_EQ(aba.size(), 3u);
    // Positions 1e-15 apart count as different, so there is no tolerance of that size here;
    // merging nearly equal crossings is done when they are recorded.
    std::vector<SegmentIntersection> eps{{{0, 0.5}, {0, 0.5}}, {{0, 0.5 + 1e-15}, {0, 0.5}}};
    ci::dedup_intersections(eps);
    EXPECT_EQ(eps.size(), 2u);
}

TEST(DistanceBounds, QuadAndCubicTables) {
    Segment flat = Segment::quad({0, 0}, {1, 0}, {2, 0});
    auto fb = ci::quad_line_distance_range(flat, {0, 0}, {2, 0});
    EXPECT_EQ(fb.low, 0);
    EXPECT_EQ(fb.high, 0);
    // A quad lying flat on its chord still gives three hull points, so flatness does not shorten
    // the hull.
    EXPECT_EQ(ci::quad_line_distances(flat, {0, 0}, {2, 0}).top.n, 3u);
    // Both inner control points are 1 above the chord, and the band takes 3/4 of that. It is
    // tight: at t = 0.5 the curve is 3 * 0.125 * (1 + 1) = 0.75 high.
    Segment bump = Segment::cubic({0, 0}, {1, 1}, {2, 1}, {3, 0});
    auto bb = ci::cubic_line_distance_range(bump, {0, 0}, {3, 0});
    EXPECT_DOUBLE_EQ(bb.low, 0);
    EXPECT_DOUBLE_EQ(bb.high, 0.75);
    auto mb = ci::cubic_line_distance_range(Segment::cubic({0, 0}, {1, -1}, {2, -1}, {3, 0}), {0, 0}, {3, 0});
    EXPECT_DOUBLE_EQ(mb.low, -0.75);
    // With the inner control points on opposite sides the factor is 4/9 instead of 3/4. The band
    // is a bound, not the exact reach: this curve's distance is 3t(1-t)(1-2t), which peaks near
    // 0.289, inside 0.444.
    Segment s = Segment::cubic({0, 0}, {1, 1}, {2, -1}, {3, 0});
    auto sb = ci::cubic_line_distance_range(s, {0, 0}, {3, 0});
    EXPECT_DOUBLE_EQ(sb.low, -0.4444444444444444);
    EXPECT_DOUBLE_EQ(sb.high, 0.4444444444444444);
    // The hull uses the unscaled control distances, 1 and -1, set at t = 1/3 and 2/3. As they lie
    // on opposite sides, top and bottom each get one of them.
    auto sh = ci::cubic_line_distances(s, {0, 0}, {3, 0});
    ASSERT_EQ(sh.top.n, 3u);
    EXPECT_DOUBLE_EQ(sh.top.pts[1].t, 1.0 / 3);
    EXPECT_DOUBLE_EQ(sh.top.pts[1].d, 1);
    EXPECT_DOUBLE_EQ(sh.bottom.pts[1].t, 2.0 / 3);
    EXPECT_DOUBLE_EQ(sh.bottom.pts[1].d, -1);
    EXPECT_EQ(params(ci::quad_params_at_x(Segment::quad({0, 0}, {1, 2}, {2, 0}), 1)), std::vector<double>{0.5});
    // A quad whose x is constant gives no parameters, the same rule as for a vertical line.
    EXPECT_TRUE(params(ci::quad_params_at_x(Segment::quad({0, 0}, {0, 1}, {0, 2}), 0)).empty());
}

TEST(Recording, EndBitsAndNearDuplicates) {
    Segment a = Segment::line({0, 0}, {1, 0}), b = Segment::line({0.5, -1}, {0.5, 1});
    // Records one pair into an empty result. record does not test that the points meet: a at 0 is
    // (0,0) and b at 0 is (0.5,-1), yet that pair is accepted below when a bit allows it.
    auto rec = [&](double t, double u, std::uint32_t bits) {
        ci::CurveIntersections out;
        ci::record(t, a, u, b, false, out, bits);
        return pairs(out);
    };
    EXPECT_EQ(rec(0.5, 0.5, 0).size(), 1u);
    // Mask values 1 and 2 admit the first curve's start and end, 4 and 8 the second's. With mask 0
    // a pair touching an end is dropped, even when its other parameter is interior.
    EXPECT_TRUE(rec(0, 0.5, 0).empty());
    EXPECT_TRUE(rec(0.5, 1, 0).empty());
    EXPECT_EQ(rec(0.5, 0, 4).size(), 1u);
    EXPECT_EQ(rec(0, 0, 1).size(), 1u);
    // When both parameters are ends, one matching bit is enough: (0, 0) passes with 1 alone and
    // with 4 alone.
    EXPECT_EQ(rec(0, 0, 4).size(), 1u);
    ci::CurveIntersections out;
    ci::record(0.5, a, 0.5, b, false, out, 0);
    // The first parameter is only 1e-7 from the recorded one and the second is equal, so this is
    // taken as the same crossing.
    ci::record(0.5000001, a, 0.5, b, false, out, 0);
    EXPECT_EQ(out.count, 1u);  // merged
    ci::record(0.5000001, a, 0.5, b, false, out, 16);
    EXPECT_EQ(out.count, 2u);  // kept with bit 4
}

TEST(Transfer, PointsOnCurves) {
    Segment line = Segment::line({0, 0}, {2, 0});
    // The point at t = 1 of the first line is (1, 0), halfway along the second, hence 0.5. The
    // result has two layers: failure of the call, and an empty value when the point is not on the
    // curve.
    auto on = ci::t_value_on_other(1, Segment::line({-1, 0}, {1, 0}), line, 1e-9);
    ASSERT_TRUE(on.ok());
    ASSERT_TRUE(*on);
    EXPECT_DOUBLE_EQ(**on, 0.5);
    // The end is now (1, 1), a full unit off the line. That is a successful call with no value,
    // not an error.
    auto off = ci::t_value_on_other(1, Segment::line({-1, 0}, {1, 1}), line, 1e-9);
    ASSERT_TRUE(off.ok());
    EXPECT_FALSE(*off);
    // Start of a segment is matched first.
    auto first = ci::candidate_t_values({0, 0}, Segment::cubic({0, 0}, {1, 1}, {-1, 1}, {0, 0}), 1e-9);
    // This cubic starts and ends at (0, 0), so t = 1 fits as well; the start match ends the search
    // and 1 is not listed.
    EXPECT_EQ(params(first), std::vector<double>{0});
    // Vertical line: from the y root.
    EXPECT_EQ(params(ci::candidate_t_values({1, 2}, Segment::line({1, 0}, {1, 4}), 1e-9)), std::vector<double>{0.5});
    // Extreme point of a quad found through the extremum parameters.
    auto ext = ci::candidate_t_values({1, 1}, Segment::quad({0, 0}, {1, 2}, {2, 0}), 1e-9);
    // Other candidates may follow, so only the first is pinned. At t = 0.5 the quad's y is at its
    // peak of 1, where a root of y is a double one.
    ASSERT_GE(ext.count, 1u);
    EXPECT_NEAR(ext.v[0], 0.5, 1e-9);
}

// Each row holds a name, two curves that share a stretch, the end mask and the expected pairs.
// Shared stretches are reported by their two ends, never by points between.
class OverlapTable : public ::testing::TestWithParam<std::tuple<const char*, Segment, Segment, std::uint32_t, Pairs>> {};
TEST_P(OverlapTable, EndsFilteredByBits) {
    auto [name, f, g, bits, expected] = GetParam();
    auto r = ci::intersect_curves(f, g, bits, 1e-9);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(pairs(*r), expected);
}
// The collinear lines share x from 1 to 2, whose ends are (0.5, 0) and (1, 0.5). Mask 10 is 2 + 8:
// it admits the first curve's end, so (1, 0.5) stays, but (0.5, 0) would need 4 and goes. In the
// reversed row both ends of the stretch are ends of the second line, so 12 admits both. 16 admits
// no ends at all.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapTable,
    ::testing::Values(
        std::make_tuple("Collinear15", Segment::line({0, 0}, {2, 0}), Segment::line({1, 0}, {3, 0}), 15u,
                        Pairs{{0.5, 0}, {1, 0.5}}),
        std::make_tuple("Collinear10", Segment::line({0, 0}, {2, 0}), Segment::line({1, 0}, {3, 0}), 10u,
                        Pairs{{1, 0.5}}),
        std::make_tuple("Collinear0", Segment::line({0, 0}, {2, 0}), Segment::line({1, 0}, {3, 0}), 0u, Pairs{}),
        std::make_tuple("Identical15", Segment::cubic({0, 0}, {1, 2}, {2, 2}, {3, 0}),
                        Segment::cubic({0, 0}, {1, 2}, {2, 2}, {3, 0}), 15u, Pairs{{0, 0}, {1, 1}}),
        std::make_tuple("Identical16", Segment::cubic({0, 0}, {1, 2}, {2, 2}, {3, 0}),
                        Segment::cubic({0, 0}, {1, 2}, {2, 2}, {3, 0}), 16u, Pairs{}),
        std::make_tuple("Reversed12", Segment::line({0, 0}, {2, 0}), Segment::line({2, 0}, {0, 0}), 12u,
                        Pairs{{0, 1}, {1, 0}})),
    [](const auto& i) { return std::string(std::get<0>(i.param)); });

TEST(CurveIntersection, CrossingLinesAndTouchingEnds) {
    // The crossing at (1, 1) is interior to both lines, so it is found even with a mask of 0.
    auto x = ci::intersect_curves(Segment::line({0, 0}, {2, 2}), Segment::line({0, 2}, {2, 0}), 0, 0.001);
    ASSERT_TRUE(x.ok());
    ASSERT_EQ(x->count, 1u);
    EXPECT_NEAR(x->entries[0].first, 0.5, 1e-9);
    EXPECT_NEAR(x->entries[0].second, 0.5, 1e-9);
    // The lines share (1, 0), the first's end and the second's start. Value 2 within mask 10 lets
    // the pair through, and the parameters must be exactly 1 and 0.
    auto touch = ci::intersect_curves(Segment::line({0, 0}, {1, 0}), Segment::line({1, 0}, {1, 1}), 10, 0.001);
    ASSERT_TRUE(touch.ok());
    EXPECT_EQ(pairs(*touch), (Pairs{{1, 0}}));
    auto parallel = ci::intersect_curves(Segment::line({0, 0}, {2, 0}), Segment::line({0, 0.5}, {2, 0.5}), 15, 0.001);
    ASSERT_TRUE(parallel.ok());
    EXPECT_EQ(parallel->count, 0u);
}

TEST(CubicSelfIntersection, LoopFoundAndClosedLoopSkipped) {
    // Here y = 9t(1-t) and x is symmetric about 1, so the crossing pairs t with 1 - t. Setting x =
    // 1 leaves 7t² - 7t + 1 = 0, giving 0.1727 and 0.8273.
    Segment loop = Segment::cubic({0, 0}, {3, 3}, {-1, 3}, {2, 0});
    auto ex = parametric::cubic_y_extrema(parametric::canonical_cubic(loop));
    ASSERT_EQ(ex.size(), 1u);
    EXPECT_NEAR(ex[0], 0.5, 1e-12);
    auto r = pathops::cubic_self_intersections(loop, 0.001);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 1u);
    auto [t1, t2] = (*r)[0];
    // Two parameters with the same y must have a y extremum between them, so the crossing has one
    // parameter on each side of 0.5.
    EXPECT_LT(t1, 0.5);
    EXPECT_GT(t2, 0.5);
    Point a = loop.point_at(t1), b = loop.point_at(t2);
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(t1, 0.1727, 2e-3);
    EXPECT_NEAR(t2, 0.8273, 2e-3);
    // The ends of this cubic meet at (0, 0). That joint, t = 0 with t = 1, is not a self-crossing
    // and must not be reported.
    auto closed = pathops::cubic_self_intersections(Segment::cubic({0, 0}, {3, 3}, {-3, 3}, {0, 0}), 0.001);
    ASSERT_TRUE(closed.ok());
    EXPECT_TRUE(closed->empty());
}

// The loop of a single cubic, turned and scaled every way: cubics drawn to
// loop have their one crossing found (two parameters well apart whose points
// meet), and cubics whose legs all run within 60 degrees of their chord,
// which move steadily along it and cannot loop, have none; a crossing found
// in a random cubic is one too.
TEST(CubicSelfIntersection, LoopsFoundWhereverTheyLie) {
    std::mt19937 rng(4343);
    std::uniform_real_distribution<double> u(0, 1);
    int loops = 0;
    for (int k = 0; k < 6000; ++k) {
        const Point at{u(rng) * 50, u(rng) * 50};
        const double a = u(rng) * 2 * M_PI, len = 1 + u(rng) * 40;
        // Turns q by angle a, scales it by len (1 to 41) and moves it to at. The search tolerance
        // stays at 0.001, so it is tried against shapes of quite different sizes.
        auto turned = [&](Point q) { return at + Point{std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y} * len; };
        Point q[4];
        if (k % 3 == 0) {
            for (Point& p : q) p = {u(rng), u(rng)};
        } else if (k % 3 == 1) {
            // Legs 30 to 60 degrees off the chord's direction, to either side.
            q[0] = {0, 0};
            for (int i = 1; i < 4; ++i) {
                // The derivative is a blend of the legs with non-negative weights. Each leg
                // advances by at least 0.1 * cos 60° = 0.05 along the chord axis, so x keeps
                // growing and no point is visited twice.
                const double off = (u(rng) < 0.5 ? -1 : 1) * (M_PI / 6 + u(rng) * M_PI / 6), l = 0.1 + u(rng);
                q[i] = q[i - 1] + Point{std::cos(off), std::sin(off)} * l;
            }
        } else {
            // The inner control points crossed over, high above the chord.
            const double h = 1 + u(rng) * 2, x1 = 1 + u(rng) * 2, x2 = -u(rng) * 2;
            // Exactly one loop: y = 3h·t(1-t) pairs t with 1 - t, and their x agree when t(1-t) =
            // 1 / (1 + 3(x1 - x2)). A solution off 0.5 needs x1 - x2 above 1, which the ranges
            // give. For x1 = 2, x2 = -1 it is 0.1, so t is about 0.113 and 0.887.
            q[0] = {0, 0}, q[1] = {x1, h}, q[2] = {x2, h}, q[3] = {1, 0};
        }
        const Segment c = Segment::cubic(turned(q[0]), turned(q[1]), turned(q[2]), turned(q[3]));
        auto found = pathops::cubic_self_intersections(c, 0.001);
        ASSERT_TRUE(found.ok()) << found.error();
        for (auto [t1, t2] : *found) {
            // Without a minimum gap, a parameter paired with its own neighbour would pass the
            // distance test below.
            EXPECT_GT(t2 - t1, 0.01) << k;
            EXPECT_LT(length(c.point_at(t1) - c.point_at(t2)), 2e-3) << k;
        }
        if (k % 3 == 1) {
            EXPECT_TRUE(found->empty()) << k;
        } else if (k % 3 == 2) {
            EXPECT_EQ(found->size(), 1u) << k;
            loops += int(found->size() == 1);
        }
    }
    // A third of the 6000 cases are drawn to loop, and each must have given one crossing.
    EXPECT_EQ(loops, 2000);
}

// Random cubic pairs against lib2geom: every pair we report meets on both
// curves, and the meeting points agree with lib2geom's.
TEST(CurveIntersectionProperties, RandomSegmentsAgainstLib2geom) {
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> u(0, 100);
    int k_kind = 0;
    // Kinds cycle line, quad, cubic, cubic, cubic. As two are drawn per case and 5 is odd, the
    // pairings cycle too: line-quad, cubic-cubic, cubic-line, quad-cubic, cubic-cubic. Four points
    // are drawn whatever the kind, so the number stream does not depend on it.
    auto rnd = [&]() {
        Point a{u(rng), u(rng)}, b{u(rng), u(rng)}, c{u(rng), u(rng)}, d{u(rng), u(rng)};
        switch (k_kind++ % 5) {
        case 0: return Segment::line(a, b);
        case 1: return Segment::quad(a, b, c);
        default: return Segment::cubic(a, b, c, d);
        }
    };
    // create picks the degree from the number of points and hands back an owning raw pointer,
    // which the unique_ptr takes over.
    auto geom = [](const Segment& s) {
        std::vector<Geom::Point> v;
        for (int i = 0; i < s.count(); ++i) v.emplace_back(s.p[i].x, s.p[i].y);
        return std::unique_ptr<Geom::BezierCurve>(Geom::BezierCurve::create(v));
    };
    int total = 0, missing = 0, extra = 0;
    for (int k = 0; k < 3000; ++k) {
        Segment a = rnd(), b = rnd();
        auto ours = ci::intersect_curves(a, b, 15, 1e-6);
        ASSERT_TRUE(ours.ok()) << ours.error();
        for (auto [t1, t2] : *ours) {
            EXPECT_GE(t1, 0);
            EXPECT_LE(t1, 1);
            EXPECT_LT(length(a.point_at(t1) - b.point_at(t2)), 1e-4) << k;
        }
        auto ga = geom(a), gb = geom(b);
        auto theirs = ga->intersect(*gb, 1e-9);
        std::vector<Point> tp;
        for (auto& x : theirs) {
            Point q{x.point()[0], x.point()[1]};
            bool dup = false;
            // lib2geom points closer than 1e-5 count as one, so a crossing it lists twice is not
            // counted twice in total or missing.
            for (Point e : tp) dup = dup || length(e - q) < 1e-5;
            if (!dup) tp.push_back(q);
        }
        total += int(tp.size());
        for (Point q : tp) {
            bool found = false;
            // Matching goes by point, not by parameter, so the two libraries need not agree on how
            // a shared point is parameterised.
            for (auto [t1, t2] : *ours) found = found || length(a.point_at(t1) - q) < 1e-4;
            missing += !found;
        }
        for (auto [t1, t2] : *ours) {
            bool found = false;
            for (Point q : tp) found = found || length(a.point_at(t1) - q) < 1e-4;
            extra += !found;
        }
    }
    // Guards the two limits below: they use integer division, so a total under 1000 would allow no
    // miss at all, while 4500 allows 4.
    EXPECT_GT(total, 1000);
    EXPECT_LE(missing, total / 1000) << "missing " << missing << " of " << total;
    EXPECT_LE(extra, total / 1000) << "extra " << extra << " of " << total;
}

// Degenerate and hostile inputs finish (bounded steps) without failing.
TEST(CurveIntersectionProperties, DegenerateInputsEnd) {
    // The list mixes curves shrunk to a point, curves running back on themselves, non-finite
    // coordinates, and one near 1e12, where neighbouring doubles are about 1.2e-4 apart and the
    // 0.001 accuracy is only some eight steps.
    const double nan = std::nan(""), inf = INFINITY;
    std::vector<Segment> segs = {
        Segment::cubic({0, 0}, {0, 0}, {0, 0}, {0, 0}),
        Segment::cubic({0, 0}, {1, 1}, {1, 1}, {0, 0}),
        Segment::cubic({0, 0}, {1e-12, 0}, {2e-12, 0}, {3e-12, 0}),
        Segment::cubic({1e12, 1e12}, {1e12 + 1, 1e12}, {1e12, 1e12 + 1}, {1e12 + 1, 1e12 + 1}),
        Segment::line({nan, 0}, {1, 1}),
        Segment::line({0, 0}, {inf, 1}),
        Segment::quad({0, 0}, {0.5, 0}, {1, 0}),
        Segment::cubic({0, 0}, {10, 10}, {0, 10}, {10, 0}),
    };
    // Both orders of each pair are run, and each curve also meets itself.
    for (const Segment& a : segs)
        for (const Segment& b : segs) {
            auto r = ci::intersect_curves(a, b, 15, 0.001);
            // An error is an accepted answer here; what matters is that the call returns. Two
            // cubics without a common stretch meet in at most 3 * 3 = 9 points.
            if (r.ok()) EXPECT_LE(r->count, 9u);
        }
}

// A pair asked about again with other end bits (the search behind it is kept
// per thread) gets what a thread that asks about it once gets.
TEST(CurveIntersection, RepeatedPairsAnswerAsFresh) {
    std::mt19937 rng(4545);
    std::uniform_real_distribution<double> u(-5, 5);
    auto rp = [&]() { return Point{u(rng), u(rng)}; };
    std::vector<std::pair<Segment, Segment>> pairs;
    for (int k = 0; k < 300; ++k) {
        Segment a = Segment::cubic(rp(), rp(), rp(), rp());
        // The second curve starts at a's end, is a stretch of a itself, or is an unrelated line.
        // The first two put pairs at curve ends, where the mask changes the answer.
        Segment b = k % 3 == 0 ? Segment::cubic(a.end(), rp(), rp(), rp()) : k % 3 == 1 ? a.sub(0.2, 0.7)
                                                                                        : Segment::line(rp(), rp());
        pairs.push_back({a, b});
    }
    auto answer = [&](int k, std::uint32_t bits) {
        auto r = curve_intersections::intersect_curves(pairs[k].first, pairs[k].second, bits, 1e-3);
        std::string out = r ? std::to_string(r->count) : r.error();
        char buf[64];
        if (r) {
            for (auto [t, v] : *r) {
                // %a prints the exact binary value, so equal strings mean equal bits. Two such
                // numbers need at most about 50 characters, which fits the buffer.
                std::snprintf(buf, sizeof buf, " %a,%a", t, v);
                out += buf;
            }
        }
        return out;
    };
    const std::uint32_t bits[] = {0, 6, 9, 15, 31};
    // Every pair with all end bits in turn on this thread...
    std::vector<std::vector<std::string>> warm(pairs.size());
    // The masks run in the inner loop, so each pair is asked about five times in a row and the
    // later answers can draw on the kept search.
    for (int k = 0; k < int(pairs.size()); ++k)
        for (std::uint32_t b : bits) warm[k].push_back(answer(k, b));
    // ...and each end bits value on a thread of its own, which meets each pair once.
    for (int n = 0; n < 5; ++n) {
        std::vector<std::string> fresh;
        // Joining at once keeps fresh and n, both captured by reference, free of concurrent use. A
        // new thread per mask starts with empty per-thread storage.
        std::thread([&] {
            for (int k = 0; k < int(pairs.size()); ++k) fresh.push_back(answer(k, bits[n]));
        }).join();
        for (int k = 0; k < int(pairs.size()); ++k) EXPECT_EQ(warm[k][n], fresh[k]) << "pair " << k << " bits " << bits[n];
    }
}
