#include <gtest/gtest.h>

#include <cmath>

#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/offset/pre_processing.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using offset::LineJoin;
using offset::OffsetSettings;
using offset::OffsetSide;

namespace {
Rect box_of(const BezierPath& p) { return bounding_box(p); }

Result<BezierPath> kerf(const BezierPath& p, double d, LineJoin j, OffsetSide side = OffsetSide::outside) {
    graphical_path::GraphicalPath g(p);
    OffsetSettings s{d, j, side, offset::OpenOffsetSide::right_hand_rule};
    return offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
}
}  // namespace

TEST(SubpathOffset, SquareOutsideAndInside) {
    BezierPath sq = {M(0, 0), L(10, 0), L(10, 10), L(0, 10), Z()};
    auto out = kerf(sq, 1, LineJoin::miter, OffsetSide::outside);
    ASSERT_TRUE(out.ok()) << out.error();
    Rect b = box_of(*out);
    EXPECT_NEAR(b.x0, -1, 1e-9);
    EXPECT_NEAR(b.y1, 11, 1e-9);
    auto in = kerf(sq, 1, LineJoin::miter, OffsetSide::inside);
    ASSERT_TRUE(in.ok()) << in.error();
    Rect c = box_of(*in);
    EXPECT_NEAR(c.x0, 1, 1e-9);
    EXPECT_NEAR(c.x1, 9, 1e-9);
    std::cout << describe(*out) << "\n" << describe(*in) << "\n";
}
