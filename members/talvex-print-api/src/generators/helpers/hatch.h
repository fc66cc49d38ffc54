// Hatch fills: the outline of the covered pixels of a process's graphics
// rendered at the hatch resolution becomes closed contours, grouped into
// shapes when asked, and each group is filled with the lines of a pattern.
// Coordinates are hatch-resolution pixels of the drawing's user space.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/generators/helpers/held_contours.h"
#include "members/talvex-print-api/src/generators/helpers/outline_vertex_list.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace talvex::svg_prep {
struct Drawing;
}

namespace talvex::hatch {

struct OutlineVertices {
    double origin_x = 0;
    double origin_y = 0;
    OutlineVertexList vertices;
};

using Contour = path::BezierPath;
using ContourGroup = std::vector<Contour>;

// Limits that end a hatch with an error instead of exhausting memory.
inline constexpr uint64_t kMaxOutlineVertices = 50'000'000;
inline constexpr uint64_t kMaxPatternLines = 10'000'000;

// The corner code at a grid point from its four pixels; 0 for no vertex.
uint8_t vertex_code(bool tl, bool tr, bool bl, bool br);
// Opaque enough and darker than near-white.
bool covered_pixel(const uint8_t* rgba);

// Appends the corners between the pixel row `above` and `row` (RGBA) at
// grid line y; fails once the outline would hold more than `max_vertices`.
Status build_outline_vertices(std::vector<OutlineVertex>& vertices, const std::vector<uint8_t>& above,
    const std::vector<uint8_t>& row, uint64_t y, uint64_t max_vertices = kMaxOutlineVertices);
ErrorOr<OutlineVertices> generate_outline_vertices(const svg_prep::Drawing& graphics, uint16_t resolution,
    uint32_t max_tile_bytes);

std::optional<path::BezierPath> simplify_path(const path::BezierPath& path, double tolerance);
ErrorOr<std::vector<Contour>> vertices_to_paths(double dx, double dy, std::vector<OutlineVertex> vertices,
    double tolerance);
ErrorOr<std::vector<ContourGroup>> generate_contours(double dx, double dy, std::vector<OutlineVertex> vertices,
    bool isolate_shapes, bool combine);
// The same groups, each held as points where it can be.
ErrorOr<std::vector<HeldContours>> generate_held_contours(double dx, double dy, OutlineVertexList vertices,
    bool isolate_shapes, bool combine);

// Where one hatch line meets one contour segment (x in the rotated frame).
struct LineCrossing {
    uint64_t contour = 0;
    double x = 0;
    double t = 0;
    uint64_t segment = 0;
};
// Ascending x, equal positions in their computed order; a NaN position
// sorts last instead of breaking the order.
void sort_line_crossings(std::vector<LineCrossing>& crossings);

// A queued line piece the connected sweep may continue with.
struct OrphanCandidate {
    uint64_t line = 0;       // hatch line of the end entered at
    double x = 0;            // its position along the line
    uint64_t queue_index = 0;
    uint64_t walk_length = 0; // contour segment boundaries passed to reach it
    bool forward = true;
};
// Lower line first, then fewer steps, then nearer to `current_x`; ties keep
// their collected order.
void sort_orphan_candidates(std::vector<OrphanCandidate>& candidates, double current_x);

ErrorOr<path::BezierPath> generate_pattern_lines(const ContourGroup& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution);
ErrorOr<path::BezierPath> generate_pattern_lines(const HeldContours& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution);
// The lines of one group handed to `take` in pieces that, written one after
// another, give the text of writing them as one path: the outline contour
// by contour (when every contour is held as points), sweep and unidirectional
// lines in pieces of whole lines as they are made, any other pattern whole.
Status pattern_lines_each(const HeldContours& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution, const std::function<Status(path::BezierPath&&)>& take);
// The lines of every group in group order, the whole set repeated `passes` times.
ErrorOr<std::vector<path::BezierPath>> pattern_lines(const std::vector<ContourGroup>& groups,
    const settings::HatchPatternType& pattern, uint16_t resolution, uint16_t passes);
ErrorOr<std::vector<path::BezierPath>> pattern_lines(const std::vector<HeldContours>& groups,
    const settings::HatchPatternType& pattern, uint16_t resolution, uint16_t passes);
// The same set handed to `take` in pieces that, written one after another,
// give the text of writing the set's paths in turn: the lines are made once,
// held packed, and read back for each pass.
Status repeated_pattern_lines_each(const std::vector<HeldContours>& groups, const settings::HatchPatternType& pattern,
    uint16_t resolution, uint16_t passes, const std::function<Status(path::BezierPath&&)>& take);
// The same set in the travel order of path::vector_sort::nearest_order_each
// (without rotation), joined as it joins them and handed to `emit` element by
// element. Each group's lines are made once and held packed while the order
// is found, and let go of once written for the last time.
Status sorted_pattern_lines_each(const std::vector<HeldContours>& groups, const settings::HatchPatternType& pattern,
    uint16_t resolution, uint16_t passes, const std::function<void(const path::PathElement&)>& emit);

} // namespace talvex::hatch
