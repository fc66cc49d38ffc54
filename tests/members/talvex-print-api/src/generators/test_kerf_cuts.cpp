// Kerf-compensated cuts read back from the print file: the pen strokes a
// vector process with a laser side sends are decoded and laid against
// Clipper's offset of each outline of the drawing (round joins, by the
// kerf's size, outward or inward as the side and the contour ask). Every
// outline is cut once, along its own offset, and nothing else is cut.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

#include <clipper.hpp>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/members/talvex-print-api/src/generators/strokepolylines.h"

namespace {

constexpr double kScale = 1e6; // Clipper's integer units per drawing unit
constexpr double kNear = 0.03; // drawing units (1/96 inch): the file's rounding and the engine's flattening

using stroke_test::Polyline;
using stroke_test::Pt;
using stroke_test::to_polyline;

// An outline of the drawing, in drawing units, with the way its offset goes
// for the "outside" side: outward for an outer contour, inward for a hole.
struct Outline {
    Polyline points;
    bool hole = false;
};

struct KerfCase {
    const char* name;
    std::string body; // the drawing's red outlines
    double kerf;
    const char* closed; // the closed side
    const char* sorting;
    std::vector<Outline> outlines;
};

void PrintTo(const KerfCase& c, std::ostream* os) { *os << c.name; }

std::string settings(const KerfCase& c)
{
    return R"({"job_name":"R","copies":1,"autofocus":false,"processes":[{"_of":"vector_process","name":"V",)"
           R"("filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":")"
        + std::string(c.sorting) + R"(","laser_side":{"closed":{"_of":")" + c.closed
        + R"("},"open":{"_of":"right_hand_rule"},"kerf":{"offset":)" + std::to_string(c.kerf)
        + R"(,"line_join":{"_of":"round"}}},"speed":12.5,"power":80,"frequency":30}]})";
}

// Clipper's offset of closed outlines (in its units) taken together, with
// round joins, as closed polylines in drawing units.
std::vector<Polyline> clipper_round_offset(const ClipperLib::Paths& polys, double delta)
{
    ClipperLib::ClipperOffset co(2.0, 0.001 * kScale);
    co.AddPaths(polys, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths sol;
    co.Execute(sol, delta * kScale);
    std::vector<Polyline> out;
    for (const auto& s : sol) {
        Polyline l;
        for (const auto& q : s)
            l.push_back({double(q.X) / kScale, double(q.Y) / kScale});
        l.push_back(l.front());
        out.push_back(l);
    }
    return out;
}

// Clipper's offset of one outline on its own.
std::vector<Polyline> reference(const Outline& o, double delta)
{
    ClipperLib::Path poly;
    for (const Pt& p : o.points)
        poly.push_back({ClipperLib::cInt(std::llround(p.x * kScale)), ClipperLib::cInt(std::llround(p.y * kScale))});
    return clipper_round_offset({poly}, delta);
}

// Every point of `a` lies near `b` and every point of `b` near `a`.
bool same_line(const Polyline& a, const Polyline& b) { return stroke_test::near_each_other(a, b, kNear); }

Polyline rect(double x, double y, double w, double h, bool turned = false)
{
    Polyline p{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    if (turned)
        std::reverse(p.begin(), p.end());
    return p;
}

// The point of a Bezier curve of any degree at t (de Casteljau).
Pt bezier_at(std::vector<Pt> q, double t)
{
    for (size_t n = q.size() - 1; n > 0; --n)
        for (size_t i = 0; i < n; ++i)
            q[i] = {q[i].x + t * (q[i + 1].x - q[i].x), q[i].y + t * (q[i + 1].y - q[i].y)};
    return q[0];
}

// A closed outline of lines, quadratic and cubic curves ("M x y", "L x y",
// "Q x y x y", "C x y x y x y", one command to a string) moved by (dx, dy),
// finely flattened, with its path data.
struct CurvedOutline {
    Polyline points;
    std::string d;
};
CurvedOutline curved(const std::vector<std::vector<double>>& commands, double dx, double dy)
{
    CurvedOutline o;
    Pt at{0, 0};
    for (const auto& c : commands) {
        std::vector<Pt> p{at};
        for (size_t i = 0; i + 1 < c.size(); i += 2)
            p.push_back({c[i] + dx, c[i + 1] + dy});
        const char* letter = p.size() == 2 ? (o.points.empty() ? "M" : "L") : p.size() == 3 ? "Q" : "C";
        o.d += letter;
        for (size_t i = 1; i < p.size(); ++i)
            o.d += " " + std::to_string(p[i].x) + " " + std::to_string(p[i].y);
        o.d += " ";
        if (p.size() == 2) {
            o.points.push_back(p[1]);
        } else {
            for (int k = 1; k <= 400; ++k)
                o.points.push_back(bezier_at(p, k / 400.0));
        }
        at = p.back();
    }
    o.d += "Z";
    return o;
}

class KerfCuts : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<KerfCase> {};

TEST_P(KerfCuts, EachOutlineCutOnceAlongItsOffset)
{
    const KerfCase& c = GetParam();
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)" + c.body
        + "</svg>";
    auto o = run(settings(c), svg, 15);
    ASSERT_EQ(o.error, "");
    const std::vector<Polyline> strokes = stroke_test::decoded_strokes(o.bytes);
    const double size = std::fabs(c.kerf);
    const bool outward = std::string(c.closed) == "outside";
    std::vector<Polyline> wanted;
    for (const Outline& outline : c.outlines)
        for (const Polyline& r : reference(outline, outward != outline.hole ? size : -size))
            wanted.push_back(r);
    ASSERT_EQ(strokes.size(), wanted.size());
    std::vector<bool> used(strokes.size(), false);
    for (size_t w = 0; w < wanted.size(); ++w) {
        size_t found = strokes.size();
        for (size_t s = 0; s < strokes.size() && found == strokes.size(); ++s)
            if (!used[s] && same_line(strokes[s], wanted[w]))
                found = s;
        ASSERT_LT(found, strokes.size()) << "no stroke along Clipper's offset " << w;
        used[found] = true;
    }
}

const std::string kRect = R"(<rect x="20" y="10" width="50" height="30" fill="none" stroke="red"/>)";
// A square with a square hole, as one path.
const std::string kRing = R"(<path d="M 10 50 h 30 v 30 h -30 Z M 18 58 v 14 h 14 v -14 Z" fill="none" stroke="red"/>)";
// Two squares meeting at the corner where the first closes and the second starts.
const std::string kCorner = R"(<path d="M 60 60 h 10 v 10 h -10 Z M 60 60 h -10 v -10 h 10 Z" fill="none" stroke="red"/>)";

// A closed outline with a bend tighter than the kerf, at a corner, where the
// outside offset turns back on itself by a stub.
const CurvedOutline kBend = curved({{19.849, 6.64439}, {11.311, 12.2647}, {1.81678, 20.575},
    {-3.4085, 33.1365, -11.3842, 37.7252, -16.3054, 30.6118}, {-20.9031, 21.8916, -25.0652, 14.8758},
    {-34.6674, 12.2833, -27.677, 4.05338, -22.218, -1.23637}, {-20.6326, -5.04204, -28.9317, -13.0508, -22.7856, -16.0417},
    {-14.2915, -14.7962, -10.9163, -16.7081}, {-0.588927, -23.9204}, {14.0952, -12.1963},
    {15.5527, -9.89129, 27.9407, -12.465, 22.9743, -6.31724}, {19.849, 6.64439}}, 48, 48);

// Outlines of lettering: a counter smaller than the kerf's width, two bowls
// joined by a stroke thinner than it, a serif sharper than it, and a dot
// smaller than it.
const std::string kSmallCounter = R"(<path d="M 10 50 h 30 v 30 h -30 Z M 24 64 v 2 h 2 v -2 Z" fill="none" stroke="red"/>)";
const Polyline kNeckPoints{{10, 10}, {30, 10}, {30, 19.5}, {40, 19.5}, {40, 10}, {60, 10}, {60, 30}, {40, 30}, {40, 20.5},
    {30, 20.5}, {30, 30}, {10, 30}};
const Polyline kSerifPoints{{10, 60}, {40, 60}, {40, 70}, {60, 71}, {40, 72}, {40, 80}, {10, 80}};
std::string polygon(const Polyline& p)
{
    std::string d;
    for (const Pt& q : p)
        d += (d.empty() ? "M " : "L ") + std::to_string(q.x) + " " + std::to_string(q.y) + " ";
    return R"(<path d=")" + d + R"(Z" fill="none" stroke="red"/>)";
}
const std::string kDot = R"(<rect x="70" y="70" width="1.5" height="1.5" fill="none" stroke="red"/>)";

// A circle of cubic quarters about (cx, cy).
CurvedOutline circle(double r, double cx, double cy, bool turned = false)
{
    const double k = 0.5522847498 * r, s = turned ? -1 : 1;
    return curved({{r, 0}, {r, s * k, k, s * r, 0, s * r}, {-k, s * r, -r, s * k, -r, 0}, {-r, -s * k, -k, -s * r, 0, -s * r},
                      {k, -s * r, r, -s * k, r, 0}},
        cx, cy);
}
const CurvedOutline kBowl = circle(10, 30, 30), kCounter = circle(1.2, 30, 30, true), kRoundDot = circle(0.8, 70, 30);

// A needle of one curve closed by a line, thinner than the kerf: cut inside,
// it leaves nothing to cut (a stray line once stayed, touching the part).
const CurvedOutline kNeedle = curved({{0, 0}, {40, 0, 40, 0.6, 0, 0.6}, {0, 0}}, 20, 60);

// A hook of two curves, thinner than the kerf at both tips: cut outside, the
// round end about one tip once ran on past the other in a short stub of its
// own, off Clipper's outline.
const CurvedOutline kHook = curved({{0, 0}, {20, 0, 20, 3, 0.5, 0.7}, {15, 2, 15, 0.3, 0, 0}}, 50, 60);

const std::vector<Outline> kRectOutlines{{rect(20, 10, 50, 30)}};
const std::vector<Outline> kRingOutlines{{rect(10, 50, 30, 30)}, {rect(18, 58, 14, 14, true), true}};
const std::vector<Outline> kCornerOutlines{{rect(60, 60, 10, 10)}, {rect(50, 50, 10, 10, true)}};

INSTANTIATE_TEST_SUITE_P(Drawings, KerfCuts,
    ::testing::Values(KerfCase{"RectOutside", kRect, 2, "outside", "off", kRectOutlines},
        KerfCase{"RectOutsideNegativeKerf", kRect, -2, "outside", "off", kRectOutlines},
        KerfCase{"RectInsideNegativeKerf", kRect, -2, "inside", "optimize", kRectOutlines},
        KerfCase{"RingOutside", kRing, 1.5, "outside", "optimize", kRingOutlines},
        KerfCase{"RingOutsideNegativeKerf", kRing, -1.5, "outside", "inside_out", kRingOutlines},
        KerfCase{"RingInsideNegativeKerf", kRing, -1.5, "inside", "off", kRingOutlines},
        KerfCase{"SquaresMeetingAtACorner", kCorner, 1, "outside", "optimize", kCornerOutlines},
        KerfCase{"SquaresMeetingAtACornerInside", kCorner, 1, "inside", "off", kCornerOutlines},
        KerfCase{"SmallCounterOutside", kSmallCounter, 1.5, "outside", "off",
            {{rect(10, 50, 30, 30)}, {rect(24, 64, 2, 2, true), true}}},
        KerfCase{"SmallCounterInside", kSmallCounter, 1.5, "inside", "optimize",
            {{rect(10, 50, 30, 30)}, {rect(24, 64, 2, 2, true), true}}},
        KerfCase{"ThinStrokeInside", polygon(kNeckPoints), 1, "inside", "off", {{kNeckPoints}}},
        KerfCase{"SharpSerifInside", polygon(kSerifPoints), 1, "inside", "off", {{kSerifPoints}}},
        KerfCase{"SharpSerifOutside", polygon(kSerifPoints), 1, "outside", "optimize", {{kSerifPoints}}},
        KerfCase{"DotInside", kDot + kRect, 1, "inside", "off", {{rect(70, 70, 1.5, 1.5)}, {rect(20, 10, 50, 30)}}},
        KerfCase{"RoundCounterOutside", R"(<path d=")" + kBowl.d + " " + kCounter.d + R"(" fill="none" stroke="red"/>)", 1.5,
            "outside", "off", {{kBowl.points}, {kCounter.points, true}}},
        KerfCase{"RoundDotInside", R"(<path d=")" + kRoundDot.d + R"(" fill="none" stroke="red"/>)" + kRect, 1, "inside",
            "optimize", {{kRoundDot.points}, {rect(20, 10, 50, 30)}}},
        KerfCase{"NeedleInside", R"(<path d=")" + kNeedle.d + R"(" fill="none" stroke="red"/>)" + kRect, 1.2, "inside",
            "off", {{kNeedle.points}, {rect(20, 10, 50, 30)}}},
        KerfCase{"NeedleOutside", R"(<path d=")" + kNeedle.d + R"(" fill="none" stroke="red"/>)", 1.2, "outside",
            "optimize", {{kNeedle.points}}},
        KerfCase{"HookOutside", R"(<path d=")" + kHook.d + R"(" fill="none" stroke="red"/>)", 1.2, "outside", "off",
            {{kHook.points}}},
        KerfCase{"TightBendOutside", R"(<path d=")" + kBend.d + R"(" fill="none" stroke="red"/>)", 1.1, "outside", "off",
            {{kBend.points}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An open path crossing itself near its end, cut on its left-hand side: the
// cut runs along the outline of Clipper's band of the kerf's width around the
// path (round ends), never inside it, and is there.
class OpenKerfCut : public printfile_test::PrintFileRun {};

TEST_F(OpenKerfCut, SelfCrossingPathCutAlongTheBandOutline)
{
    const Polyline walk{{0, 0}, {-2.10012, 5.20016}, {2.30637, 9.06699}, {-4.24132, 13.6332}, {-5.56959, 9.64947},
        {-4.18963, 6.05152}, {1.28453, 9.91682}};
    std::string d;
    ClipperLib::Path line;
    for (const Pt& p : walk) {
        d += (d.empty() ? "M " : "L ") + std::to_string(p.x + 48) + " " + std::to_string(p.y + 40) + " ";
        line.push_back({ClipperLib::cInt(std::llround((p.x + 48) * kScale)), ClipperLib::cInt(std::llround((p.y + 40) * kScale))});
    }
    const KerfCase c{"open", "", 0.2, "outside", "off", {}};
    std::string s = settings(c);
    s.replace(s.find("right_hand_rule"), std::string("right_hand_rule").size(), "left_hand_rule");
    auto o = run(s,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><path d=")" + d
            + R"(" fill="none" stroke="red"/></svg>)",
        15);
    ASSERT_EQ(o.error, "");
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
    ClipperLib::ClipperOffset co(2.0, 0.001 * kScale);
    co.AddPath(line, ClipperLib::jtRound, ClipperLib::etOpenRound);
    ClipperLib::Paths band;
    co.Execute(band, 0.2 * kScale);
    std::vector<Polyline> outline;
    for (const auto& b : band) {
        Polyline l;
        for (const auto& q : b)
            l.push_back({double(q.X) / kScale, double(q.Y) / kScale});
        l.push_back(l.front());
        outline.push_back(l);
    }
    size_t points = 0;
    for (const QPolygonF& stroke : decoded.strokes)
        for (const QPointF& q : stroke) {
            ++points;
            double near = std::numeric_limits<double>::infinity();
            for (const Polyline& l : outline)
                near = std::min(near, to_polyline({q.x() * 96, q.y() * 96}, l));
            EXPECT_LE(near, kNear) << "stroke point (" << q.x() * 96 << ", " << q.y() * 96 << ")";
        }
    EXPECT_GT(points, walk.size());
}

// Lines drawn there and back and closed (at many angles, places and lengths),
// cut with mitred corners: where the outline turns straight back its miter
// reached off the part (to 10^15 on the page for some of them), sending the
// head across the bed; every point cut stays within two kerfs of the line.
TEST_F(OpenKerfCut, LineThereAndBackWithMitredCornersStaysAtTheLine)
{
    for (int deg = 0; deg < 360 * 7; deg += 5) {
        const double a = deg * M_PI / 180, len = 7 + deg % 11;
        const Pt p{30.3 + deg % 13, 40.7 + deg % 17 * 0.37}, q{p.x + len * std::cos(a), p.y + len * std::sin(a)};
        const KerfCase c{"there and back", "", 0.8, "outside", "off", {}};
        std::string s = settings(c);
        s.replace(s.find("\"round\""), 7, "\"miter\"");
        auto o = run(s,
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><path d="M )"
                + std::to_string(p.x) + " " + std::to_string(p.y) + " L " + std::to_string(q.x) + " "
                + std::to_string(q.y) + R"( Z" fill="none" stroke="red"/></svg>)",
            15);
        ASSERT_EQ(o.error, "") << deg;
        const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
        const Polyline line{p, q};
        size_t points = 0;
        for (const QPolygonF& stroke : decoded.strokes)
            for (const QPointF& r : stroke) {
                ++points;
                EXPECT_LE(to_polyline({r.x() * 96, r.y() * 96}, line), 2 * c.kerf + kNear)
                    << deg << " degrees: stroke point (" << r.x() * 96 << ", " << r.y() * 96 << ")";
            }
        EXPECT_GE(points, 4u) << deg;
    }
}

// Lettering converted to outlines, one path to a glyph, at the sizes of small
// engraved text (2 and 5 mm high) in a sans and a serif face with hairlines,
// cut inside and outside at kerfs from a tenth to over a millimetre. Each
// part of a glyph is offset as a whole by Clipper (its counters with it): no
// stroke lies off Clipper's outline (the offset of a counter once stayed
// where the cut of the bowl round it had taken the material away), and every
// outline of Clipper's is cut (a serif's offsets that loop round each other
// once failed the whole job; cut outside, a chord across a serif once took
// most of a glyph's cut with it; cut inside at 0.3, the cuts of the 5 mm
// serif g's lower bowl and of its counter ran on across the neck where the
// bowl narrows to a hair under twice the kerf, where Clipper's outline parts).
struct Glyphs {
    std::string svg;                      // the red paths
    size_t glyphs = 0;
    std::vector<ClipperLib::Paths> parts; // each outer contour with the holes directly in it, in Clipper's units
};

// A glyph's contours by the parts they bound: each outer contour (inside an
// even number of others) with the holes directly in it. A glyph of parts
// apart (the dot of an i, the rings of a %) has its parts cut each on its own.
std::vector<ClipperLib::Paths> parts_of(const ClipperLib::Paths& contours)
{
    const size_t n = contours.size();
    std::vector<std::vector<size_t>> within(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j && !contours[i].empty() && ClipperLib::PointInPolygon(contours[i][0], contours[j]) != 0)
                within[i].push_back(j);
    std::vector<ClipperLib::Paths> parts;
    std::vector<size_t> part_of(n, n);
    for (size_t i = 0; i < n; ++i)
        if (within[i].size() % 2 == 0)
            part_of[i] = parts.size(), parts.push_back({contours[i]});
    for (size_t i = 0; i < n; ++i) {
        if (within[i].size() % 2 == 0)
            continue;
        for (size_t j : within[i])
            if (within[j].size() + 1 == within[i].size() && part_of[j] < n)
                parts[part_of[j]].push_back(contours[i]);
    }
    return parts;
}

Glyphs lettering(const char* font, const std::string& text, double em, double x0, double baseline)
{
    Glyphs out;
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib))
        return out;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, font, 0, &face)) {
        FT_Done_FreeType(lib);
        return out;
    }
    FT_Set_Char_Size(face, 0, 64 * 64, 72, 72);
    struct Walk {
        double k, x, y;
        std::string d;
        ClipperLib::Paths polys;
        Pt at{0, 0};
        Pt map(const FT_Vector* v) const { return {x + v->x * k, y - v->y * k}; }
        void point(Pt p)
        {
            polys.back().push_back({ClipperLib::cInt(std::llround(p.x * kScale)), ClipperLib::cInt(std::llround(p.y * kScale))});
        }
        void curve(std::vector<Pt> c)
        {
            for (int step = 1; step <= 64; ++step)
                point(bezier_at(c, step / 64.0));
            at = c.back();
        }
        void put(const char* letter, std::initializer_list<Pt> pts)
        {
            d += letter;
            for (const Pt& p : pts)
                d += " " + std::to_string(p.x) + " " + std::to_string(p.y);
            d += " ";
        }
    };
    double pen = x0;
    for (char ch : text) {
        if (FT_Load_Char(face, (unsigned char)ch, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
            continue;
        Walk w{em / (64.0 * 64.0), pen, baseline, "", {}, {0, 0}};
        FT_Outline_Funcs f{};
        f.move_to = [](const FT_Vector* to, void* u) {
            auto* w = static_cast<Walk*>(u);
            if (!w->d.empty())
                w->d += "Z ";
            w->at = w->map(to);
            w->put("M", {w->at});
            w->polys.emplace_back();
            w->point(w->at);
            return 0;
        };
        f.line_to = [](const FT_Vector* to, void* u) {
            auto* w = static_cast<Walk*>(u);
            w->at = w->map(to);
            w->put("L", {w->at});
            w->point(w->at);
            return 0;
        };
        f.conic_to = [](const FT_Vector* a, const FT_Vector* to, void* u) {
            auto* w = static_cast<Walk*>(u);
            w->put("Q", {w->map(a), w->map(to)});
            w->curve({w->at, w->map(a), w->map(to)});
            return 0;
        };
        f.cubic_to = [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* u) {
            auto* w = static_cast<Walk*>(u);
            w->put("C", {w->map(a), w->map(b), w->map(to)});
            w->curve({w->at, w->map(a), w->map(b), w->map(to)});
            return 0;
        };
        FT_Outline_Decompose(&face->glyph->outline, &f, &w);
        pen += face->glyph->advance.x * w.k + em * 0.15;
        if (w.d.empty())
            continue;
        out.svg += R"(<path d=")" + w.d + R"(Z" fill="none" stroke="red"/>)";
        ++out.glyphs;
        for (ClipperLib::Paths& part : parts_of(w.polys))
            out.parts.push_back(std::move(part));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

TEST_F(OpenKerfCut, SmallLetteringCutAlongClippersOutline)
{
    struct Face {
        const char* name;
        const char* file;
    };
    const Face faces[] = {{"sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"serif", "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf"}};
    // Em sizes whose capitals are about 2 and 5 mm high, in drawing units.
    const double ems[] = {10.5, 26};
    for (const Face& face : faces)
        for (double em : ems) {
            const Glyphs g = lettering(face.file, "aeg8BRS&%", em, 4, 40);
            ASSERT_EQ(g.glyphs, 9u) << face.file;
            const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                + g.svg + "</svg>";
            for (double kerf : {0.1, 0.3, 0.75, 1.1})
                for (const char* side : {"inside", "outside"}) {
                    SCOPED_TRACE(std::string(face.name) + " em " + std::to_string(em) + " kerf " + std::to_string(kerf)
                        + " " + side);
                    const KerfCase c{"lettering", "", kerf, side, "optimize", {}};
                    auto o = run(settings(c), svg, 15);
                    const double delta = std::string(side) == "outside" ? kerf : -kerf;
                    std::vector<Polyline> wanted;
                    for (const ClipperLib::Paths& part : g.parts)
                        for (Polyline& l : clipper_round_offset(part, delta))
                            wanted.push_back(std::move(l));
                    // Where the kerf leaves nothing of any glyph, the job says so.
                    if (wanted.empty()) {
                        EXPECT_EQ(o.error, "No vector paths remaining after clipping.");
                        continue;
                    }
                    ASSERT_EQ(o.error, "");
                    const std::vector<Polyline> strokes = stroke_test::decoded_strokes(o.bytes);
                    auto nearest = [](Pt p, const std::vector<Polyline>& lines) {
                        double d = std::numeric_limits<double>::infinity();
                        for (const Polyline& l : lines)
                            d = std::min(d, to_polyline(p, l));
                        return d;
                    };
                    double off = 0, missing = 0;
                    Pt worst_off{}, worst_missing{};
                    for (const Polyline& s : strokes)
                        for (const Pt& p : s)
                            if (double d = nearest(p, wanted); d > off)
                                off = d, worst_off = p;
                    for (const Polyline& w : wanted)
                        for (const Pt& p : w)
                            if (double d = nearest(p, strokes); d > missing)
                                missing = d, worst_missing = p;
                    EXPECT_LE(off, kNear) << "a stroke off Clipper's outline at (" << worst_off.x << ", " << worst_off.y
                                          << ")";
                    EXPECT_LE(missing, kNear) << "Clipper's outline not cut at (" << worst_missing.x << ", "
                                              << worst_missing.y << ")";
                }
        }
}

} // namespace
