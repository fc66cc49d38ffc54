/*
 * Finds the parameter pairs at which two path segments (lines, quadratics or cubics) meet. A
 * search first looks up each curve's end points on the other curve. If two or more are found and
 * sample points between them agree, the shared stretch is logged as an overlap. Otherwise a
 * recursive clipping search narrows both curves, swapping their roles as it goes, and logs raw
 * hits. The log is kept per thread and does not depend on the end bits. Each request then filters
 * and merges it by its own end bits, so the search must be complete before the choice is made.
 */
#include "members/talvex-common/src/path/curves/curve_intersections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "members/talvex-common/src/path/curves/utils.h"

namespace path::curve_intersections {

// Two positions match when they are equal, or when one is t = 1 on a segment and the other t = 0
// on the next. The comparison with the largest index stops segment + 1 from wrapping to 0 and
// matching the first segment. The last and first segments of a closed list are not treated as
// neighbours.
bool same_point(const SegmentPosition& p, const SegmentPosition& q) {
    if (p.segment == q.segment && p.t == q.t) return true;
    if (p.segment != std::numeric_limits<std::uint64_t>::max() && q.segment == p.segment + 1 && p.t == 1 && q.t == 0)
        return true;
    if (q.segment != std::numeric_limits<std::uint64_t>::max() && p.segment == q.segment + 1 && p.t == 0 && q.t == 1)
        return true;
    return false;
}

// Compacts the list in place, comparing each item only with the last one kept. Duplicates must
// therefore be adjacent to be removed, and the first of each run survives. A, A, B, A becomes A,
// B, A.
void dedup_intersections(std::vector<SegmentIntersection>& list) {
    if (list.size() < 2) return;
    std::size_t kept = 1;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const SegmentIntersection& last = list[kept - 1];
        if (same_point(last.first, list[i].first) && same_point(last.second, list[i].second)) continue;
        list[kept++] = list[i];
    }
    list.resize(kept);
}

namespace {

// Signed distances of the control points from the line a-b.
struct Distances {
    double d[4];
};
Distances signed_distances(const Segment& s, Point a, Point b) {
    Distances out{};
    // The result is cross(D, point - a) / L, so the sign tells the side of the line. With a =
    // (0,0) and b = (10,0), the point (3,2) gets 2 and (3,-2) gets -2.
    Point D = b - a;
    double L = std::sqrt(D.x * D.x + D.y * D.y);
    double na = -D.y / L, nb = D.x / L, c = (a.x * D.y - a.y * D.x) / L;
    // The divisions turn infinite when D is so small that its square underflows and L becomes 0.
    // The plain distance from a is used then. If a equals b exactly the quotients are NaN, not
    // infinite, and this fallback is not taken.
    bool euclid = std::isinf(c) || std::isinf(na) || std::isinf(nb);
    for (int i = 0; i < s.count(); ++i)
        out.d[i] = euclid ? length(s.p[i] - a) : c + (s.p[i].x * na + s.p[i].y * nb);
    return out;
}
// The band is widened to take in 0, the line itself, so low <= 0 <= high: candidates 2 and 5 give
// 0 to 5.
DistanceBand band_of(std::initializer_list<double> cands) {
    double lo = std::numeric_limits<double>::quiet_NaN(), hi = lo;
    for (double v : cands) lo = nan_min(lo, v), hi = nan_max(hi, v);
    return {nan_min(lo, 0.0), nan_max(hi, 0.0)};
}
ParamList filter_unit(const Roots& r) {
    ParamList out;
    // Both comparisons fail for a NaN root, so it is dropped along with those outside 0 to 1.
    for (unsigned i = 0; i < r.n; ++i)
        if (r.v[i] >= 0 && r.v[i] <= 1 && out.count < 3) out.push(r.v[i]);
    return out;
}
ParamList line_t_values(double v0, double v1, double v) {
    ParamList out;
    // A line that hardly changes in this coordinate gives no parameter here, so a caller has to
    // get it from the other axis. Otherwise v0 = 2, v1 = 6 and v = 3 give t = 0.25.
    if (std::fabs(v1 - v0) < kEpsilon) return out;
    double t = -(v0 - v) / (v1 - v0);
    if (!std::isfinite(t)) return out;
    if (t >= 0 && t <= 1) out.push(t);
    return out;
}
double coord(Point p, bool y) { return y ? p.y : p.x; }
ParamList quad_params(const Segment& q, double v, bool y) {
    double p0 = coord(q.p[0], y), p1 = coord(q.p[1], y), p2 = coord(q.p[2], y);
    // When the control point lies on the chord and both ends share this coordinate, the coordinate
    // is practically constant. Solving for t would then be meaningless, so nothing is returned.
    if (dist2(q.p[1], utils::closest_on_chord(q.p[0], q.p[2], q.p[1])) <= kEpsilon && std::fabs(p0 - p2) < kEpsilon)
        return {};
    return filter_unit(solve_quadratic(p0 - 2 * p1 + p2, 2 * (p1 - p0), p0 - v));
}
ParamList cubic_params(const Segment& c, double v, bool y) {
    double p0 = coord(c.p[0], y), p1 = coord(c.p[1], y), p2 = coord(c.p[2], y), p3 = coord(c.p[3], y);
    if (utils::cubic_is_flat(c, kEpsilon) && std::fabs(p0 - p3) < kEpsilon) return {};
    // These are the power-basis coefficients of the Bernstein form, with v taken off the constant
    // term so that the roots are the places where the coordinate equals v.
    return filter_unit(solve_cubic(p3 - 3 * p2 + 3 * p1 - p0, 3 * (p2 - 2 * p1 + p0), 3 * (p1 - p0), p0 - v));
}
ParamList params_at(const Segment& s, double v, bool y) {
    switch (s.kind) {
    case Segment::Line: return line_t_values(coord(s.p[0], y), coord(s.p[1], y), v);
    case Segment::Quad: return quad_params(s, v, y);
    default: return cubic_params(s, v, y);
    }
}
}  // namespace

DistanceBand line_distance_range(const Segment& line, Point b0, Point b1) {
    Distances d = signed_distances(line, b0, b1);
    return band_of({d.d[0], d.d[1]});
}
DistanceHull line_distances(const Segment& line, Point b0, Point b1) {
    Distances d = signed_distances(line, b0, b1);
    DistanceHull h;
    h.top.push(0, d.d[0]), h.top.push(1, d.d[1]);
    // The distance along a line is linear in t, so the upper and lower chains are the same two
    // points.
    h.bottom = h.top;
    return h;
}
ParamList line_t_values_at_x(const Segment& line, double x) { return line_t_values(line.p[0].x, line.p[1].x, x); }
ParamList line_t_values_at_y(const Segment& line, double y) { return line_t_values(line.p[0].y, line.p[1].y, y); }

DistanceBand quad_line_distance_range(const Segment& quad, Point a, Point b) {
    Distances d = signed_distances(quad, a, b);
    // The averages are control points of the two halves of the curve, which bound it more tightly
    // than the original ones. Distances 0, 4, 0 give 0, 2, 2, 0 and so a band of 0 to 2 instead of
    // 0 to 4.
    return band_of({d.d[0], (d.d[0] + d.d[1]) / 2, (d.d[1] + d.d[2]) / 2, d.d[2]});
}
DistanceBand cubic_line_distance_range(const Segment& cubic, Point a, Point b) {
    Distances d = signed_distances(cubic, a, b);
    // The factor is larger when both inner control points pull to the same side. Distances 0, 4,
    // 4, 0 give a band of 0 to 3, while 0, 4, -4, 0 give about -1.78 to 1.78.
    double k = (d.d[1] - d.d[0]) * (d.d[2] - d.d[3]) > 0 ? 0.75 : 0.4444444444444444;
    return band_of({d.d[0], d.d[0] + k * (d.d[1] - d.d[0]), d.d[3] + k * (d.d[2] - d.d[3]), d.d[3]});
}
DistanceHull quad_line_distances(const Segment& quad, Point a, Point b) {
    // Distance plotted against t is itself a Bézier curve whose control points sit at t = 0, 0.5
    // and 1. Their convex hull holds the whole plot, and its upper and lower edges are the two
    // chains.
    Distances d = signed_distances(quad, a, b);
    HullChain three, two;
    three.push(0, d.d[0]), three.push(0.5, d.d[1]), three.push(1, d.d[2]);
    two.push(0, d.d[0]), two.push(1, d.d[2]);
    // A middle point below the chord makes the three-point chain the lower edge, so the two are
    // swapped.
    if (d.d[1] < (d.d[0] + d.d[2]) / 2) return {two, three};
    return {three, two};
}
DistanceHull cubic_line_distances(const Segment& cubic, Point a, Point b) {
    Distances d = signed_distances(cubic, a, b);
    double d0 = d.d[0], d1 = d.d[1], d2 = d.d[2], d3 = d.d[3];
    // These are the heights of the inner points above the chord from d0 to d3, taken at t = 1/3
    // and 2/3. Their signs and sizes decide which inner points are corners of the hull.
    double e1 = d1 - (2 * d0 + d3) / 3, e2 = d2 - (d0 + 2 * d3) / 3;
    const double third = 1.0 / 3, two_thirds = 2.0 / 3;
    HullChain A, B;
    // With inner points on opposite sides of the chord, each chain gets one of them.
    if (e1 * e2 < 0) {
        A.push(0, d0), A.push(third, d1), A.push(1, d3);
        B.push(0, d0), B.push(two_thirds, d2), B.push(1, d3);
    } else {
        B.push(0, d0), B.push(1, d3);
        // The line from the first inner point to the end has height e1 / 2 at t = 2/3, so a second
        // point no higher than that lies inside the hull. For distances 0, 4, 1, 0, e1 is 4 and e2
        // is 1, and only the first is kept.
        if (std::fabs(e1) >= 2 * std::fabs(e2)) {
            A.push(0, d0), A.push(third, d1), A.push(1, d3);
        } else if (std::fabs(e2) >= 2 * std::fabs(e1)) {
            A.push(0, d0), A.push(two_thirds, d2), A.push(1, d3);
        } else {
            A.push(0, d0), A.push(third, d1), A.push(two_thirds, d2), A.push(1, d3);
        }
    }
    // A was built as the chain on the side of e1, or of e2 when e1 is 0. If that side is below the
    // chord, A has to be returned as the bottom.
    if (e1 < 0 || (e1 == 0 && e2 < 0)) return {B, A};
    return {A, B};
}
ParamList quad_params_at_x(const Segment& quad, double x) { return quad_params(quad, x, false); }
ParamList quad_params_at_y(const Segment& quad, double y) { return quad_params(quad, y, true); }
ParamList cubic_params_at_x(const Segment& cubic, double x) { return cubic_params(cubic, x, false); }
ParamList cubic_params_at_y(const Segment& cubic, double y) { return cubic_params(cubic, y, true); }

// Gathers parameters of c whose points match p within the tolerance, and may return an empty list.
// A match with an end point wins at once and gives exactly 0 or 1, so callers can compare with
// those values.
ParamList candidate_t_values(Point p, const Segment& c, double tolerance) {
    ParamList out;
    if (utils::point_approx_eq(p, c.start(), tolerance)) {
        out.push(0);
        return out;
    }
    if (utils::point_approx_eq(p, c.end(), tolerance)) {
        out.push(1);
        return out;
    }
    {
        // Nor when p lies outside the control-point box by more than twice the
        // widest match distance: every curve point lies in that box (up to a
        // rounding far below the scaled term), so none would match below.
        const Rect h = c.hull_bounds();
        const double big = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(h.x0), std::fabs(h.y0),
                                     std::fabs(h.x1), std::fabs(h.y1)});
        const double allow = 2 * std::max({tolerance, big * 1e-10, kEpsilon});
        if (std::isfinite(allow) && std::isfinite(p.x) && std::isfinite(p.y) &&
            (p.x < h.x0 - allow || p.x > h.x1 + allow || p.y < h.y0 - allow || p.y > h.y1 + allow))
            return out;
    }
    {
        // No curve point can match when p lies outside the band of the
        // control points around the chord line by more than the allowance.
        Point d = c.end() - c.start();
        double L = length(d);
        // A closed curve has no chord direction to measure against, so this rejection is skipped
        // for it.
        if (L > 0 && std::isfinite(L)) {
            auto side = [&](Point q) { return cross(d, q - c.start()) / L; };
            double lo = side(c.p[0]), hi = lo;
            for (int i = 1; i < c.count(); ++i) lo = std::min(lo, side(c.p[i])), hi = std::max(hi, side(c.p[i]));
            double big = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(c.p[0].x), std::fabs(c.p[0].y),
                                   std::fabs(c.end().x), std::fabs(c.end().y)});
            for (int i = 1; i + 1 < c.count(); ++i) big = std::max({big, std::fabs(c.p[i].x), std::fabs(c.p[i].y)});
            double allow = 2 * std::max({tolerance, big * 1e-10, kEpsilon});
            double sp = side(p);
            if (std::isfinite(sp) && (sp < lo - allow || sp > hi + allow)) return out;
        }
    }
    // Each axis is solved on its own because one of them may be constant along the curve. A root
    // only says that one coordinate agrees, so every candidate is checked against the full point
    // below.
    ParamList xs = params_at(c, p.x, false), ys = params_at(c, p.y, true);
    for (const ParamList* l : {&xs, &ys})
        for (double u : *l) {
            if (out.count >= 4) break;
            if (!utils::point_approx_eq(c.point_at(u), p, tolerance)) continue;
            // Only identical values are merged. The x and y equations can give slightly different
            // roots for one place, and then both stay in the list.
            if (std::find(out.begin(), out.end(), u) != out.end()) continue;
            out.push(u);
        }
    // A point just beyond the curve's furthest reach in x or y can be within the tolerance
    // although neither equation has a root. Trying the extrema catches that case.
    if (out.count == 0 && c.kind != Segment::Line) {
        double ex[4];
        int n = c.extrema(ex);
        for (int i = 0; i < n; ++i)
            if (utils::point_approx_eq(c.point_at(ex[i]), p, tolerance)) out.push(ex[i]);
    }
    return out;
}

// A returned list is never empty: it comes back whole as soon as one entry is confirmed, and
// otherwise the result is nullopt.
std::optional<ParamList> t_values_on_curve(Point p, const Segment& c, double tolerance) {
    ParamList l = candidate_t_values(p, c, tolerance);
    for (double u : l)
        if (utils::point_approx_eq(c.point_at(u), p, tolerance)) return l;
    return std::nullopt;
}

Result<std::optional<double>> t_value_on_other(double t, const Segment& from, const Segment& onto, double tolerance) {
    // The stored end points are used at exactly 0 and 1, so no rounding from evaluating the curve
    // enters the match.
    Point p = t == 0 ? from.start() : t == 1 ? from.end() : from.point_at(t);
    auto r = t_values_on_curve(p, onto, tolerance);
    if (!r) return std::optional<double>();
    if (r->count == 0) return fail("Reached invalid state in t_value_on_other!");
    if (r->count == 1) return std::optional<double>(r->v[0]);
    // A curve that passes through p more than once yields several parameters. The one whose
    // derivative is closest to that of the source curve is taken, which prefers a branch running
    // in the same direction at a similar speed.
    Point df = from.derivative_at(t);
    double best = r->v[0], bd = dist2(onto.derivative_at(best), df);
    for (unsigned i = 1; i < r->count; ++i) {
        double d = dist2(onto.derivative_at(r->v[i]), df);
        if (d < bd) bd = d, best = r->v[i];
    }
    return std::optional<double>(best);
}

namespace {
bool near_point(Point a, Point b) {
    if (std::isinf(a.x) || std::isinf(a.y) || std::isinf(b.x) || std::isinf(b.y)) return a == b;
    // The limit is 0.001 until a coordinate exceeds 1e7, then grows with it: at 1e8 it is 0.01.
    auto lim = [](Point p) { return std::max(1e-10 * std::max(std::fabs(p.x), std::fabs(p.y)), 0.001); };
    return length(a - b) <= std::max(lim(a), lim(b));
}
}  // namespace

// Adds one hit to the result, always stored as (first curve, second curve), with swapped telling
// that t belongs to the second. Bits 1 and 2 admit the start and end of the first curve, 4 and 8
// those of the second, and 16 turns merging off.
void record(double t, const Segment& P, double u, const Segment& Q, bool swapped, CurveIntersections& out,
            std::uint32_t end_bits) {
    double t1 = swapped ? u : t, t2 = swapped ? t : u;
    // Interior pairs always pass. A pair touching an end needs just one matching bit: (0, 0.4)
    // passes with bit 1 and is dropped with no bits set.
    bool accept = (t1 > 0 && t1 < 1 && t2 > 0 && t2 < 1) || (t1 <= 0 && (end_bits & 1)) ||
                  (t1 >= 1 && (end_bits & 2)) || (t2 <= 0 && (end_bits & 4)) || (t2 >= 1 && (end_bits & 8));
    if (!accept) return;
    if (!(end_bits & 16) && out.count > 0) {
        Point pn = P.point_at(t), qn = Q.point_at(u);
        for (unsigned i = 0; i < out.count; ++i) {
            auto& e = out.entries[i];
            double ep = swapped ? e.second : e.first, eq = swapped ? e.first : e.second;
            Point pe = P.point_at(ep);
            // Hits are merged only if they are close on both curves, so that two passes of one
            // curve through the same spot of the other are judged by position, not by parameter.
            if (!near_point(pe, pn)) continue;
            Point qe = Q.point_at(eq);
            if (!near_point(qe, qn)) continue;
            // Of two merged hits, the pair whose points lie closer together survives, in the slot
            // of the older one.
            if (dist2(pe, qe) > dist2(pn, qn)) e = {t1, t2};
            return;
        }
    }
    // The array holds nine pairs; later ones are dropped without an error.
    if (out.count <= 8) out.entries[out.count++] = {t1, t2};
}

// Finds the first t at which the hull can enter the band from dmin to dmax, or nullopt if it stays
// outside. Both chains must start at the same point.
std::optional<double> clip_hull(HullChain& top, HullChain& bottom, double dmin, double dmax) {
    if (top.n == 0) return std::nullopt;
    double d0 = top.pts[0].d;
    auto walk = [](const HullChain& ch, double level, bool rising) -> std::optional<double> {
        for (unsigned k = 1; k < ch.n; ++k) {
            double dk = ch.pts[k].d;
            if (rising ? dk >= level : dk <= level) {
                if (std::fabs(dk - level) < kEpsilon) return ch.pts[k].t;
                const HullPoint& a = ch.pts[k - 1];
                // Interpolates along the hull edge that crosses the level. From (0, -2) to (0.5,
                // 2) with level 0, this gives t = 0.25.
                return a.t + (ch.pts[k].t - a.t) * (level - a.d) / (dk - a.d);
            }
        }
        return std::nullopt;
    };
    // Starting below the band, nothing can be inside until the upper chain reaches dmin. Starting
    // above it, the lower chain has to come down to dmax.
    if (dmin > d0) return walk(top, dmin, true);
    if (d0 > dmax) return walk(bottom, dmax, false);
    return top.pts[0].t;
}

namespace {

struct Range {
    double a, b;
};

struct ClipPair {
    // The pieces are the parts still under search, and the ranges say where they lie on the whole
    // segments. The pointers own nothing: pieces often live in the calling clip_step frame, which
    // outlasts the recursion. The flag is true while the second curve is the one being clipped.
    const Segment* clipped_piece;
    const Segment* clipper_piece;
    Range clipped_range;
    Range clipper_range;
    const Segment* clipped_segment;
    const Segment* clipper_segment;
    bool swapped;
};

// What a search found, before the end bits choose among it: the search does
// not depend on them (they only filter and merge what it records), so one
// search serves every choice of them.
struct Found {
    double t, u;
    // A flag stands in for the segment's address because the log can outlive the call whose
    // arguments it was made from.
    bool p_is_first, swapped;
};
struct SearchLog {
    bool failed = false;
    std::string error;  // the message it failed with
    bool apart = false;  // certainly farther apart than the tolerance
    bool overlap = false;
    bool a0 = false, a1 = false, b0 = false, b1 = false;
    // On an overlap, the first curve from fs to fe runs along the second from gs to ge. gs is
    // greater than ge when they run in opposite directions. These values mean something only while
    // overlap is set.
    double fs = 0, fe = 0, gs = 0, ge = 0;
    std::vector<Found> found;
};

struct Search {
    double tolerance;
    const Segment* first;
    SearchLog& log;
    void record(double t, const Segment& P, double u, const Segment& Q, bool swapped) const {
        (void)Q;
        log.found.push_back({t, u, &P == first, swapped});
    }
};

double safe_len(const Segment& s, double acc) {
    double l = s.kind == Segment::Line ? length(s.p[1] - s.p[0]) : s.arc_length(acc);
    // A length that is not finite counts as 0, so such a piece is treated as point-like and not
    // split on and on.
    return std::isfinite(l) ? l : 0;
}

// Whether the length (to the accuracy) is at most `limit`: the chord and the
// control polygon bound the arc length, so it is measured only in between.
bool len_at_most(const Segment& s, double acc, double limit) {
    if (s.kind == Segment::Line) return safe_len(s, acc) <= limit;
    double chord = length(s.end() - s.start()), poly = 0;
    for (int i = 1; i < s.count(); ++i) poly += length(s.p[i] - s.p[i - 1]);
    if (std::isfinite(poly) && poly <= limit) return true;
    // The accuracy is added because a measured length may be off by that much.
    if (std::isfinite(chord) && chord > limit + acc) return false;
    return safe_len(s, acc) <= limit;
}

bool boxes_overlap(const Rect& a, const Rect& b) {
    for (double v : {a.x0, a.y0, a.x1, a.y1, b.x0, b.y0, b.x1, b.y1})
        if (std::isnan(v)) return false;
    // Boxes that merely touch count as overlapping, so crossings on a shared edge are kept.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

Rect end_box(const Segment& s) {
    Point a = s.start(), z = s.end();
    return {nan_min(a.x, z.x), nan_min(a.y, z.y), nan_max(a.x, z.x), nan_max(a.y, z.y)};
}

DistanceBand band_against(const Segment& s, Point a, Point b) {
    switch (s.kind) {
    case Segment::Line: return line_distance_range(s, a, b);
    case Segment::Quad: return quad_line_distance_range(s, a, b);
    default: return cubic_line_distance_range(s, a, b);
    }
}
DistanceHull hull_against(const Segment& s, Point a, Point b) {
    switch (s.kind) {
    case Segment::Line: return line_distances(s, a, b);
    case Segment::Quad: return quad_line_distances(s, a, b);
    default: return cubic_line_distances(s, a, b);
    }
}

void reverse_chain(HullChain& c) { std::reverse(c.pts, c.pts + c.n); }

// Narrows the clipped piece to the parameters, local to that piece, that can lie in the clipper's
// band around the line a-b. For a line with distances -2 to 6 and a band of 0 to 2, the result is
// 0.25 to 0.5.
std::optional<Range> clip_against(const ClipPair& pr, Point a, Point b, bool chord) {
    DistanceBand band;
    if (!chord && pr.clipper_piece->kind == Segment::Cubic) {
        // The tight cubic band holds only against the cubic's own chord (end
        // distances 0); against the cross line the control points bound it.
        Distances d = signed_distances(*pr.clipper_piece, a, b);
        band = band_of({d.d[0], d.d[1], d.d[2], d.d[3]});
    } else {
        band = band_against(*pr.clipper_piece, a, b);
    }
    DistanceHull hull = hull_against(*pr.clipped_piece, a, b);
    auto tmin = clip_hull(hull.top, hull.bottom, band.low, band.high);
    if (!tmin) return std::nullopt;
    // clip_hull only walks forward, so the chains are reversed to find the last t inside the band
    // in the same way as the first.
    reverse_chain(hull.top);
    reverse_chain(hull.bottom);
    auto tmax = clip_hull(hull.top, hull.bottom, band.low, band.high);
    if (!tmax) return std::nullopt;
    return Range{*tmin, *tmax};
}

// Returns whether a parameter of B was found for A's middle.
bool point_step(const Segment& A, const Segment& B, Range ar, Range br, bool swapped, const Segment& aw,
                const Segment& bw, const Search& s) {
    Point m = A.point_at(0.5);
    ParamList r = candidate_t_values(m, B, s.tolerance);
    double best = 1.7976931348623157e308;
    std::optional<double> v;
    for (double u : r) {
        double d = dist2(B.point_at(u), m);
        if (d < best) best = d, v = u;
    }
    if (!v) return false;
    // The local parameter is mapped back to the whole segment: 0.5 on a piece covering 0.5 to 1
    // becomes 0.75.
    s.record((ar.a + ar.b) / 2, aw, br.a + (br.b - br.a) * *v, bw, swapped);
    return true;
}

// Returns the running call count so that sibling branches share one budget, whereas depth is
// passed down by value. Once either limit is reached the branch just ends, and the hits logged so
// far remain.
std::uint32_t clip_step(const ClipPair& pr, const Search& s, std::uint32_t depth, std::uint32_t calls) {
    ++calls, ++depth;
    if (calls >= 4096 || depth > 127) return calls;
    const double tol = s.tolerance;
    const Range tr = pr.clipped_range, ur = pr.clipper_range;
    // Point-like clipper.
    Segment q1 = pr.clipper_segment->sub(ur.a, ur.b);
    // A clipper this short gives no useful line to clip against. Its middle is looked up on the
    // other piece instead, and the branch ends whether or not a match is found.
    if (len_at_most(q1, 0.001, tol)) {
        point_step(*pr.clipper_piece, *pr.clipped_piece, ur, tr, !pr.swapped, *pr.clipper_segment, *pr.clipped_segment,
                   s);
        return calls;
    }
    // Closed clipper: halve it without clipping.
    if (pr.clipper_piece->start() == pr.clipper_piece->end()) {
        Segment h0, h1;
        q1.halves(h0, h1);
        double um = (ur.a + ur.b) / 2;
        ClipPair c = pr;
        c.clipper_piece = &h0, c.clipper_range = {ur.a, um};
        calls = clip_step(c, s, depth, calls);
        c.clipper_piece = &h1, c.clipper_range = {um, ur.b};
        return clip_step(c, s, depth, calls);
    }
    // Curve boxes lie between the end-point boxes and the control-point boxes:
    // those decide whenever they can, the curve boxes are measured otherwise.
    if (!boxes_overlap(pr.clipped_piece->hull_bounds(), pr.clipper_piece->hull_bounds())) return calls;
    if (!boxes_overlap(end_box(*pr.clipped_piece), end_box(*pr.clipper_piece)) &&
        !boxes_overlap(pr.clipped_piece->bounds(), pr.clipper_piece->bounds()))
        return calls;
    Point la = pr.clipper_piece->start(), lb = pr.clipper_piece->end();
    auto first = clip_against(pr, la, lb, true);
    Point c{(std::min(la.x, lb.x) + std::max(la.x, lb.x)) / 2, (std::min(la.y, lb.y) + std::max(la.y, lb.y)) / 2};
    const double cs = 6.123233995736766e-17;
    // Turns a point a quarter turn about the chord's middle. The chord (0,0) to (10,0) becomes
    // (5,-5) to (5,5).
    auto turn = [&](Point p) {
        return Point{cs * (p.x - c.x) - (p.y - c.y) + c.x, (p.x - c.x) + cs * (p.y - c.y) + c.y};
    };
    // The first clip bounds the distance from the chord, this one the extent along it. It helps
    // when the clipped piece runs nearly parallel to the chord and the first clip removes little.
    auto second = clip_against(pr, turn(la), turn(lb), false);
    Range t;
    if (first && second)
        t = {nan_max(first->a, second->a), nan_min(first->b, second->b)};
    else if (first)
        t = *first;
    else if (second)
        t = *second;
    else
        return calls;
    // The clip result is relative to the piece: with the piece at 0.5 to 1, a local 0.2 becomes
    // 0.6 on the whole segment.
    double t1 = tr.a + (tr.b - tr.a) * t.a, t2 = tr.a + (tr.b - tr.a) * t.b;
    Segment p1 = pr.clipped_segment->sub(t1, t2);
    const bool a_small = len_at_most(p1, 0.001, tol), b_small = len_at_most(*pr.clipper_piece, 0.001, tol);
    // Both pieces are down to the tolerance, so their middles stand for the crossing if they
    // agree. If they do not, the search goes on below.
    if (a_small && b_small) {
        double tm = (t1 + t2) / 2, um = (ur.a + ur.b) / 2;
        if (utils::point_approx_eq(pr.clipped_segment->point_at(tm), pr.clipper_segment->point_at(um), tol)) {
            s.record(tm, *pr.clipped_segment, um, *pr.clipper_segment, pr.swapped);
            return calls;
        }
    }
    // A piece up to 2 x tolerance long whose middle is not within the tolerance
    // of the clipper (the crossing lies near one of its ends) is clipped further
    // rather than dropped.
    if (len_at_most(p1, 1e-6, 2 * tol) &&
        point_step(p1, *pr.clipper_piece, {t1, t2}, ur, pr.swapped, *pr.clipped_segment, *pr.clipper_segment, s))
        return calls;
    // A clip that leaves more than 80% often means several crossings, which clipping alone cannot
    // separate. The piece with the longer parameter range is halved and both halves are searched,
    // with the roles swapped.
    if (t.b - t.a > 0.8) {
        Segment h0, h1;
        ClipPair c2;
        c2.clipped_segment = pr.clipper_segment, c2.clipper_segment = pr.clipped_segment;
        c2.swapped = !pr.swapped;
        if (t2 - t1 > ur.b - ur.a) {
            p1.halves(h0, h1);
            double tm = (t1 + t2) / 2;
            c2.clipped_piece = pr.clipper_piece, c2.clipped_range = ur;
            c2.clipper_piece = &h0, c2.clipper_range = {t1, tm};
            calls = clip_step(c2, s, depth, calls);
            c2.clipper_piece = &h1, c2.clipper_range = {tm, t2};
            return clip_step(c2, s, depth, calls);
        }
        q1.halves(h0, h1);
        double um = (ur.a + ur.b) / 2;
        c2.clipper_piece = &p1, c2.clipper_range = {t1, t2};
        c2.clipped_piece = &h0, c2.clipped_range = {ur.a, um};
        calls = clip_step(c2, s, depth, calls);
        c2.clipped_piece = &h1, c2.clipped_range = {um, ur.b};
        return clip_step(c2, s, depth, calls);
    }
    // After a good clip the roles swap, so the narrowed piece now clips the other. A clipper that
    // is already small keeps its role, and the remaining work goes into shortening the clipped
    // piece.
    if (!b_small) {
        ClipPair c2{pr.clipper_piece, &p1, ur, {t1, t2}, pr.clipper_segment, pr.clipped_segment, !pr.swapped};
        return clip_step(c2, s, depth, calls);
    }
    ClipPair c2 = pr;
    c2.clipped_piece = &p1, c2.clipped_range = {t1, t2};
    return clip_step(c2, s, depth, calls);
}

}  // namespace

namespace {
void search(const Segment& F, const Segment& G, double accuracy, SearchLog& log) {
    double tolerance;
    Rect hull = join_rects(F.hull_bounds(), G.hull_bounds());
    double bound = std::max({std::fabs(hull.x0), std::fabs(hull.x1), std::fabs(hull.y0), std::fabs(hull.y1)});
    // An accuracy of 0.001 is used as it is while all coordinates stay below 1e7. Above that, the
    // scaled term may take over.
    if (!std::isnan(accuracy) && bound * 1e-10 < accuracy) {
        // The curve box lies in the control-point box: the scaled term cannot
        // exceed the accuracy, so the box need not be measured.
        tolerance = accuracy;
    } else {
        Rect box = join_rects(F.bounds(), G.bounds());
        double X = box.x1, Y = box.y1;
        tolerance = std::max(std::fabs(X), std::fabs(Y)) * 1e-10;
        if (!std::isnan(accuracy) && accuracy > tolerance) tolerance = accuracy;
    }
    // Written as a negation so that a NaN tolerance is replaced too.
    if (!(tolerance >= kEpsilon)) tolerance = kEpsilon;
    // Every result below stands for a point of each curve within the
    // tolerance (at most the accuracy, the scaled term or kEpsilon) of one
    // another: curves certainly farther apart than that have none.
    if (!std::isnan(accuracy) && std::isfinite(bound)) {
        const double reach = std::max({accuracy, bound * 1e-10, kEpsilon});
        if (distance_bound_exceeds(F, G, 2 * reach + 1e-9 * (1 + bound))) {
            log.apart = true;
            return;
        }
    }

    std::optional<double> tr[4];
    const Segment* from[4] = {&F, &F, &G, &G};
    const Segment* onto[4] = {&G, &G, &F, &F};
    // In order: start and end of F on G, then start and end of G on F. An end that is not on the
    // other curve leaves its slot empty.
    for (int i = 0; i < 4; ++i) {
        auto r = t_value_on_other(i % 2 == 0 ? 0.0 : 1.0, *from[i], *onto[i], tolerance);
        if (!r) {
            log.failed = true, log.error = r.error();
            return;
        }
        tr[i] = *r;
    }
    auto &a0 = tr[0], &a1 = tr[1], &b0 = tr[2], &b1 = tr[3];
    int present = int(a0.has_value()) + int(a1.has_value()) + int(b0.has_value()) + int(b1.has_value());
    // A shared stretch is bounded by curve ends, so at least two must lie on the other curve. If G
    // starts at the middle of F and F ends at the middle of G, F from 0.5 to 1 is paired with G
    // from 0 to 0.5.
    if (present >= 2) {
        auto o = [](const std::optional<double>& x, double v) { return x ? *x : v; };
        double fs = a0 ? 0.0 : std::min(o(b0, 1), o(b1, 1));
        double fe = a1 ? 1.0 : std::max(o(b0, 0), o(b1, 0));
        double gs = a0 ? *a0 : (o(b1, 1) > o(b0, 1) ? 0.0 : 1.0);
        double ge = a1 ? *a1 : (o(b1, 0) > o(b0, 0) ? 1.0 : 0.0);
        if (!(fs <= fe)) {
            log.failed = true, log.error = "Reached invalid state in intersect_overlap!";
            return;
        }
        double qf = (fe - fs) * 0.25, qg = (ge - gs) * 0.25;
        // Shared ends alone prove nothing, as two arcs can bulge apart between them. Points at a
        // quarter and half of the stretch must agree as well, or the pair goes on to clipping.
        bool overlap = utils::point_approx_eq(F.point_at(fs + qf), G.point_at(gs + qg), tolerance) &&
                       utils::point_approx_eq(F.point_at(fs + 2 * qf), G.point_at(gs + 2 * qg), tolerance);
        if (overlap) {
            log.overlap = true;
            log.a0 = bool(a0), log.a1 = bool(a1), log.b0 = bool(b0), log.b1 = bool(b1);
            log.fs = fs, log.fe = fe, log.gs = gs, log.ge = ge;
            return;
        }
    }
    Search s{tolerance, &F, log};
    ClipPair pr{&F, &G, {0, 1}, {0, 1}, &F, &G, false};
    clip_step(pr, s, 0, 0);
}

// The intersections a search gives for the end bits.
Result<CurveIntersections> choose(const SearchLog& log, const Segment& F, const Segment& G, std::uint32_t end_bits) {
    if (log.failed) return fail(log.error);
    CurveIntersections out;
    if (log.apart) return out;
    if (log.overlap) {
        if ((end_bits & 15) == 0) return out;
        const bool a0 = log.a0, a1 = log.a1, b0 = log.b0, b1 = log.b1;
        bool rev = log.gs > log.ge;
        // The start of the stretch is reported if a curve end lying there has its bit set. On a
        // reversed overlap, G's end lies there instead of its start, so bits 4 and 8 change
        // places.
        bool add_start = (a0 && (end_bits & 1)) || (!a0 && !(rev ? b1 : b0)) || (b0 && !rev && (end_bits & 4)) ||
                         (b1 && rev && (end_bits & 8));
        if (add_start) out.entries[out.count++] = {log.fs, log.gs};
        bool add_end = (a1 && (end_bits & 2)) || (!a1 && !(rev ? b0 : b1)) || (b0 && rev && (end_bits & 4)) ||
                       (b1 && !rev && (end_bits & 8));
        if (add_end) out.entries[out.count++] = {log.fe, log.ge};
        return out;
    }
    for (const Found& f : log.found)
        record(f.t, f.p_is_first ? F : G, f.u, f.p_is_first ? G : F, f.swapped, out, end_bits);
    return out;
}

// The last searches of this thread, by their two curves and accuracy: the
// offset asks about the same neighbouring pieces at their joint and again
// when it cuts the joined contour, with other end bits.
struct SearchCache {
    struct Entry {
        bool used = false;
        Segment f, g;
        double accuracy = 0;
        SearchLog log;
    };
    static constexpr std::size_t kSize = 512;
    // Each pair of curves has one possible slot, and a new pair landing there replaces the old
    // one.
    std::vector<Entry> entries = std::vector<Entry>(kSize);
};

bool same_bits(const Segment& a, const Segment& b) {
    if (a.kind != b.kind) return false;
    // Comparing bits treats 0 and -0 as different and equal NaN patterns as the same. Only the
    // points in use are compared.
    return std::memcmp(a.p.data(), b.p.data(), sizeof(Point) * std::size_t(a.count())) == 0;
}

// A slot for the two curves: their end points and the accuracy mixed (the
// whole curves are compared on a hit).
std::size_t key_of(const Segment& f, const Segment& g, double accuracy) {
    const double v[9] = {f.start().x, f.start().y, f.end().x, f.end().y, g.start().x,
                         g.start().y, g.end().x,   g.end().y, accuracy};
    std::uint64_t h = 1469598103934665603ull ^ (std::uint64_t(f.kind) << 8 | g.kind);
    for (double x : v) {
        std::uint64_t w;
        std::memcpy(&w, &x, sizeof w);
        h = (h ^ w) * 0x100000001b3ull;
        // The slot comes from the low nine bits, and multiplication carries changes only upwards.
        // Doubles such as 1.0 and 2.0 differ only in their high bits, so without this fold they
        // would hardly affect the slot.
        h ^= h >> 31;
    }
    return std::size_t(h % SearchCache::kSize);
}
}  // namespace

Result<CurveIntersections> intersect_overlap(const Segment& F, const Segment& G, std::uint32_t end_bits,
                                             double accuracy) {
    // One cache per thread means no locking is needed.
    thread_local SearchCache cache;
    SearchCache::Entry& e = cache.entries[key_of(F, G, accuracy)];
    const bool hit = e.used && same_bits(e.f, F) && same_bits(e.g, G) &&
                     std::memcmp(&e.accuracy, &accuracy, sizeof accuracy) == 0;
    if (!hit) {
        // Cleared before the search and set again only after everything is stored, so an exception
        // midway cannot leave a half-filled entry that looks like a hit. Failed searches are
        // stored as well, and repeat their error on a hit.
        e.used = false;
        e.log.failed = false;
        e.log.error.clear();
        e.log.apart = e.log.overlap = false;
        e.log.found.clear();
        search(F, G, accuracy, e.log);
        e.f = F, e.g = G, e.accuracy = accuracy, e.used = true;
    }
    return choose(e.log, F, G, end_bits);
}

Result<CurveIntersections> intersect_curves(const Segment& first, const Segment& second, std::uint32_t end_bits,
                                            double accuracy) {
    // Overlap detection comes first in the shared search, so this entry point gives the same
    // results and uses the same cache.
    return intersect_overlap(first, second, end_bits, accuracy);
}

}  // namespace path::curve_intersections
