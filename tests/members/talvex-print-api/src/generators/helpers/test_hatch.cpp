#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/orderjoin.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "members/talvex-print-api/src/generators/helpers/hatch.h"
#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"
#include "members/talvex-print-api/src/generators/helpers/packed_lines.h"
#include "members/talvex-print-api/src/settings/hatchsteps.h"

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
    // A row beyond the corners' coordinate range is refused, not wrapped
    // onto the rows near the top; the last row within it is kept whole.
    std::vector<OutlineVertex> last;
    ASSERT_TRUE(hatch::build_outline_vertices(last, rows[0], rows[1], OutlineVertex::kCoordinateLimit - 1));
    ASSERT_EQ(last.size(), 6u);
    EXPECT_EQ(last[0].y, OutlineVertex::kCoordinateLimit - 1);
    std::vector<OutlineVertex> beyond;
    auto wide = hatch::build_outline_vertices(beyond, rows[0], rows[1], OutlineVertex::kCoordinateLimit);
    ASSERT_FALSE(wide);
    EXPECT_EQ(wide.error(), "Could not build hatch outline vertices, the outline is too large.");
    EXPECT_TRUE(beyond.empty());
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
    for (const auto& [sx, sy] : {std::pair<uint32_t, uint32_t>{1u << 26, 0}, {0, 200'000'000u}, {(1u << 28) - 100, 1u << 27}}) {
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

// A corner given twice (a list no page gives) cannot be walked: the look-ups
// cannot tell the two apart.
TEST(HatchOutline, ACornerGivenTwiceEndsWithAnError)
{
    auto corners = vertices_of({"##.", "#..", "..#"});
    ASSERT_TRUE(hatch::vertices_to_paths(0, 0, corners, 1e-9));
    for (const size_t twice : {size_t(0), corners.size() / 2, corners.size() - 1}) {
        auto list = corners;
        list.insert(list.begin() + twice, corners[twice]);
        auto traced = hatch::vertices_to_paths(0, 0, list, 1e-9);
        ASSERT_FALSE(traced) << twice;
        EXPECT_EQ(traced.error(), "Unable to convert vertices into path. Unable to find next vertex in lookup.");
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

// The groups of each shape on its own, formed the plain way: every contour
// traced as a path, the containment maps, outer contours at an even depth,
// each with the holes inside it less those inside another of its holes
// (combined: every contour with all that lies in it, unless it lies in
// another).
constexpr int kStack = 34; // pixels across a stack of rings

std::vector<hatch::ContourGroup> plain_groups(const std::vector<OutlineVertex>& vertices, bool combine)
{
    namespace vs = path::vector_sort;
    auto traced = hatch::vertices_to_paths(0, 0, vertices, 2.0);
    EXPECT_TRUE(traced);
    const auto& list = *traced;
    const auto containers = vs::build_containment_map(list, false);
    std::vector<bool> flags;
    for (size_t p = 0; p < list.size(); ++p)
        flags.push_back(::hatch::containment_height(containers, p) % 2 == 0);
    const auto [outers, holes] = ::hatch::partition_indices(flags, 0);
    ::hatch::ContourGroups selected;
    if (combine) {
        std::vector<uint64_t> all = outers;
        all.insert(all.end(), holes.begin(), holes.end());
        auto m = vs::containment_between(list, all, all);
        std::set<uint64_t> nested;
        for (const auto& [k, set] : m)
            nested.insert(set.begin(), set.end());
        for (auto& [k, set] : m)
            if (!nested.count(k))
                selected.emplace(k, std::move(set));
    } else {
        selected = vs::containment_between(list, outers, holes);
        const auto b = vs::containment_between(list, holes, holes);
        for (const auto& [h, inner] : b)
            for (auto& [o, set] : selected)
                if (!inner.empty() && set.count(h))
                    for (uint64_t x : inner)
                        set.erase(x);
    }
    std::vector<hatch::ContourGroup> out;
    for (const auto& [outer, inner] : selected) {
        hatch::ContourGroup g{list[outer]};
        for (uint64_t i : inner)
            g.push_back(list[i]);
        out.push_back(std::move(g));
    }
    return out;
}

// Stacks of three rings (two pixels wide, three apart) around an island,
// side by side, and a few blotches over and between them.
std::vector<std::string> nested_picture(std::mt19937& rng, int size)
{
    std::vector<std::string> pic(size, std::string(size, '.'));
    auto square = [&](int x0, int y0, int x1, int y1, char c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                pic[y][x] = c;
    };
    for (int cx = 0; cx + kStack <= size; cx += kStack + 2)
        for (int d = 0; d < 15; d += 5) {
            square(cx + d, d, cx + kStack - 1 - d, kStack - 1 - d, '#');
            square(cx + d + 2, d + 2, cx + kStack - 3 - d, kStack - 3 - d, '.');
        }
    for (int cx = 0; cx + kStack <= size; cx += kStack + 2)
        square(cx + 15, 15, cx + kStack - 16, kStack - 16, '#');
    std::uniform_int_distribution<int> at(0, size - 1), len(1, 3);
    for (int k = 0; k < size / 3; ++k) {
        const int x = at(rng), y = kStack + 1 + at(rng) % std::max(1, size - kStack - 1), w = len(rng), h = len(rng);
        for (int yy = y; yy < std::min(size, y + h); ++yy)
            for (int xx = x; xx < std::min(size, x + w); ++xx)
                pic[yy][xx] = '#';
    }
    return pic;
}

// Each shape on its own: the groups found on the contours as they are held
// are those of the containment maps over the traced paths, in order, with
// both ways of grouping the shapes within holes.
TEST(HatchOutline, IsolatedGroupsAreThoseOfTheContainmentMaps)
{
    std::mt19937 rng(45);
    for (int round = 0; round < 6; ++round) {
        const auto pic = nested_picture(rng, 40 + round * 12);
        const auto vertices = vertices_of(pic);
        for (const bool combine : {true, false}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " combine " << combine);
            const auto expected = plain_groups(vertices, combine);
            auto got = hatch::generate_contours(0, 0, vertices, true, combine);
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, expected);
            // Apart: each ring with its hole, and the island; combined: a
            // whole stack (three rings and the island) in one group.
            const size_t stacks = size_t((40 + round * 12 - kStack) / (kStack + 2) + 1);
            size_t with_holes = 0, largest = 0;
            for (const auto& g : expected) {
                with_holes += g.size() > 1;
                largest = std::max(largest, g.size());
            }
            EXPECT_EQ(with_holes, combine ? stacks : 3 * stacks);
            EXPECT_EQ(largest, combine ? 7u : 2u);
        }
    }
}

TEST(HatchOutline, TracedOutlineKeepsTheEndOfAThinWedge)
{
    // A wedge with a straight top edge, one pixel thick over its last ten
    // pixels: the simplified outline keeps both corners of that end, so the
    // top edge stays straight and the wedge its length.
    const auto traced = hatch::vertices_to_paths(0, 0,
        vertices_of({"####################", "##########..........", "####................"}), 2.0);
    ASSERT_TRUE(traced);
    ASSERT_EQ(traced->size(), 1u);
    const BezierPath& c = (*traced)[0];
    auto has = [&c](Point p) {
        return std::any_of(c.begin(), c.end(), [p](const PathElement& e) { return e.p[0].x == p.x && e.p[0].y == p.y; });
    };
    EXPECT_TRUE(has({0, 0}));
    EXPECT_TRUE(has({20, 0}));
    EXPECT_TRUE(has({20, 1}));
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

// Contours over many blocks (some longer than a block) read back as they
// were added, copied into another holding in any order, and made into paths.
TEST(HatchLines, HeldContoursOverManyBlocksCopyAndReadBack)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> corners(3, 60);
    hatch::ContourGroup paths;
    for (int k = 0; k < 900; ++k) {
        const int n = k % 97 == 5 ? 9000 : corners(rng);
        std::vector<Point> pts;
        for (int i = 0; i < n; ++i)
            pts.push_back({k + std::cos(i * 0.01) * 3, std::sin(i * 0.01) * 3 + i * 1e-4});
        paths.push_back(polygon(pts));
    }
    paths.insert(paths.begin() + 300, BezierPath{PathElement::move({1, 1}), PathElement::quad({2, 3}, {4, 1})});
    hatch::HeldContours held;
    for (BezierPath c : paths)
        held.add(std::move(c));
    ASSERT_EQ(held.size(), paths.size());
    std::vector<uint64_t> order(paths.size());
    for (uint64_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    uint64_t total = 0;
    for (const BezierPath& p : paths)
        total += p.size();
    // Room asked for ahead: less than all, all of it exactly, a little.
    for (const uint64_t room : {uint64_t(5000), total, uint64_t(3)}) {
        SCOPED_TRACE(room);
        hatch::HeldContours copied;
        copied.reserve_points(room);
        for (uint64_t i : order)
            copied.add_copy(held, i);
        BezierPath read;
        for (uint64_t n = 0; n < order.size(); ++n) {
            copied.read(n, read);
            ASSERT_EQ(read, paths[order[n]]) << n;
            ASSERT_EQ(copied.elements(n), paths[order[n]].size());
        }
    }
    EXPECT_FALSE(held.all_points());
    EXPECT_EQ(held.take_paths(), paths);
}

// Contours are read back bit for bit whether their corners lie on the
// holding's grid (held as grid points) or not (held as they are): corners
// off the grid by a little, negative zero, a NaN, beyond the grid's range;
// copies between holdings of the same and of another grid origin.
TEST(HatchLines, HeldContoursGiveBackTheirCornersBitForBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Point origin{0.37, -12.5};
    auto on = [&](double x, double y) { return Point{x + origin.x, y + origin.y}; };
    const hatch::ContourGroup contours{
        polygon({on(0, 0), on(5, 0), on(5, 7), on(0, 7)}),
        polygon({on(-3, 2), on(4e8, 2), on(4e8, -2e9)}),
        polygon({on(1, 1), {std::nextafter(on(2, 1).x, 10.0), on(2, 1).y}, on(2, 2)}),
        polygon({on(1, 1), {-0.0, on(0, 3).y}, on(2, 2)}),
        polygon({on(1, 1), {nan, 4}, on(2, 2)}),
        polygon({on(1, 1), on(3e9, 1), on(2, 2)}),
        BezierPath{PathElement::move(on(9, 9))},
    };
    auto bits = [](const BezierPath& p) {
        std::vector<uint64_t> out;
        for (const auto& e : p) {
            out.push_back(e.kind);
            for (const Point& q : e.p)
                out.insert(out.end(), {std::bit_cast<uint64_t>(q.x), std::bit_cast<uint64_t>(q.y)});
        }
        return out;
    };
    for (const Point o : {origin, Point{0, 0}}) {
        hatch::HeldContours held(o);
        for (BezierPath c : contours)
            held.add(std::move(c));
        EXPECT_TRUE(held.all_points());
        BezierPath read;
        for (const Point to : {o, Point{-0.25, 3}}) {
            hatch::HeldContours copied(to);
            for (uint64_t i = contours.size(); i-- > 0;)
                copied.add_copy(held, i);
            for (uint64_t i = 0; i < contours.size(); ++i) {
                held.read(i, read);
                EXPECT_EQ(bits(read), bits(contours[i])) << i;
                copied.read(contours.size() - 1 - i, read);
                EXPECT_EQ(bits(read), bits(contours[i])) << i;
            }
        }
        auto paths = held.take_paths();
        ASSERT_EQ(paths.size(), contours.size());
        for (uint64_t i = 0; i < contours.size(); ++i)
            EXPECT_EQ(bits(paths[i]), bits(contours[i])) << i;
    }
}

// The pieces a group's lines are handed over in, written one after another,
// give the print file text of the group's lines written whole: the outline
// contour by contour, other patterns and groups with a curved contour whole.
TEST(HatchLines, PiecesWrittenInTurnGiveTheTextOfTheWholeLines)
{
    using talvex::LanguageState;
    BezierPath curved{PathElement::move({120, 10}), PathElement::cubic({160, 0}, {170, 60}, {130, 50}),
        PathElement::line({120, 10})};
    const hatch::ContourGroup plain{polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
        polygon({{30, 30}, {30, 70}, {70, 70}, {70, 30}}), polygon({{40, 40}, {60, 40}, {50, 60}}),
        BezierPath{PathElement::move({5, 5})}};
    hatch::ContourGroup curved_group = plain;
    curved_group.push_back(curved);
    const hatch::ContourGroup& with_curve = curved_group;
    // A plate with 400 holes: its sweep and unidirectional lines come in
    // several pieces.
    hatch::ContourGroup plate{polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})};
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const double x = 10 + 50 * i, y = 10 + 50 * j;
            plate.push_back(polygon({{x, y}, {x, y + 30}, {x + 30, y + 30}, {x + 30, y}}));
        }
    const hatch::ContourGroup& comb = plate;
    for (const auto* group : {&plain, &with_curve, &comb}) {
        hatch::HeldContours held;
        for (BezierPath c : *group)
            held.add(std::move(c));
        for (const Kind kind : {Kind::Sweep, Kind::Outline, Kind::SweepConnected, Kind::Unidirectional}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " curved " << (group == &with_curve));
            const auto type = pattern(kind, group == &comb ? 2 : 7, 33);
            const auto transform = talvex::hpgl::Affine::scale(0.37);
            for (const bool decimals : {false, true}) {
                LanguageState start;
                start.language = LanguageState::Language::HPGL;
                talvex::family_output::PrintFileBuffer whole, pieces;
                Point at_whole{3, 4}, at_pieces{3, 4};
                auto lines = hatch::generate_pattern_lines(held, type, 1200);
                ASSERT_TRUE(lines);
                auto whole_state = talvex::generators::helpers::write_vector_output(whole, start, at_whole,
                    {std::move(*lines)}, false, transform, decimals);
                ASSERT_TRUE(whole_state);
                LanguageState state = start;
                int count = 0;
                auto st = hatch::pattern_lines_each(held, type, 1200, [&](BezierPath&& piece) -> talvex::Status {
                    ++count;
                    auto w = talvex::generators::helpers::write_vector_output(pieces, state, at_pieces, {std::move(piece)},
                        false, transform, decimals);
                    if (!w)
                        return talvex::Status::failure(w.error());
                    state = *w;
                    return {};
                });
                ASSERT_TRUE(st);
                EXPECT_FALSE(whole.empty());
                EXPECT_EQ(pieces.str(), whole.str());
                EXPECT_EQ(state.pen_down, whole_state->pen_down);
                EXPECT_EQ(state.last_command, whole_state->last_command);
                EXPECT_EQ(at_pieces.x, at_whole.x);
                EXPECT_EQ(at_pieces.y, at_whole.y);
                if (kind == Kind::Outline && group != &with_curve)
                    EXPECT_EQ(count, int(group->size()));
                else if (group == &comb && kind != Kind::SweepConnected)
                    EXPECT_GE(count, 3);
                else
                    EXPECT_EQ(count, 1);
            }
        }
    }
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

// Each shape held as a hatch group.
std::vector<hatch::HeldContours> held_groups(const std::vector<hatch::ContourGroup>& shapes)
{
    std::vector<hatch::HeldContours> groups;
    for (const auto& shape : shapes) {
        hatch::HeldContours held;
        for (BezierPath c : shape)
            held.add(std::move(c));
        groups.push_back(std::move(held));
    }
    return groups;
}

// Lines lased more than once, unsorted: the pieces the packed lines are
// read back in for each pass, written in turn, give the text of the set's
// paths written pass after pass (groups of many pieces, a curved one handed
// over whole, a point, every pattern, 0, 2 and 3 passes).
TEST(HatchLines, RepeatedLinesWrittenInPiecesGiveTheTextOfTheSetRepeated)
{
    using talvex::LanguageState;
    std::vector<hatch::ContourGroup> shapes;
    hatch::ContourGroup plate{polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})};
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const double x = 10 + 50 * i, y = 10 + 50 * j;
            plate.push_back(polygon({{x, y}, {x, y + 30}, {x + 30, y + 30}, {x + 30, y}}));
        }
    shapes.push_back(plate);
    shapes.push_back({BezierPath{PathElement::move({1120, 10}), PathElement::cubic({1160, 0}, {1170, 60}, {1130, 50}),
        PathElement::line({1120, 10})}});
    shapes.push_back({BezierPath{PathElement::move({1500, 1500})}});
    shapes.push_back({polygon({{1200, 300}, {1600, 320}, {1400, 700}})});
    const std::vector<hatch::HeldContours> groups = held_groups(shapes);
    for (const Kind kind : {Kind::Sweep, Kind::Outline, Kind::SweepConnected, Kind::Unidirectional}) {
        for (const uint16_t passes : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " passes " << passes);
            const auto type = pattern(kind, 3, 33);
            const auto transform = talvex::hpgl::Affine::scale(0.37);
            LanguageState start;
            start.language = LanguageState::Language::HPGL;
            talvex::family_output::PrintFileBuffer whole, pieces;
            Point at_whole{3, 4}, at_pieces{3, 4};
            auto lines = hatch::pattern_lines(groups, type, 1200, passes);
            ASSERT_TRUE(lines);
            auto whole_state = talvex::generators::helpers::write_vector_output(whole, start, at_whole,
                std::move(*lines), false, transform, false);
            ASSERT_TRUE(whole_state);
            LanguageState state = start;
            int count = 0;
            auto st = hatch::repeated_pattern_lines_each(groups, type, 1200, passes,
                [&](BezierPath&& piece) -> talvex::Status {
                    ++count;
                    auto w = talvex::generators::helpers::write_vector_output(pieces, state, at_pieces,
                        {std::move(piece)}, false, transform, false);
                    if (!w)
                        return talvex::Status::failure(w.error());
                    state = *w;
                    return {};
                });
            ASSERT_TRUE(st);
            EXPECT_EQ(passes == 0, whole.empty());
            EXPECT_EQ(pieces.str(), whole.str());
            EXPECT_EQ(state.pen_down, whole_state->pen_down);
            EXPECT_EQ(state.last_command, whole_state->last_command);
            EXPECT_EQ(at_pieces.x, at_whole.x);
            EXPECT_EQ(at_pieces.y, at_whole.y);
            // The plate's sweep lines are read back in several pieces.
            if (passes > 0 && kind == Kind::Sweep)
                EXPECT_GT(count, int(passes) * 4);
        }
    }
}

// Kinds and the points each kind uses, bit for bit.
std::vector<uint64_t> used_bits(const BezierPath& p)
{
    std::vector<uint64_t> out;
    for (const auto& e : p) {
        out.push_back(e.kind);
        const int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Quad ? 2 : e.kind == PathElement::Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i)
            out.insert(out.end(), {std::bit_cast<uint64_t>(e.p[i].x), std::bit_cast<uint64_t>(e.p[i].y)});
    }
    return out;
}

// The sorted hatch, its lines held packed while the groups are ordered, is
// the groups' lines made as paths, ordered and joined by the cut's ordering:
// groups scattered so that many are entered at their last point (read
// backwards), one with a curve and one with a close (reversed whole), a
// point without lines between its ends, a group too thin for lines, far
// corners that widen the join's tolerance, every pattern, 0 to 3 passes.
TEST(HatchLines, SortedLinesAreTheGroupsLinesOrderedAndJoined)
{
    namespace vs = path::vector_sort;
    std::mt19937 rng(20270103);
    std::uniform_real_distribution<double> at(0, 3000), size(40, 400);
    std::vector<hatch::ContourGroup> shapes;
    for (int i = 0; i < 40; ++i) {
        const double x = at(rng), y = at(rng), w = size(rng), h = size(rng);
        hatch::ContourGroup g{polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})};
        if (i % 3 == 0)
            g.push_back(polygon({{x + w / 4, y + h / 4}, {x + w / 4, y + h / 2}, {x + w / 2, y + h / 2}}));
        shapes.push_back(std::move(g));
    }
    shapes.push_back({BezierPath{PathElement::move({500, 500}), PathElement::cubic({700, 400}, {800, 900}, {520, 800}),
        PathElement::line({500, 500})}});
    BezierPath closed = polygon({{1200, 2500}, {1500, 2600}, {1300, 2900}});
    closed.push_back(PathElement::close());
    shapes.push_back({closed});
    // A point far beyond the rest: its tolerance is not the join's, which
    // keeps the outline's step of a thousandth below.
    shapes.push_back({BezierPath{PathElement::move({9e7, 9e7})}});
    shapes.push_back({polygon({{600, 2000}, {600.001, 2000}, {900, 2000}, {900, 2300}})});
    shapes.push_back({polygon({{10, 10}, {400, 10}, {400, 11}, {10, 11}})});
    shapes.push_back({polygon({{4e6, 4e6}, {4e6 + 300, 4e6}, {4e6 + 300, 4e6 + 300}})});
    const std::vector<hatch::HeldContours> groups = held_groups(shapes);
    int reversed = 0;
    for (const Kind kind : {Kind::Sweep, Kind::Outline, Kind::SweepConnected, Kind::Unidirectional}) {
        for (const uint16_t passes : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " passes " << passes);
            const auto type = pattern(kind, 23, kind == Kind::Unidirectional ? 75 : 30);
            auto lines = hatch::pattern_lines(groups, type, 1200, passes);
            ASSERT_TRUE(lines);
            std::vector<vs::PathEnds> ends;
            for (const BezierPath& l : *lines)
                ends.push_back(vs::open_path_ends(l));
            for (const auto& e : vs::nearest_order(std::move(ends)))
                reversed += e.orientation && e.orientation->kind == path::PathOrientation::Reversed;
            BezierPath expected, got;
            ASSERT_TRUE(vs::nearest_order_each(std::move(*lines), false, [&](const PathElement& e) { expected.push_back(e); }));
            ASSERT_TRUE(hatch::sorted_pattern_lines_each(groups, type, 1200, passes,
                [&](const PathElement& e) { got.push_back(e); }));
            EXPECT_EQ(passes == 0, expected.empty());
            EXPECT_EQ(used_bits(got), used_bits(expected));
        }
    }
    EXPECT_GT(reversed, 20);
}

// Lines held packed read back as added, reversed as reverse_path reverses
// the whole, with the join tolerance of the whole: moves and lines added in
// pieces, negative and NaN corners, and paths that begin with a line, hold
// closes or curves, a single move, nothing.
TEST(HatchLines, PackedLinesReadBackReversedAndMeasuredAsTheirPath)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 rng(20270104);
    std::uniform_int_distribution<int> coord(-50, 50), kind(0, 9);
    std::vector<BezierPath> paths{{},
        {PathElement::move({3, 4})},
        {PathElement::move({-5, -7}), PathElement::line({-2, -9}), PathElement::move({-1, -1}), PathElement::line({-3, -2})},
        {PathElement::line({1, 1}), PathElement::line({2, 5}), PathElement::move({0, 0}), PathElement::line({4, 4})},
        {PathElement::move({1, 1}), PathElement::line({nan, 5}), PathElement::line({2, -0.0})},
        {PathElement::move({0, 0}), PathElement::line({9, 0}), PathElement::line({9, 9}), PathElement::close(),
            PathElement::line({3, 3})},
        {PathElement::move({0, 0}), PathElement::quad({5, 9}, {9, 0}), PathElement::cubic({1, 2}, {3, 4}, {-800, 6}),
            PathElement::close()}};
    for (int round = 0; round < 200; ++round) {
        BezierPath p;
        const int n = 1 + round % 37;
        for (int i = 0; i < n; ++i) {
            const Point q{double(coord(rng)), double(coord(rng))};
            const int k = kind(rng);
            p.push_back(i == 0 || k < 3 ? PathElement::move(q) : PathElement::line(q));
            if (round % 4 == 3 && k == 9)
                p.push_back(PathElement::close());
        }
        paths.push_back(std::move(p));
    }
    // Long enough for blocks of the largest size.
    BezierPath long_lines;
    for (int i = 0; i < 150000; ++i)
        long_lines.push_back(i % 3 == 0 ? PathElement::move({double(i), 1.0 / (i + 1)}) : PathElement::line({-0.5 * i, double(i % 7)}));
    paths.push_back(long_lines);
    for (const BezierPath& p : paths) {
        SCOPED_TRACE(testing::Message() << p.size() << " elements");
        hatch::PackedLines packed;
        // In pieces of up to five elements.
        for (size_t i = 0; i < p.size(); i += 5)
            packed.add(BezierPath(p.begin() + i, p.begin() + std::min(p.size(), i + 5)));
        EXPECT_EQ(packed.size(), p.size());
        EXPECT_EQ(used_bits(packed.path()), used_bits(p));
        const auto whole = path::utils::reverse_path(p);
        BezierPath reversed;
        const auto st = packed.each_reversed([&](const PathElement& e) { reversed.push_back(e); });
        ASSERT_EQ(st.ok(), whole.ok());
        if (whole)
            EXPECT_EQ(used_bits(reversed), used_bits(*whole));
        EXPECT_EQ(std::bit_cast<uint64_t>(packed.join_tolerance()), std::bit_cast<uint64_t>(path::OrderJoin::tolerance_of(p)));
        // The last readings, which let go of what they have read, give the
        // same and leave nothing held.
        hatch::PackedLines taken = packed;
        BezierPath read;
        taken.take_each([&](const PathElement& e) { read.push_back(e); });
        EXPECT_EQ(used_bits(read), used_bits(p));
        EXPECT_TRUE(taken.empty());
        taken = packed;
        BezierPath taken_reversed;
        ASSERT_EQ(taken.take_each_reversed([&](const PathElement& e) { taken_reversed.push_back(e); }).ok(), whole.ok());
        if (whole)
            EXPECT_EQ(used_bits(taken_reversed), used_bits(*whole));
        EXPECT_TRUE(taken.empty());
        std::vector<BezierPath> pieces, taken_pieces;
        ASSERT_TRUE(packed.each_piece(7, [&](BezierPath&& q) { pieces.push_back(q); return talvex::Status{}; }));
        taken = packed;
        ASSERT_TRUE(taken.take_pieces(7, [&](BezierPath&& q) { taken_pieces.push_back(q); return talvex::Status{}; }));
        ASSERT_EQ(taken_pieces.size(), pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(used_bits(taken_pieces[i]), used_bits(pieces[i])) << i;
        EXPECT_TRUE(taken.empty());
        packed.clear();
        EXPECT_TRUE(packed.empty());
    }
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
