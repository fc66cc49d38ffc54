/*
 * Declares the stages that a path boolean runs through, together with the records passed between
 * them. Both operands are cut where they meet, the resulting parts become PathPiece entries, rays
 * cast across them yield RayCrossing lists, and a walk along each ray decides which pieces are
 * kept before they are chained into one path. Pieces and chain links point at paths they do not
 * own, so the cut paths must stay alive and unmoved until the result is built. Pieces are also
 * addressed by their place in the list, which must therefore keep its order.
 */
#pragma once
// Path operations: intersection search and cutting of segment lists, ray
// crossings, and the path boolean operation.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "members/talvex-common/src/path/curves/curve_intersections.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/rect.h"

namespace path::offset::records {
// Declared only, which is enough for the reference parameters below; code that builds or uses an
// index needs the full type.
class BoxIndex;
}

namespace path::pathops {

// ---- Cutting segment lists ------------------------------------------------

// Where a list is cut; the snap point is present for cuts at an intersection.
struct SplitPoint {
    std::uint64_t segment = 0;
    double t = 0;
    std::optional<Point> snap;
};

// One instruction of a split run.
struct SplitRequest {
    std::uint64_t segment = 0;
    bool partial = false;
    double t0 = 0, t1 = 0;
};

// Outcome of one request: a piece, nothing (skipped) or an error.
Result<std::optional<SegmentEntry>> split_segment_slot(const SplitRequest& request, const SegmentRun& slots);
Result<std::optional<RecordEntry>> split_traced_segment(const SplitRequest& request, const RecordRun& entries);
Result<SegmentRun> split_run(const std::optional<SplitRequest>& head,
                             const std::optional<std::pair<std::uint64_t, std::uint64_t>>& whole,
                             const std::optional<SplitRequest>& tail, const SegmentRun& list);
Result<RecordRun> split_run(const std::optional<SplitRequest>& head,
                            const std::optional<std::pair<std::uint64_t, std::uint64_t>>& whole,
                            const std::optional<SplitRequest>& tail, const RecordRun& list);

std::vector<double> roots_in_unit_interval(const Roots& roots);
std::vector<double> params_in_range(std::span<const double> pair, const std::vector<double>& values,
                                    std::pair<double, double> range);
// Cut positions (head, the second position of every record, tail) paired
// with the items in order; as many as the shorter of the two.
template <class Item>
std::vector<std::tuple<std::uint64_t, double, const Item*>> pair_cut_positions(
    std::optional<std::pair<std::uint64_t, double>> head, std::vector<SegmentIntersection> records,
    std::optional<std::pair<std::uint64_t, double>> tail, const std::vector<Item>& items) {
    // Pairing is purely by rank, so the records must already be in the order of the items. A head,
    // two records and no tail make three positions; with four items the last one is left out, and
    // without the head every item would pair with the position one place later.
    std::vector<std::pair<std::uint64_t, double>> positions;
    if (head) positions.push_back(*head);
    // Only the second side of a record is read, so the result describes cuts of the second list.
    for (const SegmentIntersection& r : records) positions.emplace_back(r.second.segment, r.second.t);
    if (tail) positions.push_back(*tail);
    std::vector<std::tuple<std::uint64_t, double, const Item*>> out;
    // The tuples point into `items`, which must outlive them and must not be resized meanwhile; a
    // temporary list would leave them dangling.
    for (std::size_t k = 0; k < positions.size() && k < items.size(); ++k)
        out.emplace_back(positions[k].first, positions[k].second, &items[k]);
    return out;
}

std::vector<SegmentIntersection> find_intersections(const BezierPath& first, const BezierPath& second,
                                                    double tolerance);
std::vector<SegmentIntersection> find_record_intersections(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           double tolerance);
// The same with the second list's boxes indexed once (for many first lists).
std::vector<SegmentIntersection> find_record_intersections(const std::vector<SegmentRecord>& first,
                                                           const std::vector<SegmentRecord>& second,
                                                           const offset::records::BoxIndex& second_boxes,
                                                           double tolerance);
Result<Point> intersection_point(const SegmentRun& first, const SegmentRun& second, const SegmentIntersection& i);
Result<Point> intersection_point(const RecordRun& first, const RecordRun& second, const SegmentIntersection& i);
// Single-list twin: the shared point, once for each side.
Result<std::pair<Point, Point>> intersection_point(const RecordRun& list, const SegmentIntersection& i);

Result<SegmentRun> split_path_segments(const SegmentRun& list, SegmentPosition start, SegmentPosition end);
Result<RecordRun> split_segments(const RecordRun& list, SegmentPosition start, SegmentPosition end,
                                 std::optional<Point> start_snap, std::optional<Point> end_snap);
void snap_run(SegmentRun& run, const SplitPoint& start, const SplitPoint& end);
void snap_run(RecordRun& run, const SplitPoint& start, const SplitPoint& end);

std::optional<Point> incoming_derivative(const RecordRun& list, std::uint64_t k, double t);
std::optional<Point> outgoing_derivative(const RecordRun& list, std::uint64_t k, double t);
Result<std::vector<std::array<std::uint64_t, 4>>> intersection_derivatives(
    const RecordRun& list, const std::vector<SegmentIntersection>& intersections);

// ---- Self-intersections -----------------------------------------------------

using IndexedEntry = std::pair<std::uint64_t, const SegmentRecord*>;  // null: nothing

std::vector<SegmentIntersection> all_segment_intersections(const std::vector<IndexedEntry>& entries,
                                                           double tolerance, bool exclude_shared,
                                                           std::uint64_t first_index, std::uint64_t last_index);
void later_pair_intersections(const std::vector<IndexedEntry>& entries, std::uint64_t i, const SegmentRecord& r,
                              double tolerance, bool exclude_shared, std::uint64_t first_index,
                              std::uint64_t last_index, std::vector<SegmentIntersection>& out);
Result<std::vector<std::pair<double, double>>> cubic_self_intersections(const Segment& c, double tolerance);
std::vector<SegmentIntersection> self_intersection_records(std::uint64_t i,
                                                           const std::vector<std::pair<double, double>>& pairs);

// ---- Splitting at intersections ---------------------------------------------

Result<std::pair<std::vector<BezierPath>, std::vector<BezierPath>>> split_paths_at(
    const BezierPath& first, const BezierPath& second, const std::vector<SegmentIntersection>& intersections);
Result<std::pair<std::vector<RecordRun>, std::vector<RecordRun>>> split_record_lists(
    const RecordRun& first, const RecordRun& second, const std::vector<SegmentIntersection>& intersections);
Result<std::vector<RecordRun>> split_records_at(const RecordRun& list,
                                                const std::vector<SegmentIntersection>& intersections);
Result<std::vector<SegmentIntersection>> self_intersections(const std::vector<IndexedEntry>& entries,
                                                            bool exclude_shared, double tolerance);
Result<std::vector<SegmentIntersection>> record_self_intersections(const std::vector<SegmentRecord>& list,
                                                                   double tolerance);
Result<std::vector<std::vector<SegmentRecord>>> split_at_self_intersections(const std::vector<SegmentRecord>& list,
                                                                            double tolerance);
Result<std::vector<std::vector<SegmentRecord>>> split_at_record_intersections(
    const std::vector<SegmentRecord>& first, const std::vector<SegmentRecord>& second, double tolerance);
Result<std::vector<std::vector<SegmentRecord>>> split_at_record_intersections(
    const std::vector<SegmentRecord>& first, const std::vector<SegmentRecord>& second,
    const offset::records::BoxIndex& second_boxes, double tolerance);
BezierPath run_to_path(const SegmentRun& run);
std::vector<std::vector<SegmentRecord>> drop_empty_entries(std::vector<RecordRun> runs);
RecordRun to_run(const std::vector<SegmentRecord>& list);

// ---- Ray crossings ---------------------------------------------------------

struct PieceCrossing {
    // Place along the ray. path_operation sorts the crossings of all pieces by it, so it must be
    // comparable between pieces hit by the same ray.
    double position;
    double t;
    // Signed step that the walk adds to the winding count of the piece's operand.
    std::int32_t direction;
};
// path_operation starts the ray one unit beyond the largest x of the joint box (largest y for the
// vertical twin), and gives the cut value as the other coordinate.
std::vector<PieceCrossing> ray_crossings(const BezierPath& p, double x, double y);
std::vector<PieceCrossing> ray_crossings_vertical(const BezierPath& p, double x, double y);
std::vector<PieceCrossing> segment_ray_crossings(const Segment& s, double x, double y);
// Sum of the directions of the horizontal ray's crossings.
int winding_number(const BezierPath& p, Point q);

// ---- Boolean operation ------------------------------------------------------

struct PathPiece {
    // Decides which way a ray is cast at this piece, and lets rays that pass outside it skip the
    // crossing search.
    Rect bounds;
    // Equal to the piece's place in its list. Crossings refer back through it, so pieces must not
    // be erased or reordered after collecting.
    std::uint64_t index = 0;
    // 0 is the first operand; any other value counts as the second.
    std::uint64_t source = 0;
    const BezierPath* path = nullptr;
    // Set once a ray has judged the piece or it was left out as a sliver. The ray loop runs until
    // this holds for the whole list.
    bool classified = false;
    // The verdict that reconnect reads. A later ray that crosses the piece again writes it anew,
    // so the last crossing decides.
    bool kept = false;
};

// A kept piece in the order of output, with how it attaches to the link before it.
struct ChainLink {
    const BezierPath* path = nullptr;
    // Set when the link starts where the previous one ends; its first element is then dropped on
    // output so that the subpath goes on.
    bool continues = false;
    // Set when the piece has to be walked from its end to its start.
    bool reversed = false;
};

// A link not yet placed that has an end near the current chain end; `position` is its index in the
// list of links.
struct ChainCandidate {
    Point start;
    std::uint64_t position;
    Point end;
};

struct RayCrossing {
    double position;
    // Index into the piece list. A value past its end is allowed: the crossing still counts
    // towards the winding but marks no piece.
    std::uint64_t piece;
    std::uint64_t source;
    std::int32_t winding;
    std::uint8_t marker = 0;  // 2 ends the walk
};

// Bits that are combined into one rule, where a piece is kept if any bit of its own operand
// applies. Difference is 5 = 1 + 4: outline of the first outside the second, plus outline of the
// second inside the first. The coincident bits only add pieces, they never remove one.
enum PathOperationRule : std::uint32_t {
    KEEP_FIRST_OUTSIDE = 1,
    KEEP_FIRST_INSIDE = 2,
    KEEP_SECOND_INSIDE = 4,
    KEEP_SECOND_OUTSIDE = 8,
    KEEP_FIRST_COINCIDENT = 16,
    KEEP_SECOND_COINCIDENT = 32,
};

// The right-hand side of an operation; the first operand is handed to apply_operation separately.
// The two clip kinds leave open subpaths open, while Difference, Intersection and Union close them
// first. Append merely joins the element lists.
struct PathOperation {
    enum Kind : unsigned char { Difference, ClipOutside, Intersection, ClipInside, Union, Append };
    Kind kind;
    BezierPath second;
};

// Walk state of one ray.
struct WalkState {
    // Minus infinity until the operand is first crossed. The distance to the other operand's
    // position is then infinite, so nothing coincides with an operand the ray has not met yet.
    double last_position[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    // Only the parity is read, which is the even-odd rule: counts of 1 and -1 are both inside, 2
    // is outside again.
    std::int32_t winding[2] = {0, 0};
    // Meaningful only while has_previous is set, like previous_source.
    std::uint64_t previous_piece = 0;
    std::uint64_t previous_source = 0;
    bool has_previous = false;
};

// Takes the list by value and returns it extended, so calls can be nested to gather both operands.
// The pieces point into `paths`.
std::vector<PathPiece> collect_pieces(std::vector<PathPiece> existing, std::uint64_t source,
                                      const std::vector<BezierPath>& paths);
Result<BezierPath> reconnect(const std::vector<PathPiece>& pieces, double w);
// Expects the crossings sorted by position and a fresh state for each ray. Returns true only when
// a marker ended the walk early. newly_met is set when a piece is classified for the first time
// and is never cleared here.
bool classify_crossings(const std::vector<RayCrossing>& crossings, WalkState& state, double tolerance,
                        std::uint32_t flags, std::vector<PathPiece>& pieces, bool& newly_met);

using ClassificationStep = std::function<bool(const std::vector<RayCrossing>&, std::vector<PathPiece>&)>;
// The step must classify at least one new piece per ray and return whether it did; a false return
// makes the operation fail.
Result<BezierPath> path_operation(std::vector<PathPiece>& pieces, const ClassificationStep& step, const Rect& union_box,
                                  double w);
Result<BezierPath> combine_paths(const BezierPath& first, const BezierPath& second, std::uint32_t rule, bool close,
                                 double tolerance);
Result<BezierPath> apply_operation(const BezierPath& first, PathOperation operation, double tolerance);

}  // namespace path::pathops
