// The contours of one hatch group while its patterns are made: a contour of
// a move and lines (as the traced outline gives them) is held as its points,
// sixteen bytes a corner where a path element takes fifty-six; a contour of
// any other form is held as it is. The patterns read one contour at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::hatch {

class HeldContours {
public:
    void add(path::BezierPath&& contour);
    // Contour `i` of `from`, added in the form it is held there.
    void add_copy(const HeldContours& from, uint64_t i);
    // Room for `points` more points in one block (a group whose size is
    // known takes no more than it needs).
    void reserve_points(uint64_t points);
    uint64_t size() const { return entries_.size(); }
    // Every contour is a move and lines, held as points.
    bool all_points() const { return others_.empty(); }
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
    struct Entry {
        uint32_t block = 0; // its block, or its place among the others
        uint32_t first = 0; // its first point in the block
        uint32_t count = 0; // points
        bool other = false;
    };
    const path::Point* points_of(const Entry& e) const { return blocks_[e.block].data() + e.first; }
    // A block with room for `count` points at its end.
    void make_room(uint64_t count);

    // The points in blocks that are never moved: a contour lies within one
    // block, and a new block (growing with what is held) is begun when the
    // last has no room for it.
    std::vector<std::vector<path::Point>> blocks_;
    uint64_t held_points_ = 0;
    std::vector<Entry> entries_;
    std::vector<path::BezierPath> others_;
};

} // namespace talvex::hatch
