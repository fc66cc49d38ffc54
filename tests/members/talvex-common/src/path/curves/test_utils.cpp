/*
 * Checks the helpers that compare, reverse, split, close, flatten and measure paths, along with
 * the list operations of pathops. Most path results are turned into text by describe and compared
 * whole, so element order, kinds and coordinates are all pinned at once. Fallible helpers are
 * tested for ok() before their value is read, and their error texts are compared word for word.
 * The distance tests instead set the fast search against slower reference measurements on random
 * curves, with fixed seeds so that a failing pair can be found again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;

TEST(PointApproxEq, ScaledAndFloorTolerances) {
    const double inf = std::numeric_limits<double>::infinity();
    // With a tolerance of 0 a share of the coordinates' size is still allowed: at 1e12 a gap of 50
    // passes and one of 150 does not.
    EXPECT_TRUE(utils::point_approx_eq({1e12, 0}, {1e12 + 50, 0}, 0));
    EXPECT_FALSE(utils::point_approx_eq({1e12, 0}, {1e12 + 150, 0}, 0));
    // At the origin a share of the size would be nothing, so a small absolute floor has to accept
    // 1e-16.
    EXPECT_TRUE(utils::point_approx_eq({0, 0}, {1e-16, 0}, 0));
    // Infinity minus infinity is NaN, so equal infinities cannot be recognised from their
    // difference. In the next check an allowance scaled by infinity would accept anything, yet the
    // differing y must still be refused.
    EXPECT_TRUE(utils::point_approx_eq({inf, 0}, {inf, 0}, 0));
    EXPECT_FALSE(utils::point_approx_eq({inf, 0}, {inf, 1e-30}, 0));
    // NaN equals nothing, even under a tolerance of 1, and a NaN tolerance accepts nothing.
    EXPECT_FALSE(utils::point_approx_eq({std::nan(""), 0}, {std::nan(""), 0}, 1));
    EXPECT_TRUE(utils::point_approx_eq({0, 0}, {0.001, 0}, std::nan("")) == false);
}

namespace {
// One row of the tables below: a path and the exact text expected from describe after the
// operation.
struct PathCase {
    // Becomes the last part of the test's name, so it must be unique within its table and made of
    // letters and digits.
    const char* name;
    BezierPath in;
    // Compared as a whole, including the space that describe puts after every element, the last
    // one too.
    const char* out;
};
}  // namespace

class ToSegments : public ::testing::TestWithParam<PathCase> {};
TEST_P(ToSegments, ClosesBecomeLines) { EXPECT_EQ(describe(utils::to_segments(GetParam().in)), GetParam().out); }
// A close turns into a line to its own subpath's move, so the second one goes to 5,5 and not to
// 1,1. With no move before it, the start counts as the origin: L3,3 is followed by L0,0, not by a
// return to 3,3.
INSTANTIATE_TEST_SUITE_P(
    Table, ToSegments,
    ::testing::Values(PathCase{"TwoSubpaths", {M(1, 1), L(2, 1), Z(), M(5, 5), L(6, 5), Z()}, "M1,1 L2,1 L1,1 M5,5 L6,5 L5,5 "},
                      PathCase{"CloseBeforeMove", {L(3, 3), Z()}, "L3,3 L0,0 "}),
    [](const auto& i) { return std::string(i.param.name); });

class Reverse : public ::testing::TestWithParam<PathCase> {};
TEST_P(Reverse, TraversedBackwards) {
    auto r = utils::reverse_path(GetParam().in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(describe(*r), GetParam().out);
}
// The subpaths swap places as well as being turned round, and a cubic's two control points change
// order. In the closed case the closing edge becomes the first line, 0,0 to 1,1, and the result
// ends with a line instead of a close. An empty path is a success with an empty result.
INSTANTIATE_TEST_SUITE_P(
    Table, Reverse,
    ::testing::Values(PathCase{"Closed", {M(0, 0), L(1, 0), L(1, 1), Z()}, "M0,0 L1,1 L1,0 L0,0 "},
                      PathCase{"TwoSubpaths", {M(0, 0), L(1, 0), M(5, 5), L(6, 5)}, "M6,5 L5,5 M1,0 L0,0 "},
                      PathCase{"Cubic", {M(0, 0), C(1, 1, 2, 1, 3, 0)}, "M3,0 C2,1,1,1,0,0 "},
                      PathCase{"Empty", {}, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// A lone close has no end point from which the reversed path could start, so this fails where the
// empty path succeeds.
TEST(Reverse, OnlyCloseFails) {
    auto r = utils::reverse_path({Z()});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "Unable to get path end to reverse path");
}

// A move starts a new run, and a run of one element is dropped, as M0,0 is when M1,1 follows
// directly. A run need not begin with a move: the leading lines in the last case form a subpath of
// their own.
TEST(SplitSubpaths, RunsOfAtLeastTwoElements) {
    EXPECT_TRUE(traversable::split_subpaths({M(0, 0)}).empty());
    auto a = traversable::split_subpaths({M(0, 0), M(1, 1), L(2, 2)});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(describe(a[0]), "M1,1 L2,2 ");
    auto b = traversable::split_subpaths({L(0, 0), L(1, 1), M(2, 2), L(3, 3)});
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(describe(b[0]), "L0,0 L1,1 ");
    EXPECT_EQ(describe(b[1]), "M2,2 L3,3 ");
}

TEST(RotatePathStart, ClosedOpenAndSameStart) {
    BezierPath sq = {M(0, 0), L(1, 0), L(1, 1), L(0, 1), L(0, 0)};
    // Index 2 is the element that ends at the given point 1,1. The result takes the elements after
    // it, then those from the front up to and including it. The old move is dropped, since the
    // tail already arrives at 0,0.
    auto r = utils::rotate_path_start(sq, {1, 1}, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(describe(*r), "M1,1 L0,1 L0,0 L1,0 L1,1 ");
    BezierPath open = {M(0, 0), L(1, 0), L(2, 0)};
    auto o = utils::rotate_path_start(open, {1, 0}, 1);
    ASSERT_TRUE(o);
    // The tail of an open path ends at 2,0, away from the old start, so M0,0 stays and the result
    // has two subpaths.
    EXPECT_EQ(describe(*o), "M1,0 L2,0 M0,0 L1,0 ");
    // Starting where the path already starts gives no result, and path_starting_at then hands back
    // the path as it was.
    EXPECT_FALSE(utils::rotate_path_start(sq, {0, 0}, 0));
    EXPECT_EQ(describe(utils::path_starting_at(sq, {0, 0}, 0)), describe(sq));
    // A close in the tail becomes a line to the subpath start.
    auto c = utils::rotate_path_start({M(0, 0), L(1, 0), L(1, 1), Z()}, {1, 0}, 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(describe(*c), "M1,0 L1,1 L0,0 L1,0 ");
}

// Works in place. The first subpath ends at 1,0, away from its start, and gets a close before the
// next move; the second already returns to 5,5 and gets none. An empty path is accepted and stays
// empty.
TEST(CloseOpenSubpaths, InsertsClosesAtOpenEnds) {
    BezierPath p = {M(0, 0), L(1, 0), M(5, 5), L(6, 5), L(5, 5)};
    ASSERT_TRUE(utils::close_open_subpaths(p).ok());
    EXPECT_EQ(describe(p), "M0,0 L1,0 Z M5,5 L6,5 L5,5 ");
    BezierPath e;
    ASSERT_TRUE(utils::close_open_subpaths(e).ok());
    EXPECT_TRUE(e.empty());
}

TEST(PathEndPoints, ScanAndAssertionTexts) {
    auto a = utils::path_end_points({M(0, 0), L(1, 0), Z(), M(5, 5), L(6, 5)});
    ASSERT_TRUE(a.ok());
    // The closed subpath contributes nothing. The open one ends with element 4 and is reported as
    // 5, one past that element.
    EXPECT_EQ(*a, std::vector<std::uint64_t>{5});
    auto b = utils::path_end_points({Z(), L(1, 1)});
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error(), "Can't get end point of an element in this function!");
    // Here an empty path is an error, unlike in close_open_subpaths.
    auto c = utils::path_end_points({});
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error(), "Path is empty when it shouldn't be!");
}

TEST(SegmentDistance, LinesAndFlatCubics) {
    EXPECT_DOUBLE_EQ(utils::segment_distance(Segment::line({0, 0}, {1, 0}), Segment::line({3, 0}, {4, 0}), 1e-3), 2);
    // Its control points lie on the chord, so the curve is the straight line from 0,0 to 3,0.
    Segment flat = Segment::cubic({0, 0}, {1, 0}, {2, 0}, {3, 0});
    EXPECT_DOUBLE_EQ(utils::segment_distance(flat, Segment::line({0, 2}, {3, 2}), 1e-3), 2);
    // A cubic bowing 0.03 from its chord is measured as a curve at tolerance 0.001.
    Segment bow = Segment::cubic({0, 0}, {1, 0.04}, {2, 0.04}, {3, 0});
    EXPECT_NEAR(utils::segment_distance(bow, Segment::line({0, 1}, {3, 1}), 1e-3), 0.97, 1e-3);
    // With both control points at height 1 the curve peaks at 3/4 of that, so the line at y = 2 is
    // 2 - 0.75 = 1.25 away.
    Segment arc = Segment::cubic({0, 0}, {0, 1}, {1, 1}, {1, 0});
    EXPECT_NEAR(utils::segment_distance(arc, Segment::line({0, 2}, {1, 2}), 1e-6), 1.25, 1e-5);
}

// The cheap bound that settles pairs before a search never passes the
// curves' distance (by fine polylines), and does pass thresholds well below
// it for curves far apart.
TEST(SegmentDistance, BoundNeverPassesTheDistance) {
    // The control points reach y = 4 but the curve peaks at 3. The line at 3.5 is therefore
    // exactly 0.5 away, which the bound may not pass. The line at 9 is 6 away, and the bound must
    // pass 5 although the control points alone leave a gap of just 5.
    const Segment bulge = Segment::cubic({0, 0}, {3, 4}, {7, 4}, {10, 0});
    EXPECT_FALSE(distance_bound_exceeds(bulge, Segment::line({0, 3.5}, {10, 3.5}), 0.5));
    EXPECT_TRUE(distance_bound_exceeds(bulge, Segment::line({0, 9}, {10, 9}), 5));
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> u(0, 10), shift(-12, 12);
    auto random_segment = [&](int kind, Point o) {
        Point p[4];
        // Four points are drawn whatever the kind, so every segment uses up the same amount of
        // random numbers.
        for (Point& q : p) q = Point{u(rng), u(rng)} + o;
        return kind == 0 ? Segment::line(p[0], p[1])
               : kind == 1 ? Segment::quad(p[0], p[1], p[2])
                           : Segment::cubic(p[0], p[1], p[2], p[3]);
    };
    int passed = 0;
    for (int n = 0; n < 300; ++n) {
        // The two indices run through all nine pairings of line, quad and cubic in every nine
        // rounds.
        const Segment a = random_segment(n % 3, {0, 0}), b = random_segment((n / 3) % 3, {shift(rng), shift(rng)});
        const double d = polyline_distance(fine_polyline(a), fine_polyline(b));
        // Thresholds lie below, at and above the measured distance, so wrong answers just past d
        // are caught too.
        for (double t : {0.0, 0.25 * d, 0.5 * d, 0.9 * d, d, d + 0.01, 2 * d + 1}) {
            const bool exceeds = distance_bound_exceeds(a, b, t);
            passed += exceeds;
            // The 5e-4 allows for the error of measuring d on polylines instead of the curves.
            if (exceeds) EXPECT_GT(d, t - 5e-4) << "pair " << n << " threshold " << t;
        }
    }
    // A bound that always answered no would satisfy the loop above, so it must also settle more
    // than 150 of the 2100 questions.
    EXPECT_GT(passed, 150);
}

// The clearance asks whether two curves come nearer than a bound, to the
// accuracy of the offset, and the pairs it asks about most are a curve and a
// near parallel one (its offset): arcs about a common centre, bent unevenly
// and moved off it a little. Where the curves come nearer than the bound by
// a quarter of the accuracy, the search finds a pair of points that shows
// it (it does on these pairs by halving alone); a ring around the pieces
// that clears them must never hide such a pair, so it may only clear what
// lies beyond the bound itself. Where they stay well clear, the answer says
// so. The distance is found by a dense walk along one curve and a refined
// search along the other.
TEST(SegmentDistance, BoundedSearchOfNearParallelCurves) {
    auto nearest = [](const Segment& a, const Segment& b) {
        double best = INFINITY;
        for (int i = 0; i <= 4000; ++i) {
            const Point p = a.point_at(i / 4000.0);
            double t0 = 0, t1 = 1, bt = 0, bd = INFINITY;
            for (int j = 0; j <= 200; ++j) {
                const double d = length(b.point_at(j / 200.0) - p);
                if (d < bd) bd = d, bt = j / 200.0;
            }
            // The samples are 1/200 = 0.005 apart, so the search covers one step on either side of
            // the best one, kept within the curve.
            t0 = std::max(0.0, bt - 0.005), t1 = std::min(1.0, bt + 0.005);
            // Each round drops a third of the window, and 60 rounds shrink it by a factor of about
            // 3e-11.
            for (int k = 0; k < 60; ++k) {
                const double m0 = t0 + (t1 - t0) / 3, m1 = t1 - (t1 - t0) / 3;
                if (length(b.point_at(m0) - p) < length(b.point_at(m1) - p))
                    t1 = m1;
                else
                    t0 = m0;
            }
            // The best sample stays a candidate, so the refinement can never make the answer
            // worse, even if the distance has more than one dip in the window.
            best = std::min({best, bd, length(b.point_at(0.5 * (t0 + t1)) - p)});
        }
        return best;
    };
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> u(0, 1);
    const double acc = 1e-3;
    int nearer = 0, clear = 0;
    for (int n = 0; n < 60; ++n) {
        // An arc of radius r over the angle w about c, its control points
        // pushed off the circle by up to a tenth of the gap, and a second
        // arc at r + gap (or r - gap) about a centre moved by up to half an
        // accuracy.
        const Point c{u(rng) * 20 - 10, u(rng) * 20 - 10};
        const double r = 0.5 + 20 * u(rng), w = 0.2 + 1.2 * u(rng), a0 = 6.283 * u(rng);
        const double gap = 0.05 + 0.5 * u(rng), side = n % 2 ? 1 : -1;
        // Both arcs share a0 and w, so they cover the same angle and run side by side over their
        // whole length. The end points stay on the circle; push moves the control points alone.
        auto arc = [&](Point o, double radius, double wobble) {
            // This handle length makes a cubic follow a circular arc closely. For w = 1.2 and
            // radius 10 it is 4/3 * tan(0.3) * 10, about 4.12.
            const double k = 4.0 / 3 * std::tan(w / 4) * radius;
            const Point e0{std::cos(a0), std::sin(a0)}, e1{std::cos(a0 + w), std::sin(a0 + w)};
            const Point t0{-e0.y, e0.x}, t1{-e1.y, e1.x};
            auto push = [&](Point p) { return p + Point{u(rng) - 0.5, u(rng) - 0.5} * wobble; };
            return Segment::cubic(o + e0 * radius, push(o + e0 * radius + t0 * k), push(o + e1 * radius - t1 * k),
                                  o + e1 * radius);
        };
        const Segment b = arc(c, r, 0.2 * gap);
        const Segment a = arc(c + Point{u(rng) - 0.5, u(rng) - 0.5} * acc, r + side * gap, 0.2 * gap);
        const double d = nearest(a, b);
        SCOPED_TRACE("pair " + std::to_string(n) + " distance " + std::to_string(d));
        // Each pair is asked in both orders, since the answer must not depend on which curve comes
        // first.
        for (const Segment* x : {&a, &b}) {
            const Segment& y = x == &a ? b : a;
            // Nearer than the bound by a quarter of the accuracy.
            const double below = utils::segment_distance(*x, y, acc, d + 0.25 * acc);
            EXPECT_LT(below, d + 0.25 * acc);
            nearer += below < d + 0.25 * acc;
            // Clear of a bound the accuracy below the distance.
            const double above = utils::segment_distance(*x, y, acc, d - 1.5 * acc);
            // The bound lies 1.5 accuracies under d, so even a result short by a full accuracy
            // still clears it.
            EXPECT_GE(above, d - 1.5 * acc);
            clear += above >= d - 1.5 * acc;
        }
    }
    // 60 pairs in two orders make 120, so not one question may go wrong.
    EXPECT_EQ(nearer, 120);
    EXPECT_EQ(clear, 120);
}

TEST(CubicIsFlat, ControlPointsNearChord) {
    // The tolerance is not compared with the plain offset: 0.01 passes under 1e-4, while 0.1
    // fails.
    EXPECT_TRUE(utils::cubic_is_flat(Segment::cubic({0, 0}, {1, 0.01}, {2, -0.01}, {3, 0}), 1e-4));
    EXPECT_FALSE(utils::cubic_is_flat(Segment::cubic({0, 0}, {1, 0.1}, {2, 0}, {3, 0}), 1e-4));
    // The control point lies on the chord's line but before its start, so the curve doubles back
    // and does not count as flat.
    EXPECT_FALSE(utils::cubic_is_flat(Segment::cubic({0, 0}, {-1, 0}, {2, 0}, {3, 0}), 0.5));
}

TEST(LongSegments, ArcLengthAboveMinimum) {
    BezierPath p = {M(0, 0), L(0.0005, 0), L(1, 0), M(5, 5), L(6, 5), Z()};
    // The step of 0.0005 is dropped and the moves yield nothing. The numbers returned are element
    // positions, so 2, 4 and 5 remain, the last being the close, which counts as the edge from 6,5
    // back to 5,5.
    auto ls = utils::long_segments(p, 0, p.size(), 0.001);
    ASSERT_EQ(ls.size(), 3u);
    EXPECT_EQ(ls[0].second, 2u);
    EXPECT_EQ(ls[1].second, 4u);
    EXPECT_EQ(ls[2].second, 5u);
}

TEST(FlattenToSegments, WithinToleranceAndEndingExactly) {
    BezierPath p = {M(0, 0), C(0, 10, 10, 10, 10, 0), Z()};
    BezierPath f = utils::flatten_to_segments(p, 0.01);
    for (const PathElement& e : f) EXPECT_TRUE(e.kind == PathElement::Move || e.kind == PathElement::Line);
    // The last element is the line made from the close, so the one before it ends the cubic. Its
    // point is compared exactly, not within the tolerance.
    EXPECT_EQ(f[f.size() - 2].p[0], (Point{10, 0}));
    Segment c = Segment::cubic({0, 0}, {0, 10}, {10, 10}, {10, 0});
    for (double t = 0; t <= 1; t += 0.01) {
        Point q = c.point_at(t);
        double best = 1e9;
        for (const Segment& s : utils::segment_sequence(f)) best = std::min(best, length(q - utils::closest_on_chord(s.p[0], s.p[1], q)));
        EXPECT_LE(best, 0.01);
    }
}

// Element-list operations.
TEST(CollectVertices, ClosedSquare) {
    BezierPath sq = {M(0, 0), L(1, 0), L(1, 1), L(0, 1), L(0, 0), Z()};
    // The list begins with the move's vertex already in it, and the call takes the elements from
    // index 1 on. The line back to the start and the close add nothing, which leaves four
    // vertices.
    std::vector<std::pair<std::uint64_t, Point>> v{{0, {0, 0}}};
    Point ref{0, 0};
    utils::collect_vertices(std::span<const PathElement>(sq).subspan(1), 1, ref, v);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3].first, 3u);
    EXPECT_EQ(v[3].second, (Point{0, 1}));
}

TEST(ClosePathsToLines, MoveInsideOutsideAndMissing) {
    BezierPath src = {M(5, 5), L(6, 5), L(6, 6), Z()};
    BezierPath out;
    std::pair<std::uint64_t, Point> last{0, {0, 0}};
    utils::close_paths_to_lines(src, 0, last, 0, src, out);
    EXPECT_EQ(describe(out), "M5,5 L6,5 L6,6 L5,5 ");
    out.clear();
    last = {0, {0, 0}};
    // The slice starts at index 2 and holds no move, so the start 5,5 has to come from the full
    // path.
    utils::close_paths_to_lines(std::span<const PathElement>(src).subspan(2), 2, last, 2, src, out);
    EXPECT_EQ(describe(out), "L6,6 L5,5 ");
    BezierPath nomove = {L(1, 1), L(2, 2), Z()};
    out.clear();
    last = {0, {0, 0}};
    // With no move anywhere the close adds no line.
    utils::close_paths_to_lines(std::span<const PathElement>(nomove).subspan(1), 1, last, 1, nomove, out);
    EXPECT_EQ(describe(out), "L2,2 ");
}

TEST(ThinCommands, RunsMeasuredStepByStep) {
    BezierPath in = {M(0, 0), L(0.05, 0), L(0.1, 0), L(0.15, 0), L(1, 0)};
    // Each step is measured from the element before it, dropped or not. Three steps of 0.05 all
    // go, although together they cover 0.15, and the step of 0.85 stays.
    EXPECT_EQ(describe(utils::thin_commands(in, 0.1)), "M0,0 L1,0 ");
    BezierPath exact = {M(0, 0), L(0.1, 0), Q(0.1, 0.05, 0.1, 0)};
    // A step of exactly the limit is dropped, while the quad stays although it ends where it
    // begins.
    EXPECT_EQ(describe(utils::thin_commands(exact, 0.1)), "M0,0 Q0.1,0.05,0.1,0 ");
}

TEST(SplitRun, RequestsAndErrors) {
    SegmentRun list(5);
    // Segment i runs from x = i to i + 1, so an x coordinate shows both the segment and the
    // parameter of a cut.
    for (int i = 0; i < 5; ++i) list[i] = Segment::line({double(i), 0}, {double(i + 1), 0});
    using pathops::SplitRequest;
    // The first request keeps segment 1 from 0.25 on, x = 1.25 to 2. The range 2 to 3 excludes its
    // end and adds segment 2 whole, and the last request keeps x = 3 to 3.5.
    auto r = pathops::split_run(SplitRequest{1, true, 0.25, 1}, std::make_pair<std::uint64_t, std::uint64_t>(2, 3),
                                SplitRequest{3, true, 0, 0.5}, list);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->size(), 3u);
    EXPECT_DOUBLE_EQ((*r)[0]->p[0].x, 1.25);
    EXPECT_DOUBLE_EQ((*r)[2]->p[1].x, 3.5);
    // A request from 0 to 0 covers nothing and is left out without an error.
    auto skipped = pathops::split_run(SplitRequest{2, true, 0.5, 1}, std::nullopt, SplitRequest{3, true, 0, 0}, list);
    ASSERT_TRUE(skipped.ok());
    EXPECT_EQ(skipped->size(), 1u);
    auto bad = pathops::split_run(SplitRequest{7, true, 0, 0.5}, std::nullopt, std::nullopt, list);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "Index out of range");
    // An entry may be empty. A range passes it on as it is, but a request to cut it is an error.
    list[2].reset();
    auto whole = pathops::split_run(std::nullopt, std::make_pair<std::uint64_t, std::uint64_t>(2, 3), std::nullopt, list);
    ASSERT_TRUE(whole.ok());
    ASSERT_EQ(whole->size(), 1u);
    EXPECT_FALSE((*whole)[0]);
    auto missing = pathops::split_run(SplitRequest{2, true, 0, 0.5}, std::nullopt, std::nullopt, list);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Unable to split a non-existent segment");
}

TEST(ListOperations, RootsAndRanges) {
    Roots r;
    r.push(-0.2), r.push(0.5), r.push(1.0);
    // The end 1.0 belongs to the interval.
    EXPECT_EQ(pathops::roots_in_unit_interval(r), (std::vector<double>{0.5, 1.0}));
    const double pair[2] = {0.2, 0.6};
    // The pair comes first, then the listed values in their own order. The range includes its
    // lower end and not its upper one, so 0.2 and 0.4 stay while 0.1 and 0.6 go; the repeated 0.2
    // is kept.
    EXPECT_EQ(pathops::params_in_range(pair, {0.1, 0.2, 0.6, 0.4}, {0.2, 0.6}), (std::vector<double>{0.2, 0.6, 0.2, 0.4}));
}

TEST(Segment, SubSegmentAndRoots) {
    Segment c = Segment::cubic({0, 0}, {1, 3}, {4, 3}, {5, 0});
    Segment s = c.sub(0.25, 0.75);
    for (double u = 0; u <= 1; u += 0.125) {
        // Parameter u of the piece matches 0.25 + 0.5u of the whole, so u = 0.5 falls on the
        // middle of both.
        Point a = s.point_at(u), b = c.point_at(0.25 + 0.5 * u);
        EXPECT_NEAR(a.x, b.x, 1e-12);
        EXPECT_NEAR(a.y, b.y, 1e-12);
    }
    // The polynomial is (x - 1)(x - 2)(x - 3), and its roots are expected in rising order.
    Roots q = solve_cubic(1, -6, 11, -6);
    ASSERT_EQ(q.n, 3u);
    EXPECT_NEAR(q.v[0], 1, 1e-12);
    EXPECT_NEAR(q.v[2], 3, 1e-12);
    EXPECT_NEAR(c.arc_length(1e-9), Segment::cubic({0, 0}, {1, 3}, {4, 3}, {5, 0}).sub(0, 1).arc_length(1e-9), 1e-9);
}

TEST(ListOperations, PairCutPositions) {
    std::vector<int> items{10, 20, 30};
    // The start comes first, then the second half of each pair: 2 at 0.25 and 3 at 0.75. Items are
    // matched by place in the result, so the third cut gets 30 although its own index is 3.
    auto p = pathops::pair_cut_positions<int>(std::make_pair<std::uint64_t, double>(0, 0.0),
                                              {{{5, 0.5}, {2, 0.25}}, {{6, 0.1}, {3, 0.75}}}, std::nullopt, items);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(std::get<0>(p[1]), 2u);
    EXPECT_EQ(std::get<1>(p[2]), 0.75);
    EXPECT_EQ(*std::get<2>(p[2]), 30);
    EXPECT_EQ(pathops::pair_cut_positions<int>(std::nullopt, {}, std::nullopt, items).size(), 0u);
}
