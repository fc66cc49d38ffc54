#include "members/talvex-common/src/path/curves/offset/offset.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "members/talvex-common/src/path/curves/offset/pre_processing.h"
#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/offset/subpath_stitch.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/graphical_path/nestingmap.h"

namespace path::offset {

namespace {

// How far from its corner, in kerfs, a miter's tip may reach (a corner of
// about a tenth of a degree).
constexpr double kMiterReach = 1000.0;

std::vector<std::uint64_t> union_sources(const SegmentRecord& a, const SegmentRecord& b) {
    auto s = records::source_set(a), t = records::source_set(b);
    s.insert(s.end(), t.begin(), t.end());
    return s;
}

Point unit(Point v) {
    double r = 1.0 / length(v);
    return v * r;
}
bool has_nan(Point v) { return std::isnan(v.x) || std::isnan(v.y); }

// Direction of travel at an end of a curve, falling back to farther control
// points where the nearest coincide.
std::optional<Point> end_tangent(const Segment& s, bool at_start) {
    int n = s.count();
    for (int k = 1; k < n; ++k) {
        Point d = at_start ? s.p[k] - s.p[0] : s.p[n - 1] - s.p[n - 1 - k];
        Point u = unit(d);
        if (!has_nan(u) && std::isfinite(u.x) && std::isfinite(u.y)) return u;
    }
    return std::nullopt;
}

double end_curvature(const Segment& c, bool at_start) {
    Point d1 = at_start ? (c.p[1] - c.p[0]) * 3 : (c.p[3] - c.p[2]) * 3;
    Point d2 = at_start ? (c.p[2] - c.p[1] * 2 + c.p[0]) * 6 : (c.p[3] - c.p[2] * 2 + c.p[1]) * 6;
    double l = length(d1);
    if (!(l > 0)) return 0;
    double k = cross(d1, d2) / (l * l * l);
    return std::isfinite(k) ? k : 0;
}

void offset_cubic(const Segment& c, double d, double tol, std::vector<Segment>& out, int depth) {
    auto t0 = end_tangent(c, true), t3 = end_tangent(c, false);
    if (!t0 || !t3) return;
    Point q0 = c.p[0] + perp(*t0) * d, q3 = c.p[3] + perp(*t3) * d;
    double k0 = 1 - d * end_curvature(c, true), k3 = 1 - d * end_curvature(c, false);
    Segment q = Segment::cubic(q0, q0 + (c.p[1] - c.p[0]) * k0, q3 + (c.p[2] - c.p[3]) * k3, q3);
    // Fitted well inside the tolerance, so that the clean-up, which drops pieces
    // nearer than the distance less the tolerance, keeps a clear margin. The
    // fit is measured only where it decides, and only until one sample misses.
    const Rect hull = c.hull_bounds();
    bool fits = depth >= 12 || hull.x1 - hull.x0 + hull.y1 - hull.y0 <= tol * 0.5;
    if (!fits) {
        fits = true;
        for (int k = 1; k < 8 && fits; ++k) {
            double t = k / 8.0;
            Point dv = c.derivative_at(t);
            Point u = unit(dv);
            if (has_nan(u)) continue;
            Point o = c.point_at(t) + perp(u) * d;
            if (length(q.point_at(t) - o) > tol * 0.25) fits = false;
        }
    }
    if (fits) {
        out.push_back(q);
        return;
    }
    Segment a, b;
    c.halves(a, b);
    offset_cubic(a, d, tol, out, depth + 1);
    offset_cubic(b, d, tol, out, depth + 1);
}

// offset_cubic at d and at -d in one pass: the end tangents, curvatures, box
// and samples of the source are measured once for both sides, each side halved
// on where it alone does not fit. Each side gets the pieces offset_cubic gives.
void offset_cubic_both(const Segment& c, const double d[2], double tol, std::vector<Segment>* out[2],
                       const bool want[2], int depth) {
    auto t0 = end_tangent(c, true), t3 = end_tangent(c, false);
    if (!t0 || !t3) return;
    const double c0 = end_curvature(c, true), c3 = end_curvature(c, false);
    const Rect hull = c.hull_bounds();
    const bool small = depth >= 12 || hull.x1 - hull.x0 + hull.y1 - hull.y0 <= tol * 0.5;
    // Samples of the source, taken when a side first asks for them.
    Point at[8], dir[8];
    bool taken[8] = {}, skip[8] = {};
    bool again[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        if (!want[side]) continue;
        const double dd = d[side];
        Point q0 = c.p[0] + perp(*t0) * dd, q3 = c.p[3] + perp(*t3) * dd;
        double k0 = 1 - dd * c0, k3 = 1 - dd * c3;
        Segment q = Segment::cubic(q0, q0 + (c.p[1] - c.p[0]) * k0, q3 + (c.p[2] - c.p[3]) * k3, q3);
        bool fits = small;
        if (!fits) {
            fits = true;
            for (int k = 1; k < 8 && fits; ++k) {
                double t = k / 8.0;
                if (!taken[k]) {
                    taken[k] = true;
                    Point u = unit(c.derivative_at(t));
                    skip[k] = has_nan(u);
                    if (!skip[k]) dir[k] = perp(u), at[k] = c.point_at(t);
                }
                if (skip[k]) continue;
                Point o = at[k] + dir[k] * dd;
                if (length(q.point_at(t) - o) > tol * 0.25) fits = false;
            }
        }
        if (fits)
            out[side]->push_back(q);
        else
            again[side] = true;
    }
    if (!again[0] && !again[1]) return;
    Segment a, b;
    c.halves(a, b);
    offset_cubic_both(a, d, tol, out, again, depth + 1);
    offset_cubic_both(b, d, tol, out, again, depth + 1);
}

// The crossing of two curves refined by Newton steps from the search's
// estimate, which holds only to the tolerance. Where the estimate is already
// exact, or the steps do not settle on a nearer point close by, it stays.
std::pair<double, double> refine_crossing(const Segment& a, double t, const Segment& b, double u, double tolerance) {
    const Point start = a.point_at(t) - b.point_at(u);
    const double scale = std::max({std::fabs(a.start().x), std::fabs(a.start().y), 1.0});
    if (!(length(start) > 1e-12 * scale)) return {t, u};
    double rt = t, ru = u;
    Point f = start;
    for (int k = 0; k < 16 && length(f) > 1e-13 * scale; ++k) {
        Point da = a.derivative_at(rt), db = b.derivative_at(ru);
        double det = -cross(da, db);
        if (!(std::fabs(det) > 1e-12 * length(da) * length(db))) return {t, u};
        double nt = rt + cross(f, db) / det;
        double nu = ru - cross(da, f) / det;
        if (!(nt >= 0 && nt <= 1 && nu >= 0 && nu <= 1)) return {t, u};
        rt = nt, ru = nu;
        f = a.point_at(rt) - b.point_at(ru);
    }
    if (!(length(f) < length(start)) || length(a.point_at(rt) - a.point_at(t)) > 2 * tolerance) return {t, u};
    return {rt, ru};
}

std::vector<SegmentRecord> join_records(const std::vector<Segment>& segs, const std::vector<std::uint64_t>& sources) {
    std::vector<SegmentRecord> out;
    out.reserve(segs.size());
    for (const Segment& s : segs) out.push_back(SegmentRecord::join(s, sources));
    return out;
}

}  // namespace

std::vector<Segment> arc_segments(Point centre, double radius, double start_angle, double sweep, double tolerance) {
    std::vector<Segment> out;
    int n = std::max(1, int(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-12)));
    auto err = [&](double th) {
        double s = std::sin(th / 4), c = std::cos(th / 4);
        return radius * 2 * std::pow(s, 6) / (27 * c * c);
    };
    while (n < 256 && err(std::fabs(sweep) / n) > tolerance) ++n;
    double step = sweep / n;
    for (int i = 0; i < n; ++i) {
        double a = start_angle + step * i, b = start_angle + step * (i + 1);
        double k = 4.0 / 3.0 * std::tan((b - a) / 4);
        Point p0 = centre + Point{std::cos(a), std::sin(a)} * radius;
        Point p3 = centre + Point{std::cos(b), std::sin(b)} * radius;
        Point p1 = p0 + Point{-std::sin(a), std::cos(a)} * (k * radius);
        Point p2 = p3 - Point{-std::sin(b), std::cos(b)} * (k * radius);
        out.push_back(Segment::cubic(p0, p1, p2, p3));
    }
    return out;
}

namespace {
// The offset of a line (none where it has no length), added to `out`.
void offset_line(const Segment& s, double distance, std::vector<Segment>& out) {
    Point n = perp(s.p[1] - s.p[0]) * (1.0 / length(s.p[1] - s.p[0]));
    if (has_nan(n)) return;
    out.push_back(Segment::line(s.p[0] + n * distance, s.p[1] + n * distance));
}
}  // namespace

std::vector<Segment> offset_segment(const Segment& s, double distance, double tolerance) {
    std::vector<Segment> out;
    if (s.kind == Segment::Line) {
        offset_line(s, distance, out);
        return out;
    }
    Segment c = s;
    if (s.kind == Segment::Quad)
        c = Segment::cubic(s.p[0], s.p[0] + (s.p[1] - s.p[0]) * (2.0 / 3), s.p[2] + (s.p[1] - s.p[2]) * (2.0 / 3),
                           s.p[2]);
    offset_cubic(c, distance, tolerance, out, 0);
    return out;
}

std::optional<Point> segment_end_direction(const Segment& s, bool at_start, double tolerance) {
    double u = at_start ? 0 : 1;
    Point d = s.kind == Segment::Line ? s.p[1] - s.p[0] : s.derivative_at(u);
    Point v = d * (1.0 / length(d));
    if (!has_nan(v)) return v;
    if (s.kind != Segment::Cubic) return std::nullopt;
    double ratio = std::round(s.arc_length(tolerance) / tolerance);
    std::uint64_t n;
    if (!(ratio > 0))
        n = 0;
    else if (ratio >= 1e18)
        n = std::numeric_limits<std::uint64_t>::max();
    else
        n = std::uint64_t(ratio);
    if (n < 3) n = 2;
    const std::uint64_t limit = std::min<std::uint64_t>(n, 1u << 20);  // bounded sampling
    for (std::uint64_t i = 1; i < limit; ++i) {
        double st = double(i) * (1.0 / double(n));
        Point w = s.derivative_at(at_start ? st : 1 - st);
        w = w * (1.0 / length(w));
        if (!has_nan(w)) return w;
    }
    return std::nullopt;
}

Status joint_actions(std::uint64_t ia, const SegmentRecord& A, std::uint64_t ib, const SegmentRecord& B,
                     LineJoin line_join, double distance, double tolerance, std::vector<OffsetAction>& out) {
    // Neighbours cut from one source segment that go on steadily meet only
    // at their joint: nothing to cut or join there.
    if (records::steady_neighbours(A, B, tolerance)) {
        out.push_back(Insert{ib, {}});
        return ok_status();
    }
    auto ints = records::intersect_records(A, ia, B, ib, tolerance, 0, false);
    if (!ints) return ints.take_error();
    if (!ints->empty()) {
        std::vector<SegmentIntersection> by_a = *ints, by_b = *ints;
        subpath_stitch::order_by_first(by_a);
        subpath_stitch::order_by_second(by_b);
        if (by_a.empty() || by_b.empty())
            return fail("Unable to determine intersection between segments in path offset.");
        const SegmentIntersection& la = by_a.back();
        SegmentIntersection fb = by_b.front();
        if (!curve_intersections::same_point(la.first, fb.first) || !curve_intersections::same_point(la.second, fb.second)) {
            // Two crossings within the tolerance of each other are where the
            // pieces graze: one crossing found twice. Farther apart, the
            // pieces loop round each other where the outline bends tighter
            // than the kerf (a serif of small lettering). Either way both are
            // cut at the latest crossing along A, after which they do not
            // meet again; what stays of a loop near the outline is dropped by
            // the clean-up.
            fb = la;
        }
        // Trimmed at the crossing itself: at a sharp corner an end that
        // reaches past it comes nearer the source than the distance, and the
        // clean-up would drop the whole contour.
        auto [ta, tb] = refine_crossing(A.segment, la.first.t, B.segment, fb.second.t, tolerance);
        out.push_back(Trim{ia, 0, ta});
        out.push_back(Trim{ib, tb, 1});
        return ok_status();
    }
    Point o = A.end(), t = B.start();
    if (tolerance > length(t - o)) {
        out.push_back(Insert{ib, {}});
        return ok_status();
    }
    // Where a corner turns away from the offset side by a hair, the two
    // offsets run along each other for a stretch longer than the tolerance:
    // the second starts on the first, or the first ends on the second, with no
    // crossing in between. A join there would run back over the first offset
    // and leave a spur; cutting the first where the second begins (or the
    // second where the first ends) makes the ends meet.
    auto touching = records::intersect_records(A, ia, B, ib, tolerance, 2 | 4, false);
    if (!touching) return touching.take_error();
    for (const SegmentIntersection& x : *touching)
        if (!(x.second.t > 0) && x.first.t > 0) {
            out.push_back(Trim{ia, 0, x.first.t});
            return ok_status();
        }
    for (const SegmentIntersection& x : *touching)
        if (!(x.first.t < 1) && x.second.t < 1) {
            out.push_back(Trim{ib, x.second.t, 1});
            return ok_status();
        }
    auto ga = segment_end_direction(A.segment, false, tolerance);
    auto gb = segment_end_direction(B.segment, true, tolerance);
    if (!ga || !gb) return fail("Unable to determine tangent directions for round join.");
    std::vector<std::uint64_t> U = union_sources(A, B);
    std::vector<Segment> segs;
    const double cr = cross(*ga, *gb);
    const double L = cr > 0 ? 1 : -1;
    Point na = perp(*ga) * L;
    double K = L * dot(t - o, *gb) / cr, K2 = L * dot(t - o, *ga) / cr;
    // Tangents that differ from straight back only by their rounding (a line
    // there and back whose two directions were normalised apart) name no
    // corner either: the centre they give lies anywhere along the line.
    if (std::fabs(cr) <= 64 * std::numeric_limits<double>::epsilon()) K = K2 = std::nan("");
    auto bad = [](double v) { return !std::isfinite(v) || v < 0; };
    // Where B's offset starts running backwards (it begins on the inside of
    // a bend tighter than the kerf: a serif of small lettering), the
    // tangents name no corner, yet a round join still goes about the joint
    // of the sources, which lies the distance back from the end of A's
    // offset and the distance from the start of B's, ahead of A's end. A
    // chord there would cut across the part, and the clean-up would drop the
    // contour it closes. (An outline that turns straight back keeps its
    // squared end.)
    const Point joint = o - perp(*ga) * distance;
    const Point oc = o - joint, tc = t - joint;
    const double sweep = std::atan2(cross(oc, tc), dot(oc, tc));
    const double middle = std::atan2(oc.y, oc.x) + sweep / 2;
    if ((bad(K) || bad(K2)) && line_join == LineJoin::round &&
        std::fabs(length(t - joint) - std::fabs(distance)) <= 2 * tolerance && std::fabs(sweep) < 0.9 * M_PI &&
        dot(Point{std::cos(middle), std::sin(middle)}, *ga) > 0) {
        segs = arc_segments(joint, std::fabs(distance), std::atan2(oc.y, oc.x), sweep, tolerance);
        segs.front().p[0] = o, segs.back().p[3] = t;
    } else if (bad(K) || bad(K2)) {
        segs.push_back(Segment::line(o, t));
    } else {
        Point C = o + na * K;
        double R = cross(t - o, *gb) / cr, R2 = cross(*ga, t - o) / cr;
        Point M = o + *ga * R;
        switch (line_join) {
        case LineJoin::miter:
            // Where the outline turns (nearly) straight back, the miter's tip
            // runs off towards infinity; such a corner is squared off across
            // its two offsets as an exact reversal is.
            if (bad(R) || bad(R2) || !(length(M - C) <= kMiterReach * std::fabs(distance)))
                segs.push_back(Segment::line(o, t));
            else
                segs.push_back(Segment::line(o, M)), segs.push_back(Segment::line(M, t));
            break;
        case LineJoin::round: {
            Point oc = o - C, tc = t - C;
            segs = arc_segments(C, std::fabs(distance), std::atan2(oc.y, oc.x), std::atan2(cross(oc, tc), dot(oc, tc)),
                                tolerance);
            break;
        }
        case LineJoin::bevel: {
            if (bad(R) || bad(R2)) {
                segs.push_back(Segment::line(o, t));
                break;
            }
            double S = length(M - C), ad = std::fabs(distance);
            if (ad > S) {
                segs.push_back(Segment::line(o, t));
                break;
            }
            double X = length((o + t) * 0.5 - C), f = (ad - X) / (S - X);
            Point o2 = o + (M - o) * f, t2 = t + (M - t) * f;
            segs.push_back(Segment::line(o, o2));
            segs.push_back(Segment::line(o2, t2));
            segs.push_back(Segment::line(t2, t));
            break;
        }
        }
    }
    out.push_back(Insert{ib, join_records(segs, U)});
    return ok_status();
}

Result<bool> subpath_is_closed(const std::vector<SegmentRecord>& records, double tolerance) {
    if (records.empty()) return fail("Unable to offset subpath with no segments.");
    return dist2(records.front().start(), records.back().end()) <= tolerance * tolerance;
}

Result<bool> path_is_closed(const BezierPath& p, double tolerance) {
    std::vector<Segment> seq = utils::segment_sequence(p);
    if (seq.empty()) return fail("Unable to offset subpath with no segments.");
    return dist2(seq.front().start(), seq.back().end()) <= tolerance * tolerance;
}

Result<std::vector<SegmentRecord>> apply_joints(std::vector<SegmentRecord> recs, bool closed, LineJoin line_join,
                                                double distance, double tolerance) {
    const std::size_t n = recs.size();
    if (closed && n == 0) return fail("No offset path was created.");
    // The closing joint is measured first (its failure is the one reported)
    // and its actions go last.
    std::vector<OffsetAction> closing;
    if (closed) {
        auto r = joint_actions(n - 1, recs[n - 1], 0, recs[0], line_join, distance, tolerance, closing);
        if (!r) return r.take_error();
    }
    std::vector<OffsetAction> actions;
    actions.reserve(2 * n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        auto r = joint_actions(i, recs[i], i + 1, recs[i + 1], line_join, distance, tolerance, actions);
        if (!r) return r.take_error();
    }
    for (auto& a : closing) actions.push_back(std::move(a));
    std::vector<std::pair<double, double>> ranges(n, {0.0, 1.0});
    std::vector<Insert> inserts;
    inserts.reserve(actions.size());
    for (auto& a : actions) {
        if (auto* tr = std::get_if<Trim>(&a)) {
            if (tr->index >= n) return fail("Unable to trim segment in path offset.");
            auto& rg = ranges[tr->index];
            if (!std::isnan(tr->lower)) rg.first = std::max(rg.first, tr->lower);
            if (!std::isnan(tr->upper)) rg.second = std::min(rg.second, tr->upper);
        } else {
            inserts.push_back(std::move(std::get<Insert>(a)));
        }
    }
    std::stable_sort(inserts.begin(), inserts.end(), [](const Insert& a, const Insert& b) { return a.index > b.index; });
    for (std::size_t i = 0; i < n; ++i)
        if (ranges[i].first != 0 || ranges[i].second != 1) recs[i].segment = recs[i].segment.sub(ranges[i].first, ranges[i].second);
    // Each insert goes before the record of its index; those taken later (of
    // a lower index, or the same) come first. Built in one pass rather than by
    // inserting into the list one by one, which moved its tail each time.
    if (std::any_of(inserts.begin(), inserts.end(), [&](const Insert& ins) { return ins.index >= n; })) {
        for (Insert& ins : inserts) {
            if (ins.records.empty()) continue;
            std::size_t at = std::min<std::size_t>(ins.index, recs.size());
            recs.insert(recs.begin() + std::ptrdiff_t(at), ins.records.begin(), ins.records.end());
        }
        return recs;
    }
    // The inserts run by falling index, those of one index together: read
    // from the back they come by rising index, each index's in the order
    // they are to stand.
    std::size_t added = 0;
    for (const Insert& ins : inserts) added += ins.records.size();
    std::vector<SegmentRecord> out;
    out.reserve(n + added);
    std::size_t next = inserts.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (; next > 0 && inserts[next - 1].index == i; --next)
            for (SegmentRecord& r : inserts[next - 1].records) out.push_back(std::move(r));
        out.push_back(std::move(recs[i]));
    }
    return out;
}

Result<std::pair<std::vector<SegmentRecord>, std::vector<SegmentRecord>>> offset_subpath_records_both(
    const std::vector<SegmentRecord>& records, LineJoin line_join, double distance, double tolerance) {
    std::vector<SegmentRecord> raw[2];
    raw[0].reserve(records.size()), raw[1].reserve(records.size());
    std::vector<Segment> pieces[2];
    const double d[2] = {distance, -distance};
    for (const SegmentRecord& r : records) {
        if (r.kind != SegmentRecord::Source) continue;
        const Segment& s = r.segment;
        pieces[0].clear(), pieces[1].clear();
        if (s.kind == Segment::Line) {
            for (int side = 0; side < 2; ++side) offset_line(s, d[side], pieces[side]);
        } else {
            Segment c = s;
            if (s.kind == Segment::Quad)
                c = Segment::cubic(s.p[0], s.p[0] + (s.p[1] - s.p[0]) * (2.0 / 3),
                                   s.p[2] + (s.p[1] - s.p[2]) * (2.0 / 3), s.p[2]);
            std::vector<Segment>* out[2] = {&pieces[0], &pieces[1]};
            const bool want[2] = {true, true};
            offset_cubic_both(c, d, tolerance, out, want, 0);
        }
        for (int side = 0; side < 2; ++side)
            for (const Segment& p : pieces[side]) raw[side].push_back(SegmentRecord::offset(p, r.index));
    }
    auto closed = subpath_is_closed(records, tolerance);
    if (!closed) return closed.take_error();
    auto a = apply_joints(std::move(raw[0]), *closed, line_join, distance, tolerance);
    if (!a) return a.take_error();
    auto b = apply_joints(std::move(raw[1]), *closed, line_join, -distance, tolerance);
    if (!b) return b.take_error();
    return std::make_pair(std::move(*a), std::move(*b));
}

Result<std::vector<SegmentRecord>> offset_subpath_records(const std::vector<SegmentRecord>& records, LineJoin line_join,
                                                          double distance, double tolerance) {
    std::vector<SegmentRecord> out;
    for (const SegmentRecord& r : records) {
        if (r.kind != SegmentRecord::Source) continue;
        for (const Segment& s : offset_segment(r.segment, distance, tolerance))
            out.push_back(SegmentRecord::offset(s, r.index));
    }
    auto closed = subpath_is_closed(records, tolerance);
    if (!closed) return closed.take_error();
    return apply_joints(std::move(out), *closed, line_join, distance, tolerance);
}

double path_tolerance(const BezierPath& p) { return relative_tolerance(bounding_box(p)); }

BezierPath merge_offset_paths(const std::vector<BezierPath>& paths, double tolerance) {
    BezierPath all;
    std::size_t total = 0;
    for (const BezierPath& p : paths) total += p.size();
    all.reserve(total);
    for (const BezierPath& p : paths) all.insert(all.end(), p.begin(), p.end());
    return utils::thin_commands(utils::to_segments(all), tolerance);
}

Result<std::vector<BezierPath>> offset_path_list(const std::vector<graphical_path::GraphicalPath>& paths,
                                                 const OffsetSettings& settings, bool option1, bool option2,
                                                 double tolerance, const ForEachIndex& each) {
    std::vector<BezierPath> out;
    if (std::fabs(settings.distance) <= kEpsilon) {
        for (const auto& g : paths) out.push_back(g.elements());
        return out;
    }
    std::vector<graphical_path::NestedPath> items;
    // Cut inside, the closed contours that bound one fill region of a path
    // (an outer contour and the holes directly in it), by their items.
    std::vector<std::vector<std::size_t>> regions;
    const bool into_regions = settings.closed_side == OffsetSide::inside;
    for (const auto& g : graphical_path::normalize_for_offset(paths, tolerance)) {
        std::vector<graphical_path::GraphicalPath> subs;
        for (BezierPath& s : traversable::split_subpaths(g.elements())) subs.emplace_back(std::move(s), g.nonzero());
        auto map = graphical_path::nesting_map(subs);
        const std::size_t base = items.size();
        for (auto& n : graphical_path::with_outer_flag(subs, map)) items.push_back(std::move(n));
        if (!into_regions || subs.size() < 2) continue;
        auto closed = [&](std::size_t k) {
            auto c = path_is_closed(items[base + k].path.elements(), tolerance);
            return c.ok() && *c;
        };
        for (const auto& [outer, holes] : map.children) {
            if (outer >= subs.size() || !items[base + outer].outer || !closed(outer)) continue;
            std::vector<std::size_t> region{base + outer};
            for (std::uint64_t h : holes)
                if (h < subs.size() && closed(h)) region.push_back(base + h);
            if (region.size() > 1) regions.push_back(std::move(region));
        }
    }
    auto clear_regions = [&](std::vector<BezierPath>& cuts) -> Status {
        for (const auto& region : regions) {
            std::vector<const BezierPath*> outlines;
            std::vector<BezierPath*> region_cuts;
            for (std::size_t i : region) outlines.push_back(&items[i].path.elements()), region_cuts.push_back(&cuts[i]);
            auto r = pre_processing::keep_region_cuts_clear(outlines, region_cuts, std::fabs(settings.distance), tolerance);
            if (!r) return r.take_error();
        }
        return ok_status();
    };
    auto offset_item = [&](std::size_t i) {
        const auto& n = items[i];
        pre_processing::SubpathItem item{n.path.elements(), n.path.nonzero(), n.outer};
        return pre_processing::prepare_subpath(item, n.outer, settings, option1, option2, tolerance);
    };
    if (!each || items.size() < 2) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto r = offset_item(i);
            if (!r) return r.take_error();
            out.push_back(std::move(*r));
        }
        if (auto cleared = clear_regions(out); !cleared) return cleared.take_error();
        return out;
    }
    // The first failing subpath in order is the answer, whichever failed first.
    std::vector<std::optional<Result<BezierPath>>> offsets(items.size());
    each(items.size(), [&](std::size_t i) { offsets[i].emplace(offset_item(i)); });
    out.reserve(items.size());
    for (auto& r : offsets) {
        if (!*r) return r->take_error();
        out.push_back(std::move(**r));
    }
    if (auto cleared = clear_regions(out); !cleared) return cleared.take_error();
    return out;
}

Result<BezierPath> offset_paths(const graphical_path::GraphicalPath& path, const OffsetSettings& settings,
                                bool option1, bool option2, double tolerance, const ForEachIndex& each) {
    auto list = offset_path_list({path}, settings, option1, option2, tolerance, each);
    if (!list) return list.take_error();
    return merge_offset_paths(*list, tolerance);
}

}  // namespace path::offset
