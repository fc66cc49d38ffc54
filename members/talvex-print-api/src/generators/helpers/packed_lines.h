// A hatch group's lines held while the travel order of the groups is found:
// a byte for each element's kind and its points at sixteen bytes each, where
// a path element takes fifty-six. The points lie in blocks that are never
// moved, each as large as the points held before it: a long group is not
// copied as it grows, and a group of a few lines takes little more than it
// needs. Read back as added, bit for bit.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/rect.h"
#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex::hatch {

class PackedLines {
public:
    using ElementSink = std::function<void(const path::PathElement&)>;

    // The elements of `piece` added at the end.
    void add(const path::BezierPath& piece);
    uint64_t size() const { return kinds_.size(); }
    bool empty() const { return kinds_.empty(); }
    // Every element in turn.
    void each(const ElementSink& emit) const;
    // The elements of path::utils::reverse_path of the whole, in turn; lines
    // of moves and lines from a move are read backwards where they are held.
    Status each_reversed(const ElementSink& emit) const;
    // path::OrderJoin::tolerance_of the whole.
    double join_tolerance() const;
    // The whole handed to `take` in paths that, written one after another,
    // give the text of writing the whole: of moves and lines, pieces of up
    // to `elements` (each element is written on its own); else the whole.
    Status each_piece(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take) const;
    // The same three, for the last reading: each block of points is let go
    // of once read, and the rest at the end (left empty).
    void take_each(const ElementSink& emit);
    Status take_each_reversed(const ElementSink& emit);
    Status take_pieces(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take);
    // The whole as one path.
    path::BezierPath path() const;
    // Lets go of what is held.
    void clear();

private:
    static int points_of(path::PathElement::Kind k);
    // The walks of each, each_reversed and each_piece; a PackedLines that is
    // not const lets go of its blocks as they are read.
    template <class Self>
    static void walk(Self& self, const ElementSink& emit);
    template <class Self>
    static Status walk_reversed(Self& self, const ElementSink& emit);
    template <class Self>
    static Status walk_pieces(Self& self, uint64_t elements, const std::function<Status(path::BezierPath&&)>& take);
    void push_point(path::Point p);

    std::vector<path::PathElement::Kind> kinds_;
    // The largest blocks are mapped memory of their own, so that one let go
    // of goes back to the system at once (through the heap it would stay).
    using Block = std::vector<path::Point, raster::UninitialisedAllocator<path::Point>>;
    std::vector<Block> blocks_;
    uint64_t points_ = 0;
    // The box of the moves' and lines' points, NaN sides giving way.
    path::Rect box_{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    bool curved_ = false;      // a quad or a cubic is held
    bool plain_ = true;        // only moves and lines
    bool moves_lines_ = true;  // only moves and lines, the first a move
};

} // namespace talvex::hatch
