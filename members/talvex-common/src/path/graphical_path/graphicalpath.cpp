#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"

#include <algorithm>
#include <map>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/utils.h"

namespace path::graphical_path {

Rect GraphicalPath::bounding_box() const {
    if (!m_cache) m_cache = path::bounding_box(m_elements);
    return *m_cache;
}

double GraphicalPath::tolerance() const { return relative_tolerance(bounding_box()); }

bool segment_leaves_path(const BezierPath& inner, std::uint64_t k, const std::vector<double>& params,
                         const BezierPath& outer) {
    auto seg = utils::segment_at(inner, k);
    if (!seg) return false;
    double prev = 0;
    for (double t : params) {
        double m = prev + std::fabs(t - prev) * 0.5;
        if (pathops::winding_number(outer, seg->point_at(m)) == 0) return true;
        prev = t;
    }
    return false;
}

bool GraphicalPath::contains(const GraphicalPath& other) const {
    Rect mine = bounding_box(), theirs = other.bounding_box();
    if (!(join_rects(mine, theirs) == mine)) return false;
    for (const PathElement& e : other.m_elements) {
        auto q = e.end();
        if (!q) continue;
        if (pathops::winding_number(m_elements, *q) == 0) return false;
    }
    auto ints = pathops::find_intersections(m_elements, other.m_elements, 0.001);
    if (ints.empty()) return true;
    if (!m_nonzero) return false;
    std::map<std::uint64_t, std::vector<double>> by_segment;
    for (const auto& i : ints) by_segment[i.second.segment].push_back(i.second.t);
    for (auto& [k, params] : by_segment) {
        params.push_back(1.0);
        std::sort(params.begin(), params.end());
        if (segment_leaves_path(other.m_elements, k, params, m_elements)) return false;
    }
    return true;
}

namespace {

// The segments of a path without the moves and lines that end within the
// tolerance of the point before them, as utils::thin_commands drops them, but
// for a move that starts a contour where the contour before it came back to
// its start: dropped, it would join two closed contours into one that passes
// through that point twice, and the offset would treat the pair as a single
// contour crossing itself instead of two contours side by side.
BezierPath thin_for_offset(const BezierPath& segments, double tolerance) {
    BezierPath out;
    out.reserve(segments.size());
    const double t2 = tolerance * tolerance;
    auto near = [t2](Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= t2; };
    bool started = false, drawn = false;
    Point prev{}, start{};
    for (const PathElement& c : segments) {
        const Point q = c.end().value_or(prev);
        const bool line_or_move = c.kind == PathElement::Move || c.kind == PathElement::Line;
        bool short_step = line_or_move && started && near(q, prev);
        if (short_step && c.kind == PathElement::Move && drawn && near(prev, start)) short_step = false;
        prev = q;
        if (short_step) continue;
        out.push_back(c);
        started = true;
        if (c.kind == PathElement::Move) {
            start = q;
            drawn = false;
        } else {
            drawn = true;
        }
    }
    return out;
}

}  // namespace

std::vector<GraphicalPath> normalize_for_offset(const std::vector<GraphicalPath>& paths, double tolerance) {
    std::vector<GraphicalPath> out;
    out.reserve(paths.size());
    for (const GraphicalPath& g : paths) {
        GraphicalPath n(thin_for_offset(utils::to_segments(g.elements()), tolerance), g.nonzero());
        n.set_cached_box(g.cached_box());
        out.push_back(std::move(n));
    }
    return out;
}

}  // namespace path::graphical_path
