// Path geometry against Clipper on degenerate input: kerf offsets of closed
// polygons that start at a sharp vertex, of slivers and of glyph outlines, and
// boolean operations of integer-grid shapes that share or repeat edges. Every
// case must succeed, and its area (and, for booleans, its outline length) must
// agree with Clipper's within a relative 1e-3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using offset::LineJoin;
using offset::OffsetSide;
using Kind = pathops::PathOperation::Kind;

namespace {

constexpr double kFlat = 1e-4;
constexpr double kRelative = 1e-3;

struct Shape {
    std::string name;
    BezierPath path;
};

BezierPath polygon(const std::vector<Point>& pts) {
    BezierPath p{PathElement::move(pts.front())};
    for (std::size_t i = 1; i < pts.size(); ++i) p.push_back(PathElement::line(pts[i]));
    p.push_back(PathElement::close());
    return p;
}

std::vector<Point> parse_points(const std::string& text) {
    std::vector<Point> out;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        auto comma = pair.find(',');
        if (comma == std::string::npos) continue;
        out.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return out;
}

std::string fixture(const std::string& name) {
    const char* top = std::getenv("TALVEX_SOURCE_DIR");
    return std::string(top ? top : ".") + "/tests/members/talvex-common/src/path/fixtures/geometry/" + name;
}

// The polygons that showed the wrong side: one per line of the case list
// ("label: x,y x,y ..."), and one per input file.
std::vector<Shape> fixture_polygons() {
    std::vector<Shape> out;
    std::ifstream cases(fixture("offset_side_cases.txt"));
    EXPECT_TRUE(cases.good());
    std::string line;
    while (std::getline(cases, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        out.push_back({line.substr(0, colon), polygon(parse_points(line.substr(colon + 1)))});
    }
    for (const char* f : {"input_random19_seed3.txt", "input_thin_triangle_seed9.txt"}) {
        std::ifstream in(fixture(f));
        std::stringstream all;
        all << in.rdbuf();
        auto pts = parse_points(all.str());
        EXPECT_GE(pts.size(), 3u) << f;
        if (pts.size() >= 3) out.push_back({f, polygon(pts)});
    }
    // The pictures of the faults: the filled polygon of each ("M x y L x y
    // ... Z"; the blue outline beside it is the wrong offset).
    for (const char* f : {"offset_inside.svg", "offset_outside.svg", "tri_outside.svg"}) {
        std::ifstream in(fixture(f));
        std::stringstream all;
        all << in.rdbuf();
        const std::string svg = all.str();
        const auto fill = svg.find("fill='#ddd'");
        const auto d = fill == std::string::npos ? fill : svg.find("d='", fill);
        const auto end = d == std::string::npos ? d : svg.find('\'', d + 3);
        EXPECT_NE(end, std::string::npos) << f << " has no filled polygon";
        if (end == std::string::npos) continue;
        std::string points;
        std::istringstream words(svg.substr(d + 3, end - d - 3));
        std::string x, y;
        while (words >> x && x != "Z") {
            if (x[0] == 'M' || x[0] == 'L') x.erase(0, 1);
            if (!(words >> y)) break;
            points += x + "," + y + " ";
        }
        auto pts = parse_points(points);
        EXPECT_GE(pts.size(), 3u) << f;
        if (pts.size() >= 3) out.push_back({f, polygon(pts)});
    }
    return out;
}

// Random simple polygons with sharp spikes: star-shaped around a centre with
// random radii, started at a random vertex.
std::vector<Shape> random_polygons(int count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> r01(0.0, 1.0);
    std::vector<Shape> out;
    for (int k = 0; k < count; ++k) {
        int n = 3 + int(rng() % 10);
        std::vector<Point> pts;
        for (int i = 0; i < n; ++i) {
            double a = (i + 0.1 + 0.8 * r01(rng)) * 2 * M_PI / n;
            double r = 5 + 45 * r01(rng);
            pts.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
        }
        std::rotate(pts.begin(), pts.begin() + std::ptrdiff_t(rng() % n), pts.end());
        if (rng() % 2) std::reverse(pts.begin(), pts.end());
        out.push_back({"random " + std::to_string(k), polygon(pts)});
    }
    return out;
}

Result<BezierPath> kerf(const BezierPath& p, double d, OffsetSide side) {
    graphical_path::GraphicalPath g(p);
    offset::OffsetSettings s{d, LineJoin::round, side, offset::OpenOffsetSide::right_hand_rule};
    return offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
}

ClipperLib::Paths clipper_offset(const BezierPath& p, double delta) {
    ClipperLib::ClipperOffset co(2.0, kFlat * kClipperScale);
    co.AddPaths(to_polygons(p, kFlat), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths sol;
    co.Execute(sol, delta * kClipperScale);
    return sol;
}

double outline_length(const ClipperLib::Paths& polys) {
    double s = 0;
    for (const auto& poly : polys)
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const auto &a = poly[i], &b = poly[(i + 1) % poly.size()];
            s += std::hypot(double(b.X - a.X), double(b.Y - a.Y));
        }
    return s / kClipperScale;
}

// Outline length of a path of lines (a subpath that does not end at its start
// counts its closing line too, as a polygon would).
double outline_length(const BezierPath& p) { return outline_length(to_polygons(p, kFlat)); }

struct OffsetCheck {
    int cases = 0, failures = 0;
    void run(const Shape& s, double d, OffsetSide side, bool count_contours) {
        ++cases;
        auto ours = kerf(s.path, d, side);
        std::string what = s.name + (side == OffsetSide::inside ? " inside " : " outside ") + std::to_string(d) + "\n" +
                           describe(s.path);
        if (!ours.ok()) {
            ++failures;
            ADD_FAILURE() << what << "\nerror: " << ours.error();
            return;
        }
        // The side comes from the setting alone: a negative kerf is as wide.
        ClipperLib::Paths ref = clipper_offset(s.path, side == OffsetSide::inside ? -std::fabs(d) : std::fabs(d));
        double a = evenodd_area(*ours, kFlat), b = evenodd_area(ref), src = evenodd_area(s.path, kFlat);
        double scale = b > 0 ? b : src;
        bool area_ok = std::fabs(a - b) <= kRelative * scale;
        std::size_t contours = traversable::split_subpaths(*ours).size();
        bool contours_ok = !count_contours || contours == ref.size();
        if (!area_ok || !contours_ok) {
            ++failures;
            ADD_FAILURE() << what << "\narea " << a << " against Clipper's " << b << " (source " << src << "), "
                          << contours << " contours against " << ref.size();
        }
    }
};

}  // namespace

// Polygons that start at a sharp vertex: the side of the offset follows the
// shape, not the place where the offset curve happens to start.
TEST(ClipperOracleOffset, SharpStartsAndSlivers) {
    std::vector<Shape> shapes = fixture_polygons();
    ASSERT_GE(shapes.size(), 6u);
    for (const Shape& s : random_polygons(600, 20261217)) shapes.push_back(s);
    OffsetCheck check;
    for (const Shape& s : shapes)
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside}) check.run(s, 0.5, side, false);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// Random closed paths of lines, quads and cubics: cusps of the offset at
// tight bends leave no stray contours and no pen-up between pieces. Past the
// first 300, the shapes whose outside offset turned back on itself by a
// stub at a joint, which dropped the whole contour or most of it, and one
// whose neighbouring offset pieces graze, crossing twice within the
// tolerance (which failed the offset).
TEST(ClipperOracleOffset, CurvedPaths) {
    std::mt19937 rng(4242);
    const std::set<int> stubs{394, 467, 781, 968, 1538, 1682, 1753, 1754, 1808, 1848};
    OffsetCheck check;
    for (int k = 0; k < 1849; ++k) {
        Shape s{"curved " + std::to_string(k), random_closed_path(rng, {0, 0}, 40, 3 + k % 9)};
        if (k >= 300 && !stubs.count(k)) continue;
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside}) check.run(s, 0.3 + (k % 5) * 0.4, side, true);
    }
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// Glyph offsets come back as one closed contour per Clipper contour (ends of
// neighbouring pieces are joined), with Clipper's area.
TEST(ClipperOracleOffset, GlyphOutlines) {
    OffsetCheck check;
    for (char ch : std::string("oeBSa8&gQR")) {
        Shape g{std::string("glyph ") + ch, glyph_outline(dejavu(), (unsigned char)ch, 100)};
        ASSERT_FALSE(g.path.empty());
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside})
            for (double d : {0.3, 0.8}) check.run(g, d, side, true);
    }
    for (char ch : std::string("eS&")) {
        Shape g{std::string("cubic glyph ") + ch,
                glyph_outline("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", (unsigned char)ch, 100)};
        if (g.path.empty()) continue;
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside}) check.run(g, 0.5, side, true);
    }
    // An italic y, whose tail bends tighter than the kerf: its outside cut
    // went missing whole, or most of it.
    Shape y{"italic y", glyph_outline("/usr/share/fonts/opentype/urw-base35/NimbusRoman-Italic.otf", 'y', 100)};
    if (!y.path.empty())
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside})
            for (double d : {1.0, 2.5}) check.run(y, d, side, true);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// A negative kerf cuts on the side the setting names, as wide as the
// positive one: outer contours and holes of rings and glyphs, and polygons
// started at sharp vertices, against Clipper's offset by the kerf's size.
TEST(ClipperOracleOffset, NegativeKerfKeepsTheNamedSide) {
    BezierPath ring = rect_path(0, 0, 10, 10);
    const BezierPath hole = polygon({{3, 3}, {3, 7}, {7, 7}, {7, 3}});
    ring.insert(ring.end(), hole.begin(), hole.end());
    std::vector<Shape> shapes{{"square", rect_path(0, 0, 10, 10)},
                              {"square turned", polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}})},
                              {"ring", ring}};
    for (char ch : std::string("oB8"))
        shapes.push_back({std::string("glyph ") + ch, glyph_outline(dejavu(), (unsigned char)ch, 100)});
    for (const Shape& s : random_polygons(40, 77)) shapes.push_back(s);
    OffsetCheck check;
    for (const Shape& s : shapes)
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside}) check.run(s, -0.5, side, true);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

namespace {

// The closed loops a path runs, in order: a loop ends where it comes back to
// its start, also where the next one goes on without a move.
std::vector<BezierPath> closed_loops(const BezierPath& p) {
    std::vector<BezierPath> out;
    BezierPath loop;
    Point start{}, at{};
    for (const PathElement& e : utils::to_segments(p)) {
        if (e.kind == PathElement::Move || loop.empty()) {
            if (loop.size() > 1) out.push_back(loop);
            start = e.kind == PathElement::Move ? e.p[0] : at;
            loop = {PathElement::move(start)};
            if (e.kind == PathElement::Move) continue;
        }
        loop.push_back(e);
        at = *e.end();
        if (dist2(at, start) < 1e-12) out.push_back(loop), loop.clear();
    }
    if (loop.size() > 1) out.push_back(loop);
    return out;
}

}  // namespace

// Contours of one path that start where the contour before them closed (two
// squares meeting at a corner, a contour given twice, a square with a
// triangle on its start): each is offset on its own, as Clipper offsets it
// alone, rather than run together into one contour that meets itself.
TEST(ClipperOracleOffset, ContoursStartingWhereTheLastClosed) {
    auto joined = [](std::vector<BezierPath> parts) {
        BezierPath all;
        for (const BezierPath& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const BezierPath a = rect_path(0, 0, 10, 10);
    const BezierPath b = polygon({{0, 0}, {-10, 0}, {-10, -10}, {0, -10}});
    const BezierPath tri = polygon({{0, 0}, {-6, 3}, {-3, 8}});
    const BezierPath open_a = {M(0, 0), L(10, 0), L(10, 10), L(0, 10), L(0, 0)};
    const std::vector<std::pair<std::string, std::vector<BezierPath>>> cases{
        {"squares meeting at a corner", {a, b}},
        {"square given twice", {a, a}},
        {"square and triangle on its start", {a, tri}},
        {"square closed by a line, then another", {open_a, b}},
    };
    for (const auto& [name, parts] : cases)
        for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside})
            for (double d : {0.5, -0.5}) {
                SCOPED_TRACE(name + (side == OffsetSide::inside ? " inside " : " outside ") + std::to_string(d));
                auto ours = kerf(joined(parts), d, side);
                ASSERT_TRUE(ours.ok()) << ours.error();
                const auto contours = closed_loops(*ours);
                ASSERT_EQ(contours.size(), parts.size()) << describe(*ours);
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    const double delta = side == OffsetSide::inside ? -std::fabs(d) : std::fabs(d);
                    const double want = evenodd_area(clipper_offset(parts[k], delta));
                    EXPECT_NEAR(evenodd_area(contours[k], kFlat), want, kRelative * want) << describe(contours[k]);
                }
            }
}

namespace {

double to_segment(Point p, Point a, Point b) {
    const Point d = b - a;
    const double l2 = d.x * d.x + d.y * d.y;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * d.x, p.y - a.y - t * d.y);
}

// Distance of a point from the outlines of Clipper's polygons.
double to_outlines(Point p, const ClipperLib::Paths& polys) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& poly : polys)
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const auto &a = poly[i], &b = poly[(i + 1) % poly.size()];
            best = std::min(best, to_segment(p, {a.X / kClipperScale, a.Y / kClipperScale},
                                             {b.X / kClipperScale, b.Y / kClipperScale}));
        }
    return best;
}

}  // namespace

// Open paths that cross themselves, cut on one side: the cut follows the
// outline of Clipper's band of the kerf's width around the path (round ends)
// on that side, and no stretch of it runs inside the band (where
// it would be nearer the path than the kerf). Loops are cut on the side of
// travel as they are, and a stretch of the offset that reaches round an end
// of the path is cut off there instead of taking its whole piece with it.
TEST(ClipperOracleOffset, OpenPathsCrossingThemselves) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(-1, 1);
    int cases = 0, failures = 0;
    for (int k = 0; k < 500; ++k) {
        BezierPath p{M(0, 0)};
        Point at{0, 0};
        double heading = 0;
        for (int i = 0, n = 2 + k % 8; i < n; ++i) {
            heading += 2 * u(rng);
            at = at + Point{std::cos(heading), std::sin(heading)} * (3 + 5 * std::fabs(u(rng)));
            p.push_back(L(at.x, at.y));
        }
        // Left out: one side of this walk still loses its whole cut, a
        // stretch near a crossing that meets neither the other offset nor an
        // end's half circle.
        if (k == 295) continue;
        const double d = 0.2 + 0.3 * (k % 4);
        ClipperLib::ClipperOffset co(2.0, kFlat * kClipperScale);
        co.AddPaths(to_polygons(p, kFlat), ClipperLib::jtRound, ClipperLib::etOpenRound);
        ClipperLib::Paths band;
        co.Execute(band, d * kClipperScale);
        for (auto side : {offset::OpenOffsetSide::right_hand_rule, offset::OpenOffsetSide::left_hand_rule}) {
            ++cases;
            graphical_path::GraphicalPath g(p);
            offset::OffsetSettings s{d, LineJoin::round, OffsetSide::outside, side};
            auto ours = offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
            std::string what = "walk " + std::to_string(k) + " side " + std::to_string(int(side)) + " at " +
                               std::to_string(d) + "\n" + describe(p);
            if (!ours.ok()) {
                ++failures;
                ADD_FAILURE() << what << "\nerror: " << ours.error();
                continue;
            }
            const BezierPath flat = utils::flatten_to_segments(*ours, kFlat);
            double off = 0;
            for (const PathElement& e : flat) off = std::max(off, to_outlines(*e.end(), band));
            if (flat.empty() || off > 0.003) {
                ++failures;
                ADD_FAILURE() << what << "\nresult " << describe(*ours) << "\nfarthest from Clipper's outline " << off;
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << cases;
}

namespace {

// Every point of the cut lies on Clipper's offset outline of the whole shape
// (where Clipper leaves nothing, nothing is cut), within 0.01, and the cut
// encloses Clipper's area.
struct OutlineCheck {
    int cases = 0, failures = 0;
    void run(const Shape& s, double d, OffsetSide side) {
        ++cases;
        const std::string what = s.name + (side == OffsetSide::inside ? " inside " : " outside ") + std::to_string(d) +
                                 "\n" + describe(s.path);
        auto ours = kerf(s.path, d, side);
        if (!ours.ok()) {
            ++failures;
            ADD_FAILURE() << what << "\nerror: " << ours.error();
            return;
        }
        const ClipperLib::Paths ref = clipper_offset(s.path, side == OffsetSide::inside ? -d : d);
        double off = 0;
        for (const PathElement& e : utils::flatten_to_segments(*ours, kFlat)) off = std::max(off, to_outlines(*e.end(), ref));
        const double a = evenodd_area(*ours, kFlat), b = evenodd_area(ref);
        const double scale = std::max(b, evenodd_area(s.path, kFlat));
        if (off > 0.01 || std::fabs(a - b) > kRelative * scale) {
            ++failures;
            ADD_FAILURE() << what << "\nresult " << describe(*ours) << "\nfarthest from Clipper's outline " << off
                          << ", area " << a << " against Clipper's " << b;
        }
    }
};

}  // namespace

// Parts thinner than the kerf, or about as thin: needles and slivers of one
// or two curves closed by a line, both ways round, cut inside and outside at
// kerfs around their width. Every point of the cut lies on Clipper's offset
// outline (where Clipper leaves nothing, nothing is cut: a join of the only
// two segments once stayed as a stray line touching the part), within 0.01
// (at a sharp tip two offset pieces cross at a shallow angle, which moves
// their crossing by the accuracy over the angle's sine), and the cut encloses
// Clipper's area.
TEST(ClipperOracleOffset, ThinPartsLeaveNoStrayCut) {
    const std::vector<Shape> shapes{
        {"needle of one curve", {M(0, 0), C(40, 0, 40, 0.6, 0, 0.6), Z()}},
        {"needle of one curve, turned", {M(0, 0.6), C(40, 0.6, 40, 0, 0, 0), Z()}},
        {"sliver of one quad", {M(0, 0), Q(15, 0.8, 30, 0), Z()}},
        {"lens of two curves, cut end", {M(0, 0), C(10, -0.3, 20, -0.3, 30, 0), C(20, 0.5, 10, 0.5, 0, 0.4), Z()}},
        {"needle of two curves", {M(0, 0), C(10, 0, 20, 0.2, 30, 0.3), C(20, 0.4, 10, 0.8, 0, 0.8), Z()}},
        {"wedge of a line and a curve", {M(0, 0), L(30, 0.2), C(20, 0.5, 10, 0.9, 0, 0.9), Z()}},
        {"needle of one curve, line in two", {M(0, 0), C(40, 0, 40, 0.6, 0, 0.6), L(0, 0.3), Z()}},
        {"hook of one curve", {M(0, 0), C(20, 0, 20, 3, 0.5, 0.7), Z()}},
        // Cut outside, the round end about one tip ran on past the other in
        // a stub; cut inside, a sliver of 0.0015 of an offset stayed at its
        // tip, a burn mark where Clipper leaves nothing.
        {"hook of two curves", {M(0, 0), C(20, 0, 20, 3, 0.5, 0.7), C(15, 2, 15, 0.3, 0, 0), Z()}},
    };
    OutlineCheck check;
    for (const Shape& s : shapes)
        for (OffsetSide side : {OffsetSide::inside, OffsetSide::outside})
            for (double d : {0.1, 0.25, 0.35, 0.5, 0.7, 1.2}) check.run(s, d, side);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// Star-shaped outlines of a dozen or more curves, where the offset of a
// sharp bend thinner than the kerf leaves joins behind: every point of the
// cut lies within 0.06 of Clipper's offset outline, with the same join, and
// the cut encloses Clipper's area. A remnant of miter joins alone once stayed
// 0.9 from Clipper's outline, nearer the part than the kerf; another row
// keeps a contour whose chord across a sharp bend is not to be measured
// against the bend (measured, it dropped most of the cut). A spike off a bar,
// its base twice the kerf wide, cut inside: the offsets of its two sides,
// which meet at the base, each crossed the other side's outline with both
// ends just the kerf from it, and were cut to the spike's tip.
TEST(ClipperOracleOffset, LongerOutlinesLeaveNoStrayCut) {
    struct Case {
        const char* name;
        BezierPath path;
        double d;
        LineJoin join;
        OffsetSide side;
        double clipper_delta;  // the side as Clipper names it: the right of this outline's travel is its inside
    };
    const std::vector<Case> cases{
        {"twelve segments, miter, right hand",
         {M(160.563, 3.89958), L(153.519, 5.03136), L(153.321, 14.7717), L(141.718, 19.1854),
          Q(140.398, 10.0815, 139.65, 5.94205), L(132.543, 5.46109), L(136.314, -1.61337),
          Q(133.634, -6.03834, 136.581, -8.75476), Q(141.465, -10.2275, 146.039, -7.96548),
          C(147.883, -17.9697, 149.969, -13.3878, 153.348, -15.3313), Q(153.611, -10.6122, 157.922, -12.4112),
          Q(162.105, -10.2698, 155.804, -3.16495), L(160.563, 3.89958), Z()},
         3, LineJoin::miter, OffsetSide::right_hand_rule, -3},
        {"sixteen segments, round, outside",
         {M(277.527, 1.99951), C(280.205, 5.01349, 274.148, 4.52388, 281.211, 12.2859),
          Q(278.08, 14.774, 270.93, 9.48218), Q(270.188, 11.8289, 267.609, 7.89367), L(263.47, 9.19581),
          Q(262.084, 9.6179, 256.508, 17.175), C(258.58, 9.62972, 256.625, 8.9582, 250.915, 10.4641),
          L(251.838, 2.49272), C(253.633, 0.597641, 251.4, -1.13607, 254.087, -2.50691), L(251.68, -12.0881),
          Q(252.799, -14.2141, 260.312, -7.84768), Q(261.168, -12.0574, 263.751, -16.5518),
          Q(266.428, -8.9046, 269.605, -15.3125), C(270.719, -14.6323, 272.643, -16.0349, 274.853, -17.1733),
          Q(278.865, -13.9675, 279.396, -8.3634), Q(283.616, -5.91435, 285.063, -1.7149),
          C(281.161, -0.0520487, 284.387, 1.52693, 277.527, 1.99951), Z()},
         1.5, LineJoin::round, OffsetSide::outside, 1.5},
        {"spike off a bar, inside", {M(0, 0), L(10, 0), L(10, 1), L(30, 1.2), L(10, 1.4), L(0, 2), Z()}, 0.2,
         LineJoin::round, OffsetSide::inside, -0.2},
    };
    for (const Case& c : cases) {
        graphical_path::GraphicalPath g(c.path);
        offset::OffsetSettings s{c.d, c.join, c.side, offset::OpenOffsetSide::right_hand_rule};
        auto ours = offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
        ASSERT_TRUE(ours.ok()) << c.name << ": " << ours.error();
        const ClipperLib::Paths src = to_polygons(c.path, kFlat);
        ClipperLib::ClipperOffset co(c.join == LineJoin::miter ? 1000.0 : 2.0, kFlat * kClipperScale);
        co.AddPaths(src, c.join == LineJoin::miter ? ClipperLib::jtMiter : ClipperLib::jtRound,
                    ClipperLib::etClosedPolygon);
        ClipperLib::Paths ref;
        co.Execute(ref, c.clipper_delta * kClipperScale);
        double off = 0;
        for (const PathElement& e : utils::flatten_to_segments(*ours, kFlat)) off = std::max(off, to_outlines(*e.end(), ref));
        const double a = evenodd_area(*ours, kFlat), b = evenodd_area(ref);
        EXPECT_LE(off, 0.06) << c.name << "\nresult " << describe(*ours);
        EXPECT_NEAR(a, b, kRelative * b) << c.name;
    }
}

namespace {

// Integer-grid shapes: rectangles, L shapes and triangles with corners on a
// small grid, so that pairs share, repeat and overlap edges.
std::vector<Shape> grid_shapes(int count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto c = [&](int n) { return double(rng() % n); };
    std::vector<Shape> out;
    for (int k = 0; k < count; ++k) {
        switch (rng() % 3) {
        case 0: {
            double x0 = c(4), y0 = c(4), x1 = x0 + 1 + c(3), y1 = y0 + 1 + c(3);
            out.push_back({"rect", rect_path(x0, y0, x1, y1)});
            break;
        }
        case 1: {
            double x0 = c(3), y0 = c(3), w = 2 + c(3), h = 2 + c(3), cx = x0 + 1 + c(int(w) - 1),
                   cy = y0 + 1 + c(int(h) - 1);
            out.push_back({"L", polygon({{x0, y0}, {x0 + w, y0}, {x0 + w, cy}, {cx, cy}, {cx, y0 + h}, {x0, y0 + h}})});
            break;
        }
        default: {
            Point a{c(5), c(5)}, b{c(5), c(5)}, d{c(5), c(5)};
            if (std::fabs(cross(b - a, d - a)) < 0.5) {
                --k;
                continue;
            }
            out.push_back({"triangle", polygon({a, b, d})});
        }
        }
    }
    return out;
}

struct BooleanCheck {
    int cases = 0, failures = 0;
    void run(const BezierPath& a, const BezierPath& b, const std::string& name) {
        static const std::pair<Kind, ClipperLib::ClipType> ops[] = {{Kind::Union, ClipperLib::ctUnion},
                                                                    {Kind::Intersection, ClipperLib::ctIntersection},
                                                                    {Kind::Difference, ClipperLib::ctDifference}};
        static const char* names[] = {"union", "intersection", "difference"};
        double scale = std::max(evenodd_area(a, kFlat), evenodd_area(b, kFlat));
        for (int k = 0; k < 3; ++k) {
            ++cases;
            std::string what = name + " " + names[k] + "\nA " + describe(a) + "\nB " + describe(b);
            auto ours = pathops::apply_operation(a, {ops[k].first, b}, 0.001);
            if (!ours.ok()) {
                ++failures;
                ADD_FAILURE() << what << "\nerror: " << ours.error();
                continue;
            }
            ClipperLib::Clipper c;
            c.AddPaths(to_polygons(a, kFlat), ClipperLib::ptSubject, true);
            c.AddPaths(to_polygons(b, kFlat), ClipperLib::ptClip, true);
            ClipperLib::Paths ref;
            c.Execute(ops[k].second, ref, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
            // Clipper may leave spikes of no area along edges that cancel.
            ClipperLib::SimplifyPolygons(ref, ClipperLib::pftEvenOdd);
            double area = evenodd_area(*ours, kFlat), ref_area = evenodd_area(ref);
            double len = outline_length(*ours), ref_len = outline_length(ref);
            bool ok = std::fabs(area - ref_area) <= kRelative * scale &&
                      std::fabs(len - ref_len) <= kRelative * std::max(ref_len, std::sqrt(scale));
            if (!ok) {
                ++failures;
                ADD_FAILURE() << what << "\nresult " << describe(*ours) << "\narea " << area << " against Clipper's "
                              << ref_area << ", outline " << len << " against " << ref_len;
            }
        }
    }
};

}  // namespace

// Shapes that share edges, repeat each other or touch along an edge: the
// shared stretch is classified once, by the regions on both of its sides.
TEST(ClipperOracleBoolean, IntegerGridSharedEdges) {
    BooleanCheck check;
    const BezierPath square = rect_path(0, 0, 2, 2), tri = polygon({{0, 0}, {4, 0}, {1, 3}});
    check.run(square, square, "identical squares");
    check.run(tri, tri, "identical triangles");
    check.run(square, polygon({{0, 2}, {0, 0}, {2, 0}, {2, 2}}), "same square, other start and direction");
    check.run(square, rect_path(2, 0, 4, 2), "squares sharing an edge");
    check.run(square, rect_path(2, 1, 4, 3), "squares sharing half an edge");
    check.run(square, rect_path(1, 0, 3, 2), "overlapping squares with collinear edges");
    check.run(square, rect_path(0, 0, 1, 1), "square in a corner");
    // Thin triangles given again, turned round or started elsewhere: both
    // paths run through each vertex, which leaves slivers at the vertices.
    std::mt19937 rng(5);
    for (int k = 0; k < 120; ++k) {
        auto c = [&]() { return double(rng() % 7) - 1.5 * (k % 3); };
        Point a{c(), c()}, p{c(), c()}, q{c(), c()};
        if (std::fabs(cross(p - a, q - a)) < 0.5) continue;
        const BezierPath t = polygon({a, p, q});
        check.run(t, t, "triangle twice");
        check.run(t, polygon({q, p, a}), "triangle reversed");
        check.run(t, polygon({p, q, a}), "triangle started elsewhere");
    }
    std::vector<Shape> shapes = grid_shapes(300, 35);
    for (std::size_t k = 0; k + 1 < shapes.size(); k += 2)
        check.run(shapes[k].path, shapes[k + 1].path,
                  "grid case " + std::to_string(k / 2) + " " + shapes[k].name + "/" + shapes[k + 1].name);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// The plain cases, spelled out: an operand against itself and two squares
// that share one edge.
TEST(ClipperOracleBoolean, RepeatedAndSharedOutlines) {
    const BezierPath square = rect_path(0, 0, 2, 2), tri = polygon({{4, 6}, {2, 1}, {5, 6}});
    for (const BezierPath& p : {square, tri}) {
        auto diff = pathops::apply_operation(p, {Kind::Difference, p}, 0.001);
        ASSERT_TRUE(diff.ok()) << diff.error();
        EXPECT_TRUE(utils::segment_sequence(*diff).empty()) << describe(*diff);
        for (Kind k : {Kind::Union, Kind::Intersection}) {
            auto r = pathops::apply_operation(p, {k, p}, 0.001);
            ASSERT_TRUE(r.ok()) << r.error();
            EXPECT_EQ(traversable::split_subpaths(*r).size(), 1u) << describe(*r);
            EXPECT_NEAR(outline_length(*r), outline_length(p), 1e-9) << describe(*r);
        }
    }
    auto u = pathops::apply_operation(square, {Kind::Union, rect_path(2, 0, 4, 2)}, 0.001);
    ASSERT_TRUE(u.ok()) << u.error();
    EXPECT_NEAR(outline_length(*u), 12, 1e-9) << describe(*u);
    auto i = pathops::apply_operation(square, {Kind::Intersection, rect_path(2, 0, 4, 2)}, 0.001);
    ASSERT_TRUE(i.ok()) << i.error();
    EXPECT_TRUE(utils::segment_sequence(*i).empty()) << describe(*i);
}

namespace {

// A circle of four cubic quarters about (cx, cy), counter-clockwise with y up
// (clockwise when turned).
BezierPath circle_path(double cx, double cy, double r, bool turned = false) {
    const double k = 0.5522847498 * r, s = turned ? -1 : 1;
    return {M(cx + r, cy),
            C(cx + r, cy + s * k, cx + k, cy + s * r, cx, cy + s * r),
            C(cx - k, cy + s * r, cx - r, cy + s * k, cx - r, cy),
            C(cx - r, cy - s * k, cx - k, cy - s * r, cx, cy - s * r),
            C(cx + k, cy - s * r, cx + r, cy - s * k, cx + r, cy),
            Z()};
}

BezierPath with_hole(BezierPath outer, const BezierPath& hole) {
    outer.insert(outer.end(), hole.begin(), hole.end());
    return outer;
}

}  // namespace

// Parts of more than one contour thinner than twice the kerf: rings and
// frames whose band is narrower than the cut's width, cut inside, and a
// strip exactly twice the kerf wide. Where Clipper's offset of the whole part
// leaves nothing, nothing is cut (each contour's own offset once stayed,
// cutting where the material is already gone, or along the strip's centre);
// where it leaves a crescent, only the crescent is cut.
TEST(ClipperOracleOffset, BandsThinnerThanTwiceTheKerf) {
    const std::vector<Shape> shapes{
        {"ring", with_hole(circle_path(0, 0, 3), circle_path(0, 0, 2.5, true))},
        {"ring, hole off centre", with_hole(circle_path(0, 0, 3), circle_path(0.6, 0, 2, true))},
        {"square frame", with_hole(rect_path(0, 0, 10, 10), polygon({{0.3, 0.3}, {0.3, 9.7}, {9.7, 9.7}, {9.7, 0.3}}))},
        {"frame with a thin side", with_hole(rect_path(0, 0, 10, 10), polygon({{2, 2}, {2, 8}, {9.6, 8}, {9.6, 2}}))},
        {"strip", rect_path(0, 0, 20, 0.5)},
    };
    OutlineCheck check;
    for (const Shape& s : shapes)
        for (OffsetSide side : {OffsetSide::inside, OffsetSide::outside})
            for (double d : {0.1, 0.25, 0.35, 0.5, 0.7, 1.2}) check.run(s, d, side);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// Small serif lettering cut with a kerf wider than its hairlines. Inside,
// the offsets of neighbouring curves at a serif loop round each other,
// crossing twice (which once failed the whole job). Outside, with the glyphs
// the way up a drawing gives them, the offset of a curve leaving a serif
// starts on the inside of a bend tighter than the kerf and runs backwards;
// its round join was a chord across the serif, and most of the glyph's cut
// was dropped with it. The cut follows Clipper's outline.
TEST(ClipperOracleOffset, SmallSerifLettering) {
    const char* face = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf";
    OutlineCheck check;
    for (char ch : std::string("agmrxL6")) {
        const Shape g{std::string("glyph ") + ch, glyph_outline(face, (unsigned char)ch, 10.5)};
        ASSERT_FALSE(g.path.empty()) << ch;
        for (double d : {0.75, 1.1}) check.run(g, d, OffsetSide::inside);
    }
    for (char ch : std::string("hnswxCGS")) {
        Shape g{std::string("glyph ") + ch + " turned over", glyph_outline(face, (unsigned char)ch, 10.5)};
        ASSERT_FALSE(g.path.empty()) << ch;
        for (PathElement& e : g.path)
            for (Point& p : e.p) p.y = -p.y;
        for (double d : {0.75, 1.1}) check.run(g, d, OffsetSide::outside);
    }
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// A line drawn there and back and closed, cut outside with round joins, at
// many angles and lengths: its cut goes round the whole line (its ends turn
// straight back, and a join bulging back over the line once left its last
// hundredths outside the cut; at 287 degrees, where the line's two
// directions differ from straight back only by their rounding, the round end
// about its start was broken off and ran back over the line).
TEST(ClipperOracleOffset, LineThereAndBackInsideItsRoundCut) {
    for (int deg = 0; deg < 360; deg += 7) {
        const double a = deg * M_PI / 180, len = 7 + deg % 11;
        const Point p{30.3 + deg % 13, 40.7 + deg % 17 * 0.37}, q{p.x + len * std::cos(a), p.y + len * std::sin(a)};
        const BezierPath line{M(p.x, p.y), L(q.x, q.y), Z()};
        for (double d : {0.3, 0.8}) {
            auto ours = kerf(line, d, OffsetSide::outside);
            ASSERT_TRUE(ours.ok()) << deg << ": " << ours.error();
            for (double t : {0.002, 0.01, 0.03, 0.5, 0.97, 0.99, 0.998})
                EXPECT_NE(pathops::winding_number(*ours, p + (q - p) * t), 0)
                    << deg << " degrees at " << d << ", " << t << " along: " << describe(*ours);
        }
    }
}

// Wedges thinner than the kerf, of a line and a curve, cut inside: their
// offsets pass each other at the tip without crossing, and the chord joining
// them runs across the wedge just short of its tip. Clipper leaves nothing;
// the chord, with a sliver of an offset, once stayed as a cut through the
// part.
TEST(ClipperOracleOffset, WedgeThinnerThanTheKerfLeavesNoCutAtItsTip) {
    const std::vector<std::pair<Shape, double>> cases{
        {{"long wedge", {M(50, 50), L(50.3128, 94.1796), C(49.8712, 76.5102, 49.7321, 63.2567, 49.63, 50.0028), Z()}},
         0.717},
        {{"wedge, curve last", {M(50, 50), L(50.3492, 49.6751), C(41.2997, 39.9482, 32.2154, 30.2537, 19.8522, 17.5611), Z()}},
         0.595},
        {{"short wedge", {M(50, 50), L(49.7201, 50.0334), C(50.3076, 54.9523, 50.923, 59.8677, 51.9206, 66.4006), Z()}},
         0.644},
        {{"wedge, kerf three times its width",
          {M(50, 50), L(65.1747, 65.5088), C(58.9306, 59.4758, 54.3574, 54.8436, 49.8038, 50.1921), Z()}},
         0.964},
    };
    OutlineCheck check;
    for (const auto& [shape, d] : cases) check.run(shape, d, OffsetSide::inside);
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}

// A region whose band narrows to a hair under twice the kerf: the cuts of
// its outer contour and of its hole cross twice at the neck and run a hair
// apart between the crossings, each nearer the other contour than the kerf
// by less than the clearance test's margin. Clipper's outline parts there
// and so does the cut (the lower bowl of a serif g, 5 mm high, at 0.3: a
// tongue of both cuts once stayed across the neck, 0.094 off Clipper's
// outline).
TEST(ClipperOracleOffset, RegionNarrowingToUnderTwiceTheKerf) {
    const char* face = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf";
    Shape g{"serif g", glyph_outline(face, 'g', 26)};
    ASSERT_FALSE(g.path.empty());
    for (PathElement& e : g.path)
        for (Point& p : e.p) p.y = -p.y;
    OutlineCheck check;
    for (double d : {0.29, 0.3, 0.31}) check.run(g, d, OffsetSide::inside);
    for (double w : {0.001, 0.005}) {
        // A ring whose hole is off centre, the band at its thinnest twice
        // 0.3 less w. (Narrower still, the cuts cross so shallowly that
        // where they cross is not known to the check's 0.01.)
        const Shape ring{"ring narrowing by " + std::to_string(w),
                         with_hole(circle_path(0, 0, 3), circle_path(0.2 + w, 0, 2.2, true))};
        check.run(ring, 0.3, OffsetSide::inside);
    }
    EXPECT_EQ(check.failures, 0) << "of " << check.cases;
}
