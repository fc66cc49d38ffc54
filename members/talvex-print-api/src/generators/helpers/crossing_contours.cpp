#include "members/talvex-print-api/src/generators/helpers/crossing_contours.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace talvex::hatch {

using path::BezierPath;
using path::PathElement;
using path::Point;

namespace {

// The corners of a contour: the end of every element, the closing one left
// out when it repeats the first.
std::vector<Point> corners_of(const BezierPath& contour)
{
    std::vector<Point> out;
    out.reserve(contour.size());
    for (const PathElement& e : contour)
        if (const auto p = e.end())
            out.push_back(*p);
    if (out.size() > 1 && out.front().x == out.back().x && out.front().y == out.back().y)
        out.pop_back();
    return out;
}

// Whether segments ab and cd have a point in common.
bool segments_meet(Point a, Point b, Point c, Point d)
{
    auto orient = [](Point p, Point q, Point r) {
        const double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return (v > 0) - (v < 0);
    };
    auto within = [](Point p, Point q, Point r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y
            && r.y <= std::max(p.y, q.y);
    };
    const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) || (o3 == 0 && within(c, d, a))
        || (o4 == 0 && within(c, d, b));
}

} // namespace

CrossingContours::CrossingContours(const HeldContours& contours) : contours_(contours)
{
    boxes_.reserve(contours.size());
    BezierPath scratch;
    for (uint64_t i = 0; i < contours.size(); ++i) {
        contours.read(i, scratch);
        Box b;
        for (const PathElement& e : scratch)
            if (const auto p = e.end()) {
                if (b.empty)
                    b = {p->x, p->y, p->x, p->y, false};
                b.x0 = std::min(b.x0, p->x), b.y0 = std::min(b.y0, p->y);
                b.x1 = std::max(b.x1, p->x), b.y1 = std::max(b.y1, p->y);
            }
        boxes_.push_back(b);
    }
}

void CrossingContours::join(std::vector<std::vector<uint64_t>>& groups) const
{
    const uint64_t n = contours_.size();
    constexpr uint64_t kNone = ~uint64_t(0);
    std::vector<uint64_t> group_of(n, kNone);
    for (uint64_t g = 0; g < groups.size(); ++g)
        for (const uint64_t c : groups[g])
            if (c < n && group_of[c] == kNone)
                group_of[c] = g;
    // Only contours whose box meets the box of a contour of another group
    // can cross one.
    std::vector<uint64_t> order;
    for (uint64_t c = 0; c < n; ++c)
        if (group_of[c] != kNone && !boxes_[c].empty)
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [&](uint64_t a, uint64_t b) { return boxes_[a].x0 < boxes_[b].x0; });
    std::vector<bool> near(n, false);
    bool any = false;
    for (size_t i = 0; i < order.size(); ++i) {
        const Box& a = boxes_[order[i]];
        for (size_t j = i + 1; j < order.size() && boxes_[order[j]].x0 <= a.x1; ++j) {
            const Box& b = boxes_[order[j]];
            if (b.y0 > a.y1 || b.y1 < a.y0 || group_of[order[i]] == group_of[order[j]])
                continue;
            near[order[i]] = near[order[j]] = true;
            any = true;
        }
    }
    if (!any)
        return;
    // The segments of those contours in cells of a grid, each cell's
    // segments tested against one another.
    struct Seg {
        Point a, b;
        uint64_t contour;
    };
    std::vector<Seg> segs;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    BezierPath scratch;
    for (uint64_t c = 0; c < n; ++c) {
        if (!near[c])
            continue;
        contours_.read(c, scratch);
        const std::vector<Point> pts = corners_of(scratch);
        for (size_t k = 0; k < pts.size(); ++k)
            segs.push_back({pts[k], pts[(k + 1) % pts.size()], c});
        const Box& b = boxes_[c];
        if (first)
            x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1, first = false;
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    const double area = std::max(1.0, (x1 - x0) * (y1 - y0));
    const double cell = std::max(8.0, 2 * std::sqrt(area / double(std::max<size_t>(segs.size(), 1))));
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
    auto key = [&](int64_t cx, int64_t cy) { return (uint64_t(cx) << 32) ^ uint64_t(uint32_t(cy)); };
    for (uint32_t i = 0; i < segs.size(); ++i) {
        const Seg& s = segs[i];
        const int64_t cx0 = int64_t(std::floor((std::min(s.a.x, s.b.x) - x0) / cell));
        const int64_t cx1 = int64_t(std::floor((std::max(s.a.x, s.b.x) - x0) / cell));
        const int64_t cy0 = int64_t(std::floor((std::min(s.a.y, s.b.y) - y0) / cell));
        const int64_t cy1 = int64_t(std::floor((std::max(s.a.y, s.b.y) - y0) / cell));
        // Traced segments run along an axis or a short way across it; a
        // long slanted one is put in every cell of its box.
        for (int64_t cx = cx0; cx <= cx1; ++cx)
            for (int64_t cy = cy0; cy <= cy1; ++cy)
                cells[key(cx, cy)].push_back(i);
    }
    std::vector<uint64_t> parent(groups.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](uint64_t g) {
        while (parent[g] != g)
            g = parent[g] = parent[parent[g]];
        return g;
    };
    bool joined = false;
    for (const auto& [k, members] : cells)
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j) {
                const Seg& s = segs[members[i]];
                const Seg& t = segs[members[j]];
                const uint64_t gs = root(group_of[s.contour]), gt = root(group_of[t.contour]);
                if (gs == gt || !segments_meet(s.a, s.b, t.a, t.b))
                    continue;
                parent[std::max(gs, gt)] = std::min(gs, gt);
                joined = true;
            }
    if (!joined)
        return;
    // A contour that two joined groups both hold is taken once: twice it
    // would cancel itself out.
    std::vector<std::vector<uint64_t>> out;
    std::vector<uint64_t> place(groups.size(), kNone);
    std::vector<uint64_t> taken_by(n, kNone);
    for (uint64_t g = 0; g < groups.size(); ++g) {
        const uint64_t r = root(g);
        if (place[r] == kNone) {
            place[r] = out.size();
            out.emplace_back();
        }
        for (const uint64_t c : groups[g]) {
            if (c < n && taken_by[c] == place[r])
                continue;
            if (c < n)
                taken_by[c] = place[r];
            out[place[r]].push_back(c);
        }
    }
    groups = std::move(out);
}

} // namespace talvex::hatch
