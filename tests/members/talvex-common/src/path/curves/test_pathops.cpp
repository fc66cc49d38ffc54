#include <gtest/gtest.h>

#include "members/talvex-common/src/path/curves/pathops.h"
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
