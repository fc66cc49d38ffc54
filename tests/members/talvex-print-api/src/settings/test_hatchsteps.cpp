/*
 * Checks the single steps of hatch generation on inputs small enough to work out by hand. The
 * steps are called as free functions that take paths, spans, flags or index sets and return new
 * values, so the tests need no set-up and can run in any order. Several expectations fix the order
 * of the result as well as its content. Two steps take a callback, which the tests use to see what
 * is passed in and what is done with the answer.
 */
#include "members/talvex-print-api/src/settings/hatchsteps.h"

#include <gtest/gtest.h>

using namespace hatch;
using path::PathElement;

namespace {
// The lower corner lies on the diagonal at (x0, x0), so square(1, 1) spans 1 to 2 on both axes and
// lies inside square(0, 10).
BezierPath square(double x0, double size)
{
    return {PathElement::move({x0, x0}), PathElement::line({x0 + size, x0}), PathElement::line({x0 + size, x0 + size}),
            PathElement::line({x0, x0 + size}), PathElement::close()};
}
} // namespace

TEST(HatchSteps, PartitionIndices)
{
    // The second argument is the number of the first flag. Flags 0 and 2 are set, which gives 10
    // and 12, and the others give 11 and 13.
    auto [set, unset] = partition_indices({true, false, true, false}, 10);
    EXPECT_EQ(set, (std::vector<std::uint64_t>{10, 12}));
    EXPECT_EQ(unset, (std::vector<std::uint64_t>{11, 13}));
}

TEST(HatchSteps, RunBreakPositions)
{
    const BezierPath lines{PathElement::move({0, 0}), PathElement::line({1, 0}), PathElement::line({1, 1}), PathElement::close()};
    // Lines and the closing element do not break a run, so the one position is the end of the
    // path, 4.
    EXPECT_EQ(run_break_positions(lines), (std::vector<std::uint64_t>{4}));
    const BezierPath mixed{PathElement::move({0, 0}), PathElement::cubic({1, 0}, {1, 1}, {2, 2}), PathElement::line({3, 3}),
                           PathElement::move({5, 5}), PathElement::line({6, 6})};
    // Breaks fall before the cubic at 1, before the second move at 3 and at the end, 5. There is
    // none at 2, where the line follows the cubic.
    EXPECT_EQ(run_break_positions(mixed), (std::vector<std::uint64_t>{1, 3, 5}));
    EXPECT_EQ(run_break_positions({PathElement::move({0, 0})}), (std::vector<std::uint64_t>{1}));
}

TEST(HatchSteps, AlternateSpanDirection)
{
    const std::vector<Span> spans{{1, 0, 1, 2}, {3, 2, 3, 4}, {5, 4, 5, 6}};
    // The second argument shifts which spans run forward: with 0 it is the first and third, with 1
    // the second.
    auto even = alternate_span_direction(spans, 0, 7, 8);
    EXPECT_TRUE(even[0].forward);
    EXPECT_FALSE(even[1].forward);
    EXPECT_TRUE(even[2].forward);
    // The span {3, 2, 3, 4} turns into a record with the passed 7 and 8 in second and fourth
    // place. A span that runs backward keeps its ends in the same order, and only the flag tells
    // the direction.
    EXPECT_EQ(even[1], (LineRecord{2, 7, 3, 8, 3, 4, false}));
    auto odd = alternate_span_direction(spans, 1, 7, 8);
    EXPECT_FALSE(odd[0].forward);
    EXPECT_TRUE(odd[1].forward);
}

TEST(HatchSteps, ContourGroupsInKeyOrder)
{
    const std::vector<BezierPath> contours{square(0, 10), square(1, 1), square(3, 1), square(20, 5)};
    // Groups come out by ascending key although 3 is written first. Within a group the key's own
    // contour leads and its members follow in ascending order, so {2, 1} gives contours 1 and 2.
    auto groups = contour_group_paths(contours, {{3, {}}, {0, {2, 1}}});
    ASSERT_TRUE(groups.ok());
    ASSERT_EQ(groups.value().size(), 2u);
    EXPECT_EQ(groups.value()[0], (std::vector<BezierPath>{contours[0], contours[1], contours[2]}));
    EXPECT_EQ(groups.value()[1], (std::vector<BezierPath>{contours[3]}));
    // Index 9 is beyond the four contours and makes the whole call fail.
    EXPECT_FALSE(contour_group_paths(contours, {{0, {9}}}).ok());
}

TEST(HatchSteps, FlagsByContainmentHeight)
{
    // Three nested rings listed innermost first: each set holds the later rings enclosing it.
    const std::vector<BezierPath> rings{square(4, 2), square(2, 6), square(0, 10)};
    // The heights are 2, 1 and 0 for these sets, and an even height sets the flag. Neighbouring
    // rings therefore alternate.
    auto innermostFirst = flag_contours_by_height(rings, 0, {{0, {1, 2}}, {1, {2}}, {2, {}}});
    EXPECT_TRUE(innermostFirst[2].flag);
    EXPECT_FALSE(innermostFirst[1].flag);
    EXPECT_TRUE(innermostFirst[0].flag);
    // With the outermost ring first no later ring encloses an earlier one, so the sets are empty,
    // every height is 0 and all the flags are set.
    auto outermostFirst = flag_contours_by_height(rings, 0, {{0, {}}, {1, {}}, {2, {}}});
    for (const auto &c : outermostFirst)
        EXPECT_TRUE(c.flag);
    // A cycle ends the chain: a contour already on it is not counted again.
    EXPECT_EQ(containment_height({{0, {1}}, {1, {0}}}, 0), 1u);
    // The third argument is the height to start from: 3 plus the one step that the cycle allows
    // gives 4.
    EXPECT_EQ(containment_height({{0, {1}}, {1, {0}}}, 0, 3), 4u);
}

// Deeply nested outlines (concentric rings of an engraved target): every ring's
// set holds all the rings around it, and the height is found once per ring,
// not once per chain through the sets.
TEST(HatchSteps, ContainmentHeightOfDeepNesting)
{
    ContourGroups enclosing;
    const std::uint64_t rings = 200;
    for (std::uint64_t i = 0; i < rings; ++i)
        for (std::uint64_t j = i + 1; j < rings; ++j)
            enclosing[i].insert(j);
    // Ring 0 lies in 199 others. The number of chains from it doubles with each further ring, so a
    // walk along every chain would not finish in practice.
    EXPECT_EQ(containment_height(enclosing, 0), rings - 1);
    EXPECT_EQ(containment_height(enclosing, rings - 2), 1u);
    // The last ring has no entry in the map at all, which counts as height 0.
    EXPECT_EQ(containment_height(enclosing, rings - 1), 0u);
}

TEST(HatchSteps, ElementRunPoints)
{
    const std::vector<PathElement> run{PathElement::move({0, 0}), PathElement::cubic({1, 0}, {1, 1}, {2, 2}), PathElement::line({3, 3}),
                                       PathElement::quad({4, 4}, {5, 5}), PathElement::close()};
    // The ends of the cubic and the quad, (2, 2) and (5, 5), are left out. The line's end stays,
    // and the point passed in comes last.
    EXPECT_EQ(element_run_points(run, 1, 4, {9, 9}), (std::vector<path::Point>{{3, 3}, {9, 9}}));
    EXPECT_TRUE(element_run_points(run, 1, 1, {9, 9}).empty());
    EXPECT_TRUE(element_run_points(run, 1, 0, {9, 9}).empty());
    // A start beyond the five elements gives an empty result too, without reading outside the run.
    EXPECT_TRUE(element_run_points(run, 7, 3, {9, 9}).empty());
}

TEST(HatchSteps, PatternLinesPerGroupStopsAtFirstError)
{
    const std::vector<std::vector<BezierPath>> groups{{square(0, 1)}, {}, {square(5, 1)}};
    int calls = 0;
    // The answer has three forms: lines, no lines, or an error. No lines for the empty second
    // group drops that group, but the third is still visited, so three calls give two results.
    auto lines = pattern_lines_per_group(groups, [&](const std::vector<BezierPath> &g) -> talvex::ErrorOr<std::optional<std::vector<BezierPath>>> {
        ++calls;
        if (g.empty())
            return std::optional<std::vector<BezierPath>>{};
        return std::optional<std::vector<BezierPath>>{g};
    });
    ASSERT_TRUE(lines.ok());
    EXPECT_EQ(lines.value().size(), 2u);
    EXPECT_EQ(calls, 3);
    // Now the second group gives an error. Its message becomes the result unchanged, and the lines
    // already made for the first group are not returned.
    auto failing = pattern_lines_per_group(groups, [](const std::vector<BezierPath> &g) -> talvex::ErrorOr<std::optional<std::vector<BezierPath>>> {
        if (g.empty())
            return talvex::ErrorOr<std::optional<std::vector<BezierPath>>>::failure("no scan lines");
        return std::optional<std::vector<BezierPath>>{g};
    });
    ASSERT_FALSE(failing.ok());
    EXPECT_EQ(failing.error(), "no scan lines");
}

TEST(HatchSteps, SegmentPointsTaggedWithTheirSegment)
{
    const BezierPath triangle{PathElement::move({0, 0}), PathElement::line({4, 0}), PathElement::line({0, 3}), PathElement::close()};
    // The routine gives the segment's middle; the parameters are passed through.
    auto routine = [](const path::Segment &s, double first, double second) {
        EXPECT_EQ(first, 0.25);
        EXPECT_EQ(second, 0.5);
        const auto a = s.p[0];
        // A line has its end in p[1]. Any other kind is read as a cubic, with its end in p[3].
        const auto b = s.kind == path::Segment::Line ? s.p[1] : s.p[3];
        return std::vector<TaggedPoint>{{(a.x + b.x) / 2, (a.y + b.y) / 2, 99}};
    };
    // The routine's tag of 99 is replaced by the number of the segment. The closing element counts
    // as a segment from (0, 3) back to (0, 0), whose middle is (0, 1.5). Points handed in
    // beforehand follow at the end and keep their tag, here 42.
    auto points = segment_points(triangle, 0.25, 0.5, routine, {{7, 7, 42}});
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], (TaggedPoint{2, 0, 0}));
    EXPECT_EQ(points[1], (TaggedPoint{2, 1.5, 1}));
    EXPECT_EQ(points[2], (TaggedPoint{0, 1.5, 2}));
    EXPECT_EQ(points[3], (TaggedPoint{7, 7, 42}));
}
