#include <gtest/gtest.h>

#include "members/talvex-common/src/path/vector_sort.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using vector_sort::VectorSorting;

namespace {
std::vector<std::string> order(const std::vector<BezierPath>& in, bool rotation,
                               const vector_sort::ContainmentMap& prec) {
    auto r = vector_sort::optimize_order(in, prec, rotation);
    EXPECT_TRUE(r.ok());
    std::vector<std::string> out;
    for (auto& p : *r) out.push_back(describe(p));
    return out;
}
}  // namespace

TEST(NearestPathOrdering, OpenLinesReversedWhenNearer) {
    std::vector<BezierPath> in{{M(10, 0), L(20, 0)}, {M(5, 0), L(1, 0)}};
    EXPECT_EQ(order(in, true, vector_sort::prepare_paths(in)),
              (std::vector<std::string>{"M1,0 L5,0 ", "M10,0 L20,0 "}));
}

TEST(NearestPathOrdering, ClosedSquareCandidatesAndRestart) {
    BezierPath sq = {M(10, 0), L(20, 0), L(20, 10), L(10, 10), L(10, 0)};
    auto e = vector_sort::path_entry_points(sq);
    ASSERT_EQ(e.kind, vector_sort::PathEnds::Closed);
    ASSERT_EQ(e.candidates.size(), 4u);
    EXPECT_EQ(e.candidates[2], (std::pair<std::uint64_t, Point>{2, {20, 10}}));
    std::vector<BezierPath> in{{M(0, 0), L(25, 12)}, sq};
    // After the line the current point is (25, 12): the square starts at (20, 10).
    auto out = order(in, true, vector_sort::prepare_paths(in));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "M20,10 L10,10 L10,0 L20,0 L20,10 ");
    // Without rotation a closed path is entered at its start.
    auto plain = order(in, false, vector_sort::prepare_paths(in));
    EXPECT_EQ(plain[1], describe(sq));
    // Two subpaths: treated as open.
    BezierPath two = {M(0, 0), L(1, 0), L(0, 0), M(5, 5), L(6, 6), L(0, 0)};
    EXPECT_EQ(vector_sort::path_entry_points(two).kind, vector_sort::PathEnds::Open);
}

TEST(NearestPathOrdering, DegenerateDroppedAndPrecedenceWaits) {
    std::vector<BezierPath> in{{M(1, 1)}, {M(0, 0), Z()}, {M(50, 0), L(60, 0)}, {M(1, 0), L(2, 0)}};
    vector_sort::ContainmentMap prec = vector_sort::prepare_paths(in);
    prec[3] = {2};  // the near path waits for the far one
    auto out = order(in, true, prec);
    EXPECT_EQ(out, (std::vector<std::string>{"M50,0 L60,0 ", "M2,0 L1,0 "}));
}

TEST(VectorSorting, ModesAndInsideOut) {
    std::vector<BezierPath> in{rect_path(0, 0, 10, 10), rect_path(2, 2, 4, 4), rect_path(100, 100, 101, 101)};
    auto off = vector_sort::sort_paths(in, VectorSorting::off);
    ASSERT_TRUE(off.ok());
    EXPECT_EQ(off->elements().front().p[0], (Point{0, 0}));
    auto opt = vector_sort::sort_paths(in, VectorSorting::optimize);
    ASSERT_TRUE(opt.ok());
    EXPECT_EQ(opt->elements().front().p[0], (Point{0, 0}));  // the outer square first
    auto io = vector_sort::sort_paths(in, VectorSorting::inside_out);
    ASSERT_TRUE(io.ok());
    EXPECT_EQ(io->elements().front().p[0], (Point{2, 2}));  // the inner square first
    auto empty = vector_sort::sort_paths({}, VectorSorting::inside_out);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->elements().empty());
}

TEST(Containment, MapsAndTouchingSquares) {
    std::vector<BezierPath> in{rect_path(0, 0, 10, 10), rect_path(1, 1, 9, 9), rect_path(2, 2, 3, 3),
                               rect_path(10, 0, 20, 10)};
    auto inside = vector_sort::build_containment_map(in, true);
    EXPECT_EQ(inside.at(0), (std::set<std::uint64_t>{1, 2}));
    EXPECT_TRUE(inside.at(3).empty());
    auto containers = vector_sort::build_containment_map(in, false);
    EXPECT_EQ(containers.at(2), (std::set<std::uint64_t>{0, 1}));
    EXPECT_EQ(vector_sort::nesting_depth(containers, 2), 2u);
    EXPECT_EQ(vector_sort::containers_of(inside, 2), (std::vector<std::uint64_t>{0, 1}));
    EXPECT_FALSE(vector_sort::path_contains(in[0], in[3]));
    auto between = vector_sort::containment_between(in, {0, 1}, {0, 1, 2, 3});
    EXPECT_EQ(between.at(1), std::set<std::uint64_t>{2});
}

TEST(KeepOrder, ClosesAndCoincidentPoints) {
    EXPECT_EQ(describe(vector_sort::keep_order({rect_path(0, 0, 1, 1)}).elements()), "M0,0 L1,0 L1,1 L0,1 L0,0 ");
    BezierPath explicit_close = {M(0, 0), L(1, 0), L(1, 1), L(0, 1), L(0, 0), Z()};
    EXPECT_EQ(describe(vector_sort::keep_order({explicit_close}).elements()), "M0,0 L1,0 L1,1 L0,1 L0,0 ");
    auto joined = vector_sort::keep_order({{M(0, 0), L(1, 0)}, {M(1, 0), L(2, 0)}, {M(5, 5), L(6, 5)}});
    EXPECT_EQ(describe(joined.elements()), "M0,0 L1,0 L2,0 M5,5 L6,5 ");
    EXPECT_EQ(describe(vector_sort::keep_order({{M(0, 0), L(0, 0), Q(1, 1, 0, 0)}}).elements()), "M0,0 Q1,1,0,0 ");
}
