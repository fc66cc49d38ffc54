/*
 * Builds paths from short literals, generators and font glyphs, prints them as text for
 * comparison, and measures them by means independent of the code under test. For areas,
 * to_polygons flattens a path and scales it to integers, Clipper combines the polygons and the
 * result is scaled back. For distances, fine_polyline flattens one segment and polyline_distance
 * compares two such results piece by piece.
 */
#pragma once
// Shared fixtures of the path geometry tests: path literals, random closed
// Bezier paths, glyph outlines of Debian fonts, areas by fine flattening
// (Clipper as the polygon oracle).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <clipper.hpp>
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/pathelement.h"

namespace pt {
using path::BezierPath;
using path::PathElement;
using path::Point;

inline PathElement M(double x, double y) { return PathElement::move({x, y}); }
inline PathElement L(double x, double y) { return PathElement::line({x, y}); }
// Control points come first and the end point last, the order in which the element's p array holds
// them.
inline PathElement Q(double a, double b, double x, double y) { return PathElement::quad({a, b}, {x, y}); }
inline PathElement C(double a, double b, double c, double d, double x, double y) {
    return PathElement::cubic({a, b}, {c, d}, {x, y});
}
inline PathElement Z() { return PathElement::close(); }

// Numbers print with the stream's default six significant digits, so paths that differ beyond that
// compare equal. NaN prints as text and can match itself, which == on the coordinates would not
// allow. A space follows each element, hence the trailing space in expected strings.
inline std::string describe(const BezierPath& p) {
    std::ostringstream s;
    for (const PathElement& e : p) {
        switch (e.kind) {
        case PathElement::Move: s << "M" << e.p[0].x << "," << e.p[0].y << " "; break;
        case PathElement::Line: s << "L" << e.p[0].x << "," << e.p[0].y << " "; break;
        case PathElement::Quad: s << "Q" << e.p[0].x << "," << e.p[0].y << "," << e.p[1].x << "," << e.p[1].y << " "; break;
        case PathElement::Cubic:
            s << "C" << e.p[0].x << "," << e.p[0].y << "," << e.p[1].x << "," << e.p[1].y << "," << e.p[2].x << ","
              << e.p[2].y << " ";
            break;
        case PathElement::Close: s << "Z "; break;
        }
    }
    return s.str();
}

// Ends in a close rather than a line back to the start, so code that turns closes into lines shows
// an added L in its output.
inline BezierPath rect_path(double x0, double y0, double x1, double y1) {
    return {M(x0, y0), L(x1, y0), L(x1, y1), L(x0, y1), Z()};
}

// A random star-shaped closed path (never crosses itself) around `centre`,
// made of lines, quads and cubics whose control points stay in their sector.
inline BezierPath random_closed_path(std::mt19937& rng, Point centre, double radius, int segments) {
    std::uniform_real_distribution<double> r01(0.0, 1.0);
    std::vector<double> ang(segments);
    // Each angle stays between 0.2 and 0.8 of its own sector, so neighbours are at least 0.4 of a
    // sector apart and the angles rise with i. At least one segment is needed, as the move below
    // reads ang[0].
    for (int i = 0; i < segments; ++i) ang[i] = (i + 0.2 + 0.6 * r01(rng)) * 2 * M_PI / segments;
    auto at = [&](double a, double rr) { return Point{centre.x + rr * std::cos(a), centre.y + rr * std::sin(a)}; };
    std::vector<double> rad(segments);
    for (auto& v : rad) v = radius * (0.4 + 0.6 * r01(rng));
    BezierPath p{PathElement::move(at(ang[0], rad[0]))};
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % segments;
        // The last segment ends at ang[0], which is smaller than its start; adding a full turn
        // keeps a1 above a0, so its control points don't sweep backwards round the circle.
        double a0 = ang[i], a1 = ang[j] + (j == 0 ? 2 * M_PI : 0);
        auto inner = [&](double f) {
            double a = a0 + (a1 - a0) * f;
            return at(a, radius * (0.4 + 0.6 * r01(rng)));
        };
        Point end = at(ang[j], rad[j]);
        // The draw is below 1, so the product truncates to 0, 1 or 2 and the three kinds are about
        // equally likely.
        int kind = int(r01(rng) * 3);
        if (kind == 0)
            p.push_back(PathElement::line(end));
        else if (kind == 1)
            p.push_back(PathElement::quad(inner(0.5), end));
        else
            p.push_back(PathElement::cubic(inner(0.33), inner(0.66), end));
    }
    p.push_back(PathElement::close());
    return p;
}

// Outline of one glyph of a Debian font, scaled to `size` units per em.
inline BezierPath glyph_outline(const char* font, unsigned long ch, double size, Point offset = {0, 0}) {
    // Set up on the first call and kept for the rest of the process, so later glyphs skip the
    // setup.
    static FT_Library lib = nullptr;
    if (!lib) FT_Init_FreeType(&lib);
    FT_Face face;
    BezierPath out;
    // A font that can't be opened gives an empty path, not a failure; tests that need glyphs must
    // check that they got enough contours.
    if (FT_New_Face(lib, font, 0, &face)) return out;
    // Sizes are in 1/64 point, so at 72 dpi this makes an em 64 pixels, or 4096 outline units. The
    // factor k divides by the same 4096: for size 40 it is 40 / 4096 = 0.009765625.
    FT_Set_Char_Size(face, 0, 64 * 64, 72, 72);
    // Without hinting the outline keeps its designed shape instead of being fitted to the pixel
    // grid.
    if (FT_Load_Char(face, ch, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
        struct Ctx {
            BezierPath* p;
            double k;
            Point o;
            bool open = false;
        } ctx{&out, size / (64.0 * 64.0), offset};
        auto cv = [](const FT_Vector* v, Ctx* c) { return Point{c->o.x + v->x * c->k, c->o.y + v->y * c->k}; };
        // Zeroed shift and delta make FreeType hand over the coordinates unchanged; scale and
        // offset are applied in the callbacks.
        FT_Outline_Funcs f{};
        // FreeType reports where a contour begins but not where it ends, so a move closes the
        // contour before it. Returning 0 lets the decomposition go on.
        f.move_to = [](const FT_Vector* to, void* u) {
            auto* c = static_cast<Ctx*>(u);
            Ctx* cc = c;
            if (cc->open) cc->p->push_back(PathElement::close());
            cc->p->push_back(PathElement::move(Point{cc->o.x + to->x * cc->k, cc->o.y + to->y * cc->k}));
            cc->open = true;
            return 0;
        };
        f.line_to = [](const FT_Vector* to, void* u) {
            auto* c = static_cast<Ctx*>(u);
            c->p->push_back(PathElement::line(Point{c->o.x + to->x * c->k, c->o.y + to->y * c->k}));
            return 0;
        };
        f.conic_to = [](const FT_Vector* a, const FT_Vector* to, void* u) {
            auto* c = static_cast<Ctx*>(u);
            c->p->push_back(PathElement::quad(Point{c->o.x + a->x * c->k, c->o.y + a->y * c->k},
                                              Point{c->o.x + to->x * c->k, c->o.y + to->y * c->k}));
            return 0;
        };
        f.cubic_to = [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* u) {
            auto* c = static_cast<Ctx*>(u);
            c->p->push_back(PathElement::cubic(Point{c->o.x + a->x * c->k, c->o.y + a->y * c->k},
                                               Point{c->o.x + b->x * c->k, c->o.y + b->y * c->k},
                                               Point{c->o.x + to->x * c->k, c->o.y + to->y * c->k}));
            return 0;
        };
        (void)cv;
        FT_Outline_Decompose(&face->glyph->outline, &f, &ctx);
        // The last contour has no following move to close it. A glyph without contours, such as a
        // space, never sets open and stays empty.
        if (ctx.open) out.push_back(PathElement::close());
    }
    FT_Done_Face(face);
    return out;
}

inline const char* dejavu() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// Quads raised to cubics (so glyphs exercise the cubic code too).
inline BezierPath raise_quads(const BezierPath& p) {
    BezierPath out;
    Point cur{0, 0};
    for (const PathElement& e : p) {
        if (e.kind == PathElement::Quad) {
            Point c = e.p[0], z = e.p[1];
            // The cubic is the same curve: its controls lie two thirds of the way from each end to
            // the quad's control. From (0, 0) with control (3, 3) and end (6, 0) they are (2, 2)
            // and (4, 2).
            out.push_back(PathElement::cubic(cur + (c - cur) * (2.0 / 3), z + (c - z) * (2.0 / 3), z));
        } else {
            out.push_back(e);
        }
        // An element without an end point leaves cur where it was, which does no harm when a move
        // comes next, as after the closes glyph_outline writes.
        if (auto q = e.end()) cur = *q;
    }
    return out;
}

// Clipper works on integers, so coordinates are kept to a millionth of a unit; areas must be
// divided by the square of this.
constexpr double kClipperScale = 1e6;

// Polygons of a path flattened within `tol` (each subpath one polygon).
inline ClipperLib::Paths to_polygons(const BezierPath& p, double tol) {
    ClipperLib::Paths out;
    BezierPath flat = path::utils::flatten_to_segments(p, tol);
    for (const PathElement& e : flat) {
        if (e.kind == PathElement::Move) out.emplace_back();
        // Gives a path that doesn't begin with a move a polygon to collect its points.
        if (out.empty()) out.emplace_back();
        // Relies on the flattened path holding only elements that have an end point.
        Point q = *e.end();
        out.back().push_back({ClipperLib::cInt(std::llround(q.x * kClipperScale)),
                              ClipperLib::cInt(std::llround(q.y * kClipperScale))});
    }
    return out;
}

// Area of the even-odd region of a path (Clipper union of its flattening).
inline double evenodd_area(const ClipperLib::Paths& polys) {
    ClipperLib::Clipper c;
    c.AddPaths(polys, ClipperLib::ptSubject, true);
    ClipperLib::Paths sol;
    c.Execute(ClipperLib::ctUnion, sol, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double a = 0;
    // Clipper's areas are signed and holes wind the other way, so the sum takes them off: a 10 by
    // 10 square with a 2 by 2 hole gives 100 - 4 = 96.
    for (const auto& s : sol) a += ClipperLib::Area(s);
    return a / (kClipperScale * kClipperScale);
}
inline double evenodd_area(const BezierPath& p, double tol) { return evenodd_area(to_polygons(p, tol)); }

inline double clipper_area(const BezierPath& a, const BezierPath& b, ClipperLib::ClipType op, double tol) {
    ClipperLib::Clipper c;
    c.AddPaths(to_polygons(a, tol), ClipperLib::ptSubject, true);
    // The second path takes the clip role, which matters for a difference: the result is a minus
    // b.
    c.AddPaths(to_polygons(b, tol), ClipperLib::ptClip, true);
    ClipperLib::Paths sol;
    c.Execute(op, sol, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double s = 0;
    for (const auto& q : sol) s += ClipperLib::Area(q);
    return s / (kClipperScale * kClipperScale);
}

// One segment flattened within 0.0002, and the distance of two such
// polylines (within that of the curves' own).
inline std::vector<path::Segment> fine_polyline(const path::Segment& s) {
    BezierPath p{PathElement::move(s.start())};
    switch (s.kind) {
    case path::Segment::Line: p.push_back(PathElement::line(s.p[1])); break;
    case path::Segment::Quad: p.push_back(PathElement::quad(s.p[1], s.p[2])); break;
    default: p.push_back(PathElement::cubic(s.p[1], s.p[2], s.p[3]));
    }
    return path::utils::segment_sequence(path::utils::flatten_to_segments(p, 2e-4));
}
inline double line_distance(Point a0, Point a1, Point b0, Point b1) {
    using path::cross;
    using path::length;
    using path::utils::closest_on_chord;
    const double s0 = cross(a1 - a0, b0 - a0), s1 = cross(a1 - a0, b1 - a0);
    const double t0 = cross(b1 - b0, a0 - b0), t1 = cross(b1 - b0, a1 - b0);
    // The segments cross when the ends of each lie on opposite sides of the other. A zero counts
    // as not negative, so a mere touch may miss this test, but then an end point lies on the other
    // segment and the minimum below is 0.
    if (((s0 < 0) != (s1 < 0)) && ((t0 < 0) != (t1 < 0))) return 0;
    // Segments that don't cross are nearest at an end point of one of them, so four
    // point-to-segment distances suffice. For (0, 0)-(2, 0) and (1, 1)-(1, 3) the smallest is 1,
    // from (1, 1).
    return std::min({length(b0 - closest_on_chord(a0, a1, b0)), length(b1 - closest_on_chord(a0, a1, b1)),
                     length(a0 - closest_on_chord(b0, b1, a0)), length(a1 - closest_on_chord(b0, b1, a1))});
}
inline double polyline_distance(const std::vector<path::Segment>& a, const std::vector<path::Segment>& b) {
    // Stays infinite when either list is empty.
    double best = INFINITY;
    for (const path::Segment& x : a)
        for (const path::Segment& y : b) best = std::min(best, line_distance(x.p[0], x.p[1], y.p[0], y.p[1]));
    return best;
}

}  // namespace pt
