/*
 * Converts segment records to paths, compares their sources and distances, and finds the crossings
 * between lists of them. A crossing search first discards pairs by bounding box and hands only the
 * survivors to the curve intersector. Long lists get their candidate pairs from a sweep along x or
 * from a ready-made box index, short ones from a plain double loop. The sweep and the index are
 * given a reach at least as wide as the margin of far_apart, which then decides each candidate, so
 * the shortcut does not lose a pair that testing all would keep. Nothing is stored between calls.
 */
#include "members/talvex-common/src/path/curves/offset/records.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "members/talvex-common/src/path/curves/offset/boxindex.h"
#include "members/talvex-common/src/path/curves/utils.h"

namespace path {

// Walks both lists in step, always advancing the one with the smaller value, so it relies on the
// sources of a join being in ascending order. For {2, 5} against the single index 5, 2 is passed
// over and 5 matches. A join with no sources shares nothing.
bool SegmentRecord::shares_source(const SegmentRecord& o) const {
    // The source sets without copies: a join's sorted list, else its one index.
    const std::uint64_t* a = kind == Join ? sources.data() : &index;
    const std::size_t na = kind == Join ? sources.size() : 1;
    const std::uint64_t* b = o.kind == Join ? o.sources.data() : &o.index;
    const std::size_t nb = o.kind == Join ? o.sources.size() : 1;
    std::size_t i = 0, j = 0;
    while (i < na && j < nb) {
        if (a[i] == b[j]) return true;
        if (a[i] < b[j])
            ++i;
        else
            ++j;
    }
    return false;
}

namespace offset::records {

std::vector<std::uint64_t> source_set(const SegmentRecord& r) {
    if (r.kind == SegmentRecord::Join) return r.sources;
    return {r.index};
}

// Both the order of the records and the direction of each segment are turned, so that ends still
// meet starts along the chain. Index, kind and sources stay as they were.
std::vector<SegmentRecord> reverse_records(const std::vector<SegmentRecord>& records) {
    std::vector<SegmentRecord> out;
    out.reserve(records.size());
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        SegmentRecord r = *it;
        r.segment = r.segment.reversed();
        out.push_back(std::move(r));
    }
    return out;
}

// Each element starts where the previous one ended, so a gap within the tolerance is closed by
// dropping the later segment's own start point. A wider gap begins a new subpath with a move. With
// tolerance 0.001, a gap of 0.0005 gives 2.5e-7 against 1e-6 and no move. No close element is
// written, even when the last end meets the first start.
BezierPath records_to_path(std::vector<SegmentRecord> records, double tolerance) {
    BezierPath out;
    if (records.empty()) return out;
    out.reserve(records.size() + 1);
    out.push_back(PathElement::move(records.front().start()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Segment& s = records[i].segment;
        if (i > 0 && dist2(s.start(), records[i - 1].end()) > tolerance * tolerance)
            out.push_back(PathElement::move(s.start()));
        switch (s.kind) {
        case Segment::Line: out.push_back(PathElement::line(s.p[1])); break;
        case Segment::Quad: out.push_back(PathElement::quad(s.p[1], s.p[2])); break;
        default: out.push_back(PathElement::cubic(s.p[1], s.p[2], s.p[3]));
        }
    }
    return out;
}

double record_distance(const SegmentRecord& a, const SegmentRecord& b, double tolerance, bool exclude_shared,
                       double bound) {
    // Infinity makes the pair lose every nearest-distance comparison. Two records that are not
    // joins are measured even if their index is the same.
    if (exclude_shared && (a.kind == SegmentRecord::Join || b.kind == SegmentRecord::Join) && a.shares_source(b))
        return std::numeric_limits<double>::infinity();
    return utils::segment_distance(a.segment, b.segment, tolerance, bound);
}

// True when two consecutive segments both run steadily forward along the chord from the start of
// the first to the end of the second. The tests are written as negated comparisons so that a NaN
// fails them and gives false.
bool steady_neighbours(const SegmentRecord& a, const SegmentRecord& b, double tolerance) {
    const Segment &f = a.segment, &g = b.segment;
    const bool pieces = a.kind == SegmentRecord::Offset && b.kind == SegmentRecord::Offset && a.index == b.index;
    // Consecutive segments of the outline share their joint exactly: with no
    // gap between them their legs may turn further off the line.
    const bool outline = a.kind == SegmentRecord::Source && b.kind == SegmentRecord::Source && f.end() == g.start();
    if (!pieces && !outline) return false;
    // The share is the squared cosine of the widest angle allowed between a control leg and the
    // chord: 0.25 allows 60 degrees, 0.55 about 42.
    const double share = outline ? 0.25 : 0.55;
    if (!(length(g.start() - f.end()) < tolerance) || !(tolerance >= kEpsilon)) return false;
    const Point w = g.end() - f.start();
    const double ww = dot(w, w);
    if (!(ww > 0) || !std::isfinite(ww)) return false;
    // Each segment's own chord must be clearly longer than the tolerance, or its direction would
    // mean little beside the permitted gap.
    const double shortest = 4 * tolerance;
    if (!(length(f.end() - f.start()) > shortest) || !(length(g.end() - g.start()) > shortest)) return false;
    double big = 0;
    for (const Segment* s : {&f, &g})
        for (int i = 0; i < s->count(); ++i) {
            big = std::max({big, std::fabs(s->p[i].x), std::fabs(s->p[i].y)});
            if (i == 0) continue;
            const Point d = s->p[i] - s->p[i - 1];
            // A leg of zero length, from coinciding control points, has no direction and would
            // fail the test below, so it is passed over.
            if (d.x == 0 && d.y == 0) continue;
            const double along = dot(d, w);
            // The sign is tested separately because squaring would let a backward leg through. For
            // a chord (10, 0) and a leg (1, 1), along squared is 100 and the product of squared
            // lengths 200: the leg passes at 0.25, which needs 50, and fails at 0.55, which needs
            // 110.
            if (!(along > 0) || !(along * along >= share * dot(d, d) * ww)) return false;
        }
    // The crossing search widens its tolerance with the size of the
    // coordinates: only where it keeps the one given does "within the
    // tolerance" mean the same to it.
    return big * 1e-10 < tolerance;
}

// Besides the bounds, keeps the largest absolute coordinate, from which far_apart scales its
// margin. A NaN bound leaves that value alone, as std::max keeps its first argument then, but
// clears the finite flag.
SegmentBox segment_box(const Segment& s) {
    SegmentBox b{s.hull_bounds(), 0, true};
    for (double v : {b.r.x0, b.r.y0, b.r.x1, b.r.y1}) {
        if (!std::isfinite(v)) b.finite = false;
        b.big = std::max(b.big, std::fabs(v));
    }
    return b;
}

bool far_apart(const SegmentBox& a, const SegmentBox& b, double tolerance) {
    if (!a.finite || !b.finite) return false;
    double m = 2 * std::max({tolerance, std::max(a.big, b.big) * 1e-10, kEpsilon}) * 1.0001;
    return a.r.x0 > b.r.x1 + m || b.r.x0 > a.r.x1 + m || a.r.y0 > b.r.y1 + m || b.r.y0 > a.r.y1 + m;
}

// Here big must cover the largest coordinate among the indexed boxes; a smaller value could let
// the index leave out a box that far_apart would keep.
double index_reach(const SegmentBox& q, double big, double tolerance) {
    // The widest margin far_apart can allow with any of the boxes, and a
    // little more for the rounding of the index's comparisons.
    const double m = 2 * std::max({tolerance, std::max(q.big, big) * 1e-10, kEpsilon}) * 1.0001;
    return m * (1 + 1e-6) + 1e-12 * (1 + std::max(q.big, big));
}

// One reach for a whole sweep, no smaller than the margin far_apart uses for two finite boxes of
// the list. Boxes that are not finite are left out because an infinite coordinate would make the
// reach infinite.
double far_apart_reach(const std::vector<SegmentBox>& boxes, double tolerance) {
    double big = 0;
    for (const SegmentBox& b : boxes)
        if (b.finite) big = std::max(big, b.big);
    return 2 * std::max({tolerance, big * 1e-10, kEpsilon}) * 1.0001;
}

namespace {
bool finite_box(const Rect& r) {
    return std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1);
}

// Pairs in ascending order without repeats, as sorting and dropping repeats
// leave them, with firsts below `firsts`: placed by their first index, then
// each first's few partners sorted, rather than sorting the whole list.
void sort_pairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs, std::size_t firsts) {
    // Counts are stored one place up, so the running sum turns them into bucket starts. Firsts 2,
    // 0, 2 with three buckets give 0, 1, 0, 2 and then 0, 1, 1, 3: bucket 2 fills places 1 and 2.
    std::vector<std::uint32_t> start(firsts + 1, 0);
    for (const auto& p : pairs) ++start[p.first + 1];
    for (std::size_t f = 0; f < firsts; ++f) start[f + 1] += start[f];
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out(pairs.size());
    // A second copy serves as the write cursors, since start is still needed unchanged as the
    // bucket bounds.
    std::vector<std::uint32_t> at(start.begin(), start.end() - 1);
    for (const auto& p : pairs) out[at[p.first]++] = p;
    std::size_t kept = 0;
    for (std::size_t f = 0; f < firsts; ++f) {
        std::sort(out.begin() + start[f], out.begin() + start[f + 1]);
        for (std::size_t i = start[f]; i < start[f + 1]; ++i)
            if (kept == 0 || out[kept - 1] != out[i]) out[kept++] = out[i];
    }
    out.resize(kept);
    pairs = std::move(out);
}

// Sweep over the finite boxes of both lists (list 0 and 1) in the order of
// their left edges: every pair whose x ranges come within the reach, once.
template <class Emit>
void sweep(const std::vector<Rect>* lists[2], std::size_t count, double reach, Emit emit) {
    struct Item {
        double x0, x1, y0, y1;
        std::uint32_t index;
        std::uint8_t list;
    };
    std::vector<Item> items;
    for (std::uint8_t l = 0; l < count; ++l)
        for (std::uint32_t i = 0; i < lists[l]->size(); ++i) {
            const Rect& r = (*lists[l])[i];
            // A NaN left edge would break the ordering std::sort requires, so such boxes are left
            // out here and the callers pair them themselves.
            if (finite_box(r))
                items.push_back({std::min(r.x0, r.x1), std::max(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.y0, r.y1), i, l});
        }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.x0 < b.x0; });
    for (std::size_t p = 0; p < items.size(); ++p) {
        const Item& a = items[p];
        const double right = a.x1 + reach;
        // Items are sorted by left edge, so the first one beyond the reach ends the scan for this
        // box. Starting at p + 1 gives each pair once, in no fixed order of list or index.
        for (std::size_t q = p + 1; q < items.size() && !(items[q].x0 > right); ++q) {
            const Item& b = items[q];
            // Pairs too far apart in y are dropped here as well, although the names speak of x
            // alone.
            if (b.y0 > a.y1 + reach || a.y0 > b.y1 + reach) continue;
            emit(a.list, a.index, b.list, b.index);
        }
    }
}
}  // namespace

// Pairs come out as (index in first, index in second), ascending. A box that is not finite is
// paired with the whole other list; where both are not finite the pair is added twice, and
// sort_pairs drops the repeat.
std::vector<std::pair<std::uint32_t, std::uint32_t>> x_near_pairs(const std::vector<Rect>& first,
                                                                  const std::vector<Rect>& second, double reach) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    const std::vector<Rect>* lists[2] = {&first, &second};
    sweep(lists, 2, reach, [&](std::uint8_t la, std::uint32_t a, std::uint8_t lb, std::uint32_t b) {
        if (la != lb) out.emplace_back(la == 0 ? a : b, la == 0 ? b : a);
    });
    for (std::uint32_t i = 0; i < first.size(); ++i)
        if (!finite_box(first[i]))
            for (std::uint32_t j = 0; j < second.size(); ++j) out.emplace_back(i, j);
    for (std::uint32_t j = 0; j < second.size(); ++j)
        if (!finite_box(second[j]))
            for (std::uint32_t i = 0; i < first.size(); ++i) out.emplace_back(i, j);
    sort_pairs(out, first.size());
    return out;
}

// Within one list each near pair appears both ways round, as (a, b) and (b, a), and a box is never
// paired with itself.
std::vector<std::pair<std::uint32_t, std::uint32_t>> x_near_pairs(const std::vector<Rect>& boxes, double reach) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    // The sweep takes an array of two lists, but with a count of 1 it reads only the first.
    const std::vector<Rect>* lists[2] = {&boxes, &boxes};
    sweep(lists, 1, reach, [&](std::uint8_t, std::uint32_t a, std::uint8_t, std::uint32_t b) {
        out.emplace_back(a, b);
        out.emplace_back(b, a);
    });
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (!finite_box(boxes[i]))
            for (std::uint32_t j = 0; j < boxes.size(); ++j)
                if (j != i) out.emplace_back(i, j), out.emplace_back(j, i);
    sort_pairs(out, boxes.size());
    return out;
}

bool far_apart(const Segment& a, const Segment& b, double tolerance) {
    return far_apart(segment_box(a), segment_box(b), tolerance);
}

Result<std::vector<SegmentIntersection>> intersect_records(const SegmentRecord& a, std::uint64_t index_a,
                                                           const SegmentRecord& b, std::uint64_t index_b,
                                                           double tolerance, std::uint32_t option,
                                                           bool exclude_shared) {
    std::vector<SegmentIntersection> out;
    // The order of the arguments matters with exclude_shared: a join as a gives no crossings at
    // all, while a join as b is skipped only when it shares a source with a. Either way the result
    // is an empty list, not an error.
    if (exclude_shared) {
        if (a.kind == SegmentRecord::Join) return out;
        if (b.kind == SegmentRecord::Join && a.shares_source(b)) return out;
    }
    auto r = curve_intersections::intersect_curves(a.segment, b.segment, option, tolerance);
    if (!r) return r.take_error();
    for (auto [t1, t2] : *r) out.push_back({{index_a, t1}, {index_b, t2}});
    return out;
}

namespace {
// The pairs of two lists whose boxes are not far apart, by a sweep: the same
// pairs in the same order (first, then second, by position) as testing all.
template <class Entry, class SegmentOf, class Visit>
void visit_near_pairs(const std::vector<Entry>& first, const std::vector<Entry>& second, double tolerance,
                      SegmentOf segment_of, Visit visit) {
    // Entries without a segment take no part; positions map the boxes back.
    std::vector<SegmentBox> boxes_a, boxes_b, all;
    std::vector<std::uint32_t> pos_a, pos_b;
    for (std::uint32_t p = 0; p < first.size(); ++p)
        if (first[p].second) boxes_a.push_back(segment_box(segment_of(*first[p].second))), pos_a.push_back(p);
    for (std::uint32_t k = 0; k < second.size(); ++k)
        if (second[k].second) boxes_b.push_back(segment_box(segment_of(*second[k].second))), pos_b.push_back(k);
    // A box that is not finite is never far apart: the sweep pairs it with all.
    auto rects = [](const std::vector<SegmentBox>& boxes) {
        std::vector<Rect> r;
        r.reserve(boxes.size());
        // NaN bounds mark the box as not finite for x_near_pairs, even if only one of its sides
        // was.
        for (const SegmentBox& b : boxes) r.push_back(b.finite ? b.r : Rect{NAN, NAN, NAN, NAN});
        return r;
    };
    auto pair = [&](std::size_t p, std::size_t k) {
        if (far_apart(boxes_a[p], boxes_b[k], tolerance)) return;
        const auto& [i, a] = first[pos_a[p]];
        const auto& [j, b] = second[pos_b[k]];
        visit(i, *a, j, *b);
    };
    // One short list against a long one (a piece against a whole contour) is
    // cheaper tested pair by pair than sorted.
    if (boxes_a.size() * boxes_b.size() < kSweepFrom || std::min(boxes_a.size(), boxes_b.size()) < 16) {
        for (std::size_t p = 0; p < boxes_a.size(); ++p)
            for (std::size_t k = 0; k < boxes_b.size(); ++k) pair(p, k);
        return;
    }
    all = boxes_a;
    all.insert(all.end(), boxes_b.begin(), boxes_b.end());
    // The reach is taken over both lists together, so it may be wider than a given pair needs; the
    // lambda tests each pair again with its own margin. Ascending pairs keep the visiting order
    // equal to that of the double loop.
    for (auto [p, k] : x_near_pairs(rects(boxes_a), rects(boxes_b), far_apart_reach(all, tolerance))) pair(p, k);
}
}  // namespace

// Crossings carry the indices stored in the entries, not positions in the lists. A pair whose
// search fails adds nothing and the others go on.
std::vector<SegmentIntersection> intersect_records_all(const std::vector<IndexedRecord>& first,
                                                       const std::vector<IndexedRecord>& second, double tolerance,
                                                       bool exclude_shared) {
    std::vector<SegmentIntersection> out;
    visit_near_pairs(first, second, tolerance, [](const SegmentRecord& r) -> const Segment& { return r.segment; },
                     [&](std::uint64_t i, const SegmentRecord& a, std::uint64_t j, const SegmentRecord& b) {
                         auto r = intersect_records(a, i, b, j, tolerance, 10, exclude_shared);
                         if (r) out.insert(out.end(), r->begin(), r->end());
                     });
    return out;
}

// The index must hold the boxes of second in the same order, since k selects both the box and the
// record. Crossings carry plain positions here, grouped by the record of first, and within a group
// they follow the order in which the index returns its boxes.
std::vector<SegmentIntersection> intersect_records_indexed(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           const BoxIndex& second_boxes, double tolerance,
                                                           bool exclude_shared) {
    std::vector<SegmentIntersection> out;
    std::vector<std::uint32_t> near;
    for (std::uint64_t i = 0; i < first.size(); ++i) {
        const SegmentBox ba = segment_box(first[i].segment);
        second_boxes.near(ba, index_reach(ba, second_boxes.big(), tolerance), near);
        for (const std::uint32_t k : near) {
            if (far_apart(ba, second_boxes.box(k), tolerance)) continue;
            auto r = intersect_records(first[i], i, second[k], k, tolerance, 10, exclude_shared);
            if (r) out.insert(out.end(), r->begin(), r->end());
        }
    }
    return out;
}

// Bare segments carry no kind or sources, so neighbours that touch are reported like any other
// crossing the intersector finds.
std::vector<SegmentIntersection> intersect_segments_all(const std::vector<IndexedSegment>& first,
                                                        const std::vector<IndexedSegment>& second, double tolerance) {
    std::vector<SegmentIntersection> out;
    visit_near_pairs(first, second, tolerance, [](const Segment& s) -> const Segment& { return s; },
                     [&](std::uint64_t i, const Segment& a, std::uint64_t j, const Segment& b) {
                         auto r = curve_intersections::intersect_curves(a, b, 10, tolerance);
                         if (!r) return;
                         for (auto [t1, t2] : *r) out.push_back({{i, t1}, {j, t2}});
                     });
    return out;
}

}  // namespace offset::records
}  // namespace path
