#pragma once
// Kerf offsetting: joints between offset pieces, the offset of one subpath and
// the offset entry for a graphical path.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "members/talvex-common/src/path/curves/offset/offsetsettings.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"
#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/result.h"

namespace path::offset {

struct Trim {
    std::uint64_t index;
    double lower, upper;
};
struct Insert {
    std::uint64_t index;
    std::vector<SegmentRecord> records;
};
using OffsetAction = std::variant<Trim, Insert>;

// The actions of the joint of a and b, added to `out` (a list kept for all
// joints of a contour, so that a joint adds no list of its own).
Status joint_actions(std::uint64_t index_a, const SegmentRecord& a, std::uint64_t index_b, const SegmentRecord& b,
                     LineJoin line_join, double distance, double tolerance, std::vector<OffsetAction>& out);
std::optional<Point> segment_end_direction(const Segment& s, bool at_start, double tolerance);
// Cubic approximation of a circular arc, within the tolerance.
std::vector<Segment> arc_segments(Point centre, double radius, double start_angle, double sweep, double tolerance);
// Offset of one segment (lines exactly, curves fitted within the tolerance).
std::vector<Segment> offset_segment(const Segment& s, double distance, double tolerance);

Result<std::vector<SegmentRecord>> offset_subpath_records(const std::vector<SegmentRecord>& records, LineJoin line_join,
                                                          double distance, double tolerance);
// offset_subpath_records at the distance and at its negative (first and
// second), the source measured once for both.
Result<std::pair<std::vector<SegmentRecord>, std::vector<SegmentRecord>>> offset_subpath_records_both(
    const std::vector<SegmentRecord>& records, LineJoin line_join, double distance, double tolerance);
Result<std::vector<SegmentRecord>> apply_joints(std::vector<SegmentRecord> records, bool closed, LineJoin line_join,
                                                double distance, double tolerance);
Result<bool> subpath_is_closed(const std::vector<SegmentRecord>& records, double tolerance);
Result<bool> path_is_closed(const BezierPath& p, double tolerance);

// Runs `body` once for every index below `count`, in any order and on any
// threads, and returns when all have run. The subpaths of an offset are
// independent of each other: a caller with a thread pool hands it in; by
// default they are offset one after the other on the calling thread. The
// result does not depend on it.
using ForEachIndex = std::function<void(std::size_t count, const std::function<void(std::size_t)>& body)>;

Result<BezierPath> offset_paths(const graphical_path::GraphicalPath& path, const OffsetSettings& settings,
                                bool option1, bool option2, double tolerance, const ForEachIndex& each = {});
Result<std::vector<BezierPath>> offset_path_list(const std::vector<graphical_path::GraphicalPath>& paths,
                                                 const OffsetSettings& settings, bool option1, bool option2,
                                                 double tolerance, const ForEachIndex& each = {});
BezierPath merge_offset_paths(const std::vector<BezierPath>& paths, double tolerance);
double path_tolerance(const BezierPath& p);

}  // namespace path::offset
