/*
 * Combines two paths by keeping or dropping whole pieces of their outlines. combine_paths cuts
 * both operands where they meet, so that one verdict can stand for a whole piece, and
 * path_operation casts rays across the pieces until each one has a verdict. classify_crossings
 * reaches it by walking along a ray and counting the winding of both operands, with one combined
 * decision where they share a stretch of outline. reconnect then chains the kept pieces end to
 * end. The pieces only point at the cut paths, which combine_paths keeps alive until the result is
 * built.
 */
#include <algorithm>
#include <cmath>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"

namespace path::pathops {

namespace {

// The last element may have no end point of its own, as when it closes the subpath. The end is
// then where the nearest Move before it began: a move to (0, 0), a line to (5, 0) and a close end
// at (0, 0).
std::optional<Point> piece_end(const BezierPath& p) {
    if (p.empty()) return std::nullopt;
    if (auto e = p.back().end()) return e;
    for (std::size_t k = p.size() - 1; k-- > 0;)
        if (p[k].kind == PathElement::Move) return p[k].p[0];
    return std::nullopt;
}

// `in_second` tells whether the place lies inside the other operand. With rule 5 a piece of the
// first operand passes when it is outside the second, and rule_second passes a piece of the second
// when it is inside the first.
bool rule_first(std::uint32_t f, bool in_second, bool coincide) {
    return ((f & KEEP_FIRST_OUTSIDE) && !in_second) || ((f & KEEP_FIRST_INSIDE) && in_second) ||
           ((f & KEEP_FIRST_COINCIDENT) && coincide);
}
bool rule_second(std::uint32_t f, bool in_first, bool coincide) {
    return ((f & KEEP_SECOND_INSIDE) && in_first) || ((f & KEEP_SECOND_OUTSIDE) && !in_first) ||
           ((f & KEEP_SECOND_COINCIDENT) && coincide);
}

// Whether a place lies in the area that a region operation (union,
// intersection, difference) produces, from its parities in both operands;
// none for the clipping operations.
std::optional<bool> in_region(std::uint32_t f, bool in_first, bool in_second) {
    // Matches the exact value, so a rule with a coincident bit, such as 17, has no region and is
    // judged crossing by crossing.
    switch (f) {
    case KEEP_FIRST_OUTSIDE | KEEP_SECOND_OUTSIDE: return in_first || in_second;
    case KEEP_FIRST_INSIDE | KEEP_SECOND_INSIDE: return in_first && in_second;
    case KEEP_FIRST_OUTSIDE | KEEP_SECOND_INSIDE: return in_first && !in_second;
    default: return std::nullopt;
    }
}

bool same_ends(const PathPiece& a, const PathPiece& b, double w) {
    auto as = a.path->front().end(), ae = piece_end(*a.path);
    auto bs = b.path->front().end(), be = piece_end(*b.path);
    if (!as || !ae || !bs || !be) return false;
    const double w2 = w * w;
    // Both pairings are tried because the operands may run along a shared stretch in opposite
    // directions.
    return (dist2(*as, *bs) <= w2 && dist2(*ae, *be) <= w2) || (dist2(*as, *be) <= w2 && dist2(*ae, *bs) <= w2);
}

// Length of the run of crossings from `i` on that is one stretch of outline
// shared by both operands: crossings next to each other along the ray (within
// the tolerance) of pieces with the same two ends, from both operands. 1 when
// crossing `i` stands alone.
std::size_t shared_run(const std::vector<RayCrossing>& crossings, std::size_t i, const std::vector<PathPiece>& pieces,
                       double tolerance) {
    const RayCrossing& c = crossings[i];
    if (c.marker == 2 || c.piece >= pieces.size()) return 1;
    std::size_t j = i + 1;
    bool both = false;
    // Each crossing is compared with its direct neighbour, not with the first one. With a
    // tolerance of 0.1, positions 5, 5.06 and 5.12 form one run although the outer two are 0.12
    // apart.
    for (; j < crossings.size() && tolerance > std::fabs(crossings[j].position - crossings[j - 1].position); ++j) {
        const RayCrossing& d = crossings[j];
        // One neighbour that does not fit gives up the whole run rather than shortening it, so
        // crossings that merely lie close together go through the ordinary rules.
        if (d.marker == 2 || d.piece >= pieces.size() || d.piece == c.piece ||
            !same_ends(pieces[c.piece], pieces[d.piece], tolerance))
            return 1;
        both = both || ((d.source == 0) != (c.source == 0));
    }
    // A run from a single operand is not shared outline and also counts as 1.
    return both ? j - i : 1;
}

}  // namespace

std::vector<PathPiece> collect_pieces(std::vector<PathPiece> existing, std::uint64_t source,
                                      const std::vector<BezierPath>& paths) {
    for (const BezierPath& p : paths) {
        Rect b = bounding_box(p);
        // Only pieces without any extent are dropped; a straight horizontal or vertical line has
        // one extent of zero and stays.
        if ((b.x1 - b.x0) == 0 && (b.y1 - b.y0) == 0) continue;
        PathPiece piece;
        piece.bounds = b;
        // Taken before the push, so it equals the place the piece is about to get.
        piece.index = existing.size();
        piece.source = source;
        piece.path = &p;
        existing.push_back(piece);
    }
    return existing;
}

// Greedy chaining: links up to k are in final order, and the nearest remaining link that touches
// the end of link k is swapped into place k + 1. If none touches it, the link already standing
// there starts a new subpath.
Result<BezierPath> reconnect(const std::vector<PathPiece>& pieces, double w) {
    std::vector<ChainLink> links;
    for (const PathPiece& p : pieces)
        if (p.kept && !p.path->empty()) links.push_back({p.path, false, false});
    const double w2 = w * w;
    for (std::size_t k = 0; k < links.size(); ++k) {
        const ChainLink& l = links[k];
        // A reversed link is left through its original start.
        std::optional<Point> P = l.reversed ? l.path->front().end() : piece_end(*l.path);
        if (!P) continue;
        std::vector<ChainCandidate> cands;
        for (std::size_t j = k + 1; j < links.size(); ++j) {
            auto s = links[j].path->front().end();
            auto e = piece_end(*links[j].path);
            if (!s || !e) continue;
            if (dist2(*s, *P) <= w2 || dist2(*e, *P) <= w2) cands.push_back({*s, j, *e});
        }
        if (cands.empty()) continue;
        auto key = [&](const ChainCandidate& c) { return std::min(dist2(c.start, *P), dist2(c.end, *P)); };
        // Stable, so among equally near candidates the one earlier in the list wins.
        std::stable_sort(cands.begin(), cands.end(), [&](const ChainCandidate& a, const ChainCandidate& b) {
            return total_less(key(a), key(b));
        });
        const ChainCandidate& c = cands.front();
        ChainLink& chosen = links[c.position];
        chosen.continues = true;
        // On a tie the piece keeps its own direction.
        chosen.reversed = dist2(c.start, *P) > dist2(c.end, *P);
        // Comes after the flags are written, so they travel with the link; after the swap `chosen`
        // may name a different one.
        std::swap(links[c.position], links[k + 1]);
    }
    BezierPath out;
    if (links.empty()) return out;
    if (links.front().continues) return fail("Unable to connect first element to the previous one!");
    for (const ChainLink& l : links) {
        const BezierPath* src = l.path;
        BezierPath rev;
        // The reversed copy lives in `rev` for this round only, long enough to be copied into the
        // output.
        if (l.reversed) {
            auto r = utils::reverse_path(*l.path);
            if (!r) return r.take_error();
            rev = std::move(*r);
            src = &rev;
        }
        // Leaving out the first element of a continued link keeps the pen down: a move and a line,
        // followed by a continued move and line, come out as move, line, line. The joint may be
        // off by up to w.
        out.insert(out.end(), src->begin() + (l.continues ? 1 : 0), src->end());
    }
    return out;
}

bool classify_crossings(const std::vector<RayCrossing>& crossings, WalkState& st, double tolerance,
                        std::uint32_t flags, std::vector<PathPiece>& pieces, bool& newly_met) {
    // Whether a region exists depends on the flags alone; the two parities passed here do not
    // matter.
    const bool region = in_region(flags, false, false).has_value();
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const RayCrossing& c = crossings[i];
        // A stretch that both operands share is one edge of the result or
        // none: it is classified once, by the area on both of its sides, and
        // kept once (the first operand's piece).
        if (std::size_t n = region ? shared_run(crossings, i, pieces, tolerance) : 1; n > 1) {
            // The area before the stretch has to be read before any of its crossings is counted.
            const bool before = *in_region(flags, st.winding[0] % 2 != 0, st.winding[1] % 2 != 0);
            std::size_t keep = i;
            for (std::size_t k = i; k < i + n; ++k) {
                int s = crossings[k].source == 0 ? 0 : 1;
                st.winding[s] += crossings[k].winding;
                st.last_position[s] = crossings[k].position;
                // Moves to the first piece of the first operand. A shared run has crossings from
                // both, so such a piece is found.
                if (s == 0 && crossings[keep].source != 0) keep = k;
            }
            // For a union, two outlines entered together go from outside to inside, so the stretch
            // is an edge. Two squares that touch go from parities (1, 0) to (0, 1), inside on both
            // sides, and the stretch vanishes. A difference entered together stays outside, so
            // nothing is kept.
            const bool edge = before != *in_region(flags, st.winding[0] % 2 != 0, st.winding[1] % 2 != 0);
            for (std::size_t k = i; k < i + n; ++k) {
                PathPiece& p = pieces[crossings[k].piece];
                p.kept = edge && k == keep;
                if (!p.classified) newly_met = true;
                p.classified = true;
            }
            const RayCrossing& last = crossings[i + n - 1];
            st.has_previous = true, st.previous_piece = last.piece;
            st.previous_source = last.source == 0 ? 0 : 1;
            // The loop adds the last step itself.
            i += n - 1;
            continue;
        }
        int src = c.source == 0 ? 0 : 1;
        st.winding[src] += c.winding;
        st.last_position[src] = c.position;
        // The previous crossing is saved before the state is overwritten, because the coincidence
        // check below still needs it.
        bool had = st.has_previous;
        std::uint64_t prev_piece = st.previous_piece, prev_src = st.previous_source;
        st.has_previous = true, st.previous_piece = c.piece, st.previous_source = std::uint64_t(src);
        // The marker's winding and position are already in the state, but no piece is marked for
        // it.
        if (c.marker == 2) return true;
        bool coincide = tolerance > std::fabs(st.last_position[0] - st.last_position[1]);
        bool in_second = (st.winding[1] % 2) != 0, in_first = (st.winding[0] % 2) != 0;
        // The previous piece was judged before this crossing of the other operand was known, so it
        // gets a second chance as coincident. This can only turn `kept` on. With rule 18 and both
        // operands crossed at 5, the first operand's piece was judged outside and is kept now.
        if (had && coincide && prev_src != std::uint64_t(src) && prev_piece < pieces.size()) {
            bool r = prev_src == 0 ? rule_first(flags, in_second, true) : rule_second(flags, in_first, true);
            if (r) pieces[prev_piece].kept = true;
        }
        if (c.piece >= pieces.size()) continue;
        PathPiece& p = pieces[c.piece];
        p.kept = src == 0 ? rule_first(flags, in_second, coincide) : rule_second(flags, in_first, coincide);
        if (!p.classified) newly_met = true;
        p.classified = true;
    }
    return false;
}

// Each round takes the first unclassified piece, picks a ray across the gathered spans, collects
// its crossings with all pieces in order and lets `step` judge them. A ray that classifies nothing
// new ends in failure, since the next round would choose the same ray again.
Result<BezierPath> path_operation(std::vector<PathPiece>& pieces, const ClassificationStep& step, const Rect& union_box,
                                  double w) {
    // End-point coordinates of every element, per axis, sorted (cut values).
    std::vector<double> ends_x, ends_y;
    for (const PathPiece& p : pieces)
        for (const PathElement& e : *p.path)
            if (auto q = e.end()) ends_x.push_back(q->x), ends_y.push_back(q->y);
    auto tsort = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end(), [](double a, double b) { return total_less(a, b); });
    };
    tsort(ends_x);
    tsort(ends_y);
    std::uint64_t passes = 0;
    std::vector<double> vals;
    std::vector<RayCrossing> crossings;
    for (;;) {
        auto it = std::find_if(pieces.begin(), pieces.end(), [](const PathPiece& p) { return !p.classified; });
        if (it == pieces.end()) return reconnect(pieces, w);
        // Rounds that only set a sliver aside count as well.
        if (++passes > 1000000) return fail("Unable to do path operation, too many iterations.");
        const Rect& b = it->bounds;
        // A sliver within the tolerance in both directions (left where both
        // paths run through one vertex) adds nothing to the outline, and a ray
        // across it would run through that vertex, where the crossings do not
        // tell the sides apart: it is left out unless a ray of a piece of
        // proper size has met it.
        if (std::fabs(b.x1 - b.x0) < w && std::fabs(b.y1 - b.y0) < w) {
            it->classified = true;
            continue;
        }
        // The ray runs across the longer side of the box: a piece 2 wide and 10 tall gets a
        // horizontal ray, with a y chosen from its 10 units of height.
        bool horizontal = std::fabs(b.x1 - b.x0) <= std::fabs(b.y1 - b.y0);
        double mn = horizontal ? std::min(b.y0, b.y1) : std::min(b.x0, b.x1);
        double mx = horizontal ? std::max(b.y0, b.y1) : std::max(b.x0, b.x1);
        const std::vector<double>& ends = horizontal ? ends_y : ends_x;
        bool found = false;
        double best_gap = 0, ga = 0, gb = 0;
        for (const PathPiece& p : pieces) {
            double lo = horizontal ? p.bounds.y0 : p.bounds.x0, hi = horizontal ? p.bounds.y1 : p.bounds.x1;
            // A piece wholly outside the span collapses to lo == hi here and is skipped by the
            // next check.
            lo = std::clamp(lo, mn, mx), hi = std::clamp(hi, mn, mx);
            if (!(lo < hi)) continue;
            vals.clear();
            vals.push_back(lo);
            vals.push_back(hi);
            // The sorted list lets the scan start at the first end point not below lo instead of
            // reading all of them.
            auto from = std::lower_bound(ends.begin(), ends.end(), lo, [](double a, double v) { return total_less(a, v); });
            for (auto e = from; e != ends.end() && *e < hi; ++e)
                if (mn <= *e && *e < mx && lo <= *e) vals.push_back(*e);
            tsort(vals);
            // The ray goes through the middle of the widest gap, as far as possible from end
            // points, where crossings are ambiguous. A span from 0 to 10 with ends at 3 and 4 has
            // gaps of 3, 1 and 6, so the ray is cast at 7.
            for (std::size_t k = 0; k + 1 < vals.size(); ++k) {
                double g = vals[k + 1] - vals[k];
                if (!found || g >= best_gap) found = true, best_gap = g, ga = vals[k], gb = vals[k + 1];
            }
        }
        if (!found) return fail("Unable to find a valid span for ray casting.");
        double c = (ga + gb) / 2;
        // One unit beyond the joint box, so the walk begins outside both operands and the windings
        // can start at zero.
        double ox = horizontal ? nan_max(union_box.x0, union_box.x1) + 1 : c;
        double oy = horizontal ? c : nan_max(union_box.y0, union_box.y1) + 1;
        crossings.clear();
        // Grows with the coordinate, about 1e-6 at c = 1000, so that rounding does not drop a
        // piece whose box just touches the ray.
        double margin = 1e-9 * (1 + std::fabs(c));
        for (const PathPiece& p : pieces) {
            double lo = horizontal ? p.bounds.y0 : p.bounds.x0, hi = horizontal ? p.bounds.y1 : p.bounds.x1;
            if (c < lo - margin || c > hi + margin) continue;
            auto found_crossings = horizontal ? ray_crossings(*p.path, ox, oy) : ray_crossings_vertical(*p.path, ox, oy);
            for (const PieceCrossing& pc : found_crossings)
                crossings.push_back({pc.position, p.index, p.source, pc.direction, 0});
        }
        // Stable, so crossings at equal positions stay in piece order.
        std::stable_sort(crossings.begin(), crossings.end(), [](const RayCrossing& a, const RayCrossing& b) {
            return total_less(a.position, b.position);
        });
        if (!step(crossings, pieces)) return fail("Unable to process winding results.");
    }
}

Result<BezierPath> combine_paths(const BezierPath& first, const BezierPath& second, std::uint32_t rule, bool close,
                                 double tolerance) {
    Rect box = join_rects(bounding_box(first), bounding_box(second));
    // Lower limit for the tolerance relative to the size of the coordinates: a box whose far edge
    // lies at 1e6 raises it to at least 1e-4.
    double m = nan_max(std::fabs(nan_max(box.x0, box.x1)), std::fabs(nan_max(box.y0, box.y1))) * 1e-10;
    double w = nan_max(m, tolerance);
    // Written as a negation so that a NaN tolerance is replaced too.
    if (!(w >= kEpsilon)) w = kEpsilon;
    BezierPath a = first, b = second;
    // Inside and outside by parity need closed outlines, which the clipping rules do not ask of
    // the path being clipped.
    if (close) {
        if (auto s = utils::close_open_subpaths(a); !s) return s.take_error();
        if (auto s = utils::close_open_subpaths(b); !s) return s.take_error();
    }
    auto ints = find_intersections(a, b, w);
    auto split = split_paths_at(a, b, ints);
    if (!split) return split.take_error();
    // These lists own the paths that the pieces point at, so they must stay in scope until
    // path_operation has returned.
    const std::vector<BezierPath> pa = traversable::split_all_subpaths(std::move(split->first));
    const std::vector<BezierPath> pb = traversable::split_all_subpaths(std::move(split->second));
    // The inner call runs first and gives the first operand the lower indices, so its crossings
    // come first at equal positions.
    std::vector<PathPiece> pieces = collect_pieces(collect_pieces({}, 0, pa), 1, pb);
    ClassificationStep step = [w, rule](const std::vector<RayCrossing>& cr, std::vector<PathPiece>& ps) {
        // Every ray starts outside, so no count may carry over from the one before.
        WalkState st;
        bool newly = false;
        classify_crossings(cr, st, w, rule, ps, newly);
        return newly;
    };
    return path_operation(pieces, step, box, w);
}

Result<BezierPath> apply_operation(const BezierPath& first, PathOperation op, double tolerance) {
    switch (op.kind) {
    case PathOperation::Append: {
        // Plain concatenation; neither the tolerance nor any intersection plays a part.
        BezierPath out = first;
        out.insert(out.end(), op.second.begin(), op.second.end());
        return out;
    }
    case PathOperation::Difference: return combine_paths(first, op.second, 5, true, tolerance);
    // No bit for the second operand is set in 17 or 18, so its outline never enters the result. It
    // only decides which parts of the first remain, including those that run along it.
    case PathOperation::ClipOutside: return combine_paths(first, op.second, 17, false, tolerance);
    case PathOperation::Intersection: return combine_paths(first, op.second, 6, true, tolerance);
    case PathOperation::ClipInside: return combine_paths(first, op.second, 18, false, tolerance);
    default: return combine_paths(first, op.second, 9, true, tolerance);
    }
}

}  // namespace path::pathops
