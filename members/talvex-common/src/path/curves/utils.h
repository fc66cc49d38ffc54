#pragma once
// Path utilities shared by the whole path geometry.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/pathorientation.h"
#include "members/talvex-common/src/path/result.h"
#include "members/talvex-common/src/path/segment.h"

namespace path {

// Box of the whole path (NaN box for a path without points).
Rect bounding_box(const BezierPath& p);
// The same, with the path's segment_sequence already at hand.
Rect bounding_box(const BezierPath& p, const std::vector<Segment>& sequence);

namespace utils {

// Inline: the curve searches ask it tens of thousands of times a path.
inline bool point_approx_eq(Point a, Point b, double tolerance) {
    if (std::isinf(a.x) || std::isinf(a.y) || std::isinf(b.x) || std::isinf(b.y))
        return a.x == b.x && a.y == b.y;
    auto tol = [&](Point p) {
        double m = nan_max(std::fabs(p.x), std::fabs(p.y)) * 1e-10;
        return nan_max(nan_max(m, tolerance), kEpsilon);
    };
    double d = length(a - b);
    if (std::isnan(d)) return false;
    return d <= std::max(tol(a), tol(b));
}

// Segment ended by element i (none at 0, at a move, after a close, or for a
// close that is already back at its start).
std::optional<Segment> segment_at(const BezierPath& p, std::size_t i);
// Segment sequence of a path (empty when the first element is a close).
std::vector<Segment> segment_sequence(const BezierPath& p);
// One entry per element index: the segment at that index or none.
std::vector<std::optional<Segment>> segment_list(const BezierPath& p);

BezierPath to_segments(const BezierPath& p);
BezierPath flatten_to_segments(const BezierPath& p, double tolerance);
Result<BezierPath> reverse_path(const BezierPath& p);
std::optional<BezierPath> rotate_path_start(const BezierPath& p, Point s, std::uint64_t k);
BezierPath path_starting_at(const BezierPath& p, Point s, std::uint64_t k);
Result<BezierPath> orient_path(const PathOrientation& o, const BezierPath& p);
Status close_open_subpaths(BezierPath& p);
// Positions (descending) at which an open subpath ends away from its start.
Result<std::vector<std::uint64_t>> path_end_points(const BezierPath& p);
bool cubic_is_flat(const Segment& c, double tol2);
// With a finite bound only "below the bound or not" is decided (see min_distance).
double segment_distance(const Segment& a, const Segment& b, double tolerance,
                        double bound = std::numeric_limits<double>::infinity());
std::vector<std::pair<Segment, std::uint64_t>> long_segments(const BezierPath& p, std::uint64_t first,
                                                            std::uint64_t last, double min_length);
Result<BezierPath> ok_path_from_elements(std::span<const PathElement> elements);

// Element-list operations.
void collect_vertices(std::span<const PathElement> elements, std::uint64_t first_index, Point& reference,
                      std::vector<std::pair<std::uint64_t, Point>>& vertices);
void close_paths_to_lines(std::span<const PathElement> elements, std::uint64_t first_index,
                          std::pair<std::uint64_t, Point>& last_move, std::uint64_t j,
                          const BezierPath& source, BezierPath& output);
// Drops moves and lines within the tolerance of the previous command's end.
BezierPath thin_commands(std::span<const PathElement> commands, double tolerance);

// Closest point of segment a-b to c (clamped to the ends).
Point closest_on_chord(Point a, Point b, Point c);

}  // namespace utils
}  // namespace path
