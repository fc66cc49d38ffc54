/*
 * Cuts a path before each move element and drops pieces of fewer than two elements, such as a lone
 * move.
 */
#include "members/talvex-common/src/path/curves/traversable.h"

namespace path::traversable {

std::vector<BezierPath> split_subpaths(BezierPath p) {
    std::vector<BezierPath> out;
    if (p.empty()) return out;
    std::size_t prev = 0;
    auto take = [&](std::size_t b) {
        if (b - prev >= 2) out.emplace_back(p.begin() + std::ptrdiff_t(prev), p.begin() + std::ptrdiff_t(b));
        prev = b;
    };
    // Kinds Move, Line, Move, Line, Line cut at 0, 2 and 5: an empty piece, then runs of 2 and 3.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].kind == PathElement::Move) take(i);
    take(p.size());
    return out;
}

std::vector<BezierPath> split_all_subpaths(std::vector<BezierPath> paths) {
    std::vector<BezierPath> out;
    for (BezierPath& p : paths)
        for (BezierPath& s : split_subpaths(std::move(p))) out.push_back(std::move(s));
    return out;
}

}  // namespace path::traversable
