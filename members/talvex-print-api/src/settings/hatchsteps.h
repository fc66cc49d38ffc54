// Per-item steps of the hatch stages: each runs one rule over every item of
// a list and collects the results in a fixed order.
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/segment.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace hatch {

using path::BezierPath;
using path::PathElement;
using path::Point;

// Path position -> set of path positions. Ordered, so that the results never
// depend on hash order.
using ContourGroups = std::map<std::uint64_t, std::set<std::uint64_t>>;

// Indices (first + position) of the records whose flag is set, and of the others.
std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> partition_indices(const std::vector<bool> &flags, std::uint64_t first);

// For every group in key order: a copy of the outer contour followed by a
// copy of every contour of its set, in set order. A position outside the
// contour list is an internal error.
talvex::ErrorOr<std::vector<std::vector<BezierPath>>> contour_group_paths(const std::vector<BezierPath> &contours, const ContourGroups &groups);

// The positions after the opening move of the elements that are neither a
// line nor a close, then the element count.
std::vector<std::uint64_t> run_break_positions(const BezierPath &path);

// A point of the pattern-line stage with the number of the contour segment
// it lies on.
struct TaggedPoint
{
    double x = 0;
    double y = 0;
    std::uint64_t segment = 0;
    bool operator==(const TaggedPoint &) const = default;
};

// The points of one segment for the two parameters of the stage (the
// segment point routine of the curve primitives).
using SegmentPointRoutine = std::function<std::vector<TaggedPoint>(const path::Segment &segment, double first, double second)>;

// The points of every segment of the contour (as the curve primitives
// define segments), each tagged with its segment's number, followed by the
// stage's own points unchanged.
std::vector<TaggedPoint> segment_points(const BezierPath &contour, double first, double second, const SegmentPointRoutine &routine,
                                        const std::vector<TaggedPoint> &following);
// The same over the contour's segments made once by the caller.
std::vector<TaggedPoint> segment_points(const std::vector<path::Segment> &segments, double first, double second,
                                        const SegmentPointRoutine &routine, const std::vector<TaggedPoint> &following);

// One sorted crossing of a scan line with a contour (for the pattern-line
// stage: contour, x, segment parameter, segment).
struct Span
{
    std::uint64_t tagA = 0;
    double start = 0;
    double end = 0;
    std::uint64_t tagB = 0;
};

// A span with the stage's two values (the pattern-line stage: the line's y
// and its number) and the flag that alternates from span to span.
struct LineRecord
{
    double start = 0;
    double first = 0;
    double end = 0;
    std::uint64_t second = 0;
    std::uint64_t tagA = 0;
    std::uint64_t tagB = 0;
    bool forward = true;
    bool operator==(const LineRecord &) const = default;
};

// Span i gets the direction flag `(startNumber + i)` even.
std::vector<LineRecord> alternate_span_direction(const std::vector<Span> &spans, std::uint64_t startNumber, double first,
                                                 std::uint64_t second);

struct FlaggedContour
{
    BezierPath path;
    bool flag = false;
};

// Containment height of `index`: 0 with an empty set, else one more than the
// greatest height in its set. An index without a set counts as empty; a
// cycle ends the chain. (The nesting depth of the path ordering.)
std::uint64_t containment_height(const ContourGroups &enclosing, std::uint64_t index, std::uint64_t depth = 0);

// Every contour with the flag set when its height (for index first + p) is even.
std::vector<FlaggedContour> flag_contours_by_height(const std::vector<BezierPath> &contours, std::uint64_t first, const ContourGroups &enclosing);

// The end points of the line elements and the close point of the close
// elements among the `count` elements after the first `start` ones.
std::vector<Point> element_run_points(const std::vector<PathElement> &elements, std::uint64_t start, std::uint64_t count, Point closePoint);

// The hatch lines of every group that gives lines, in group order; the first
// error of the generator ends the step.
using PatternLineGenerator = std::function<talvex::ErrorOr<std::optional<std::vector<BezierPath>>>(const std::vector<BezierPath> &group)>;
talvex::ErrorOr<std::vector<std::vector<BezierPath>>> pattern_lines_per_group(const std::vector<std::vector<BezierPath>> &groups,
                                                                              const PatternLineGenerator &generate);

} // namespace hatch
