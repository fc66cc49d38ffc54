#pragma once
// Nearest entry point among the paths still to be ordered.
//
// The travel ordering picks, again and again, the entry point nearest to the
// current point among the paths that may come next. A plain scan makes that
// quadratic in the path count; this tree answers the same question in about
// log n. Its answer is exactly the scan's: the smallest squared distance as
// `dist2` computes it, then the entry that stands first in the current list
// order, then the entry's first point in its own order (start before end, the
// candidates of a closed path in their order).
//
// The tree is built once over every point of every entry; points are switched
// on when their entry becomes eligible and off when it is placed. Nodes keep
// the count of switched-on points below them, so a query never walks into a
// part of the tree whose points are all placed.
#include <cstdint>
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/point.h"

namespace path::vector_sort {

class EntryPointTree {
public:
    struct EntryPoint {
        Point at;
        std::uint32_t entry;  // the entry's input index
        std::uint32_t rank;   // the point's place in its entry's own order
    };
    struct Nearest {
        std::uint32_t entry;
        std::uint32_t rank;
        double distance;
    };

    // Points with a coordinate that is not finite are left out: the scan can
    // never choose them either.
    EntryPointTree(std::vector<EntryPoint> points, std::size_t entryCount);

    void setEnabled(std::uint32_t entry, bool on);

    // `position[entry]` is the entry's current place in the list; ties of
    // distance go to the smaller place. None when no switched-on point has a
    // squared distance below the largest finite double.
    std::optional<Nearest> nearest(Point from, const std::vector<std::size_t>& position) const;

private:
    struct Node {
        double minX, minY, maxX, maxY;
        std::uint32_t alive = 0;
    };
    static constexpr std::size_t kLeafSize = 8;

    void build(std::size_t node, std::size_t lo, std::size_t hi);
    void toggle(std::size_t slot, int delta);
    void search(std::size_t node, std::size_t lo, std::size_t hi, Point from, const std::vector<std::size_t>& position,
                std::optional<Nearest>& best, std::size_t& bestPos) const;
    static double lowerBound(const Node& n, Point from);

    std::vector<EntryPoint> points_;
    std::vector<char> on_;
    std::vector<Node> nodes_;
    // Slots of each entry's points in `points_`.
    std::vector<std::uint32_t> firstSlot_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace path::vector_sort
