// Hatch fills with each shape on its own, printed through the engine's C
// interface: the HP-GL/2 strokes of the print file are decoded and laid
// over the fill area that Clipper computes from the same path data and fill
// rule, cut by the page. Every stroke lies inside the area (a few hatch dots
// of slack), and every point of the area lies within one line spacing of a
// stroke. The drawings are of areas that touch only at corners (squares
// overlapping under the even-odd rule), whose traced outlines cross, and of
// slivers a few lines across, whose lines are easily lost or spill.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/members/talvex-print-api/src/generators/hpglpendown.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace cl = ClipperLib;

constexpr int32_t kModel = 4;           // the processes family
constexpr double kUnitsPerInch = 1200;  // its HP-GL/2 user units
constexpr double kUserPerInch = 96;     // drawing units
constexpr double kScale = 125;          // Clipper units per drawing unit (1/12000 inch)
constexpr double kSlack = 3.0 / 1200;   // inches: hatch dots the outline may be off by

// The drawing's path data (absolute M, L, Z) as closed polygons.
cl::Paths flatten(const std::string& d)
{
    cl::Paths out;
    cl::Path cur;
    std::istringstream in(d);
    std::string tok;
    while (in >> tok) {
        if (tok == "Z" || tok == "M") {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
            continue;
        }
        if (tok == "L")
            continue;
        double x = std::stod(tok), y = 0;
        in >> y;
        cur.push_back({cl::cInt(std::llround(x * kScale)), cl::cInt(std::llround(y * kScale))});
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// One filled path of the drawing.
struct Fill {
    std::string d;
    bool evenodd = false;
};

// The pen-down segments of every HP-GL/2 part, in Clipper units.
std::vector<std::pair<cl::IntPoint, cl::IntPoint>> strokes(const std::string& file)
{
    std::vector<std::pair<cl::IntPoint, cl::IntPoint>> out;
    const double scale = kUserPerInch / kUnitsPerInch * kScale;
    auto at = [scale](double v) { return cl::cInt(std::llround(v * scale)); };
    for (const hpgl_test::PenMove& m : hpgl_test::pen_down_moves(file))
        out.push_back({{at(m.x0), at(m.y0)}, {at(m.x1), at(m.y1)}});
    return out;
}

// The area the fills cover, as non-overlapping polygons, within the page.
cl::Paths fill_area(const std::vector<Fill>& fills, double page)
{
    cl::Paths area;
    for (const Fill& f : fills) {
        cl::Clipper c;
        c.AddPaths(flatten(f.d), cl::ptSubject, true);
        cl::Paths one;
        const cl::PolyFillType rule = f.evenodd ? cl::pftEvenOdd : cl::pftNonZero;
        c.Execute(cl::ctUnion, one, rule, rule);
        cl::Clipper u;
        u.AddPaths(area, cl::ptSubject, true);
        u.AddPaths(one, cl::ptClip, true);
        u.Execute(cl::ctUnion, area, cl::pftNonZero, cl::pftNonZero);
    }
    const cl::cInt p = cl::cInt(std::llround(page * kScale));
    cl::Clipper c;
    c.AddPaths(area, cl::ptSubject, true);
    c.AddPath({{0, 0}, {p, 0}, {p, p}, {0, p}}, cl::ptClip, true);
    cl::Paths inside;
    c.Execute(cl::ctIntersection, inside, cl::pftNonZero, cl::pftNonZero);
    return inside;
}

cl::Paths offset(const cl::Paths& area, double by)
{
    cl::ClipperOffset o;
    o.AddPaths(area, cl::jtMiter, cl::etClosedPolygon);
    cl::Paths out;
    o.Execute(out, by);
    return out;
}

bool inside(const cl::Paths& area, cl::IntPoint p)
{
    int n = 0;
    for (const auto& path : area)
        n += cl::PointInPolygon(p, path) != 0;
    return n % 2 == 1;
}

double segment_distance(double px, double py, const cl::IntPoint& a, const cl::IntPoint& b)
{
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - double(a.X)) * dx + (py - double(a.Y)) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(double(a.X) + dx * t - px, double(a.Y) + dy * t - py);
}

struct Check {
    double leaked = 0;       // drawing units of strokes outside the area
    std::string leak_at;
    long samples = 0;        // points of the area looked at
    long missed = 0;         // of them farther than a spacing from every stroke
    std::string miss_at;
    size_t strokes = 0;
};

// Strokes against the area: how much of them lies outside it (by more than
// the slack), and which sample points of the area have no stroke within
// `spacing` inches and the slack.
Check check(const std::string& file, const cl::Paths& area, double spacing)
{
    Check r;
    const auto segs = strokes(file);
    r.strokes = segs.size();
    const double slack = kSlack * kUserPerInch * kScale;
    {
        cl::Clipper c;
        for (const auto& [a, b] : segs)
            if (a != b)
                c.AddPath({a, b}, cl::ptSubject, false);
        c.AddPaths(offset(area, slack), cl::ptClip, true);
        cl::PolyTree tree;
        c.Execute(cl::ctDifference, tree, cl::pftNonZero, cl::pftNonZero);
        cl::Paths open;
        cl::OpenPathsFromPolyTree(tree, open);
        for (const auto& p : open)
            for (size_t i = 1; i < p.size(); ++i) {
                const double l = std::hypot(double(p[i].X - p[i - 1].X), double(p[i].Y - p[i - 1].Y)) / kScale;
                if (l > 0.01 && r.leak_at.empty())
                    r.leak_at = std::to_string(p[i - 1].X / kScale) + "," + std::to_string(p[i - 1].Y / kScale) + " to "
                        + std::to_string(p[i].X / kScale) + "," + std::to_string(p[i].Y / kScale);
                r.leaked += l;
            }
    }
    const cl::Paths& core = area;
    cl::IntRect box{0, 0, 0, 0};
    bool any = false;
    for (const auto& path : core)
        for (const auto& p : path) {
            if (!any)
                box = {p.X, p.Y, p.X, p.Y};
            any = true;
            box.left = std::min(box.left, p.X), box.right = std::max(box.right, p.X);
            box.top = std::min(box.top, p.Y), box.bottom = std::max(box.bottom, p.Y);
        }
    if (!any)
        return r;
    const double reach = (spacing + kSlack) * kUserPerInch * kScale;
    // Strokes binned by the cells of `reach` they pass through.
    const double cell = reach;
    std::map<std::pair<long, long>, std::vector<size_t>> bins;
    for (size_t i = 0; i < segs.size(); ++i) {
        const auto& [a, b] = segs[i];
        const double len = std::hypot(double(b.X - a.X), double(b.Y - a.Y));
        const long steps = long(len / (cell / 2)) + 1;
        std::pair<long, long> prev{LONG_MIN, LONG_MIN};
        for (long s = 0; s <= steps; ++s) {
            const double t = double(s) / double(steps);
            const std::pair<long, long> k{long(std::floor((double(a.X) + double(b.X - a.X) * t) / cell)),
                long(std::floor((double(a.Y) + double(b.Y - a.Y) * t) / cell))};
            if (k != prev)
                bins[k].push_back(i);
            prev = k;
        }
    }
    const double w = double(box.right - box.left), h = double(box.bottom - box.top);
    const double step = std::max({w / 300, h / 300, reach / 3});
    for (double y = double(box.top) + step / 2; y < double(box.bottom); y += step)
        for (double x = double(box.left) + step / 2; x < double(box.right); x += step) {
            if (!inside(core, {cl::cInt(x), cl::cInt(y)}))
                continue;
            ++r.samples;
            const long cx = long(std::floor(x / cell)), cy = long(std::floor(y / cell));
            bool near = false;
            for (long i = -1; i <= 1 && !near; ++i)
                for (long j = -1; j <= 1 && !near; ++j) {
                    const auto it = bins.find({cx + i, cy + j});
                    if (it == bins.end())
                        continue;
                    for (const size_t k : it->second)
                        if (segment_distance(x, y, segs[k].first, segs[k].second) <= reach) {
                            near = true;
                            break;
                        }
                }
            if (!near) {
                if (r.miss_at.empty())
                    r.miss_at = std::to_string(x / kScale) + "," + std::to_string(y / kScale);
                ++r.missed;
            }
        }
    return r;
}

std::string svg_of(const std::vector<Fill>& fills, double page)
{
    const std::string p = std::to_string(page);
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + p + "\" height=\"" + p + "\" viewBox=\"0 0 " + p
        + " " + p + "\">";
    for (const Fill& f : fills)
        s += "<path d=\"" + f.d + "\" fill=\"#000000\" fill-rule=\"" + (f.evenodd ? "evenodd" : "nonzero") + "\"/>";
    return s + "</svg>";
}

std::string job(const std::string& kind, double spacing_mm, double angle)
{
    char pattern[200];
    std::snprintf(pattern, sizeof pattern, R"({"_of":"%s","spacing":%.4f,"angle":%.1f})", kind.c_str(), spacing_mm, angle);
    return std::string(R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)")
        + R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,)"
        + R"("optimize_hatch_sort":false,"laser_type":"co2","patterns":[{"name":"P",)"
        + R"("pattern_type":)" + pattern + R"(,"passes":1,"speed":20,"power":30,"frequency":40}]}]})";
}

// The path data of a rectangle, drawing units.
std::string rect(double x, double y, double w, double h)
{
    auto f = [](double v) { return std::to_string(v); };
    return "M " + f(x) + " " + f(y) + " L " + f(x + w) + " " + f(y) + " L " + f(x + w) + " " + f(y + h) + " L " + f(x) + " "
        + f(y + h) + " Z ";
}

struct AreaCase {
    const char* name;
    std::string evenodd_path;
    std::string kind;
    double spacing_mm;
    double angle;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

constexpr double kPage = 192; // drawing units, square

class HatchArea : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(HatchArea, StrokesCoverTheFillAndStayInside)
{
    const AreaCase& c = GetParam();
    const std::vector<Fill> fills{{c.evenodd_path, true}};
    const auto out = run(job(c.kind, c.spacing_mm, c.angle), svg_of(fills, kPage), kModel);
    ASSERT_EQ(out.error, "");
    const Check r = check(out.bytes, fill_area(fills, kPage), c.spacing_mm / 25.4);
    EXPECT_GT(r.strokes, 0u);
    EXPECT_LT(r.leaked, 0.05) << "drawing units of strokes outside the area, first at " << r.leak_at << " (" << r.strokes
                              << " strokes)";
    EXPECT_GT(r.samples, 0);
    EXPECT_EQ(r.missed, 0) << "of " << r.samples << " points of the area, first at " << r.miss_at << " (" << r.strokes
                           << " strokes)";
}

std::vector<AreaCase> cases()
{
    // Two squares overlapping: under the even-odd rule two L shapes that
    // touch at two corners, around an empty square.
    const std::string overlap = rect(20, 20, 100, 80) + rect(60, 50, 100, 80);
    // Rows of small overlapping pairs, as letters set close.
    std::string glyphs;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            glyphs += rect(10 + i * 22, 10 + j * 22, 12, 10) + rect(16 + i * 22, 14 + j * 22, 12, 10);
    // Slivers: a bar a few hatch lines high, the same bar turned, a frame of
    // thin walls, and a long thin wedge.
    const std::string bar = rect(20, 20, 150, 0.5);
    std::string turned_bar = "M 30 30 L ";
    {
        const double c = std::cos(0.5), s = std::sin(0.5);
        auto at = [&](double x, double y) { return std::to_string(30 + x * c - y * s) + " " + std::to_string(30 + x * s + y * c); };
        turned_bar += at(150, 0) + " L " + at(150, 0.8) + " L " + at(0, 0.8) + " Z ";
    }
    const std::string frame = rect(20, 20, 150, 150) + rect(20.6, 20.6, 148.8, 148.8);
    const std::string wedge = "M 20 100 L 170 100 L 20 104 Z ";
    return {
        {"ThinBarSweep", bar, "sweep", 0.1, 0},
        {"ThinBarAcross", bar, "unidirectional", 0.1, 90},
        {"TurnedThinBarConnected", turned_bar, "s_sweep", 0.1, 0},
        {"ThinFrameConnected", frame, "s_sweep", 0.1, 0},
        {"ThinFrameSweepSlanted", frame, "sweep", 0.1, 45},
        {"WedgeConnected", wedge, "s_sweep", 0.2, 0},
        {"WedgeAcross", wedge, "sweep", 0.2, 90},
        {"OverlappingSquaresSweep", overlap, "sweep", 0.4, 0},
        {"OverlappingSquaresConnected", overlap, "s_sweep", 0.4, 137},
        {"OverlappingPairsConnected", glyphs, "s_sweep", 0.2, 45},
        {"OverlappingPairsUnidirectional", glyphs, "unidirectional", 0.2, -30},
    };
}

INSTANTIATE_TEST_SUITE_P(Shapes, HatchArea, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<AreaCase>& i) { return std::string(i.param.name); });

} // namespace
