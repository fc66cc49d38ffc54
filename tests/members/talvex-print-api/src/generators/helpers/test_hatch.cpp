#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/helpers/hatch.h"

namespace {

using path::BezierPath;
using path::PathElement;
using path::Point;
using talvex::hatch::OutlineVertex;
namespace hatch = talvex::hatch;
using Kind = settings::HatchPatternType::Kind;

// Rows of RGBA bytes from a picture: '#' covered (black), '.' uncovered.
std::vector<std::vector<uint8_t>> raster(const std::vector<std::string>& rows)
{
    std::vector<std::vector<uint8_t>> out;
    for (const auto& r : rows) {
        std::vector<uint8_t> row;
        for (char c : r) {
            const uint8_t v = c == '#' ? 0 : 255;
            row.insert(row.end(), {v, v, v, 255});
        }
        out.push_back(row);
    }
    return out;
}

std::vector<OutlineVertex> vertices_of(const std::vector<std::string>& picture)
{
    std::vector<OutlineVertex> v;
    std::vector<uint8_t> above;
    auto rows = raster(picture);
    for (size_t y = 0; y < rows.size(); ++y) {
        EXPECT_TRUE(hatch::build_outline_vertices(v, above, rows[y], y));
        above = rows[y];
    }
    EXPECT_TRUE(hatch::build_outline_vertices(v, above, {}, rows.size()));
    return v;
}

BezierPath polygon(std::vector<Point> pts)
{
    BezierPath p{PathElement::move(pts[0])};
    for (size_t i = 1; i < pts.size(); ++i)
        p.push_back(PathElement::line(pts[i]));
    p.push_back(PathElement::line(pts[0]));
    return p;
}

// The corner list over several of its blocks: every corner reads back where
// it was written, after swaps across blocks and after a move.
TEST(OutlineVertexList, CornersOverManyBlocksReadBackAfterSwapsAndMoves)
{
    hatch::OutlineVertexList list;
    const uint32_t n = 700000;
    for (uint32_t i = 0; i < n; ++i)
        list.push_back({i, n - i, uint8_t(i % 251)});
    ASSERT_EQ(list.size(), n);
    std::swap(list[3], list[n - 2]);
    hatch::OutlineVertexList moved(std::move(list));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(moved.size(), n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t was = i == 3 ? n - 2 : i == n - 2 ? 3 : i;
        ASSERT_EQ(moved[i], (OutlineVertex{was, n - was, uint8_t(was % 251)})) << i;
    }
    list = std::move(moved);
    EXPECT_EQ(list.size(), n);
    EXPECT_EQ(list[n - 1].x, n - 1);
}

TEST(HatchOutline, VertexCodesAndCoverage)
{
    EXPECT_EQ(hatch::vertex_code(true, false, false, false), 5);
    EXPECT_EQ(hatch::vertex_code(false, true, false, false), 9);
    EXPECT_EQ(hatch::vertex_code(false, false, true, false), 6);
    EXPECT_EQ(hatch::vertex_code(false, false, false, true), 10);
    EXPECT_EQ(hatch::vertex_code(false, true, true, true), 133);
    EXPECT_EQ(hatch::vertex_code(true, false, true, true), 137);
    EXPECT_EQ(hatch::vertex_code(true, true, false, true), 134);
    EXPECT_EQ(hatch::vertex_code(true, true, true, false), 138);
    EXPECT_EQ(hatch::vertex_code(true, true, false, false), 0);
    EXPECT_EQ(hatch::vertex_code(true, false, false, true), 0);
    const uint8_t transparent[4] = {0, 0, 0, 0}, near_white[4] = {250, 250, 250, 255}, light[4] = {249, 255, 255, 255};
    EXPECT_FALSE(hatch::covered_pixel(transparent));
    EXPECT_FALSE(hatch::covered_pixel(near_white));
    EXPECT_TRUE(hatch::covered_pixel(light));
    std::vector<OutlineVertex> v;
    EXPECT_EQ(hatch::build_outline_vertices(v, {1, 2, 3}, {}, 0).error(),
        "Could not build hatch outline vertices, incorrect data from pixmap.");
}

TEST(HatchOutline, OnePixelGivesFourCornersAndOneContour)
{
    std::vector<std::string> pic(7, std::string(6, '.'));
    pic[5][3] = '#';
    auto v = vertices_of(pic);
    const std::vector<OutlineVertex> expected{{3, 5, 10}, {4, 5, 6}, {3, 6, 9}, {4, 6, 5}};
    EXPECT_EQ(v, expected);
    // A tiny tolerance keeps every corner.
    auto c = hatch::vertices_to_paths(0, 0, v, 1e-9);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 1u);
    EXPECT_EQ((*c)[0], polygon({{3, 5}, {4, 5}, {4, 6}, {3, 6}}));
    // Tolerance 2 reduces it to a move and the line back to its start.
    auto s = hatch::vertices_to_paths(0, 0, v, 2.0);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0], (BezierPath{PathElement::move({3, 5}), PathElement::line({3, 5})}));
}

TEST(HatchOutline, CornerLimitEndsWithAnError)
{
    // Three single pixels: two corners each on the grid line above and below.
    auto rows = raster({"#.#.#.", "......"});
    std::vector<OutlineVertex> v;
    ASSERT_TRUE(hatch::build_outline_vertices(v, {}, rows[0], 0, 6));
    ASSERT_EQ(v.size(), 6u);
    auto full = v;
    EXPECT_TRUE(hatch::build_outline_vertices(full, rows[0], rows[1], 1, 12));
    EXPECT_EQ(full.size(), 12u);
    // One corner more than the limit allows ends with the error.
    auto over = v;
    auto refused = hatch::build_outline_vertices(over, rows[0], rows[1], 1, 11);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Could not build hatch outline vertices, the outline has too many corners.");
    EXPECT_EQ(over.size(), 11u); // filled up to the limit, never past it
    EXPECT_EQ(hatch::kMaxOutlineVertices, 50'000'000u);
}

TEST(HatchOutline, InnerCornerAndDiagonalTouch)
{
    auto block = vertices_of({"#.", "##"});
    int inner = 0;
    for (const auto& v : block)
        inner += v.code == 137;
    EXPECT_EQ(inner, 1);
    auto c = hatch::vertices_to_paths(0, 0, block, 1e-9);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 1u);
    EXPECT_EQ((*c)[0].size(), 7u); // six corners and the line back
    auto diagonal = hatch::vertices_to_paths(0, 0, vertices_of({"#.", ".#"}), 1e-9);
    ASSERT_TRUE(diagonal);
    ASSERT_EQ(diagonal->size(), 1u);
    EXPECT_EQ((*diagonal)[0].size(), 7u); // six corners, crossing itself at the shared point
}

TEST(HatchOutline, FarApartCornersTraceAsNearOnes)
{
    // Corners whose columns or rows lie far apart are looked up among the
    // distinct ones instead of by their number: the contours are those of
    // the same picture near the origin, moved.
    const std::vector<std::string> pic{
        "##....#.",
        "#.#..###",
        "###...#.",
        "....#...",
        "...#.#..",
    };
    const auto near = vertices_of(pic);
    for (const auto& [sx, sy] : {std::pair<uint32_t, uint32_t>{1u << 30, 0}, {0, 3'000'000'000u}, {1u << 31, 1u << 29}}) {
        auto far = near;
        for (auto& v : far) {
            v.x += sx;
            v.y += sy;
        }
        for (const double tolerance : {1e-9, 2.0}) {
            auto expected = hatch::vertices_to_paths(double(sx), double(sy), near, tolerance);
            auto got = hatch::vertices_to_paths(0, 0, far, tolerance);
            ASSERT_TRUE(expected);
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, *expected) << sx << " " << sy << " " << tolerance;
            EXPECT_GE(got->size(), 3u);
        }
    }
}

TEST(HatchOutline, RingAndIslandGroups)
{
    const std::vector<std::string> pic{
        "#########",
        "#.......#",
        "#..###..#",
        "#..###..#",
        "#..###..#",
        "#.......#",
        "#########",
    };
    auto flat = hatch::generate_contours(0, 0, vertices_of(pic), false, true);
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->size(), 1u);
    EXPECT_EQ((*flat)[0].size(), 3u);
    auto combined = hatch::generate_contours(0, 0, vertices_of(pic), true, true);
    ASSERT_TRUE(combined);
    ASSERT_EQ(combined->size(), 1u);
    EXPECT_EQ((*combined)[0].size(), 3u);
    auto apart = hatch::generate_contours(0, 0, vertices_of(pic), true, false);
    ASSERT_TRUE(apart);
    ASSERT_EQ(apart->size(), 2u);
    std::vector<size_t> sizes{(*apart)[0].size(), (*apart)[1].size()};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2}));
}

TEST(HatchOutline, SimplifyStaircase)
{
    std::vector<Point> pts{{0, 0}};
    for (int i = 0; i < 20; ++i) {
        pts.push_back({double(i + 1), double(i)});
        pts.push_back({double(i + 1), double(i + 1)});
    }
    pts.push_back({0, 20});
    auto s = hatch::simplify_path(polygon(pts), 2.0);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (BezierPath{PathElement::move({0, 0}), PathElement::line({20, 20}), PathElement::line({0, 20}),
                      PathElement::line({0, 0})}));
    auto straight = hatch::simplify_path(
        BezierPath{PathElement::move({0, 0}), PathElement::line({10, 0}), PathElement::line({20, 0}), PathElement::line({30, 0})},
        2.0);
    ASSERT_TRUE(straight);
    EXPECT_EQ(*straight, (BezierPath{PathElement::move({0, 0}), PathElement::line({30, 0})}));
    EXPECT_FALSE(hatch::simplify_path(polygon(pts), 0.0));
}

settings::HatchPatternType pattern(Kind k, float spacing_inches_at_1200_per_unit, float angle)
{
    // spacing in millimetres such that resolution x spacing in inches gives the pitch wanted
    settings::HatchPatternType t;
    t.kind = k;
    t.spacing = spacing_inches_at_1200_per_unit / 1200.0f / 0.03937008f;
    t.angle = angle;
    return t;
}

struct Stroke {
    Point a, b;
};
std::vector<Stroke> strokes(const BezierPath& p)
{
    std::vector<Stroke> out;
    Point cur{};
    for (const auto& e : p) {
        if (e.kind == PathElement::Line)
            out.push_back({cur, e.p[0]});
        if (e.end())
            cur = *e.end();
    }
    return out;
}

TEST(HatchLines, SweepOfASquare)
{
    const hatch::ContourGroup square{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})};
    auto lines = hatch::generate_pattern_lines(square, pattern(Kind::Sweep, 10, 0), 1200);
    ASSERT_TRUE(lines);
    const auto s = strokes(*lines);
    ASSERT_EQ(s.size(), 11u);
    for (size_t i = 0; i < s.size(); ++i) {
        const double y = 0.001 + double(i) * (99.998 / 10);
        EXPECT_NEAR(s[i].a.y, y, 1e-9);
        EXPECT_NEAR(s[i].b.y, y, 1e-9);
        // Ends on the outline, back and forth.
        EXPECT_NEAR(std::min(s[i].a.x, s[i].b.x), 0, 1e-9);
        EXPECT_NEAR(std::max(s[i].a.x, s[i].b.x), 100, 1e-9);
        EXPECT_EQ(s[i].a.x < s[i].b.x, i % 2 == 0) << i;
    }
}

TEST(HatchLines, AngleUnidirectionalRingAndOutline)
{
    const hatch::ContourGroup square{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})};
    auto vertical = hatch::generate_pattern_lines(square, pattern(Kind::Unidirectional, 10, 90), 1200);
    ASSERT_TRUE(vertical);
    for (const auto& s : strokes(*vertical)) {
        EXPECT_NEAR(s.a.x, s.b.x, 1e-9);
        // Every piece in the direction of the rotated line (cos 90, -sin 90) = (0, -1).
        EXPECT_GT(s.a.y, s.b.y);
    }
    const hatch::ContourGroup ring{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
        polygon({{30, 30}, {30, 70}, {70, 70}, {70, 30}})};
    auto ringed = hatch::generate_pattern_lines(ring, pattern(Kind::Sweep, 10, 0), 1200);
    ASSERT_TRUE(ringed);
    for (const auto& s : strokes(*ringed)) {
        const bool crosses_hole = s.a.y > 30 && s.a.y < 70;
        if (crosses_hole)
            EXPECT_NEAR(std::abs(s.b.x - s.a.x), 30, 1e-9);
        else
            EXPECT_NEAR(std::abs(s.b.x - s.a.x), 100, 1e-9);
    }
    auto outline = hatch::generate_pattern_lines(ring, pattern(Kind::Outline, 10, 33), 1200);
    ASSERT_TRUE(outline);
    BezierPath both = ring[0];
    both.insert(both.end(), ring[1].begin(), ring[1].end());
    EXPECT_EQ(*outline, both);
}

// Contours held as points (a curved one as it is) give every pattern the
// lines the same contours give as paths, and come back as those paths.
TEST(HatchLines, HeldContoursGiveTheLinesOfTheirPaths)
{
    BezierPath curved{PathElement::move({120, 10}), PathElement::cubic({160, 0}, {170, 60}, {130, 50}),
        PathElement::line({120, 10})};
    const hatch::ContourGroup group{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
        polygon({{30, 30}, {30, 70}, {70, 70}, {70, 30}}), curved, polygon({{40, 40}, {60, 40}, {50, 60}})};
    hatch::HeldContours held;
    for (BezierPath c : group)
        held.add(std::move(c));
    ASSERT_EQ(held.size(), group.size());
    for (const Kind kind : {Kind::Sweep, Kind::Unidirectional, Kind::SweepConnected, Kind::Outline})
        for (const int angle : {0, 33, 90}) {
            auto from_paths = hatch::generate_pattern_lines(group, pattern(kind, 7, angle), 1200);
            auto from_held = hatch::generate_pattern_lines(held, pattern(kind, 7, angle), 1200);
            ASSERT_TRUE(from_paths && from_held);
            EXPECT_FALSE(from_paths->empty());
            EXPECT_EQ(*from_held, *from_paths) << int(kind) << " at " << angle;
        }
    const std::vector<hatch::HeldContours> groups(2, held);
    auto passes = hatch::pattern_lines(groups, pattern(Kind::Sweep, 7, 10), 1200, 3);
    auto passes_of_paths = hatch::pattern_lines({group, group}, pattern(Kind::Sweep, 7, 10), 1200, 3);
    ASSERT_TRUE(passes && passes_of_paths);
    EXPECT_EQ(passes->size(), 6u);
    EXPECT_EQ(*passes, *passes_of_paths);
    EXPECT_EQ(held.take_paths(), group);
    EXPECT_EQ(held.size(), 0u);
}

TEST(HatchLines, ConnectedSweepOfAConvexShapeIsOneStroke)
{
    const hatch::ContourGroup square{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})};
    auto lines = hatch::generate_pattern_lines(square, pattern(Kind::SweepConnected, 10, 0), 1200);
    ASSERT_TRUE(lines);
    int moves = 0;
    for (const auto& e : *lines)
        moves += e.kind == PathElement::Move;
    EXPECT_EQ(moves, 1);
    // Walks along the outline stay on it (x at 0 or 100 between lines).
    for (const auto& s : strokes(*lines))
        if (std::abs(s.a.y - s.b.y) > 1e-9) {
            EXPECT_NEAR(s.a.x, s.b.x, 1e-9);
            EXPECT_TRUE(std::abs(s.a.x) < 1e-9 || std::abs(s.a.x - 100) < 1e-9);
        }
}

TEST(HatchLines, EmptyGroupsAndLimits)
{
    auto empty = hatch::generate_pattern_lines(hatch::ContourGroup{}, pattern(Kind::Sweep, 10, 0), 1200);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // Lower than half a spacing high: no line.
    const hatch::ContourGroup thin{polygon({{0, 0}, {100, 0}, {100, 4}, {0, 4}})};
    auto none = hatch::generate_pattern_lines(thin, pattern(Kind::Sweep, 10, 0), 1200);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // A huge shape at the smallest spacing would need more lines than allowed.
    const hatch::ContourGroup huge{polygon({{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}})};
    settings::HatchPatternType fine;
    fine.kind = Kind::Sweep;
    fine.spacing = 0.000254f;
    auto refused = hatch::generate_pattern_lines(huge, fine, 1200);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("more than"), std::string::npos) << refused.error();
}

TEST(HatchOrders, CrossingsAndOrphanCandidatesAreStable)
{
    std::vector<hatch::LineCrossing> none;
    hatch::sort_line_crossings(none);
    EXPECT_TRUE(none.empty());
    std::vector<hatch::LineCrossing> c{{0, 5, 0, 0}, {1, 2, 0, 1}, {2, 5, 0, 2}, {3, std::nan(""), 0, 3}, {4, -1, 0, 4}};
    hatch::sort_line_crossings(c);
    std::vector<uint64_t> order;
    for (const auto& x : c)
        order.push_back(x.contour);
    EXPECT_EQ(order, (std::vector<uint64_t>{4, 1, 0, 2, 3}));

    // A lower line wins however many steps it needs; on one line and one
    // step count, the nearer position; equal distances keep their order.
    std::vector<hatch::OrphanCandidate> k{{3, 0, 0, 0, true}, {2, 0, 1, 9, true}, {2, 4.0, 2, 1, true}, {2, 6.0, 3, 1, true}};
    hatch::sort_orphan_candidates(k, 5.0);
    std::vector<uint64_t> slots;
    for (const auto& x : k)
        slots.push_back(x.queue_index);
    EXPECT_EQ(slots, (std::vector<uint64_t>{2, 3, 1, 0}));
}

} // namespace
