// A bounded stress run: many random boolean operations, offsets and orderings
// on random and hostile paths finish without a crash or a hang, and every
// failure is an error text.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <random>

#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;

namespace {
// Sorts one result into the two counters that the run compares at its end. An empty error text
// marks the test as failed without stopping the run.
template <class R>
void tally(const R& r, int& ok, int& failed) {
    if (r.ok()) {
        ++ok;
        return;
    }
    EXPECT_FALSE(r.error().empty());
    ++failed;
}
// Gives one of ten awkward paths, chosen by which % 10. Case 8 alone draws from rng, so the
// numbers used up depend on the case.
BezierPath hostile(std::mt19937& rng, int which) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    switch (which % 10) {
    case 0: return {};
    case 1: return {M(1, 1)};
    case 2: return {M(1, 1), L(1, 1), L(1, 1), Z()};
    case 3: return {Z(), L(1, 1)};
    case 4: return {M(0, 0), L(nan, 1), L(2, 2), Z()};
    case 5: return {M(0, 0), L(inf, 1), L(2, 2), Z()};
    // Near 1e15 neighbouring doubles lie 0.125 apart, so this unit-sized curve spans just eight
    // representable steps.
    case 6: return {M(1e15, 1e15), C(1e15 + 1, 1e15, 1e15, 1e15 + 1, 1e15 + 1, 1e15 + 1), Z()};
    case 7: return {M(0, 0), C(10, 10, 0, 10, 10, 0), Z()};  // self-crossing cubic
    case 8: {
        BezierPath p = random_closed_path(rng, {0, 0}, 10, 6);
        // The copy is needed because insert may not take its range from the vector it is growing.
        BezierPath q = p;
        p.insert(p.end(), q.begin(), q.end());  // a subpath twice
        return p;
    }
    default: return {M(0, 0), L(10, 0), L(0, 10), L(10, 10), Z()};  // bow tie
    }
}
}  // namespace

TEST(StressRun, RandomOperationsFinish) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> off(-20, 20);
    auto start = std::chrono::steady_clock::now();
    int ok = 0, failed = 0;
    for (int k = 0; k < 400; ++k) {
        // Multiples of 3 make a hostile and multiples of 4 make b hostile, so k = 0, 12, 24 and so
        // on pair two hostile paths.
        BezierPath a = (k % 3 == 0) ? hostile(rng, int(rng() % 10)) : random_closed_path(rng, {0, 0}, 30, 3 + int(rng() % 8));
        BezierPath b = (k % 4 == 0) ? hostile(rng, int(rng() % 10))
                                    : random_closed_path(rng, {off(rng), off(rng)}, 25, 3 + int(rng() % 8));
        auto kind = static_cast<pathops::PathOperation::Kind>(rng() % 6);
        auto r = pathops::apply_operation(a, {kind, b}, 0.001);
        tally(r, ok, failed);
        graphical_path::GraphicalPath g(a);
        // The first value is -0.75, 0.25 or 1.25, so it is never zero.
        offset::OffsetSettings s{double(rng() % 3) - 1.0 + 0.25, static_cast<offset::LineJoin>(rng() % 3),
                                 static_cast<offset::OffsetSide>(rng() % 4),
                                 static_cast<offset::OpenOffsetSide>(rng() % 2)};
        auto o = offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
        tally(o, ok, failed);
        auto v = vector_sort::sort_paths({a, b}, static_cast<vector_sort::VectorSorting>(rng() % 3));
        tally(v, ok, failed);
    }
    // Each of the 400 rounds tallies three results, so more than 600 of the 1200 must succeed.
    EXPECT_GT(ok, failed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
}
