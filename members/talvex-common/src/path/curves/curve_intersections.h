/*
 * Declares the position and intersection records, the small fixed-size containers used while
 * clipping, and the functions that work on them. Distance bands and hulls are computed from
 * segments, clip_hull cuts one against the other, and the surviving parameter pairs are collected
 * in CurveIntersections. The containers hold their data inline, so passing them around needs no
 * heap memory.
 */
#pragma once
// Curve/curve intersection by fat-line clipping, with overlap detection, and
// the intersection records shared by the path operations.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "members/talvex-common/src/path/result.h"
#include "members/talvex-common/src/path/segment.h"

namespace path {

// A place on a list of segments.
struct SegmentPosition {
    std::uint64_t segment = 0;
    double t = 0;
    // Equality is exact. same_point is the looser test that also joins the end of one segment to
    // the start of the next.
    friend bool operator==(const SegmentPosition&, const SegmentPosition&) = default;
};

// An intersection between two lists of segments (or a list and itself).
struct SegmentIntersection {
    SegmentPosition first;
    SegmentPosition second;
    friend bool operator==(const SegmentIntersection&, const SegmentIntersection&) = default;
};

namespace curve_intersections {

// Up to nine parameter pairs (t on the first segment, t on the second).
struct CurveIntersections {
    std::uint32_t count = 0;
    // Only the first count entries are meaningful, and begin and end cover just those.
    std::pair<double, double> entries[9];
    const std::pair<double, double>* begin() const { return entries; }
    const std::pair<double, double>* end() const { return entries + count; }
};

// Fixed-capacity parameter list.
struct ParamList {
    double v[4];
    std::uint32_t count = 0;
    void push(double x) {
        // Values beyond the fourth are ignored without notice.
        if (count < 4) v[count++] = x;
    }
    const double* begin() const { return v; }
    const double* end() const { return v + count; }
};

struct HullPoint {
    double t, d;
};
struct HullChain {
    HullPoint pts[4];
    unsigned n = 0;
    // Points must be pushed in order of t, and at most four of them, as there is no check here.
    // Four is enough for the control points of a cubic.
    void push(double t, double d) { pts[n++] = {t, d}; }
};
struct DistanceHull {
    // Both chains begin and end at the same points, which clip_hull relies on when it reads the
    // starting distance from top alone.
    HullChain top, bottom;
};
struct DistanceBand {
    double low, high;
};

bool same_point(const SegmentPosition& p, const SegmentPosition& q);
void dedup_intersections(std::vector<SegmentIntersection>& list);

DistanceBand line_distance_range(const Segment& line, Point b0, Point b1);
DistanceHull line_distances(const Segment& line, Point b0, Point b1);
ParamList line_t_values_at_x(const Segment& line, double x);
ParamList line_t_values_at_y(const Segment& line, double y);

DistanceBand quad_line_distance_range(const Segment& quad, Point a, Point b);
DistanceBand cubic_line_distance_range(const Segment& cubic, Point a, Point b);
DistanceHull quad_line_distances(const Segment& quad, Point a, Point b);
DistanceHull cubic_line_distances(const Segment& cubic, Point a, Point b);
ParamList quad_params_at_x(const Segment& quad, double x);
ParamList quad_params_at_y(const Segment& quad, double y);
ParamList cubic_params_at_x(const Segment& cubic, double x);
ParamList cubic_params_at_y(const Segment& cubic, double y);

ParamList candidate_t_values(Point p, const Segment& c, double tolerance);
std::optional<ParamList> t_values_on_curve(Point p, const Segment& c, double tolerance);
// There are three outcomes: an error, an empty optional when the point is not on the other curve,
// or the matching parameter.
Result<std::optional<double>> t_value_on_other(double t, const Segment& from, const Segment& onto, double tolerance);
void record(double t, const Segment& p, double u, const Segment& q, bool swapped, CurveIntersections& out,
            std::uint32_t end_bits);
// The chains are taken by reference but left unchanged. To search from the far end, the caller
// reverses them first.
std::optional<double> clip_hull(HullChain& top, HullChain& bottom, double dmin, double dmax);

// The order of the curves matters: pairs are (first, second), and end bits 1 and 2 refer to the
// first curve, 4 and 8 to the second.
Result<CurveIntersections> intersect_overlap(const Segment& first, const Segment& second, std::uint32_t end_bits,
                                             double accuracy);
Result<CurveIntersections> intersect_curves(const Segment& first, const Segment& second, std::uint32_t end_bits,
                                            double accuracy);

}  // namespace curve_intersections
}  // namespace path
