// Hatch fills with each shape on its own, printed through the engine's C
// interface: the HP-GL/2 strokes of the print file are decoded and laid
// over the fill area that Clipper computes from the same path data and fill
// rule, cut by the page. Every stroke lies inside the area (a few hatch dots
// of slack), and every point of the area lies within one line spacing of a
// stroke. The drawings are of areas that touch only at corners (squares
// overlapping under the even-odd rule), whose traced outlines cross, and of
// slivers a few lines across, whose lines are easily lost or spill.
//
// The area burnt, each stroke laid down as wide as the spacing, is also
// laid over what the same lines burn of the true shape (Clipper cuts them
// to it): thin wedges along the lines, wedges across them, circles and
// letters, on a machine of each family.
//
// The lines sorted for travel, and lased more than once, are the lines of
// the drawing's order, decoded from the print file stroke by stroke. A
// print file of many megabytes comes back whole each time it is asked for.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/members/talvex-print-api/src/generators/hpglpendown.h"
#include "tests/members/talvex-print-api/src/generators/strokepolylines.h"
#include "tests/members/talvex-print-api/src/temporaryfolder.h"

#include <polyclipping/clipper.hpp>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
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

// ---- the area burnt, against the lines the true shape would take --------------

// Clipper units of the spacing of `mm` millimetres.
double spacing_units(double mm) { return mm / 25.4 * kUserPerInch * kScale; }

// Each line laid down as wide as the spacing (square ends at the line's
// ends), all of them merged.
cl::Paths widened(const cl::Paths& lines, double width)
{
    cl::ClipperOffset o;
    o.AddPaths(lines, cl::jtSquare, cl::etOpenButt);
    cl::Paths out;
    o.Execute(out, width / 2);
    cl::Clipper u;
    u.AddPaths(out, cl::ptSubject, true);
    u.Execute(cl::ctUnion, out, cl::pftNonZero, cl::pftNonZero);
    return out;
}

// A print file's strokes, read back with the print file decoder, in Clipper
// units.
cl::Paths decoded_lines(const std::string& file)
{
    cl::Paths lines;
    for (const stroke_test::Polyline& l : stroke_test::decoded_strokes(file)) {
        cl::Path p;
        for (const stroke_test::Pt& q : l)
            p.push_back({cl::cInt(std::llround(q.x * kScale)), cl::cInt(std::llround(q.y * kScale))});
        if (p.size() > 1)
            lines.push_back(p);
    }
    return lines;
}

// The places of the hatch lines across the frame turned by the pattern's
// angle (y' = x sin + y cos) as the print file has them, on through the
// extent of the true shape: the grid of the pieces it draws along the lines,
// at the pitch between its first and its last (a tangent line at the top of
// a round shape draws no piece).
std::vector<double> line_places(const cl::Paths& lines, const cl::Paths& shape, double spacing, double angle_deg)
{
    const double th = angle_deg * M_PI / 180, c = std::cos(th), s = std::sin(th);
    double first = HUGE_VAL, last = -HUGE_VAL;
    for (const auto& l : lines)
        for (size_t i = 1; i < l.size(); ++i) {
            const double ya = double(l[i - 1].X) * s + double(l[i - 1].Y) * c, yb = double(l[i].X) * s + double(l[i].Y) * c;
            const double xa = double(l[i - 1].X) * c - double(l[i - 1].Y) * s, xb = double(l[i].X) * c - double(l[i].Y) * s;
            if (std::fabs(ya - yb) < 0.5 && std::fabs(xa - xb) > 0.5) // along the lines, not a walk across them
                first = std::min(first, ya), last = std::max(last, ya);
        }
    double top = HUGE_VAL, bottom = -HUGE_VAL;
    for (const auto& p : shape)
        for (const auto& v : p)
            top = std::min(top, double(v.X) * s + double(v.Y) * c), bottom = std::max(bottom, double(v.X) * s + double(v.Y) * c);
    if (!(first <= last))
        return {};
    const long n = std::lround((last - first) / spacing);
    const double pitch = n > 0 ? (last - first) / double(n) : spacing;
    const double slack = kSlack * kUserPerInch * kScale;
    std::vector<double> out;
    for (double y = first - pitch * std::floor((first - top + slack) / pitch); y <= bottom + slack; y += pitch)
        out.push_back(y);
    return out;
}

// What the lines at `places` burn of the true shape: each cut by Clipper to
// the shape and laid down as wide as the spacing.
cl::Paths ideal_burnt(const cl::Paths& shape, const std::vector<double>& places, double spacing, double angle_deg)
{
    const double th = angle_deg * M_PI / 180, c = std::cos(th), s = std::sin(th);
    double x0 = HUGE_VAL, x1 = -HUGE_VAL;
    for (const auto& p : shape)
        for (const auto& v : p)
            x0 = std::min(x0, double(v.X) * c - double(v.Y) * s), x1 = std::max(x1, double(v.X) * c - double(v.Y) * s);
    cl::Clipper clip;
    for (const double y : places) {
        auto back = [&](double x) { return cl::IntPoint{cl::cInt(std::llround(x * c + y * s)), cl::cInt(std::llround(-x * s + y * c))}; };
        clip.AddPath({back(x0 - 10), back(x1 + 10)}, cl::ptSubject, false);
    }
    // A line along an edge counts as inside (it lies on it to a Clipper unit).
    clip.AddPaths(offset(shape, 2), cl::ptClip, true);
    cl::PolyTree tree;
    clip.Execute(cl::ctIntersection, tree, cl::pftNonZero, cl::pftNonZero);
    cl::Paths pieces;
    cl::OpenPathsFromPolyTree(tree, pieces);
    return widened(pieces, spacing);
}

cl::Paths boolean(cl::ClipType type, const cl::Paths& a, const cl::Paths& b)
{
    cl::Clipper c;
    c.AddPaths(a, cl::ptSubject, true);
    c.AddPaths(b, cl::ptClip, true);
    cl::Paths out;
    c.Execute(type, out, cl::pftNonZero, cl::pftNonZero);
    return out;
}

// Square drawing units.
double area(const cl::Paths& p)
{
    double a = 0;
    for (const auto& q : p)
        a += cl::Area(q);
    return std::fabs(a) / kScale / kScale;
}

// The settings of one hatch process for a machine of each family: the
// processes family's gantry (4) and galvo (13, a fiber laser), K5 (15), the
// Sorvek family (18) and the legacy family (25).
std::string family_job(int model, const std::string& kind, double spacing_mm, double angle)
{
    std::string j = job(kind, spacing_mm, angle);
    auto replace = [&j](const std::string& from, const std::string& to) { j.replace(j.find(from), from.size(), to); };
    if (model == 13)
        replace(R"("laser_type":"co2")", R"("laser_type":"fiber")");
    if (model < 15)
        return j;
    replace(R"("firmware_version":"1.0",)", "");
    replace(R"("laser_type":"co2",)", "");
    std::string head = R"("autofocus":false)";
    if (model >= 16)
        head += R"(,"engrave_resolution":600,"engrave_direction":"down")";
    if (model >= 16 && model <= 20)
        head += R"(,"vector_grid":false,"vector_speed_half":false,"vector_power_comp":true)";
    replace(R"("autofocus":"off")", head);
    if (model >= 21)
        replace(R"("frequency":40)", R"("frequency":400)");
    return j;
}

struct BurntCase {
    const char* name;
    std::string path; // even-odd
    std::string kind;
    double spacing_mm;
    double angle;
    int model;
};

void PrintTo(const BurntCase& c, std::ostream* os) { *os << c.name; }

class HatchBurnt : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<BurntCase> {};

// What the print file burns, each line the spacing wide, against what the
// lines of the true shape burn: it burns all of that (to within a few hatch
// dots: the outline is traced from the shape's pixels) and nothing more than
// half a spacing and those dots outside the shape (a line along an edge is
// centred on it). Thin wedges hatched along their length lost the line on
// their straight edge, or lines near their tip, far from where the shape
// ends: the tip was left unburnt.
TEST_P(HatchBurnt, BurnsWhatTheLinesOfTheTrueShapeBurn)
{
    const BurntCase& c = GetParam();
    const std::vector<Fill> fills{{c.path, true}};
    const auto out = run(family_job(c.model, c.kind, c.spacing_mm, c.angle), svg_of(fills, kPage), c.model);
    ASSERT_EQ(out.error, "");
    const double s = spacing_units(c.spacing_mm), slack = kSlack * kUserPerInch * kScale;
    const cl::Paths shape = fill_area(fills, kPage);
    const cl::Paths lines = decoded_lines(out.bytes);
    const cl::Paths ours = widened(lines, s);
    ASSERT_GT(area(ours), 0.5 * area(shape));
    const std::vector<double> places = line_places(lines, shape, s, c.angle);
    ASSERT_FALSE(places.empty());
    const cl::Paths ideal = boolean(cl::ctIntersection, ideal_burnt(shape, places, s, c.angle), shape);
    EXPECT_LT(area(boolean(cl::ctDifference, ideal, offset(ours, slack))), 0.02)
        << "square drawing units that the lines of the true shape burn and the print leaves unburnt";
    EXPECT_LT(area(boolean(cl::ctDifference, ours, offset(shape, s / 2 + slack))), 0.01)
        << "square drawing units burnt outside the shape";
}

std::string circle(double cx, double cy, double r)
{
    std::string d;
    for (int i = 0; i < 720; ++i) {
        const double a = i * M_PI / 360;
        d += (i ? "L " : "M ") + std::to_string(cx + r * std::cos(a)) + " " + std::to_string(cy + r * std::sin(a)) + " ";
    }
    return d + "Z ";
}

// A wedge 150 units long and 4 high, its tip at `tip` of its height,
// turned about the page's centre so that lines at `angle` run along it.
std::string turned_wedge(double angle, double tip)
{
    const double th = -angle * M_PI / 180, c = std::cos(th), s = std::sin(th);
    auto at = [&](double x, double y) {
        return std::to_string(96 + (x - 96) * c - (y - 96) * s) + " " + std::to_string(96 + (x - 96) * s + (y - 96) * c);
    };
    return "M " + at(20, 98) + " L " + at(170, 98 + 4 * tip) + " L " + at(20, 102) + " Z ";
}

std::vector<BurntCase> burnt_cases()
{
    // Wedges 150 units long: a straight top edge along the lines and the tip
    // at its end; the tip between the top and the bottom, along the lines
    // and nearly so; a wide one.
    const std::string flat_top = "M 20 100 L 170 100 L 20 101 Z ";
    const std::string low_tip = "M 20 100 L 170 103.08 L 20 104 Z ";
    const std::string wide = "M 20 90 L 170 90 L 20 102 Z ";
    const std::string mid_tip = "M 20 100 L 170 103.6 L 20 112 Z ";
    // Letters: a V (sharp notch between its arms) and an A with its counter.
    const std::string v = "M 40 40 L 50 40 L 70 120 L 90 40 L 100 40 L 75 150 L 65 150 Z ";
    const std::string a = "M 110 30 L 120 30 L 150 150 L 138 150 L 130 115 L 100 115 L 92 150 L 80 150 Z "
                          "M 115 45 L 127 100 L 103 100 Z ";
    return {
        {"WedgeStraightEdgeGantry", flat_top, "sweep", 0.1, 0, 4},
        {"WedgeStraightEdgeGalvo", flat_top, "unidirectional", 0.1, 0, 13},
        {"WedgeStraightEdgeK5", flat_top, "s_sweep", 0.1, 0, 15},
        {"WedgeStraightEdgeSorvek", flat_top, "sweep", 0.1, 0, 18},
        {"WedgeStraightEdgeLegacy", flat_top, "sweep", 0.1, 0, 25},
        {"WedgeTipNearTheBottom", low_tip, "sweep", 0.1, 0, 4},
        {"WedgeWide", wide, "sweep", 0.1, 0, 13},
        {"WedgeTipAlmostAlongTheLines", mid_tip, "sweep", 0.1, 3, 4},
        {"WedgeAcross", flat_top, "sweep", 0.1, 90, 4},
        {"WedgeTurnedStraightEdge", turned_wedge(-20, 0), "sweep", 0.1, -20, 4},
        {"WedgeTurnedTipInTheMiddle", turned_wedge(135, 0.5), "unidirectional", 0.1, 135, 13},
        {"CircleSmall", circle(96, 96, 1), "sweep", 0.1, 0, 4},
        {"CircleLarge", circle(96, 96, 50), "sweep", 0.1, 7, 13},
        {"CircleConnected", circle(96, 96, 20), "s_sweep", 0.2, 45, 15},
        {"LetterV", v, "sweep", 0.1, 0, 4},
        {"LetterVSlanted", v, "sweep", 0.1, 30, 18},
        {"LetterA", a, "unidirectional", 0.1, 0, 25},
    };
}

INSTANTIATE_TEST_SUITE_P(Shapes, HatchBurnt, ::testing::ValuesIn(burnt_cases()),
    [](const ::testing::TestParamInfo<BurntCase>& i) { return std::string(i.param.name); });

// ---- the same lines sorted for travel and lased more than once -------------

// A hatch of one pattern, shapes on their own or the drawing as one group,
// its lines sorted for travel or in the drawing's order, `passes` times.
std::string order_job(const std::string& kind, bool isolate, bool sorted, int passes)
{
    const std::string pattern = kind == "outline" ? R"({"_of":"outline"})"
                                                  : R"({"_of":")" + kind + R"(","spacing":0.3,"angle":30})";
    return std::string(R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)")
        + R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":)"
        + (isolate ? "true" : "false") + R"(,"optimize_hatch_sort":)" + (sorted ? "true" : "false")
        + R"(,"laser_type":"co2","patterns":[{"name":"P","pattern_type":)" + pattern + R"(,"passes":)"
        + std::to_string(passes) + R"(,"speed":20,"power":30,"frequency":40}]}]})";
}

// The pen-down segments of a print file, each from its lower end, sorted
// (a stroke lased backwards is the same stroke); strokes of no length left out.
std::vector<std::pair<cl::IntPoint, cl::IntPoint>> undirected(const std::string& file)
{
    std::vector<std::pair<cl::IntPoint, cl::IntPoint>> out;
    const auto lower = [](const cl::IntPoint& a, const cl::IntPoint& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; };
    for (auto [a, b] : strokes(file))
        if (!(a == b))
            out.push_back(lower(b, a) ? std::pair{b, a} : std::pair{a, b});
    std::sort(out.begin(), out.end(), [&](const auto& p, const auto& q) {
        return lower(p.first, q.first) || (p.first == q.first && lower(p.second, q.second));
    });
    return out;
}

class HatchOrder : public printfile_test::PrintFileRun {};

// The lines sorted for travel are the lines of the drawing's order, some
// lased backwards, and two or three passes lase them two or three times
// over, sorted or not: shapes scattered over the page (many entered at their
// last line), letters with counters, every pattern, shapes on their own and
// the drawing as one group.
TEST_F(HatchOrder, SortedAndRepeatedLinesAreTheLinesOfTheDrawingsOrder)
{
    std::string d;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            d += rect(8 + i * 30 + (j % 2) * 9, 6 + j * 36, 14 + (i * 7 + j * 3) % 11, 9 + (i * 5 + j) % 13);
    d += "M 40 40 L 50 40 L 70 120 L 90 40 L 100 40 L 75 150 L 65 150 Z ";
    d += "M 110 30 L 120 30 L 150 150 L 138 150 L 130 115 L 100 115 L 92 150 L 80 150 Z M 115 45 L 127 100 L 103 100 Z ";
    const std::string svg = svg_of({{d, false}}, kPage);
    for (const std::string kind : {"sweep", "s_sweep", "unidirectional", "outline"})
        for (const bool isolate : {true, false}) {
            SCOPED_TRACE(kind + (isolate ? ", shapes on their own" : ", one group"));
            const auto once = run(order_job(kind, isolate, false, 1), svg, kModel);
            ASSERT_EQ(once.error, "");
            const auto lines = undirected(once.bytes);
            ASSERT_GT(lines.size(), 20u);
            for (const int passes : {1, 2, 3})
                for (const bool sorted : {true, false}) {
                    if (passes == 1 && !sorted)
                        continue;
                    SCOPED_TRACE(testing::Message() << passes << " passes" << (sorted ? ", sorted" : ""));
                    const auto out = run(order_job(kind, isolate, sorted, passes), svg, kModel);
                    ASSERT_EQ(out.error, "");
                    std::vector<std::pair<cl::IntPoint, cl::IntPoint>> expected;
                    for (int p = 0; p < passes; ++p)
                        expected.insert(expected.end(), lines.begin(), lines.end());
                    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
                        return std::tie(a.first.X, a.first.Y, a.second.X, a.second.Y)
                            < std::tie(b.first.X, b.first.Y, b.second.X, b.second.Y);
                    });
                    const auto got = undirected(out.bytes);
                    ASSERT_EQ(got.size(), expected.size());
                    EXPECT_TRUE(got == expected);
                    if (sorted && passes == 1)
                        EXPECT_NE(out.bytes, once.bytes);
                }
        }
}

// The descriptors this process holds open on files in `dir`.
int open_files_in(const std::filesystem::path& dir)
{
    int n = 0;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code link_error;
        const std::string target = std::filesystem::read_symlink(fd.path(), link_error).string();
        n += !link_error && target.rfind(dir.string() + "/", 0) == 0;
    }
    return n;
}

// A print file of many megabytes (the drawing's sweep lased 700 times) is
// what the caller gets from the run and from each later asking, also after
// freeing an earlier copy: its strokes are the strokes of one pass (a small
// file) 700 times over. Kept in the temporary folder, it holds no name there
// and is closed with its generator; where no temporary folder can take it,
// it is kept in memory and given the same.
TEST_F(HatchOrder, LargePrintFileComesBackWholeEachTimeItIsAskedFor)
{
    const auto get_result = lib.fn<std::remove_pointer_t<decltype(&prn_gen_get_result)>>("prn_gen_get_result");
    std::string d;
    for (int i = 0; i < 6; ++i)
        d += rect(8 + i * 30, 6 + (i % 3) * 50, 20, 40);
    const std::string svg = svg_of({{d, false}}, kPage);
    const auto once = run(order_job("sweep", true, false, 1), svg, kModel);
    ASSERT_EQ(once.error, "");
    const auto lines = undirected(once.bytes);
    ASSERT_GT(lines.size(), 100u);
    constexpr int kPasses = 700;
    std::vector<std::pair<cl::IntPoint, cl::IntPoint>> expected;
    for (int p = 0; p < kPasses; ++p)
        expected.insert(expected.end(), lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.X, a.first.Y, a.second.X, a.second.Y) < std::tie(b.first.X, b.first.Y, b.second.X, b.second.Y);
    });
    const talvex::test::TemporaryFolder folder("talvex-test-kept");
    ASSERT_FALSE(folder.dir().empty());
    const std::filesystem::path& dir = folder.dir();
    const auto text = [](const CApiResult& r) {
        return r.data ? std::string(reinterpret_cast<const char*>(r.data), r.len) : std::string();
    };
    std::string first_file;
    for (const std::string tmpdir : {folder.usable(), folder.missing()}) {
        SCOPED_TRACE(tmpdir);
        folder.use_as_tmpdir(tmpdir);
        PrnGenHandle* g = prn_gen_new_(order_job("sweep", true, false, kPasses).c_str(), svg.c_str(), kModel);
        ASSERT_NE(g, nullptr);
        CApiResult first = prn_gen_run_until_complete_(g);
        ASSERT_STREQ(first.error, "");
        const std::string bytes = text(first);
        ASSERT_GT(bytes.size(), size_t(5) << 20);
        EXPECT_EQ(open_files_in(dir), tmpdir == dir.string() ? 1 : 0);
        EXPECT_TRUE(free_c_api_result_(first));
        for (int ask = 0; ask < 2; ++ask) {
            CApiResult again = get_result(g);
            EXPECT_STREQ(again.error, "");
            EXPECT_TRUE(text(again) == bytes) << "asking " << ask;
            EXPECT_TRUE(free_c_api_result_(again));
        }
        EXPECT_TRUE(free_prn_gen_(g));
        EXPECT_EQ(open_files_in(dir), 0);
        EXPECT_TRUE(std::filesystem::is_empty(dir));
        const auto got = undirected(bytes);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected);
        // Kept on disk or in memory, the same file but for the job's own UUID.
        const std::string body = bytes.substr(bytes.find("@PJL PROCESS0"));
        if (first_file.empty())
            first_file = body;
        else
            EXPECT_TRUE(body == first_file);
    }
}

// The print files one pass under and at or over the size from which the
// finished file is kept in a temporary file come to the caller whole: the
// same bytes (but for the job's own UUID) as when no temporary folder can
// take them and they are kept in memory.
TEST_F(HatchOrder, PrintFilesEitherSideOfTheKeptSizeAreTheSameOnDiskOrInMemory)
{
    std::string d;
    for (int i = 0; i < 6; ++i)
        d += rect(8 + i * 30, 6 + (i % 3) * 50, 20, 40);
    const std::string svg = svg_of({{d, false}}, kPage);
    const auto size_of = [&](int passes) {
        const auto out = run(order_job("sweep", true, false, passes), svg, kModel);
        EXPECT_EQ(out.error, "");
        return int64_t(out.bytes.size());
    };
    constexpr int64_t kFrom = int64_t(4) << 20;
    const int64_t one = size_of(1), per_pass = size_of(2) - one;
    ASSERT_GT(per_pass, 1000);
    int passes = int((kFrom - one) / per_pass) + 1;
    while (size_of(passes) < kFrom)
        ++passes;
    while (size_of(passes - 1) >= kFrom)
        --passes;
    const talvex::test::TemporaryFolder folder("talvex-test-kept-edge");
    ASSERT_FALSE(folder.dir().empty());
    for (const int p : {passes - 1, passes}) {
        SCOPED_TRACE(testing::Message() << p << " passes");
        std::vector<std::string> files;
        for (const std::string tmpdir : {folder.usable(), folder.missing()}) {
            folder.use_as_tmpdir(tmpdir);
            const auto out = run(order_job("sweep", true, false, p), svg, kModel);
            ASSERT_EQ(out.error, "");
            files.push_back(out.bytes);
        }
        EXPECT_EQ(int64_t(files[0].size()) >= kFrom, p == passes);
        ASSERT_EQ(files[0].size(), files[1].size());
        const size_t body = files[0].find("@PJL PROCESS0");
        ASSERT_NE(body, std::string::npos);
        EXPECT_TRUE(files[0].compare(body, std::string::npos, files[1], body, std::string::npos) == 0);
        EXPECT_EQ(files[0].back(), files[1].back());
        EXPECT_TRUE(std::filesystem::is_empty(folder.dir()));
    }
}

} // namespace
