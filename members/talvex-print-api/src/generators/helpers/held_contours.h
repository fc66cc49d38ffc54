// The contours of one hatch group while its patterns are made: a contour of
// a move and lines (as the traced outline gives them) is held as its points,
// sixteen bytes a corner where a path element takes fifty-six; a contour of
// any other form is held as it is. The patterns read one contour at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::hatch {

class HeldContours {
public:
    void add(path::BezierPath&& contour);
    uint64_t size() const { return entries_.size(); }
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
        uint64_t first = 0; // its first point, or its place among the others
        uint32_t count = 0; // points
        bool other = false;
    };
    std::deque<path::Point> points_;
    std::vector<Entry> entries_;
    std::vector<path::BezierPath> others_;
};

} // namespace talvex::hatch
