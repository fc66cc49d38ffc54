#include "members/talvex-common/src/path/curves/offset/pre_processing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "members/talvex-common/src/path/curves/offset/boxindex.h"
#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/vector_sort.h"

namespace path::offset::pre_processing {

// Whether a contour of a cut is no cut at all: a piece no longer than twice
// the tolerance (the gap that pieces which belong together can leave) fires
// the laser at one place; and, for the cut of a closed outline, a contour that
// comes back to its start enclosing less than the tolerance's width along its
// length runs there and back along one line, where the part is exactly twice
// the distance wide and nothing of it is left to cut around.
bool no_cut(const std::vector<Segment>& seq, double tolerance, bool closed_outline) {
    if (seq.empty()) return true;
    double hull = 0;
    for (const Segment& g : seq)
        for (int k = 1; k < g.count(); ++k) hull += length(g.p[k] - g.p[k - 1]);
    if (!(hull > 2 * tolerance)) return true;
    if (!closed_outline || dist2(seq.front().start(), seq.back().end()) > 4 * tolerance * tolerance) return false;
    // The contour's chords alone (each segment's start to its end) enclose
    // about what its samples below enclose: between a curve's chord and its
    // samples lies a closed polygon within the band of the curve's control
    // points about the chord's line (half width w), no longer than twice the
    // curve's control legs, so twice its area is at most 4 w legs. Where the
    // chords' area exceeds the length bound by more than that and the
    // rounding of both sums, the samples cannot bring it down to the bound.
    {
        double chords = 0, band = 0, big = 0;
        for (const Segment& g : seq) {
            chords += cross(g.start(), g.end());
            for (int k = 0; k < g.count(); ++k) big = std::max({big, std::fabs(g.p[k].x), std::fabs(g.p[k].y)});
            if (g.kind == Segment::Line) continue;
            const Point d = g.end() - g.start();
            const double l = length(d);
            double w = 0, legs = 0;
            for (int k = 1; k < g.count(); ++k) {
                const Point v = g.p[k] - g.start();
                w = std::max(w, l > 0 ? std::fabs(cross(d, v)) / l : length(v));
                legs += length(g.p[k] - g.p[k - 1]);
            }
            band += 4 * w * legs;
        }
        chords += cross(seq.back().end(), seq.front().start());
        const double rounding = 1e-12 * big * big * double(16 * seq.size() + 1);
        if (std::fabs(chords) - band - rounding > tolerance * hull * (1 + 1e-9)) return false;
    }
    // Twice the enclosed area and the length of the contour, curves by their
    // chords through samples (a length no longer than the curve's).
    double twice_area = 0, run = 0;
    for (const Segment& g : seq) {
        const int samples = g.kind == Segment::Line ? 1 : 16;
        Point prev = g.start();
        for (int k = 1; k <= samples; ++k) {
            const Point q = k == samples ? g.end() : g.point_at(double(k) / samples);
            twice_area += cross(prev, q), run += length(q - prev);
            prev = q;
        }
    }
    twice_area += cross(seq.back().end(), seq.front().start());
    return std::fabs(twice_area) <= tolerance * run;
}

namespace {

const char* kNoSegments = "Unable to offset subpath with no segments.";

Point end_derivative(const Segment& s, bool at_end) {
    switch (s.kind) {
    case Segment::Line: return s.p[1] - s.p[0];
    case Segment::Quad: return at_end ? (s.p[2] - s.p[1]) * 2 : (s.p[1] - s.p[0]) * 2;
    default: return at_end ? (s.p[3] - s.p[2]) * 3 : (s.p[1] - s.p[0]) * 3;
    }
}

double angle(Point v) {
    double a = std::atan2(v.y, v.x);
    return a < 0 ? a + 2 * M_PI : a;
}
double rel(double a, double base) {
    double d = a - base;
    return d < 0 ? d + 2 * M_PI : d;
}

bool inside(const SubpathItem& item, Point p) {
    int w = pathops::winding_number(item.elements, p);
    return item.nonzero_fill ? w != 0 : (w % 2) != 0;
}

std::optional<Point> first_start(const BezierPath& p) {
    auto seq = utils::segment_sequence(p);
    if (seq.empty()) return std::nullopt;
    return seq.front().start();
}

// Twice the signed area that a closed run of segments encloses (positive when
// it runs counter-clockwise with y up: the left side, where a positive offset
// distance goes, is then its inside). Curves are sampled finely enough for the
// sign, which is all that is read.
double twice_signed_area(const std::vector<SegmentRecord>& run) {
    double s = 0;
    for (const SegmentRecord& r : run) {
        const Segment& g = r.segment;
        if (g.kind == Segment::Line) {
            s += cross(g.p[0], g.p[1]);
            continue;
        }
        constexpr int kSamples = 16;
        Point prev = g.start();
        for (int k = 1; k <= kSamples; ++k) {
            Point q = k == kSamples ? g.end() : g.point_at(double(k) / kSamples);
            s += cross(prev, q);
            prev = q;
        }
    }
    if (!run.empty()) s += cross(run.back().end(), run.front().start());
    return s;
}

double box_gap(const Rect& ra, const Rect& rb) {
    double dx = std::max({0.0, ra.x0 - rb.x1, rb.x0 - ra.x1});
    double dy = std::max({0.0, ra.y0 - rb.y1, rb.y0 - ra.y1});
    return std::sqrt(dx * dx + dy * dy);
}

// The parameter at which a source segment, walked from its start (or back
// from its end), first leaves the disc of the radius about that end; the
// far end where it never does.
double leaves_disc(const Segment& s, bool from_start, double radius) {
    const Point centre = from_start ? s.start() : s.end();
    auto at = [&](double u) { return length(s.point_at(from_start ? u : 1 - u) - centre); };
    constexpr int kSteps = 64;
    double lo = 0;
    for (int k = 1; k <= kSteps; ++k) {
        const double u = double(k) / kSteps;
        if (!(at(u) < radius)) {
            double hi = u;
            for (int n = 0; n < 50; ++n) ((at((lo + hi) / 2) < radius) ? lo : hi) = (lo + hi) / 2;
            return from_start ? hi : 1 - hi;
        }
        lo = u;
    }
    return from_start ? 1 : 0;
}

// The distance of a join from one of the source segments it joins the
// offsets of. A join is built at a joint of its sources, where it keeps the
// distance from the joint itself: an end cap of a line there and back runs
// through it. So the stretch of the source within the distance of that joint
// is left out; beyond it, a join that comes nearer than the distance (one
// made where the offset of a part thinner than the kerf goes astray) is too
// near the outline like any other piece. Where both ends of the source are
// joints of the join's sources (a subpath of two segments), the join's shape
// tells its joint: a round join lies on the circle of the distance about it,
// a straight one within that circle. A round join about one tip of a part
// thinner than the kerf can run on past the other tip, nearer to it than the
// distance; it is measured against that tip too. Where the shape names no
// end or both (a miter's leg, a chord within both circles), both stretches
// are left out.
double join_own_source_distance(const Segment& join, const Segment& source, double distance, double tolerance,
                                double bound) {
    auto built_about = [&](Point e) {
        for (Point p : {join.start(), join.point_at(0.5), join.end()}) {
            const double r = length(p - e);
            if (join.kind == Segment::Line ? !(r <= distance + 2 * tolerance)
                                           : !(std::fabs(r - distance) <= 2 * tolerance))
                return false;
        }
        return true;
    };
    bool at_start = built_about(source.start()), at_end = built_about(source.end());
    if (at_start == at_end) at_start = at_end = true;
    const double t0 = at_start ? leaves_disc(source, true, distance) : 0;
    const double t1 = at_end ? leaves_disc(source, false, distance) : 1;
    if (!(t0 < t1)) return std::numeric_limits<double>::infinity();
    return utils::segment_distance(join, source.sub(t0, t1), tolerance, bound);
}

// Whether a straight join across a joint of the source segment lies on the
// side of the joint the segment goes on to: where the offsets of a wedge
// thinner than the kerf, cut inside, pass each other at its tip without
// crossing, the chord between their ends runs across the wedge just short of
// its tip, through the part. (At a corner the offsets leave a gap round, the
// chord lies beyond the joint; where the outline turns exactly back, through
// the joint itself.)
bool chord_into_sources(const Segment& join, const Segment& source, double distance, double tolerance) {
    if (join.kind != Segment::Line) return false;
    const Point mid = (join.start() + join.end()) * 0.5;
    for (bool at_start : {true, false}) {
        const Point e = at_start ? source.start() : source.end();
        if (!(std::fabs(length(join.start() - e) - distance) <= 2 * tolerance) ||
            !(std::fabs(length(join.end() - e) - distance) <= 2 * tolerance))
            continue;
        auto dir = offset::segment_end_direction(source, at_start, tolerance);
        if (!dir) continue;
        const Point away = at_start ? *dir : *dir * -1;
        const double margin = 1e-9 * (std::fabs(e.x) + std::fabs(e.y) + distance);
        if (dot(mid - e, away) > margin) return true;
    }
    return false;
}

// What stays of a piece that comes nearer to the source than the limit only
// over a short stub: where the offset of a bend tighter than the distance
// starts or ends right at a joint, the fitted curve can turn back on itself
// by less than the tolerance without crossing anything, and that stub would
// take the whole contour with it. The records nearer than the limit are left
// out when they are a small part of the piece (at most a tenth of its length
// and no longer than the distance); the gap each leaves is closed by a line
// where that line keeps clear, else the piece is cut there. A piece that comes
// near over more of its length (a loop of the offset) gives nothing.
std::vector<std::vector<SegmentRecord>> clear_runs(const std::vector<SegmentRecord>& piece, double limit,
                                                   double distance, double tolerance,
                                                   const std::function<double(const SegmentRecord&)>& clearance) {
    std::vector<std::vector<SegmentRecord>> runs;
    const std::size_t n = piece.size();
    std::vector<char> near(n, 0);
    double near_length = 0, total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double len = piece[i].segment.arc_length(tolerance);
        total += len;
        if (limit > clearance(piece[i])) near[i] = 1, near_length += len;
    }
    if (!(near_length > 0) || !(near_length <= 0.1 * total) || !(near_length <= distance)) return runs;
    // A closed piece is walked from just after a stub, so that its stubs all
    // lie between clear records.
    const bool closed = dist2(piece.front().start(), piece.back().end()) <= tolerance * tolerance;
    std::size_t first = 0;
    if (closed) {
        std::size_t k = 0;
        while (k < n && !near[k]) ++k;
        while (k < n && near[k]) ++k;
        first = k % n;
    }
    auto bridge = [&](const SegmentRecord& a, const SegmentRecord& b) -> std::optional<SegmentRecord> {
        std::vector<std::uint64_t> sources = records::source_set(a), more = records::source_set(b);
        sources.insert(sources.end(), more.begin(), more.end());
        SegmentRecord line = SegmentRecord::join(Segment::line(a.end(), b.start()), std::move(sources));
        if (limit > clearance(line)) return std::nullopt;
        return line;
    };
    std::vector<SegmentRecord> run;
    bool gap = false;
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = (first + step) % n;
        if (near[i]) {
            gap = true;
            continue;
        }
        if (gap && !run.empty()) {
            if (auto line = bridge(run.back(), piece[i])) {
                run.push_back(std::move(*line));
            } else {
                runs.push_back(std::move(run));
                run.clear();
            }
        }
        gap = false;
        run.push_back(piece[i]);
    }
    if (closed && gap && !run.empty()) {
        if (auto line = bridge(run.back(), run.front())) run.push_back(std::move(*line));
    }
    if (!run.empty()) runs.push_back(std::move(run));
    return runs;
}

// The kept pieces of one offset joined into a path. Pieces that belong
// together can end up to twice the tolerance apart: the joints leave gaps
// below the tolerance, and stubs of the offset that turn back within the
// tolerance (at cusps) are dropped by the clearance test. A piece starting that
// near the previous end continues its contour rather than costing a pen-up
// move. Cuts closer together than the tolerance can leave a sliver of a piece
// on its own: a contour that stays within the tolerance of a point is no cut,
// nor is any other contour no_cut names. Nor, for the cut of a closed outline
// (whose cut is made of closed contours), is a stroke that does not close, is
// no longer than the distance and meets no other contour at either end: a
// sliver of an offset left where the part tapers to less than the kerf, which
// the beam, wider than the stroke is long, burns as a mark at one place.
BezierPath join_pieces(const std::vector<BezierPath>& pieces, double tolerance, bool closed_outline,
                       double distance) {
    BezierPath all;
    std::size_t total = 0;
    for (const BezierPath& p : pieces) total += p.size();
    all.reserve(total);
    for (const BezierPath& p : pieces) all.insert(all.end(), p.begin(), p.end());
    const BezierPath segments = utils::to_segments(all);
    BezierPath joined;
    joined.reserve(segments.size());
    const double reach = 4 * tolerance * tolerance;
    std::optional<Point> current;
    for (const PathElement& e : segments) {
        if (e.kind == PathElement::Move && current && dist2(e.p[0], *current) <= reach) continue;
        joined.push_back(e);
        if (auto q = e.end()) current = q;
    }
    std::vector<BezierPath> subs = traversable::split_subpaths(utils::thin_commands(joined, tolerance));
    std::vector<std::vector<Segment>> seqs;
    seqs.reserve(subs.size());
    for (const BezierPath& sub : subs) seqs.push_back(utils::segment_sequence(sub));
    // The ends of the contours by x, each with its contour, looked up when a
    // short stroke asks whether another contour meets it.
    std::vector<std::pair<Point, std::size_t>> ends;
    auto isolated_sliver = [&](std::size_t k) {
        const std::vector<Segment>& seq = seqs[k];
        if (!closed_outline || seq.empty() || dist2(seq.front().start(), seq.back().end()) <= reach) return false;
        double hull = 0;
        for (const Segment& g : seq)
            for (int c = 1; c < g.count(); ++c) hull += length(g.p[c] - g.p[c - 1]);
        if (!(hull <= distance)) return false;
        if (ends.empty()) {
            for (std::size_t j = 0; j < seqs.size(); ++j)
                if (!seqs[j].empty()) ends.push_back({seqs[j].front().start(), j}), ends.push_back({seqs[j].back().end(), j});
            std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        }
        for (Point e : {seq.front().start(), seq.back().end()}) {
            auto it = std::lower_bound(ends.begin(), ends.end(), e.x - 2 * tolerance,
                                       [](const auto& a, double x) { return a.first.x < x; });
            for (; it != ends.end() && !(it->first.x > e.x + 2 * tolerance); ++it)
                if (it->second != k && dist2(e, it->first) <= reach) return false;
        }
        return true;
    };
    BezierPath out;
    for (std::size_t k = 0; k < subs.size(); ++k) {
        const BezierPath& sub = subs[k];
        // The elements' ends lie on the contour and in its box: where they
        // alone span more than the tolerance, so does the box, and the
        // curves' extremes need not be found.
        Rect ends{NAN, NAN, NAN, NAN};
        for (const PathElement& e : sub)
            if (auto q = e.end()) {
                ends.x0 = nan_min(ends.x0, q->x), ends.y0 = nan_min(ends.y0, q->y);
                ends.x1 = nan_max(ends.x1, q->x), ends.y1 = nan_max(ends.y1, q->y);
            }
        if (!(ends.x1 - ends.x0 > tolerance) && !(ends.y1 - ends.y0 > tolerance)) {
            const Rect box = bounding_box(sub, seqs[k]);
            if (!(box.x1 - box.x0 > tolerance) && !(box.y1 - box.y0 > tolerance)) continue;
        }
        if (no_cut(seqs[k], tolerance, closed_outline) || isolated_sliver(k)) continue;
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace

Result<std::vector<SegmentRecord>> undo_loops(const std::vector<SegmentRecord>& working, double tolerance) {
    auto ints = pathops::record_self_intersections(working, tolerance);
    if (!ints) return ints.take_error();
    auto runs = pathops::split_records_at(pathops::to_run(working), *ints);
    if (!runs) return runs.take_error();
    std::vector<std::vector<SegmentRecord>> pieces = pathops::drop_empty_entries(std::move(*runs));
    if (pieces.empty()) return fail("Path was not split correctly in offset pre-processing.");
    if (pieces.size() == 1) return working;
    if (ints->empty()) return fail("No self-intersections to fix.");

    struct Occurrence {
        std::uint64_t id, segment;
        double t;
        std::uint64_t k = 0;
    };
    std::vector<Occurrence> occ;
    for (std::uint64_t id = 0; id < ints->size(); ++id) {
        occ.push_back({id, (*ints)[id].first.segment, (*ints)[id].first.t});
        occ.push_back({id, (*ints)[id].second.segment, (*ints)[id].second.t});
    }
    std::stable_sort(occ.begin(), occ.end(), [](const Occurrence& a, const Occurrence& b) {
        if (a.segment != b.segment) return a.segment < b.segment;
        return total_less(a.t, b.t);
    });
    for (std::uint64_t k = 0; k < occ.size(); ++k) occ[k].k = k;
    std::stable_sort(occ.begin(), occ.end(), [](const Occurrence& a, const Occurrence& b) { return a.id < b.id; });
    std::vector<SegmentIntersection> records;
    for (const Occurrence& o : occ) records.push_back({{o.k, 0}, {o.segment, o.t}});
    auto quads = pathops::intersection_derivatives(pathops::to_run(working), records);
    if (!quads) return quads.take_error();

    const char* kReverse = "Unable to determine reverse because we cannot get derivatives at intersection points.";
    std::vector<std::array<std::uint64_t, 4>>& qs = *quads;
    for (std::size_t qi = 0; qi < qs.size(); ++qi) {
        auto [A, B, C, D] = qs[qi];
        if (D >= pieces.size() || pieces[A].empty() || pieces[B].empty() || pieces[C].empty() || pieces[D].empty())
            return fail(kReverse);
        Point p_in = end_derivative(pieces[A].back().segment, true) * -1;
        Point p_out = end_derivative(pieces[B].front().segment, false);
        Point q_in = end_derivative(pieces[C].back().segment, true) * -1;
        Point q_out = end_derivative(pieces[D].front().segment, false);
        double base = angle(p_in);
        double qin = rel(angle(q_in), base), pout = rel(angle(p_out), base), qout = rel(angle(q_out), base);
        if ((qin < qout) != (pout < qout)) continue;
        bool reverse = (qout > pout && qin < pout) || (!(qout > pout) && pout < qin);
        if (!reverse) continue;
        for (std::uint64_t i = B; i <= C; ++i) pieces[i] = records::reverse_records(pieces[i]);
        std::reverse(pieces.begin() + std::ptrdiff_t(B), pieces.begin() + std::ptrdiff_t(C) + 1);
        for (auto& q : qs) {
            for (auto& i : q)
                if (B <= i && i <= C) i = B + C - i;
            std::sort(q.begin(), q.end());
        }
    }
    std::vector<SegmentRecord> out;
    for (auto& p : pieces) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<BezierPath> keep_clear_pieces(const std::vector<std::vector<SegmentRecord>>& pieces,
                                          const std::vector<SegmentRecord>& source, double tolerance,
                                          double distance) {
    std::vector<BezierPath> out;
    out.reserve(pieces.size());
    const double limit = distance - std::max(tolerance, 0.001);
    std::vector<Rect> source_boxes;
    source_boxes.reserve(source.size());
    for (const SegmentRecord& b : source) source_boxes.push_back(b.segment.hull_bounds());
    // A long source is looked up by its boxes sorted by their left edges
    // rather than measured pair by pair.
    const bool indexed = source.size() >= 64;
    const std::optional<records::BoxIndex> index =
        indexed ? std::optional<records::BoxIndex>(std::in_place, source) : std::nullopt;
    const double reach = indexed ? limit + 1e-9 * (std::fabs(limit) + 1 + index->big()) : 0;
    std::vector<std::uint32_t> near;
    // Whether a record is clear of one source record by a bound alone, before
    // any distance search: the two curves' chord distance less their bulges,
    // or the gap between how far each reaches towards the other, is a lower
    // bound of their distance. Where it passes the limit by twice the accuracy
    // and a margin for rounding, no pair of their points comes nearer than
    // the limit, and neither do the chords of two curves straight within the
    // accuracy (each lies within three quarters of it of its chord), which is
    // all the measurement below could find nearer. A join
    // of the source record (never measured), the source segment a record is
    // the offset of (always within the accuracy of the limit) and the two
    // beside it (which meet it there) are left to the measurement at once.
    auto clear_by_bound = [&](const SegmentRecord& a, const Rect& ra, std::size_t k) {
        const SegmentRecord& b = source[k];
        if (a.kind == SegmentRecord::Join ? a.shares_source(b) : a.index + 1 >= b.index && b.index + 1 >= a.index)
            return false;
        const Rect& rb = source_boxes[k];
        const double big = std::max({std::fabs(ra.x0), std::fabs(ra.y0), std::fabs(ra.x1), std::fabs(ra.y1),
                                     std::fabs(rb.x0), std::fabs(rb.y0), std::fabs(rb.x1), std::fabs(rb.y1)});
        return distance_bound_exceeds(a.segment, b.segment, limit + 2 * tolerance + 1e-9 * (1 + big));
    };
    // Where a join's sources are all the subpath has (two segments, or one),
    // nothing else measures it: it is measured against them too. So is a join
    // in a piece of joins alone, in a subpath of any length: no offset of a
    // segment is left in such a piece, and where the offset goes astray at a
    // part thinner than the kerf, a remnant of the joins can stay near their
    // own sources and nowhere near any other. (A join within a piece that
    // goes on along an offset is left as it was: where the offset of a sharp
    // bend found no crossing it is a chord at the joint, kept within the
    // accuracy of the kerf from the sources beyond the joint's disc, and
    // measuring it would drop the contour it closes.) A subpath that encloses
    // nothing (a line there and back) has no outside for its end caps to keep
    // clear of.
    const bool short_subpath = source.size() <= 2;
    std::optional<bool> encloses;
    auto own_sources_measured = [&](const std::vector<SegmentRecord>& piece) {
        if (!short_subpath && !std::all_of(piece.begin(), piece.end(),
                                       [](const SegmentRecord& r) { return r.kind == SegmentRecord::Join; }))
            return false;
        if (!encloses) {
            Rect all = source_boxes.empty() ? Rect{} : source_boxes.front();
            for (const Rect& r : source_boxes) all = join_rects(all, r);
            const double span = std::max(all.x1 - all.x0, all.y1 - all.y0);
            encloses = std::fabs(twice_signed_area(source)) > 1e-9 * span * span;
        }
        return *encloses;
    };
    bool own_sources_too = false;
    // The clearance of one record, exact down to the limit (nearer than the
    // limit it stops at the first source record that shows it).
    auto record_clearance = [&](const SegmentRecord& a) {
        double clearance = std::numeric_limits<double>::infinity();
        const Rect ra = a.segment.hull_bounds();
        auto measure = [&](std::size_t k) {
            if (!(box_gap(ra, source_boxes[k]) < limit)) return;
            if (clear_by_bound(a, ra, k)) return;
            const bool own = a.kind == SegmentRecord::Join && a.shares_source(source[k]);
            // A chord through the part (crossing or touching the segment) is
            // measured as it is; one that keeps clear of it, as before.
            const double through = own && chord_into_sources(a.segment, source[k].segment, distance, tolerance)
                                       ? utils::segment_distance(a.segment, source[k].segment, tolerance, limit)
                                       : std::numeric_limits<double>::infinity();
            double d = through <= 2 * tolerance
                           ? through
                       : own && own_sources_too
                           ? join_own_source_distance(a.segment, source[k].segment, distance, tolerance, limit)
                           : records::record_distance(a, source[k], tolerance, true, limit);
            if (!std::isnan(d) && d < clearance) clearance = d;
        };
        if (!indexed) {
            for (std::size_t k = 0; k < source.size() && !(limit > clearance); ++k) measure(k);
        } else {
            index->near(records::segment_box(a.segment), reach, near);
            for (std::size_t i = 0; i < near.size() && !(limit > clearance); ++i) measure(near[i]);
        }
        return clearance;
    };
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        const auto& piece = pieces[n];
        own_sources_too = own_sources_measured(piece);
        // A piece that crosses or touches the source comes nearer than the
        // limit, so the clearance below drops it too; the crossing search is
        // needed only where the limit is within the accuracy of zero.
        if (!(limit > 2 * tolerance) && !pathops::find_record_intersections(piece, source, tolerance).empty()) continue;
        // The piece is dropped when any of its segments comes nearer to any
        // source segment than the limit; pairs whose boxes are farther apart
        // than the limit cannot.
        double clearance = std::numeric_limits<double>::infinity();
        for (const SegmentRecord& a : piece) {
            clearance = std::min(clearance, record_clearance(a));
            if (limit > clearance) break;
        }
        if (limit > clearance) {
            for (auto& run : clear_runs(piece, limit, distance, tolerance, record_clearance))
                out.push_back(records::records_to_path(std::move(run), tolerance));
            continue;
        }
        out.push_back(records::records_to_path(piece, tolerance));
    }
    return out;
}

Result<BezierPath> clean_offset(const CleanContext& ctx, int which) {
    const std::vector<SegmentRecord>& kept = which == 0 ? ctx.offset_a : ctx.offset_b;
    const std::vector<SegmentRecord>& opposite = which == 0 ? ctx.offset_b : ctx.offset_a;
    auto pieces = pathops::split_at_self_intersections(kept, ctx.tolerance);
    if (!pieces) return pieces.take_error();
    std::vector<std::vector<SegmentRecord>> all;
    // Round an open subpath's ends the kept offset has no opposite curve:
    // where another stretch of it comes near an end (the subpath crosses
    // itself close to it), it is cut where it meets the half circle of the
    // distance around that end, so that only the stretch within gets dropped.
    std::vector<SegmentRecord> caps_and_opposite;
    if (!ctx.closed && !ctx.source.empty()) {
        const double r = std::fabs(ctx.settings.distance);
        const SegmentRecord& first = ctx.source.front();
        const SegmentRecord& last = ctx.source.back();
        auto t0 = segment_end_direction(first.segment, true, ctx.tolerance);
        auto t1 = segment_end_direction(last.segment, false, ctx.tolerance);
        if (t0 && t1 && r > 0) {
            caps_and_opposite = opposite;
            const Point n0 = perp(*t0), n1 = perp(*t1);
            for (const Segment& g : arc_segments(first.start(), r, std::atan2(n0.y, n0.x), M_PI, ctx.tolerance))
                caps_and_opposite.push_back(SegmentRecord::join(g, records::source_set(first)));
            for (const Segment& g : arc_segments(last.end(), r, std::atan2(n1.y, n1.x), -M_PI, ctx.tolerance))
                caps_and_opposite.push_back(SegmentRecord::join(g, records::source_set(last)));
        }
    }
    const std::vector<SegmentRecord>& cutting = caps_and_opposite.empty() ? opposite : caps_and_opposite;
    const records::BoxIndex opposite_boxes(cutting);
    for (const auto& piece : *pieces) {
        // Two cuts at one place leave an empty piece: it holds nothing to keep.
        if (piece.empty()) continue;
        auto split = pathops::split_at_record_intersections(piece, cutting, opposite_boxes, ctx.tolerance);
        if (!split) return split.take_error();
        for (auto& s : *split) all.push_back(std::move(s));
    }
    std::vector<BezierPath> paths =
        keep_clear_pieces(all, ctx.source, ctx.tolerance, std::fabs(ctx.settings.distance));
    if (ctx.order_pieces) {
        auto ordered = vector_sort::optimize_order(paths, vector_sort::prepare_paths(paths), false);
        if (!ordered) return ordered.take_error();
        paths = std::move(*ordered);
    }
    return join_pieces(paths, ctx.tolerance, ctx.closed, std::fabs(ctx.settings.distance));
}

Result<bool> keep_region_cuts_clear(const std::vector<const BezierPath*>& outlines,
                                    const std::vector<BezierPath*>& cuts, double distance, double tolerance) {
    const std::size_t n = std::min(outlines.size(), cuts.size());
    const double limit = distance - std::max(tolerance, 0.001);
    if (n < 2 || !(limit > 2 * tolerance)) return false;
    // The outlines' segments, each with the contour it bounds.
    std::vector<SegmentRecord> edges;
    std::vector<std::size_t> owner;
    for (std::size_t k = 0; k < n; ++k)
        for (const Segment& s : utils::segment_sequence(*outlines[k])) {
            edges.push_back(SegmentRecord::source(s, edges.size()));
            owner.push_back(k);
        }
    if (edges.empty()) return false;
    const records::BoxIndex index(edges);
    const double reach = limit + 1e-9 * (std::fabs(limit) + 1 + index.big());
    std::vector<std::uint32_t> near;
    // Whether a segment of contour k's cut keeps the limit from every other
    // contour of the region.
    auto clear = [&](const Segment& s, std::size_t k) {
        const Rect ra = s.hull_bounds();
        index.near(records::segment_box(s), reach, near);
        for (std::uint32_t e : near) {
            if (owner[e] == k || !(box_gap(ra, edges[e].segment.hull_bounds()) < limit)) continue;
            if (limit > utils::segment_distance(s, edges[e].segment, tolerance, limit)) return false;
        }
        return true;
    };
    // Whether a piece of contour k's cut, between crossings with the cuts of
    // the others, runs where another contour's cut has taken the material
    // away. Where the region narrows to a hair under twice the distance, the
    // two cuts run a hair apart across the neck and the piece between their
    // crossings comes nearer the other contour than the distance by less
    // than the limit's margin; which side of that contour's cut the piece
    // lies on decides it there: the side of the contour is cut away.
    // (Each contour's first edge, and the closed loops of each cut, are
    // gathered once a cut is found to come near another contour.)
    std::vector<std::size_t> first_edge(n, 0);
    std::vector<std::vector<BezierPath>> loops(n);
    const double neck = distance + 4 * tolerance;
    auto cut_away = [&](const std::vector<SegmentRecord>& piece, std::size_t k) {
        const SegmentRecord& mid = piece[piece.size() / 2];
        const Point m = piece.size() % 2 ? mid.segment.point_at(0.5) : mid.start();
        const Segment at = Segment::line(m, m);
        index.near(records::segment_box(at), neck, near);
        std::size_t owner_near = n;
        double best = neck;
        for (std::uint32_t e : near) {
            if (owner[e] == k) continue;
            const double d = utils::segment_distance(at, edges[e].segment, tolerance, neck);
            if (d < best) best = d, owner_near = owner[e];
        }
        if (owner_near == n) return false;
        // The loop of that contour's cut nearest the piece, and the side of
        // it the contour lies on (all of the contour is on one side: the cut
        // keeps the distance from it).
        const BezierPath* loop = nullptr;
        double nearest = std::numeric_limits<double>::infinity();
        for (const BezierPath& l : loops[owner_near])
            for (const Segment& g : utils::segment_sequence(l)) {
                if (box_gap(g.hull_bounds(), Rect{m.x, m.y, m.x, m.y}) >= nearest) continue;
                const double d = utils::segment_distance(at, g, tolerance, nearest);
                if (d < nearest) nearest = d, loop = &l;
            }
        if (!loop) return false;
        const Point on_contour = edges[first_edge[owner_near]].segment.start();
        return (pathops::winding_number(*loop, m) % 2 != 0) == (pathops::winding_number(*loop, on_contour) % 2 != 0);
    };
    std::vector<char> touched(n, 0);
    bool any = false;
    for (std::size_t k = 0; k < n; ++k) {
        for (const Segment& s : utils::segment_sequence(*cuts[k]))
            if (!clear(s, k)) {
                touched[k] = 1, any = true;
                break;
            }
    }
    if (!any) return false;
    for (std::size_t e = edges.size(); e-- > 0;) first_edge[owner[e]] = e;
    for (std::size_t j = 0; j < n; ++j)
        for (BezierPath& sub : traversable::split_subpaths(*cuts[j])) {
            auto seq = utils::segment_sequence(sub);
            if (!seq.empty() && dist2(seq.front().start(), seq.back().end()) <= tolerance * tolerance)
                loops[j].push_back(std::move(sub));
        }
    // The cuts as records, each segment with an index of its own, so that the
    // crossing search below compares every pair.
    std::vector<std::vector<std::vector<SegmentRecord>>> runs(n);
    std::uint64_t next = 0;
    for (std::size_t k = 0; k < n; ++k)
        for (const BezierPath& sub : traversable::split_subpaths(*cuts[k])) {
            std::vector<SegmentRecord> run;
            for (const Segment& s : utils::segment_sequence(sub)) run.push_back(SegmentRecord::source(s, next++));
            if (!run.empty()) runs[k].push_back(std::move(run));
        }
    std::vector<Rect> cut_boxes;
    for (std::size_t k = 0; k < n; ++k) cut_boxes.push_back(bounding_box(*cuts[k]));
    std::vector<std::vector<SegmentRecord>> pieces;
    for (std::size_t k = 0; k < n; ++k) {
        if (!touched[k]) continue;
        // The cuts it can cross: those whose boxes meet its own.
        std::vector<SegmentRecord> others;
        for (std::size_t j = 0; j < n; ++j)
            if (j != k && !(box_gap(cut_boxes[k], cut_boxes[j]) > 2 * tolerance))
                for (const auto& run : runs[j]) others.insert(others.end(), run.begin(), run.end());
        const records::BoxIndex other_boxes(others);
        for (const auto& run : runs[k]) {
            auto split = others.empty() ? Result<std::vector<std::vector<SegmentRecord>>>({run})
                                        : pathops::split_at_record_intersections(run, others, other_boxes, tolerance);
            if (!split) return split.take_error();
            const bool closed = dist2(run.front().start(), run.back().end()) <= tolerance * tolerance;
            std::vector<std::vector<SegmentRecord>> kept;
            bool first_kept = false, last_kept = false;
            for (std::size_t p = 0; p < split->size(); ++p) {
                auto& piece = (*split)[p];
                // A piece with a crossing at both ends (of an open run, not
                // the first or last) may lie across a neck of the region.
                const bool between = split->size() > 1 && (closed || (p > 0 && p + 1 < split->size()));
                const bool keep = !piece.empty() &&
                                  std::all_of(piece.begin(), piece.end(),
                                              [&](const SegmentRecord& r) { return clear(r.segment, k); }) &&
                                  !(between && cut_away(piece, k));
                if (p == 0) first_kept = keep;
                last_kept = keep;
                if (keep) kept.push_back(std::move(piece));
            }
            // A closed cut split into pieces goes on from its last piece into
            // its first.
            if (closed && split->size() > 1 && first_kept && last_kept && kept.size() > 1) {
                kept.back().insert(kept.back().end(), kept.front().begin(), kept.front().end());
                kept.erase(kept.begin());
            }
            for (auto& piece : kept) pieces.push_back(std::move(piece));
        }
    }
    // The pieces left chained where one ends at the start or the end of
    // another (a cut that goes on along another contour's cut), so that the
    // part of the region still cut is one contour.
    const double reach2 = 4 * tolerance * tolerance;
    std::vector<char> used(pieces.size(), 0);
    std::vector<BezierPath> paths;
    for (std::size_t s = 0; s < pieces.size(); ++s) {
        if (used[s]) continue;
        used[s] = 1;
        std::vector<SegmentRecord> chain = std::move(pieces[s]);
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t u = 0; u < pieces.size() && !grown; ++u) {
                if (used[u]) continue;
                if (dist2(chain.back().end(), pieces[u].front().start()) <= reach2) {
                    chain.insert(chain.end(), pieces[u].begin(), pieces[u].end());
                } else if (dist2(chain.back().end(), pieces[u].back().end()) <= reach2) {
                    auto turned = records::reverse_records(pieces[u]);
                    chain.insert(chain.end(), turned.begin(), turned.end());
                } else {
                    continue;
                }
                used[u] = 1, grown = true;
            }
        }
        paths.push_back(records::records_to_path(std::move(chain), tolerance));
    }
    bool first = true;
    for (std::size_t k = 0; k < n; ++k) {
        if (!touched[k]) continue;
        *cuts[k] = first ? join_pieces(paths, tolerance, true, distance) : BezierPath{};
        first = false;
    }
    return true;
}

Result<std::optional<BezierPath>> try_side(const CleanContext& ctx, const SubpathItem& item, int wanted, int probe) {
    const std::vector<SegmentRecord>& probed = probe == 0 ? ctx.offset_a : ctx.offset_b;
    if (probed.empty()) return fail(kNoSegments);
    bool f = inside(item, probed.front().start());
    int which = 1 - (wanted ^ probe ^ int(f));
    auto cleaned = clean_offset(ctx, which);
    if (!cleaned) return cleaned.take_error();
    auto start = first_start(*cleaned);
    if (!start) return fail(kNoSegments);
    if (inside(item, *start) == f) return std::optional<BezierPath>(std::move(*cleaned));
    return std::optional<BezierPath>();
}

Result<BezierPath> prepare_subpath(const SubpathItem& item, bool even_depth, const OffsetSettings& settings,
                                   bool split_self_intersections, bool order_pieces, double tolerance) {
    const BezierPath& el = item.elements;
    if (std::count_if(el.begin(), el.end(), [](const PathElement& e) { return e.kind == PathElement::Move; }) > 1)
        return fail("Path contains more than one move-to command in offset pre-processing.");
    std::vector<SegmentRecord> working;
    for (auto& [s, i] : utils::long_segments(el, 0, el.size(), tolerance)) working.push_back(SegmentRecord::source(s, i));
    // An open subpath is cut on the side its direction of travel names, all
    // along: turning a loop of it round would cut that loop on the other side.
    const auto closed_early = path_is_closed(el, tolerance);
    if (split_self_intersections && !(closed_early && !*closed_early)) {
        auto fixed = undo_loops(working, tolerance);
        if (!fixed) return fixed.take_error();
        working = std::move(*fixed);
    }
    CleanContext ctx;
    auto both = offset_subpath_records_both(working, settings.line_join, settings.distance, tolerance);
    if (!both) return both.take_error();
    ctx.offset_a = std::move(both->first);
    ctx.offset_b = std::move(both->second);
    ctx.source = std::move(working);
    ctx.settings = settings;
    ctx.order_pieces = order_pieces;
    ctx.tolerance = tolerance;
    ctx.closed = !(closed_early && !*closed_early);
    auto closed = path_is_closed(el, tolerance);
    if (!closed) return closed.take_error();
    if (!*closed) return clean_offset(ctx, settings.open_side == OpenOffsetSide::right_hand_rule ? 0 : 1);
    if (settings.closed_side == OffsetSide::right_hand_rule) return clean_offset(ctx, 0);
    if (settings.closed_side == OffsetSide::left_hand_rule) return clean_offset(ctx, 1);
    int wanted = ((settings.closed_side == OffsetSide::outside && even_depth) ||
                  (settings.closed_side == OffsetSide::inside && !even_depth))
                     ? 1
                     : 0;
    // The side of a closed subpath follows from its direction of travel: a
    // positive distance goes to the left, which is the inside of a subpath
    // that runs counter-clockwise; a negative one to the right. Offset A is
    // the one at the distance as given, so a negative kerf swaps which of the
    // two lies inside: the kept side is the one asked for all the same.
    // Unlike a point probe at the start of the offset curve, this holds where
    // the subpath starts at a sharp vertex (the start of either offset can lie
    // outside it there) and where the inside offset vanishes (an empty result
    // is then the answer).
    const double area = twice_signed_area(ctx.source);
    const Rect box = bounding_box(el);
    const double span = std::max(box.x1 - box.x0, box.y1 - box.y0);
    if (std::isfinite(area) && std::fabs(area) > 1e-9 * span * span)
        return clean_offset(ctx, wanted ^ (area > 0 ? 0 : 1) ^ (settings.distance < 0 ? 1 : 0));
    // A subpath without a clear direction (its loops enclose no net area):
    // probe which side each offset lies on.
    for (int probe = 0; probe < 2; ++probe) {
        auto r = try_side(ctx, item, wanted, probe);
        if (!r) return r.take_error();
        if (*r) return std::move(**r);
    }
    return fail("Unable to determine the correct offset direction.");
}

}  // namespace path::offset::pre_processing
