/*
 * Answers nearest-point queries over a fixed set of points whose entries are switched on and off.
 * The constructor filters and reorders the points into a binary tree stored in an array, where
 * node n has children 2n and 2n+1 and each range of slots is halved by count. Nodes do not store
 * their range, so build, toggle and search must compute the same midpoint and leaf test. Every
 * point starts switched off, so nearest finds nothing until setEnabled has been called.
 */
#include "members/talvex-common/src/path/entrypointtree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace path::vector_sort {

namespace {
constexpr double kFar = std::numeric_limits<double>::max();
}

EntryPointTree::EntryPointTree(std::vector<EntryPoint> points, std::size_t entryCount) {
    // A NaN would also break the ordering that nth_element needs in build.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const EntryPoint& p) { return !std::isfinite(p.at.x) || !std::isfinite(p.at.y); }),
                 points.end());
    points_ = std::move(points);
    on_.assign(points_.size(), 0);
    // Must run before the slot tables are filled, because it moves points to other slots.
    if (!points_.empty()) build(1, 0, points_.size());

    firstSlot_.assign(entryCount + 1, 0);
    // Counts go one place up so that the running sum gives range starts. Entries 0, 2, 0 with
    // entryCount 3 give {0, 2, 2, 3}: entry 1 has an empty range. Every entry must be below
    // entryCount.
    for (const EntryPoint& p : points_) ++firstSlot_[p.entry + 1];
    for (std::size_t i = 0; i < entryCount; ++i) firstSlot_[i + 1] += firstSlot_[i];
    slots_.resize(points_.size());
    // A copy of the range starts serves as write cursors, leaving firstSlot_ intact.
    std::vector<std::uint32_t> fill(firstSlot_.begin(), firstSlot_.end() - 1);
    for (std::size_t s = 0; s < points_.size(); ++s) slots_[fill[points_[s].entry]++] = static_cast<std::uint32_t>(s);
}

// The range must not be empty; splitting just ranges above kLeafSize keeps both halves filled.
void EntryPointTree::build(std::size_t node, std::size_t lo, std::size_t hi) {
    if (nodes_.size() <= node) nodes_.resize(node + 1);
    Node n{points_[lo].at.x, points_[lo].at.y, points_[lo].at.x, points_[lo].at.y, 0};
    for (std::size_t i = lo + 1; i < hi; ++i) {
        const Point& q = points_[i].at;
        n.minX = std::min(n.minX, q.x);
        n.minY = std::min(n.minY, q.y);
        n.maxX = std::max(n.maxX, q.x);
        n.maxY = std::max(n.maxY, q.y);
    }
    nodes_[node] = n;
    if (hi - lo <= kLeafSize) return;
    // Splitting along the wider side keeps the boxes compact, which lets search skip more of them.
    const bool alongX = n.maxX - n.minX >= n.maxY - n.minY;
    const std::size_t mid = lo + (hi - lo) / 2;
    // A full sort is not needed: it is enough that nothing before mid is greater than what
    // follows. 20 points split into 10 and 10, then into leaves of 5.
    std::nth_element(points_.begin() + static_cast<std::ptrdiff_t>(lo), points_.begin() + static_cast<std::ptrdiff_t>(mid),
                     points_.begin() + static_cast<std::ptrdiff_t>(hi), [alongX](const EntryPoint& a, const EntryPoint& b) {
                         return alongX ? a.at.x < b.at.x : a.at.y < b.at.y;
                     });
    build(2 * node, lo, mid);
    build(2 * node + 1, mid, hi);
}

void EntryPointTree::toggle(std::size_t slot, int delta) {
    std::size_t node = 1, lo = 0, hi = points_.size();
    for (;;) {
        // Every node from the root to the leaf is adjusted, so alive stays equal to the
        // switched-on points below it.
        nodes_[node].alive = static_cast<std::uint32_t>(static_cast<int>(nodes_[node].alive) + delta);
        if (hi - lo <= kLeafSize) return;
        const std::size_t mid = lo + (hi - lo) / 2;
        if (slot < mid) {
            node = 2 * node, hi = mid;
        } else {
            node = 2 * node + 1, lo = mid;
        }
    }
}

void EntryPointTree::setEnabled(std::uint32_t entry, bool on) {
    if (entry + 1 >= firstSlot_.size()) return;
    for (std::uint32_t k = firstSlot_[entry]; k < firstSlot_[entry + 1]; ++k) {
        const std::uint32_t slot = slots_[k];
        // Skipping slots already in the wanted state makes repeated calls harmless; counting one
        // twice would spoil alive.
        if (static_cast<bool>(on_[slot]) == on) continue;
        on_[slot] = on ? 1 : 0;
        toggle(slot, on ? 1 : -1);
    }
}

// Never above the squared distance `dist2` gives for any point of the box:
// subtraction, squaring and addition round monotonically.
double EntryPointTree::lowerBound(const Node& n, Point from) {
    // For a box from x = 2 to 5, a query at 1 gives 1, at 7 gives 2, and at 3 gives 0.
    const double dx = from.x < n.minX ? n.minX - from.x : from.x > n.maxX ? from.x - n.maxX : 0.0;
    const double dy = from.y < n.minY ? n.minY - from.y : from.y > n.maxY ? from.y - n.maxY : 0.0;
    return dx * dx + dy * dy;
}

// position must have an element for every entry that is switched on, as it is indexed without a
// check.
std::optional<EntryPointTree::Nearest> EntryPointTree::nearest(Point from, const std::vector<std::size_t>& position) const {
    std::optional<Nearest> best;
    std::size_t bestPos = 0;
    if (!points_.empty()) search(1, 0, points_.size(), from, position, best, bestPos);
    return best;
}

void EntryPointTree::search(std::size_t node, std::size_t lo, std::size_t hi, Point from,
                            const std::vector<std::size_t>& position, std::optional<Nearest>& best,
                            std::size_t& bestPos) const {
    const Node& n = nodes_[node];
    if (n.alive == 0) return;
    // Ties must still be seen: only a box strictly farther than the best is skipped.
    const double bound = lowerBound(n, from);
    // Until a point is found, kFar is the limit, which also rules out distances that overflow to
    // infinity.
    if (best ? bound > best->distance : !(bound < kFar)) return;
    if (hi - lo <= kLeafSize) {
        for (std::size_t s = lo; s < hi; ++s) {
            if (!on_[s]) continue;
            const EntryPoint& p = points_[s];
            const double d = dist2(from, p.at);
            bool take;
            if (!best) {
                take = d < kFar;
            } else if (d < best->distance) {
                take = true;
            } else if (d == best->distance) {
                // build has shuffled the slots, so scan order cannot settle a tie. At equal
                // distance, place 1 beats place 3, and within one entry the lower rank wins.
                const std::size_t pos = position[p.entry];
                take = pos < bestPos || (pos == bestPos && p.rank < best->rank);
            } else {
                take = false;
            }
            if (take) {
                best = Nearest{p.entry, p.rank, d};
                bestPos = position[p.entry];
            }
        }
        return;
    }
    const std::size_t mid = lo + (hi - lo) / 2;
    const double left = lowerBound(nodes_[2 * node], from);
    const double right = lowerBound(nodes_[2 * node + 1], from);
    // Visiting the nearer child first tends to shrink the best distance early, so the other may be
    // skipped on entry. The order affects the work done, not the answer.
    if (left <= right) {
        search(2 * node, lo, mid, from, position, best, bestPos);
        search(2 * node + 1, mid, hi, from, position, best, bestPos);
    } else {
        search(2 * node + 1, mid, hi, from, position, best, bestPos);
        search(2 * node, lo, mid, from, position, best, bestPos);
    }
}

}  // namespace path::vector_sort
