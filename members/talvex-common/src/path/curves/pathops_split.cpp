/*
 * Cuts lists of path segments at given positions and finds the positions to cut at, where two
 * lists cross or one list crosses itself. A position is a slot index plus a curve parameter, and
 * slots may be empty, so indices must keep counting empty slots from the search through to the
 * cut. Intersections become cut points carrying the midpoint of the two curve points; cut_list
 * sorts them, cuts between neighbours and snaps the run ends to those midpoints. The templates
 * serve bare segments and traced records alike, and failures travel back through Result.
 */
#include <algorithm>
#include <cmath>

#include "members/talvex-common/src/path/curves/offset/boxindex.h"
#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/parametric.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/utils.h"

namespace path::pathops {

namespace {
const char* kIndexOutOfRange = "Index out of range";
const char* kNonExistent = "Unable to split a non-existent segment";

// These overloads let the templates below read and write the geometry of either entry type without
// knowing which one they hold.
const Segment& seg_of(const Segment& s) { return s; }
const Segment& seg_of(const SegmentRecord& r) { return r.segment; }
Segment& seg_of(Segment& s) { return s; }
Segment& seg_of(SegmentRecord& r) { return r.segment; }

// The result has two optional layers. An empty outer one means that there is no piece to add; an
// empty inner one is an empty slot copied from the list. A whole request copies even an empty
// slot, while a partial request on one fails.
template <class T>
Result<std::optional<std::optional<T>>> split_one(const SplitRequest& r, const std::vector<std::optional<T>>& list) {
    using Out = std::optional<std::optional<T>>;
    // This comes before the range check, so a zero-length piece at an index past the end yields
    // nothing instead of an error. cut_between can produce such pieces when a cut falls on a
    // joint.
    if (r.partial && r.t0 == r.t1) return Out();
    if (r.segment >= list.size()) return fail(kIndexOutOfRange);
    const auto& e = list[r.segment];
    if (!r.partial) return Out(e);
    if (!e) return fail(kNonExistent);
    // The whole entry is copied and then its geometry replaced, so a record's other fields carry
    // over to the piece.
    T piece = *e;
    seg_of(piece) = seg_of(*e).sub(r.t0, r.t1);
    return Out(std::optional<T>(std::move(piece)));
}

// Builds one run from an optional partial head, a half-open range of whole slots and an optional
// partial tail, in that order. The first request that fails ends the work, and its error is
// returned in place of the run.
template <class T>
Result<std::vector<std::optional<T>>> split_run_impl(const std::optional<SplitRequest>& head,
                                                     const std::optional<std::pair<std::uint64_t, std::uint64_t>>& whole,
                                                     const std::optional<SplitRequest>& tail,
                                                     const std::vector<std::optional<T>>& list) {
    std::vector<std::optional<T>> out;
    // The subtraction is unsigned and would wrap if first lay beyond second, hence the guard. The
    // cap at the list's size keeps an out-of-range end from reserving a huge buffer before
    // split_one reports the bad index.
    if (!whole || whole->first <= whole->second)
        out.reserve(std::size_t(head.has_value()) + std::size_t(tail.has_value()) +
                    (whole ? std::size_t(std::min<std::uint64_t>(whole->second - whole->first, list.size())) : 0));
    auto apply = [&](const SplitRequest& r) -> Status {
        auto piece = split_one(r, list);
        if (!piece) return piece.take_error();
        if (*piece) out.push_back(std::move(**piece));
        return ok_status();
    };
    if (head) {
        if (auto s = apply(*head); !s) return s.take_error();
    }
    if (whole)
        for (std::uint64_t k = whole->first; k < whole->second; ++k)
            if (auto s = apply({k, false, 0, 0}); !s) return s.take_error();
    if (tail) {
        if (auto s = apply(*tail); !s) return s.take_error();
    }
    return out;
}

// A joint has two names: {3, 1} and {4, 0} are the same place. Parameters are compared exactly, so
// positions that merely lie close count as different.
bool same_place(SegmentPosition a, SegmentPosition b) {
    return (a.segment == b.segment && a.t == b.t) || (a.segment == b.segment + 1 && a.t == 0 && b.t == 1) ||
           (b.segment == a.segment + 1 && a.t == 1 && b.t == 0);
}

// From {2, 0.25} to {4, 0.5} this gives segment 2 over 0.25 to 1, slot 3 whole, and segment 4 over
// 0 to 0.5. The whole range ends before b's segment, which the tail covers; with b.t at 0 the tail
// has no length and adds nothing. The start is expected not to lie after the end, which cut_list
// ensures by sorting.
template <class T>
Result<std::vector<std::optional<T>>> cut_between(const std::vector<std::optional<T>>& list, SegmentPosition a,
                                                  SegmentPosition b) {
    if (same_place(a, b)) return std::vector<std::optional<T>>();
    if (a.segment == b.segment) return split_run_impl<T>(SplitRequest{a.segment, true, a.t, b.t}, {}, {}, list);
    return split_run_impl<T>(SplitRequest{a.segment, true, a.t, 1}, std::make_pair(a.segment + 1, b.segment),
                             SplitRequest{b.segment, true, 0, b.t}, list);
}

// Moves just the outermost end points of the run; inner control points stay as they were cut. An
// empty run, or an empty slot at the end concerned, is left alone.
template <class T>
void snap_impl(std::vector<std::optional<T>>& run, const SplitPoint& start, const SplitPoint& end) {
    if (start.snap && !run.empty() && run.front()) seg_of(*run.front()).p[0] = *start.snap;
    if (end.snap && !run.empty() && run.back()) seg_of(*run.back()).last() = *end.snap;
}

template <class T>
Result<Point> point_of(const std::vector<std::optional<T>>& list, SegmentPosition pos) {
    if (pos.segment >= list.size()) return fail(kIndexOutOfRange);
    if (!list[pos.segment]) return fail(kNonExistent);
    return seg_of(*list[pos.segment]).point_at(pos.t);
}

// Evaluates both curves at their own positions and takes the midpoint, since the two points may
// differ slightly: (1, 2) and (1.2, 2) give (1.1, 2). Snapping both sides to this one point makes
// the pieces meet exactly.
template <class T>
Result<Point> shared_point(const std::vector<std::optional<T>>& a, const std::vector<std::optional<T>>& b,
                           const SegmentIntersection& i) {
    auto p = point_of(a, i.first);
    if (!p) return p.take_error();
    auto q = point_of(b, i.second);
    if (!q) return q.take_error();
    return (*p + *q) * 0.5;
}

// Common cutting scheme of one list at the given cut positions.
template <class T>
Result<std::vector<std::vector<std::optional<T>>>> cut_list(const std::vector<std::optional<T>>& list,
                                                            std::vector<SplitPoint> given) {
    // Empty slots at either end of the list lie outside these bounds, so they don't appear in the
    // runs; empty slots in between are kept.
    std::optional<std::uint64_t> first, last;
    for (std::uint64_t k = 0; k < list.size(); ++k)
        if (list[k]) {
            if (!first) first = k;
            last = k;
        }
    if (!first) return fail("Unable to split empty set of path segments.");
    std::vector<SplitPoint> cuts;
    cuts.reserve(given.size() + 2);
    // The two outer bounds carry no snap, so the list's own ends keep their points unless a given
    // cut lies at the same place and snaps a neighbouring run.
    cuts.push_back({*first, 0, std::nullopt});
    for (auto& c : given) cuts.push_back(c);
    cuts.push_back({*last, 1, std::nullopt});
    // The sort is stable, so cuts at equal positions keep their insertion order, with the opening
    // bound ahead of them and the closing bound behind. Sorting also lets callers pass cuts in any
    // order, as split_records_at does when it adds both ends of a crossing together.
    std::stable_sort(cuts.begin(), cuts.end(), [](const SplitPoint& a, const SplitPoint& b) {
        if (a.segment != b.segment) return a.segment < b.segment;
        return total_less(a.t, b.t);
    });
    std::vector<std::vector<std::optional<T>>> runs;
    runs.reserve(cuts.size() - 1);
    // n given cuts make n + 1 runs. Two cuts at the same place produce an empty run, which is kept
    // so that the count stays predictable.
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        auto run = cut_between(list, {cuts[k].segment, cuts[k].t}, {cuts[k + 1].segment, cuts[k + 1].t});
        if (!run) return run.take_error();
        // A cut's snap point is used twice, as the end of one run and the start of the next, so
        // neighbouring runs share that point.
        snap_impl(*run, cuts[k], cuts[k + 1]);
        runs.push_back(std::move(*run));
    }
    return runs;
}

// Both lists cut at their mutual intersections, each cut snapped to the
// intersection's shared point.
template <class T>
Result<std::pair<std::vector<std::vector<std::optional<T>>>, std::vector<std::vector<std::optional<T>>>>> cut_both(
    const std::vector<std::optional<T>>& a, const std::vector<std::optional<T>>& b,
    const std::vector<SegmentIntersection>& intersections) {
    // The same point goes into both cut lists, which is what makes the pieces of a and b join at
    // each crossing after they are cut separately.
    std::vector<SplitPoint> ca, cb;
    for (const auto& i : intersections) {
        auto p = shared_point(a, b, i);
        if (!p) return p.take_error();
        ca.push_back({i.first.segment, i.first.t, *p});
        cb.push_back({i.second.segment, i.second.t, *p});
    }
    auto ra = cut_list(a, std::move(ca));
    if (!ra) return ra.take_error();
    auto rb = cut_list(b, std::move(cb));
    if (!rb) return rb.take_error();
    return std::make_pair(std::move(*ra), std::move(*rb));
}

// Reads the derivative at an end straight from the control points: the first or last leg times the
// degree, 2 for a quad and 3 for a cubic. A line has the same derivative at both ends.
std::optional<Point> end_derivative(const Segment& s, bool at_end) {
    switch (s.kind) {
    case Segment::Line: return s.p[1] - s.p[0];
    case Segment::Quad: return at_end ? (s.p[2] - s.p[1]) * 2 : (s.p[1] - s.p[0]) * 2;
    default: return at_end ? (s.p[3] - s.p[2]) * 3 : (s.p[1] - s.p[0]) * 3;
    }
}
}  // namespace

Result<std::optional<SegmentEntry>> split_segment_slot(const SplitRequest& request, const SegmentRun& slots) {
    return split_one(request, slots);
}
Result<std::optional<RecordEntry>> split_traced_segment(const SplitRequest& request, const RecordRun& entries) {
    return split_one(request, entries);
}
Result<SegmentRun> split_run(const std::optional<SplitRequest>& head,
                             const std::optional<std::pair<std::uint64_t, std::uint64_t>>& whole,
                             const std::optional<SplitRequest>& tail, const SegmentRun& list) {
    return split_run_impl(head, whole, tail, list);
}
Result<RecordRun> split_run(const std::optional<SplitRequest>& head,
                            const std::optional<std::pair<std::uint64_t, std::uint64_t>>& whole,
                            const std::optional<SplitRequest>& tail, const RecordRun& list) {
    return split_run_impl(head, whole, tail, list);
}

// Both ends of the interval count, and the roots keep the order in which they came. A NaN root
// fails both comparisons and is dropped.
std::vector<double> roots_in_unit_interval(const Roots& roots) {
    std::vector<double> out;
    for (unsigned i = 0; i < roots.n; ++i)
        if (roots.v[i] >= 0 && roots.v[i] <= 1) out.push_back(roots.v[i]);
    return out;
}

// The given pair comes first and is not filtered; just the extra values are tested, with the
// range's lower end included and its upper end left out. The result is not sorted.
std::vector<double> params_in_range(std::span<const double> pair, const std::vector<double>& values,
                                    std::pair<double, double> range) {
    std::vector<double> out(pair.begin(), pair.end());
    for (double v : values)
        if (range.first <= v && v < range.second) out.push_back(v);
    return out;
}

std::vector<SegmentIntersection> find_intersections(const BezierPath& first, const BezierPath& second,
                                                    double tolerance) {
    SegmentRun a = utils::segment_list(first), b = utils::segment_list(second);
    std::vector<offset::records::IndexedSegment> ea, eb;
    // Entries hold pointers into a and b, which must stay alive and unresized until the search is
    // done. Empty slots are skipped but i still counts them, so the reported indices fit the slot
    // lists that split_paths_at builds.
    for (std::uint64_t i = 0; i < a.size(); ++i)
        if (a[i]) ea.emplace_back(i, &*a[i]);
    for (std::uint64_t i = 0; i < b.size(); ++i)
        if (b[i]) eb.emplace_back(i, &*b[i]);
    auto out = offset::records::intersect_segments_all(ea, eb, tolerance);
    curve_intersections::dedup_intersections(out);
    return out;
}

std::vector<SegmentIntersection> find_record_intersections(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           double tolerance) {
    std::vector<offset::records::IndexedRecord> ea, eb;
    for (std::uint64_t i = 0; i < first.size(); ++i) ea.emplace_back(i, &first[i]);
    for (std::uint64_t i = 0; i < second.size(); ++i) eb.emplace_back(i, &second[i]);
    auto out = offset::records::intersect_records_all(ea, eb, tolerance, true);
    curve_intersections::dedup_intersections(out);
    return out;
}

// Takes the boxes of the second list ready-made; they must belong to that same list, since
// reported positions refer to its entries.
std::vector<SegmentIntersection> find_record_intersections(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           const offset::records::BoxIndex& second_boxes,
                                                           double tolerance) {
    auto out = offset::records::intersect_records_indexed(first, second, second_boxes, tolerance, true);
    curve_intersections::dedup_intersections(out);
    return out;
}

Result<Point> intersection_point(const SegmentRun& first, const SegmentRun& second, const SegmentIntersection& i) {
    return shared_point(first, second, i);
}
Result<Point> intersection_point(const RecordRun& first, const RecordRun& second, const SegmentIntersection& i) {
    return shared_point(first, second, i);
}
// Both positions lie in one list and get the same midpoint, returned twice so that
// split_records_at can snap each of its two cuts.
Result<std::pair<Point, Point>> intersection_point(const RecordRun& list, const SegmentIntersection& i) {
    auto p = shared_point(list, list, i);
    if (!p) return p.take_error();
    return std::make_pair(*p, *p);
}

Result<SegmentRun> split_path_segments(const SegmentRun& list, SegmentPosition start, SegmentPosition end) {
    return cut_between(list, start, end);
}

Result<RecordRun> split_segments(const RecordRun& list, SegmentPosition start, SegmentPosition end,
                                 std::optional<Point> start_snap, std::optional<Point> end_snap) {
    auto run = cut_between(list, start, end);
    if (!run) return run;
    // snap_impl reads just the snap field of these points; without a snap, the run keeps the end
    // computed by the cut.
    snap_impl(*run, SplitPoint{start.segment, start.t, start_snap}, SplitPoint{end.segment, end.t, end_snap});
    return run;
}

void snap_run(SegmentRun& run, const SplitPoint& start, const SplitPoint& end) { snap_impl(run, start, end); }
void snap_run(RecordRun& run, const SplitPoint& start, const SplitPoint& end) { snap_impl(run, start, end); }

// At the very start of an entry the curve arrives from the one before, so position {3, 0} takes
// the end derivative of entry 2. Entry 0 has no predecessor in the list and uses its own
// derivative. The result is empty if the entry needed is empty or out of range.
std::optional<Point> incoming_derivative(const RecordRun& list, std::uint64_t k, double t) {
    if (t == 0 && k != 0) {
        if (k - 1 >= list.size() || !list[k - 1]) return std::nullopt;
        return end_derivative(list[k - 1]->segment, true);
    }
    if (k >= list.size() || !list[k]) return std::nullopt;
    return list[k]->segment.derivative_at(t);
}

// Mirrors incoming_derivative: at {2, 1} the curve leaves along the start of entry 3, while the
// last entry falls back on its own derivative. The test for 1 is exact, so a parameter just below
// it still uses the entry's own curve.
std::optional<Point> outgoing_derivative(const RecordRun& list, std::uint64_t k, double t) {
    if (t == 1 && k + 1 < list.size()) {
        if (!list[k + 1]) return std::nullopt;
        return end_derivative(list[k + 1]->segment, false);
    }
    if (k >= list.size() || !list[k]) return std::nullopt;
    return list[k]->segment.derivative_at(t);
}

Result<std::vector<std::array<std::uint64_t, 4>>> intersection_derivatives(
    const RecordRun& list, const std::vector<SegmentIntersection>& intersections) {
    std::vector<std::array<std::uint64_t, 4>> out;
    // Intersections are taken two at a time, and an odd one left at the end is not used. First
    // positions in segments 2 and 7 give the row 2, 3, 7, 8.
    for (std::size_t k = 0; k + 1 < intersections.size(); k += 2) {
        const auto& a = intersections[k];
        const auto& b = intersections[k + 1];
        for (const SegmentPosition& p : {a.second, b.second})
            if (!incoming_derivative(list, p.segment, p.t) || !outgoing_derivative(list, p.segment, p.t))
                return fail("Unable to get derivatives at intersection points.");
        out.push_back({a.first.segment, a.first.segment + 1, b.first.segment, b.first.segment + 1});
    }
    return out;
}

// ---- Self-intersections -----------------------------------------------------

namespace {
// The later pairs of entry i among the given positions (ascending), against
// boxes computed once for all entries.
template <class Positions>
void later_pairs(const std::vector<IndexedEntry>& entries, const std::vector<offset::records::SegmentBox>& boxes,
                 const Positions& positions, std::uint64_t i, const SegmentRecord& r,
                 const offset::records::SegmentBox& rbox, double tolerance, bool exclude_shared,
                 std::uint64_t first_index, std::uint64_t last_index, std::vector<SegmentIntersection>& out) {
    for (const std::size_t k : positions) {
        const auto& [j, q] = entries[k];
        // Requiring j to be greater than i means that each pair is tested from its earlier entry
        // alone, and an entry is never paired with itself.
        if (!q || j <= i) continue;
        if (offset::records::far_apart(rbox, boxes[k], tolerance)) continue;
        // The end bits leave out where the pair meets as neighbours: the
        // first and the last entry at the closing joint (6: the first's
        // start, the last's end), consecutive entries at their shared joint
        // (9). A run of two entries is both pairs at once and leaves out
        // both joints; else the joint between them counted as a crossing and
        // every subpath of two segments (a V, a leaf of two curves) failed.
        const bool closing = i == first_index && j == last_index, next = j == i + 1;
        // Steady neighbours of one source segment meet only at their joint.
        if (next && !closing && offset::records::steady_neighbours(r, *q, tolerance)) continue;
        // With entries 0 to 3, the pair (0, 3) gets 6, (1, 2) gets 9 and (0, 2) gets 15. With just
        // entries 0 and 1, the pair is closing and next at once, and 6 & 9 is 0.
        std::uint32_t option = closing ? (next ? 6u & 9u : 6u) : next ? 9u : 15u;
        auto res = offset::records::intersect_records(r, i, *q, j, tolerance, option, exclude_shared);
        if (res) out.insert(out.end(), res->begin(), res->end());
    }
}

// Empty slots get a default box, so that boxes[k] always belongs to entries[k].
std::vector<offset::records::SegmentBox> entry_boxes(const std::vector<IndexedEntry>& entries) {
    std::vector<offset::records::SegmentBox> boxes;
    boxes.reserve(entries.size());
    for (const auto& [j, q] : entries) boxes.push_back(q ? offset::records::segment_box(q->segment) : offset::records::SegmentBox{});
    return boxes;
}

// Every position, in order.
struct AllPositions {
    // Counts through 0 to n - 1 without storing them, so later_pairs can take either the full
    // range or a vector of chosen partners.
    std::size_t n;
    struct It {
        std::size_t k;
        std::size_t operator*() const { return k; }
        It& operator++() { return ++k, *this; }
        bool operator!=(const It& o) const { return k != o.k; }
    };
    It begin() const { return {0}; }
    It end() const { return {n}; }
};
}  // namespace

// Handles the later pairs of a single entry and computes all boxes anew on each call;
// all_segment_intersections computes them once and shares them between entries.
void later_pair_intersections(const std::vector<IndexedEntry>& entries, std::uint64_t i, const SegmentRecord& r,
                              double tolerance, bool exclude_shared, std::uint64_t first_index,
                              std::uint64_t last_index, std::vector<SegmentIntersection>& out) {
    later_pairs(entries, entry_boxes(entries), AllPositions{entries.size()}, i, r,
                offset::records::segment_box(r.segment), tolerance, exclude_shared, first_index, last_index, out);
}

std::vector<SegmentIntersection> all_segment_intersections(const std::vector<IndexedEntry>& entries,
                                                           double tolerance, bool exclude_shared,
                                                           std::uint64_t first_index, std::uint64_t last_index) {
    std::vector<SegmentIntersection> out;
    const std::vector<offset::records::SegmentBox> boxes = entry_boxes(entries);
    // The pairs whose boxes may be near, by a sweep rather than all of them:
    // each entry meets its candidates in order of position, as before. Entries
    // without a segment (empty boxes) take no part.
    std::vector<Rect> rects;
    // rects and present leave out empty slots, so their indices run closer together than those of
    // entries. pos maps them back: with slot 1 empty, rect 1 belongs to entry 2.
    std::vector<std::uint32_t> pos;
    std::vector<offset::records::SegmentBox> present;
    rects.reserve(entries.size()), pos.reserve(entries.size()), present.reserve(entries.size());
    for (std::uint32_t k = 0; k < entries.size(); ++k)
        if (entries[k].second) {
            rects.push_back(boxes[k].finite ? boxes[k].r : Rect{NAN, NAN, NAN, NAN});
            pos.push_back(k);
            present.push_back(boxes[k]);
        }
    // Short lists skip the sweep and try all later entries directly; both routes go through
    // later_pairs, so the same exclusions apply.
    const bool sweep = rects.size() * rects.size() >= offset::records::kSweepFrom;
    const auto pairs = sweep ? offset::records::x_near_pairs(rects, offset::records::far_apart_reach(present, tolerance))
                             : std::vector<std::pair<std::uint32_t, std::uint32_t>>();
    std::vector<std::size_t> partners;
    // One cursor walks the pairs alongside k, so the whole list is passed over once. This relies
    // on the pairs being ordered by their first index. Pairs whose first entry was skipped by a
    // continue are stepped over before the partners of k are gathered.
    std::size_t next = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& [i, r] = entries[k];
        if (!r) continue;
        auto self = cubic_self_intersections(r->segment, tolerance);
        if (!self) continue;
        // An entry's own crossings go in ahead of its crossings with later entries, so the output
        // follows the order of the entries.
        auto recs = self_intersection_records(i, *self);
        out.insert(out.end(), recs.begin(), recs.end());
        if (!sweep) {
            later_pairs(entries, boxes, AllPositions{entries.size()}, i, *r, boxes[k], tolerance, exclude_shared,
                        first_index, last_index, out);
            continue;
        }
        partners.clear();
        while (next < pairs.size() && pos[pairs[next].first] < k) ++next;
        for (; next < pairs.size() && pos[pairs[next].first] == k; ++next) partners.push_back(pos[pairs[next].second]);
        later_pairs(entries, boxes, partners, i, *r, boxes[k], tolerance, exclude_shared, first_index, last_index, out);
    }
    return out;
}

namespace {
// Whether every control leg of the cubic runs within 60 degrees of its
// chord (legs of no length aside). Its derivative, a positive mix of the
// legs, then does too, all along: the curve moves steadily along the chord,
// at least half as fast as along itself, so it has no loop, and of two of its
// points on either side of a third the two are at least 0.86 times as far
// apart as the farther of them is from the third. So its two halves come
// within the tolerance of each other only within a few tolerances of where
// they meet, which is no crossing. (The outlines' quarter arcs, whose end
// legs lie 45 degrees off their chords, are such cubics.)
bool legs_along_chord(const Segment& c) {
    const Point w = c.p[3] - c.p[0];
    const double ww = dot(w, w);
    // A chord of no length has no direction to compare with, and one that isn't finite can't be
    // measured; both answer false, which sends the cubic on to the full search.
    if (!(ww > 0) || !std::isfinite(ww)) return false;
    for (int i = 0; i < 3; ++i) {
        const Point d = c.p[i + 1] - c.p[i];
        if (d.x == 0 && d.y == 0) continue;
        const double along = dot(d, w);
        // Compares squares to avoid roots: a cosine of at least 0.5 means 60 degrees or less, and
        // the sign test rules out legs pointing backwards. With chord (4, 0), leg (1, 1) gives 16
        // >= 8 and passes; leg (1, 2) gives 16 >= 20 and fails.
        if (!(along > 0) || !(along * along >= 0.25 * dot(d, d) * ww)) return false;
    }
    return true;
}
}  // namespace

// Finds the parameter pairs at which one cubic meets itself, by cutting it in two and intersecting
// the halves. Lines and quads return no pairs, and neither do cubics whose ends coincide within
// the tolerance or whose legs all follow the chord.
Result<std::vector<std::pair<double, double>>> cubic_self_intersections(const Segment& c, double tolerance) {
    std::vector<std::pair<double, double>> out;
    if (c.kind != Segment::Cubic) return out;
    if (utils::point_approx_eq(c.p[0], c.p[3], tolerance)) return out;
    if (legs_along_chord(c)) return out;
    Segment m = parametric::canonical_cubic(c);
    auto y = [&](double t) {
        double s = 1 - t;
        return s * s * s * m.p[0].y + 3 * s * s * t * m.p[1].y + 3 * s * t * t * m.p[2].y + t * t * t * m.p[3].y;
    };
    // The cut goes at the y extremum of the canonical form that lies farthest from zero. The
    // halves can show a crossing only if its two parameters fall on either side of s, so the
    // choice of s matters.
    double s = 0;
    for (double cand : parametric::cubic_y_extrema(m))
        if (std::fabs(y(cand)) > std::fabs(y(s))) s = cand;
    Segment h0 = c.sub(0, s), h1 = c.sub(s, 1);
    auto r = curve_intersections::intersect_overlap(h0, h1, 0, tolerance);
    if (!r) return r.take_error();
    // Maps each half's parameter back to the whole cubic: with s = 0.4, u = 0.5 becomes 0.2 and v
    // = 0.5 becomes 0.7. The first of a pair therefore never exceeds the second.
    for (auto [u, v] : *r) out.emplace_back(u * s, s + v * (1 - s));
    return out;
}

std::vector<SegmentIntersection> self_intersection_records(std::uint64_t i,
                                                           const std::vector<std::pair<double, double>>& pairs) {
    std::vector<SegmentIntersection> out;
    for (auto [a, b] : pairs) out.push_back({{i, a}, {i, b}});
    return out;
}

// ---- Splitting at intersections ---------------------------------------------

BezierPath run_to_path(const SegmentRun& run) {
    BezierPath out;
    // A move is written before the first segment and after a gap. Slots of empty, A, empty, B give
    // move, A, move, B; empty slots before the first segment or after the last add nothing.
    // Segments without a gap between them are taken as joined, since just their later points are
    // written.
    bool started = false, gap = false;
    for (const auto& e : run) {
        if (!e) {
            gap = started;
            continue;
        }
        if (!started || gap) out.push_back(PathElement::move(e->start()));
        started = true, gap = false;
        switch (e->kind) {
        case Segment::Line: out.push_back(PathElement::line(e->p[1])); break;
        case Segment::Quad: out.push_back(PathElement::quad(e->p[1], e->p[2])); break;
        default: out.push_back(PathElement::cubic(e->p[1], e->p[2], e->p[3]));
        }
    }
    return out;
}

Result<std::pair<std::vector<BezierPath>, std::vector<BezierPath>>> split_paths_at(
    const BezierPath& first, const BezierPath& second, const std::vector<SegmentIntersection>& intersections) {
    using Out = std::pair<std::vector<BezierPath>, std::vector<BezierPath>>;
    // With nothing to cut, each path comes back whole as a single piece. This also keeps an empty
    // path away from cut_list, which would fail on it.
    if (first.empty() || second.empty() || intersections.empty())
        return Out{std::vector<BezierPath>{first}, std::vector<BezierPath>{second}};
    SegmentRun a = utils::segment_list(first), b = utils::segment_list(second);
    auto runs = cut_both(a, b, intersections);
    if (!runs) return runs.take_error();
    Out out;
    for (const auto& r : runs->first) out.first.push_back(run_to_path(r));
    for (const auto& r : runs->second) out.second.push_back(run_to_path(r));
    return out;
}

Result<std::pair<std::vector<RecordRun>, std::vector<RecordRun>>> split_record_lists(
    const RecordRun& first, const RecordRun& second, const std::vector<SegmentIntersection>& intersections) {
    return cut_both(first, second, intersections);
}

// Each crossing adds two cuts with one snap point, so n crossings give 2n + 1 runs. A loop within
// one segment at 0.2 and 0.7 gives the runs 0 to 0.2, 0.2 to 0.7 and 0.7 to 1, and the middle one
// starts and ends at the same point.
Result<std::vector<RecordRun>> split_records_at(const RecordRun& list,
                                                const std::vector<SegmentIntersection>& intersections) {
    std::vector<SplitPoint> cuts;
    for (const auto& i : intersections) {
        auto p = intersection_point(list, i);
        if (!p) return p.take_error();
        cuts.push_back({i.first.segment, i.first.t, p->first});
        cuts.push_back({i.second.segment, i.second.t, p->second});
    }
    return cut_list(list, std::move(cuts));
}

Result<std::vector<SegmentIntersection>> self_intersections(const std::vector<IndexedEntry>& entries,
                                                            bool exclude_shared, double tolerance) {
    // A list without entries has no crossings and succeeds; a list whose entries are all empty
    // fails below.
    if (entries.empty()) return std::vector<SegmentIntersection>();
    std::optional<std::uint64_t> first, last;
    // The first and last entries that hold a segment mark the closing joint, which later_pairs
    // treats apart from other neighbours. Their stored indices are used, not their places in the
    // vector.
    for (const auto& [i, r] : entries)
        if (r) {
            if (!first) first = i;
            last = i;
        }
    if (!first) return fail("No segments to check for self-intersections");
    auto out = all_segment_intersections(entries, tolerance, exclude_shared, *first, *last);
    curve_intersections::dedup_intersections(out);
    return out;
}

Result<std::vector<SegmentIntersection>> record_self_intersections(const std::vector<SegmentRecord>& list,
                                                                   double tolerance) {
    std::vector<IndexedEntry> entries;
    entries.reserve(list.size());
    // The entries point into list, so it must not change while the search runs.
    for (std::uint64_t k = 0; k < list.size(); ++k) entries.emplace_back(k, &list[k]);
    return self_intersections(entries, false, tolerance);
}

RecordRun to_run(const std::vector<SegmentRecord>& list) { return RecordRun(list.begin(), list.end()); }

// Removes empty slots but keeps runs that hold nothing, so the number and order of the runs still
// match the cuts. The runs are taken by value because their records are moved out.
std::vector<std::vector<SegmentRecord>> drop_empty_entries(std::vector<RecordRun> runs) {
    std::vector<std::vector<SegmentRecord>> out;
    out.reserve(runs.size());
    for (auto& run : runs) {
        std::vector<SegmentRecord> r;
        r.reserve(static_cast<std::size_t>(std::count_if(run.begin(), run.end(), [](const RecordEntry& e) { return e.has_value(); })));
        for (auto& e : run)
            if (e) r.push_back(std::move(*e));
        out.push_back(std::move(r));
    }
    return out;
}

// Without crossings the whole list comes back as one run. An empty list passes the search with no
// crossings but then fails in the cut.
Result<std::vector<std::vector<SegmentRecord>>> split_at_self_intersections(const std::vector<SegmentRecord>& list,
                                                                            double tolerance) {
    auto ints = record_self_intersections(list, tolerance);
    if (!ints) return ints.take_error();
    auto runs = split_records_at(to_run(list), *ints);
    if (!runs) return runs.take_error();
    return drop_empty_entries(std::move(*runs));
}

namespace {
// The first list cut where the second crosses it. Only the first list's
// pieces are wanted: the second is not cut (which cost a copy of all of it per
// call), but the cut fails as cutting it would, where it holds no segment.
// Each cut snaps to the point the two lists share there.
Result<std::vector<std::vector<SegmentRecord>>> cut_first_at(const std::vector<SegmentRecord>& first,
                                                             const std::vector<SegmentRecord>& second,
                                                             const std::vector<SegmentIntersection>& ints) {
    const RecordRun run = to_run(first);
    std::vector<SplitPoint> cuts;
    cuts.reserve(ints.size());
    for (const SegmentIntersection& i : ints) {
        // The midpoint is worked out as in shared_point, but the second list's point is read
        // directly from its records, which have no empty slots; just the index needs checking.
        auto p = point_of(run, i.first);
        if (!p) return p.take_error();
        if (i.second.segment >= second.size()) return fail(kIndexOutOfRange);
        const Point q = second[i.second.segment].segment.point_at(i.second.t);
        cuts.push_back({i.first.segment, i.first.t, (*p + q) * 0.5});
    }
    auto runs = cut_list(run, std::move(cuts));
    if (!runs) return runs.take_error();
    // An empty second list gets this far only when ints is empty, since any crossing would have
    // failed the index check above.
    if (second.empty()) return fail("Unable to split empty set of path segments.");
    return drop_empty_entries(std::move(*runs));
}
}  // namespace

Result<std::vector<std::vector<SegmentRecord>>> split_at_record_intersections(
    const std::vector<SegmentRecord>& first, const std::vector<SegmentRecord>& second, double tolerance) {
    return cut_first_at(first, second, find_record_intersections(first, second, tolerance));
}

Result<std::vector<std::vector<SegmentRecord>>> split_at_record_intersections(
    const std::vector<SegmentRecord>& first, const std::vector<SegmentRecord>& second,
    const offset::records::BoxIndex& second_boxes, double tolerance) {
    return cut_first_at(first, second, find_record_intersections(first, second, second_boxes, tolerance));
}

}  // namespace path::pathops
