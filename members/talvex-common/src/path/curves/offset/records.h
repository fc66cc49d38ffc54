#pragma once
// Operations on segment records and the pairwise intersections of record lists.
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "members/talvex-common/src/path/curves/curve_intersections.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"
#include "members/talvex-common/src/path/pathelement.h"

namespace path::offset::records {

std::vector<std::uint64_t> source_set(const SegmentRecord& r);
std::vector<SegmentRecord> reverse_records(const std::vector<SegmentRecord>& records);
BezierPath records_to_path(std::vector<SegmentRecord> records, double tolerance);
double record_distance(const SegmentRecord& a, const SegmentRecord& b, double tolerance, bool exclude_shared,
                       double bound = std::numeric_limits<double>::infinity());
Result<std::vector<SegmentIntersection>> intersect_records(const SegmentRecord& a, std::uint64_t index_a,
                                                           const SegmentRecord& b, std::uint64_t index_b,
                                                           double tolerance, std::uint32_t option,
                                                           bool exclude_shared);

using IndexedRecord = std::pair<std::uint64_t, const SegmentRecord*>;
using IndexedSegment = std::pair<std::uint64_t, const Segment*>;
std::vector<SegmentIntersection> intersect_records_all(const std::vector<IndexedRecord>& first,
                                                       const std::vector<IndexedRecord>& second, double tolerance,
                                                       bool exclude_shared);
class BoxIndex;
// intersect_records_all of a list against a whole list (none excluded) whose
// boxes were indexed once: the same intersections in the same order.
std::vector<SegmentIntersection> intersect_records_indexed(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           const BoxIndex& second_boxes, double tolerance,
                                                           bool exclude_shared);
std::vector<SegmentIntersection> intersect_segments_all(const std::vector<IndexedSegment>& first,
                                                        const std::vector<IndexedSegment>& second, double tolerance);

// Whether two consecutive offset pieces of one source segment, which meet end
// to start within the tolerance, steadily go on one way: every control leg of
// both (legs of no length aside) runs within about 42 degrees of the line from
// the first's start to the second's end, and each is longer than a few
// tolerances. Their directions then stay within that angle all along, so a
// point of each are at least three quarters of their ways to the joint apart,
// less the joint's gap: they come within the tolerance of each other only a
// few tolerances from their joint, and cross nowhere else. Two consecutive
// segments of the outline that share their joint exactly (no gap) are steady
// with their legs within 60 degrees of that line: a point of each is then at
// least 0.86 times as far from the other as the farther of them is from the
// joint.
bool steady_neighbours(const SegmentRecord& a, const SegmentRecord& b, double tolerance);

// True when the two segments cannot meet within the tolerance (exact prefilter
// for the intersection search).
bool far_apart(const Segment& a, const Segment& b, double tolerance);

// Control-point box with the largest absolute coordinate, for the prefilter;
// computed once per segment where one segment meets many.
struct SegmentBox {
    Rect r;
    double big = 0;
    bool finite = false;
};
SegmentBox segment_box(const Segment& s);
bool far_apart(const SegmentBox& a, const SegmentBox& b, double tolerance);
// The reach of a look-up in an index of boxes (largest coordinate `big`)
// that finds every box far_apart does not keep apart from q.
double index_reach(const SegmentBox& q, double big, double tolerance);
// The margin far_apart allows between any two of the boxes (its largest).
double far_apart_reach(const std::vector<SegmentBox>& boxes, double tolerance);

// Candidates for a pairwise test between two lists of boxes, without testing
// every pair: the pairs whose x ranges and y ranges come within `reach` of
// each other (a sweep over the boxes sorted by their left edges) and every
// pair with a box that is not finite. As (index in first, index in second),
// ascending; a superset of the pairs any test that needs the boxes within
// `reach` keeps. Below about kSweepFrom pairs, testing all of them is cheaper.
constexpr std::size_t kSweepFrom = 4096;
std::vector<std::pair<std::uint32_t, std::uint32_t>> x_near_pairs(const std::vector<Rect>& first,
                                                                  const std::vector<Rect>& second, double reach);
// The same within one list, each pair in both orders (i != j).
std::vector<std::pair<std::uint32_t, std::uint32_t>> x_near_pairs(const std::vector<Rect>& boxes, double reach);

}  // namespace path::offset::records
