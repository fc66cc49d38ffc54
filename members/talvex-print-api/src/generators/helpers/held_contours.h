// The contours of one hatch group while its patterns are made. A contour of
// a move and lines (as the traced outline gives them) whose corners lie on
// the pixel grid moved by the holding's grid origin is held as whole-number
// grid points, eight bytes a corner where a path element takes fifty-six;
// any other contour is held as it is. What is read back is what was added,
// bit for bit. The patterns read one contour at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::hatch {

class HeldContours {
public:
    HeldContours() = default;
    explicit HeldContours(path::Point grid_origin) : origin_(grid_origin) {}
    path::Point grid_origin() const { return origin_; }

    void add(path::BezierPath&& contour);
    // Contour `i` of `from`, added in the form it is held there.
    void add_copy(const HeldContours& from, uint64_t i);
    // Room for `points` more points in one block (a group whose size is
    // known takes no more than it needs).
    void reserve_points(uint64_t points);
    uint64_t size() const { return entries_.size(); }
    // Every contour is a move and lines.
    bool all_points() const { return curved_ == 0; }
    // The elements of contour `i`.
    uint64_t elements(uint64_t i) const;
    // Contour `i` as its path, into `out` (which it replaces).
    void read(uint64_t i, path::BezierPath& out) const;
    // The same, added at the end of `out`.
    void append_to(uint64_t i, path::BezierPath& out) const;
    // Every contour as its path, in order, each without spare room; the
    // held points are let go of as the paths are made.
    std::vector<path::BezierPath> take_paths();

private:
    struct GridPoint {
        int32_t x = 0, y = 0;
    };
    enum Form : uint32_t { OnGrid, Straight, Curved };
    struct Entry {
        uint32_t block = 0;     // its block, or its place among the others
        uint32_t first = 0;     // its first point in the block
        uint32_t count : 30 = 0; // points
        uint32_t form : 2 = OnGrid;
    };
    static constexpr uint64_t kMaxGridContour = (uint64_t(1) << 30) - 1;
    const GridPoint* points_of(const Entry& e) const { return blocks_[e.block].data() + e.first; }
    std::optional<GridPoint> on_grid(path::Point p) const;
    path::Point from_grid(GridPoint g) const { return {double(g.x) + origin_.x, double(g.y) + origin_.y}; }
    void add_other(path::BezierPath&& contour, Form form);
    // A block with room for `count` points at its end.
    void make_room(uint64_t count);

    path::Point origin_;
    // The points in blocks that are never moved: a contour lies within one
    // block, and a new block (growing with what is held) is begun when the
    // last has no room for it.
    std::vector<std::vector<GridPoint>> blocks_;
    uint64_t held_points_ = 0;
    uint64_t curved_ = 0;
    std::vector<Entry> entries_;
    std::vector<path::BezierPath> others_;
};

} // namespace talvex::hatch
