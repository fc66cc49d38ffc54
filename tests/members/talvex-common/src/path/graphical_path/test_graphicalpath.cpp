/*
 * Checks contours built from path elements: the tolerance taken from their coordinates, the
 * bounding box kept after first use, containment between two contours, and nesting over a list of
 * them. The nesting test builds a child map from the list, reads depths out of it and turns the
 * depths into outer flags. The last test leaves geometry aside and feeds hand-made index maps,
 * cycles among them, to the routines that walk such maps.
 */
#include <gtest/gtest.h>

#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/graphical_path/nestingmap.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using graphical_path::GraphicalPath;

TEST(GraphicalPath, ToleranceFromLargerEdges) {
    EXPECT_DOUBLE_EQ(GraphicalPath({M(0, 0), L(1e6, 1e6)}).tolerance(), 1e-4);
    // 1e-10 times 1e-9 would be 1e-19; the expected value is the machine epsilon of a double, so
    // the tolerance has a lower bound.
    EXPECT_DOUBLE_EQ(GraphicalPath({M(0, 0), L(1e-9, 1e-9)}).tolerance(), 2.220446049250313e-16);
    // The expected value is 1e-10 times 100, the size of the larger edge at -100; the farther
    // corner at -500 would give 5e-8.
    EXPECT_DOUBLE_EQ(GraphicalPath({M(-500, -500), L(-100, -100)}).tolerance(), 1e-8);
}

TEST(GraphicalPath, CacheFilledAndEmptiedOnReplace) {
    GraphicalPath g(rect_path(0, 0, 1, 1));
    EXPECT_FALSE(g.cached_box());
    // Called only to fill the cache; the result is checked after the replacement below.
    g.bounding_box();
    ASSERT_TRUE(g.cached_box());
    // If the old box outlived the new elements, the last check would still see the unit square.
    g.set_elements(rect_path(0, 0, 2, 2));
    EXPECT_FALSE(g.cached_box());
    EXPECT_EQ(g.bounding_box(), (Rect{0, 0, 2, 2}));
}

TEST(GraphicalPath, Containment) {
    GraphicalPath outer(rect_path(0, 0, 10, 10));
    EXPECT_TRUE(outer.contains(GraphicalPath(rect_path(2, 2, 4, 4))));
    EXPECT_FALSE(outer.contains(GraphicalPath(rect_path(8, 8, 12, 12))));
    EXPECT_FALSE(GraphicalPath(rect_path(0, 0, 2, 2)).contains(GraphicalPath(rect_path(1, 1, 3, 3))));
    // U shape: an edge spanning the gap between the arms leaves the outline.
    BezierPath u = {M(0, 0), L(10, 0), L(10, 10), L(7, 10), L(7, 3), L(3, 3), L(3, 10), L(0, 10), Z()};
    // The four corners lie in the arms (x 1 and 9, the gap running from 3 to 7), so looking at
    // corners alone would wrongly accept the bar.
    BezierPath bridge = {M(1, 8), L(9, 8), L(9, 9), L(1, 9), Z()};
    EXPECT_FALSE(GraphicalPath(u).contains(GraphicalPath(bridge)));
    EXPECT_FALSE(GraphicalPath(u, false).contains(GraphicalPath(bridge)));
    // Touching from inside along an edge: still inside.
    EXPECT_TRUE(outer.contains(GraphicalPath(rect_path(0, 2, 4, 4))));
}

TEST(GraphicalPath, NormalizeForOffset) {
    GraphicalPath g({M(0, 0), L(5, 0), L(0.0005, 0), Z()}, false);
    // Fills the cache before g is copied into the list; with both caches empty the last comparison
    // would prove nothing.
    g.bounding_box();
    auto n = graphical_path::normalize_for_offset({g}, 0.001);
    ASSERT_EQ(n.size(), 1u);
    // The last point is 0.0005 from the start, within the 0.001 passed in, so the close goes and
    // no line back to (0, 0) takes its place.
    EXPECT_EQ(describe(n[0].elements()), "M0,0 L5,0 L0.0005,0 ");
    EXPECT_FALSE(n[0].nonzero());
    EXPECT_EQ(n[0].cached_box(), g.cached_box());
}

TEST(Nesting, DepthsAndOuterFlags) {
    std::vector<GraphicalPath> three{GraphicalPath(rect_path(0, 0, 10, 10)), GraphicalPath(rect_path(1, 1, 9, 9)),
                                     GraphicalPath(rect_path(2, 2, 8, 8))};
    auto m = graphical_path::nesting_map(three);
    // Contour 0 surrounds contour 2 as well, but the map holds direct children, so 2 stands under
    // 1 alone.
    EXPECT_EQ(m.children.at(0), std::set<std::uint64_t>{1});
    EXPECT_EQ(m.children.at(1), std::set<std::uint64_t>{2});
    EXPECT_EQ(graphical_path::nesting_depth(m, 2), 2u);
    auto flags = graphical_path::with_outer_flag(three, m);
    // The flag follows the parity of the depth: 0 and 2 are outer, 1 is not.
    EXPECT_TRUE(flags[0].outer);
    EXPECT_FALSE(flags[1].outer);
    EXPECT_TRUE(flags[2].outer);
    // Reversed order gives the same depths.
    std::vector<GraphicalPath> rev{three[2], three[1], three[0]};
    auto mr = graphical_path::nesting_map(rev);
    EXPECT_EQ(graphical_path::nesting_depth(mr, 0), 2u);
    // Two islands in one contour both have depth 1.
    std::vector<GraphicalPath> islands{GraphicalPath(rect_path(0, 0, 10, 10)), GraphicalPath(rect_path(1, 1, 3, 3)),
                                       GraphicalPath(rect_path(5, 5, 7, 7))};
    auto mi = graphical_path::nesting_map(islands);
    EXPECT_EQ(graphical_path::nesting_depth(mi, 1), 1u);
    EXPECT_EQ(graphical_path::nesting_depth(mi, 2), 1u);
    // When both would contain each other only i-contains-j is recorded.
    auto both = vector_sort::build_relation(2, [](std::size_t, std::size_t) { return true; });
    EXPECT_EQ(both.at(0), std::set<std::uint64_t>{1});
    EXPECT_TRUE(both.at(1).empty());
}

TEST(Nesting, CyclesOfMutualContainmentEnd) {
    vector_sort::ContainmentMap cyc{{0, {1}}, {1, {2}}, {2, {0, 3}}, {3, {}}};
    auto reduced = cyc;
    // The reduced map is not compared; on the cycle 0, 1, 2 the call just has to return.
    vector_sort::reduce_to_direct_children(reduced);
    std::set<std::uint64_t> d;
    vector_sort::collect_descendants(cyc, 0, d);
    // Index 0 is among its own descendants because the cycle leads back to it.
    EXPECT_EQ(d, (std::set<std::uint64_t>{0, 1, 2, 3}));
    auto containers = vector_sort::invert(cyc);
    for (std::uint64_t k = 0; k < 4; ++k) EXPECT_LE(vector_sort::nesting_depth(containers, k), 4u);
    // A map whose relation test says "contains" both ways for every pair.
    auto everything = vector_sort::build_relation(5, [](std::size_t, std::size_t) { return true; });
    vector_sort::reduce_to_direct_children(everything);
    // With i-contains-j kept only for the lower i, five entries reduce to the chain 0, 1, 2, 3, 4,
    // so the last has depth 4.
    EXPECT_EQ(vector_sort::nesting_depth(vector_sort::invert(everything), 4), 4u);
    // A very deep chain is walked without exhausting the stack.
    vector_sort::ContainmentMap chain;
    // The map is already in the form nesting_depth reads, with k naming its container k - 1, so no
    // inversion is needed and the depth of k is k.
    for (std::uint64_t k = 0; k < 200000; ++k) chain[k] = k ? std::set<std::uint64_t>{k - 1} : std::set<std::uint64_t>{};
    EXPECT_EQ(vector_sort::nesting_depth(chain, 199999), 199999u);
}
