/*
 * Follows small hand-drawn paths through the stages of a path boolean operation: finding where the
 * operands meet, cutting them there, counting ray crossings to tell inside from outside, marking
 * pieces as kept and chaining those into a result. Each stage is also called on its own, so a
 * failure in a whole operation can be narrowed down. Positions are an index and a parameter within
 * that segment, and the end of one segment is the same place as the start of the next. Whole
 * results are compared as text, which fixes the starting point and order of the commands as well
 * as the shape.
 */
#include <gtest/gtest.h>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;

namespace {
struct BoolCase {
    const char* name;
    pathops::PathOperation::Kind kind;
    const char* expected;
};
class OverlappingSquares : public ::testing::TestWithParam<BoolCase> {};

// The squares cross at (2,1) and (1,2). The difference follows the first square to (2,1), then the
// second square's border backwards through (1,1) to (1,2), so pieces of the second operand are
// turned round. The intersection starts at (2,1), where the first square enters the second.
// Outlines return to their start by a line, not a close command.
TEST_P(OverlappingSquares, MatchesHandWorkedResult) {
    BezierPath a = {M(0, 0), L(2, 0), L(2, 2), L(0, 2), Z()};
    BezierPath b = {M(1, 1), L(3, 1), L(3, 3), L(1, 3), Z()};
    auto r = pathops::apply_operation(a, {GetParam().kind, b}, 0.001);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(describe(*r), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, OverlappingSquares,
    ::testing::Values(BoolCase{"Union", pathops::PathOperation::Union, "M0,0 L2,0 L2,1 L3,1 L3,3 L1,3 L1,2 L0,2 L0,0 "},
                      BoolCase{"Difference", pathops::PathOperation::Difference,
                               "M0,0 L2,0 L2,1 L1,1 L1,2 L0,2 L0,0 "},
                      BoolCase{"Intersection", pathops::PathOperation::Intersection, "M2,1 L2,2 L1,2 L1,1 L2,1 "}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// Line i covers x from i to i + 1, so a position {i, t} is simply x = i + t, which makes the
// expected cuts easy to read.
SegmentRun five_lines() {
    SegmentRun l(5);
    for (int i = 0; i < 5; ++i) l[i] = Segment::line({double(i), 0}, {double(i + 1), 0});
    return l;
}
}  // namespace

TEST(SegmentIntersections, TwoSquaresAndSharedVertex) {
    auto ints = pathops::find_intersections(rect_path(0, 0, 2, 2), rect_path(1, 1, 3, 3), 0.001);
    ASSERT_EQ(ints.size(), 2u);
    // Both crossings are inside edges, so no parameter may be snapped to 0 or 1.
    for (const auto& i : ints) {
        EXPECT_GT(i.first.t, 0);
        EXPECT_LT(i.first.t, 1);
        EXPECT_GT(i.second.t, 0);
        EXPECT_LT(i.second.t, 1);
    }
    // Both paths have a vertex at (1, 0), where two segments of each meet. The four segment pairs
    // touching there must give one entry, placed at the end of the arriving segments (t = 1)
    // rather than at the start of the leaving ones.
    BezierPath a = {M(0, 0), L(1, 0), L(2, 1)};
    BezierPath b = {M(1, -1), L(1, 0), L(0, 1)};
    auto touch = pathops::find_intersections(a, b, 0.001);
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0].first.t, 1);
    EXPECT_EQ(touch[0].second.t, 1);
}

TEST(CuttingSegmentLists, RunsBetweenPositions) {
    SegmentRun l = five_lines();
    auto empty1 = pathops::split_path_segments(l, {2, 0.5}, {2, 0.5});
    ASSERT_TRUE(empty1.ok());
    EXPECT_TRUE(empty1->empty());
    // {2, 1} and {3, 0} are the same joint at x = 3, so nothing lies between them.
    auto empty2 = pathops::split_path_segments(l, {2, 1}, {3, 0});
    ASSERT_TRUE(empty2.ok());
    EXPECT_TRUE(empty2->empty());
    // From x = 1.25 to 3.5: a trimmed first piece 1.25 to 2, the whole of 2 to 3, and a trimmed
    // last piece 3 to 3.5.
    auto three = pathops::split_path_segments(l, {1, 0.25}, {3, 0.5});
    ASSERT_TRUE(three.ok());
    ASSERT_EQ(three->size(), 3u);
    EXPECT_DOUBLE_EQ((*three)[0]->p[0].x, 1.25);
    EXPECT_DOUBLE_EQ((*three)[1]->p[0].x, 2);
    EXPECT_DOUBLE_EQ((*three)[2]->p[1].x, 3.5);
    // Starting at the very end of segment 1 must not leave a zero-length piece in front, so only 2
    // to 3 and 3 to 3.5 remain.
    auto two = pathops::split_path_segments(l, {1, 1}, {3, 0.5});
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two->size(), 2u);
    auto bad = pathops::split_path_segments(l, {7, 0.1}, {7, 0.2});
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "Index out of range");
    // A slot in the run may be empty. Cutting inside one is an error with its own message,
    // distinct from an index past the end.
    l[2].reset();
    auto missing = pathops::split_path_segments(l, {2, 0.1}, {2, 0.2});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Unable to split a non-existent segment");
}

TEST(Derivatives, AtVerticesAndPairs) {
    RecordRun l;
    // Record i runs from (i, 0) to (i + 1, i), so its derivative is (1, i) and the y value tells
    // which record was used.
    for (int i = 0; i < 4; ++i) l.push_back(SegmentRecord::source(Segment::line({double(i), 0}, {double(i + 1), double(i)}), i));
    // At t = 0 the arriving direction belongs to the record before: index 3 answers with (1, 2)
    // from record 2.
    auto in = pathops::incoming_derivative(l, 3, 0);
    ASSERT_TRUE(in);
    EXPECT_EQ(*in, (Point{1, 2}));
    // The first record has none before it and uses its own derivative, (1, 0). It does not wrap
    // round to the last, which would give (1, 3).
    auto in0 = pathops::incoming_derivative(l, 0, 0);
    ASSERT_TRUE(in0);
    EXPECT_EQ(*in0, (Point{1, 0}));
    EXPECT_FALSE(pathops::incoming_derivative(l, 9, 0.5));
    // Intersections are taken two at a time without overlap, so three give one entry and the odd
    // one out gives none.
    std::vector<SegmentIntersection> three{{{0, 0}, {1, 0.5}}, {{2, 0}, {2, 0.5}}, {{4, 0}, {3, 0.5}}};
    auto q = pathops::intersection_derivatives(l, three);
    ASSERT_TRUE(q.ok());
    ASSERT_EQ(q->size(), 1u);
    EXPECT_EQ((*q)[0], (std::array<std::uint64_t, 4>{0, 1, 2, 3}));
    // One index outside the run fails the whole call; no partial list comes back.
    std::vector<SegmentIntersection> bad{{{0, 0}, {9, 0.5}}, {{2, 0}, {2, 0.5}}};
    auto e = pathops::intersection_derivatives(l, bad);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), "Unable to get derivatives at intersection points.");
}

TEST(SplittingAtIntersections, PathsAndRecordLists) {
    BezierPath sq = rect_path(0, 0, 4, 4);
    auto none = pathops::split_paths_at(sq, rect_path(10, 10, 11, 11), {});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->first.size(), 1u);
    EXPECT_EQ(describe(none->first[0]), describe(sq));
    // A line crossing the square's right edge and then its top edge.
    BezierPath line = {M(3, 2), L(5, 2), L(5, 5), L(2, 5), L(2, 3)};
    // The second path crosses the right edge at (4, 2) and the top edge at (2, 4).
    auto ints = pathops::find_intersections(sq, line, 0.001);
    ASSERT_EQ(ints.size(), 2u);
    auto cut = pathops::split_paths_at(sq, line, ints);
    ASSERT_TRUE(cut.ok());
    // The square is treated as a run from its start to its end, not as a ring, so two cuts give
    // three runs: start to (4,2), (4,2) to (2,4), and the rest. Each later run opens at the point
    // where the one before closed.
    ASSERT_EQ(cut->first.size(), 3u);
    EXPECT_EQ(cut->first[0].back().end(), std::optional<Point>(Point{4, 2}));
    EXPECT_EQ(cut->first[1].front().end(), std::optional<Point>(Point{4, 2}));
    EXPECT_EQ(cut->first[1].back().end(), std::optional<Point>(Point{2, 4}));
    // Two intersections at one position give an empty run between them.
    RecordRun recs;
    for (int i = 0; i < 3; ++i) recs.push_back(SegmentRecord::source(Segment::line({double(i), 0}, {double(i + 1), 0}), i));
    // Both halves of an intersection are cuts on the same list, so one intersection gives two cuts
    // and three runs. The empty middle run is kept, which holds the number of runs at cuts plus
    // one.
    auto twice = pathops::split_records_at(recs, {{{1, 0.5}, {1, 0.5}}});
    ASSERT_TRUE(twice.ok());
    ASSERT_EQ(twice->size(), 3u);
    EXPECT_TRUE((*twice)[1].empty());
    // A cut at the very start follows the same rule and leaves an empty first run instead of being
    // skipped.
    auto at_start = pathops::split_records_at(recs, {{{0, 0}, {2, 0.5}}});
    ASSERT_TRUE(at_start.ok());
    EXPECT_TRUE((*at_start)[0].empty());
    RecordRun absent(3);
    auto e = pathops::split_records_at(absent, {});
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), "Unable to split empty set of path segments.");
    // An empty entry list is a valid question with nothing to find, whereas entries that all lack
    // a record are an error.
    auto no_entries = pathops::self_intersections({}, false, 0.001);
    ASSERT_TRUE(no_entries.ok());
    auto no_records = pathops::self_intersections({{0, nullptr}}, false, 0.001);
    ASSERT_FALSE(no_records.ok());
    EXPECT_EQ(no_records.error(), "No segments to check for self-intersections");
}

TEST(SplittingAtIntersections, FigureEightCutsIntoThreeRuns) {
    std::vector<SegmentRecord> eight;
    // The two diagonals cross at (1, 1). The joints between neighbours and the closing joint at
    // (0, 0) are not counted, so one intersection is left.
    Point pts[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}};
    for (int i = 0; i < 4; ++i) eight.push_back(SegmentRecord::source(Segment::line(pts[i], pts[i + 1]), i));
    auto ints = pathops::record_self_intersections(eight, 0.001);
    ASSERT_TRUE(ints.ok());
    ASSERT_EQ(ints->size(), 1u);
    auto runs = pathops::split_at_self_intersections(eight, 0.001);
    ASSERT_TRUE(runs.ok());
    // The single crossing is passed twice: the first run leads up to it, the middle one is the
    // closed loop through (2,2) and (2,0) back to (1,1), and the last leads home.
    ASSERT_EQ(runs->size(), 3u);
    EXPECT_EQ((*runs)[1].front().start(), (Point{1, 1}));
    EXPECT_EQ((*runs)[1].back().end(), (Point{1, 1}));
}

TEST(RayCrossings, SquareCornersAndVertical) {
    BezierPath sq = {M(0, 0), L(1, 0), L(1, 1), L(0, 1), Z()};
    // Crossings to the left of x = 2 on y = 0.5 are listed: the rising right edge counts -1 and
    // the falling left edge +1. They cancel, as they must for a point outside. From (0.5, 0.5)
    // only the left edge is met, so the winding number is 1.
    auto out = pathops::ray_crossings(sq, 2, 0.5);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].position, 1);
    EXPECT_EQ(out[0].direction, -1);
    EXPECT_EQ(out[1].position, 0);
    EXPECT_EQ(out[1].direction, 1);
    EXPECT_EQ(pathops::winding_number(sq, {0.5, 0.5}), 1);
    // The ray runs along the bottom edge through the corner (0, 0). The horizontal edge adds
    // nothing and the corner counts once; a double count there would turn inside into outside.
    auto corner = pathops::ray_crossings(sq, 0.5, 0);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].position, 0);
    auto v = pathops::ray_crossings_vertical(sq, 0.5, 2);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].direction, -v[1].direction);
    // Through q: a line counts, a curve does not.
    EXPECT_EQ(pathops::segment_ray_crossings(Segment::line({1, 0}, {1, 2}), 1, 1).size(), 1u);
    EXPECT_EQ(pathops::segment_ray_crossings(Segment::quad({1, 0}, {1, 1}, {1, 2}), 1, 1).size(), 0u);
    // A cubic that rises and falls is crossed twice.
    EXPECT_EQ(pathops::segment_ray_crossings(Segment::cubic({0, 0}, {0, 4}, {1, 4}, {1, 0}), 5, 1).size(), 2u);
}

TEST(Reconnection, ChainsTouchingPieces) {
    // The second path runs from (2,2) to (1,0), so it must be reversed to carry on from the first.
    // The third touches neither and begins a subpath of its own.
    std::vector<BezierPath> paths = {{M(0, 0), L(1, 0)}, {M(2, 2), L(1, 0)}, {M(5, 5), L(6, 6)}};
    auto pieces = pathops::collect_pieces({}, 0, paths);
    ASSERT_EQ(pieces.size(), 3u);
    // reconnect is tested alone, so the marks that classification would set are set by hand.
    for (auto& p : pieces) p.kept = true;
    auto r = pathops::reconnect(pieces, 1e-9);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(describe(*r), "M0,0 L1,0 L2,2 M5,5 L6,6 ");
    // A piece without length is dropped, but a horizontal line has a bounding box without height
    // and must still be collected.
    std::vector<BezierPath> dot = {{M(1, 1), L(1, 1)}};
    EXPECT_TRUE(pathops::collect_pieces({}, 0, dot).empty());
    std::vector<BezierPath> flat = {{M(0, 1), L(3, 1)}};
    EXPECT_EQ(pathops::collect_pieces({}, 0, flat).size(), 1u);
}

TEST(Classification, WindingAndCoincidence) {
    std::vector<BezierPath> paths = {{M(0, 0), L(0, 1)}, {M(1, 0), L(1, 1)}};
    auto pieces = pathops::collect_pieces(pathops::collect_pieces({}, 0, {paths[0]}), 1, {paths[1]});
    // Direct records: first operand crossed at 0, second at 0.0000001 (coincident).
    std::vector<BezierPath> keep = paths;
    auto p2 = pathops::collect_pieces(pathops::collect_pieces({}, 0, {keep[0]}), 1, {keep[1]});
    pathops::WalkState st;
    bool newly = false;
    // The positions differ by 1e-7, well within the 1e-3 given as tolerance, so the two pieces
    // count as lying on each other.
    std::vector<pathops::RayCrossing> cr{{0, 0, 0, 1}, {1e-7, 1, 1, 1}};
    EXPECT_FALSE(pathops::classify_crossings(cr, st, 1e-3, 17, p2, newly));
    EXPECT_TRUE(newly);
    EXPECT_TRUE(p2[0].kept);  // kept through the coincidence bit
    pathops::WalkState st2;
    // The return value does not say whether a piece was classified: here true goes with an
    // untouched piece, while false above came with newly set.
    std::vector<pathops::RayCrossing> stop{{0, 0, 0, 1, 2}};
    bool n2 = false;
    auto fresh = pathops::collect_pieces({}, 0, {keep[0]});
    EXPECT_TRUE(pathops::classify_crossings(stop, st2, 1e-3, 9, fresh, n2));
    EXPECT_FALSE(fresh[0].classified);
    (void)pieces;
}

TEST(BooleanOperation, DisjointEmptyAndAppend) {
    BezierPath a = rect_path(0, 0, 1, 1), b = rect_path(5, 5, 6, 6);
    using K = pathops::PathOperation::Kind;
    auto app = pathops::apply_operation(a, {K::Append, {}}, 0.001);
    EXPECT_EQ(describe(*app), describe(a));
    EXPECT_TRUE(pathops::apply_operation(a, {K::Intersection, b}, 0.001)->empty());
    EXPECT_TRUE(pathops::apply_operation(a, {K::ClipInside, b}, 0.001)->empty());
    // Neither outline is cut, so the union is simply the five commands of each rectangle together.
    EXPECT_EQ(pathops::apply_operation(a, {K::Union, b}, 0.001)->size(), 10u);
    // Subtracting a region that does not touch must equal subtracting nothing, down to the command
    // order.
    EXPECT_EQ(describe(*pathops::apply_operation(a, {K::Difference, b}, 0.001)), describe(*pathops::apply_operation(a, {K::Difference, {}}, 0.001)));
    EXPECT_FALSE(pathops::apply_operation(a, {K::Difference, {}}, 0.001)->empty());
    EXPECT_TRUE(pathops::apply_operation({}, {K::Intersection, b}, 0.001)->empty());
}

TEST(BooleanOperation, OpenPolylineClippedByRegion) {
    using K = pathops::PathOperation::Kind;
    BezierPath line = {M(-1, 0.5), L(2, 0.5)};
    BezierPath sq = rect_path(0, 0, 1, 1);
    // Clipping an open line cuts it where it enters and leaves the square, x = 0 and x = 1, and
    // does not close the piece. The outside clip gives the two tails as separate subpaths.
    auto in = pathops::apply_operation(line, {K::ClipInside, sq}, 0.001);
    ASSERT_TRUE(in.ok()) << in.error();
    EXPECT_EQ(describe(*in), "M0,0.5 L1,0.5 ");
    auto out = pathops::apply_operation(line, {K::ClipOutside, sq}, 0.001);
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_EQ(describe(*out), "M-1,0.5 L0,0.5 M1,0.5 L2,0.5 ");
    // A stretch lying on the region's border is kept by both clips.
    BezierPath edge = {M(0.2, 0), L(0.8, 0)};
    EXPECT_FALSE(pathops::apply_operation(edge, {K::ClipInside, sq}, 0.001)->empty());
    EXPECT_FALSE(pathops::apply_operation(edge, {K::ClipOutside, sq}, 0.001)->empty());
}

TEST(SelfIntersectionEnumeration, NeighboursAndClosingJointNotReported) {
    std::vector<SegmentRecord> sq;
    // Each corner is shared by two segments, and the last of the four also ends where the first
    // begins. None of these touches is a self-intersection.
    Point pts[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) sq.push_back(SegmentRecord::source(Segment::line(pts[i], pts[i + 1]), i));
    std::vector<pathops::IndexedEntry> entries;
    for (std::uint64_t k = 0; k < sq.size(); ++k) entries.emplace_back(k, &sq[k]);
    entries.emplace_back(9, nullptr);  // entries without a record are ignored
    EXPECT_TRUE(pathops::all_segment_intersections(entries, 1e-3, false, 0, 3).empty());
}
