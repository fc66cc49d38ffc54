#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "members/talvex-common/src/path/curves/utils.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;

TEST(PointApproxEq, ScaledAndFloorTolerances) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(utils::point_approx_eq({1e12, 0}, {1e12 + 50, 0}, 0));
    EXPECT_TRUE(utils::point_approx_eq({0, 0}, {1e-16, 0}, 0));
    EXPECT_TRUE(utils::point_approx_eq({inf, 0}, {inf, 0}, 0));
    EXPECT_FALSE(utils::point_approx_eq({inf, 0}, {inf, 1e-30}, 0));
    EXPECT_FALSE(utils::point_approx_eq({std::nan(""), 0}, {std::nan(""), 0}, 1));
}
