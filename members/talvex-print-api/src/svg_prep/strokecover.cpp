#include "members/talvex-print-api/src/svg_prep/strokecover.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace talvex::svg {

namespace {

// The pen's half width a pixel's whole square needs around the outline: the
// pixel's diagonal (1.414), the round joins' polygons (within 0.1 pixel of
// the circle) and a margin for the rasteriser's rounding.
constexpr double kCoveringHalfWidth = 1.57;

// Smallest stretch of the linear map (its smaller singular value).
double least_stretch(double xx, double yx, double xy, double yy)
{
    const double e = xx * xx + yx * yx + xy * xy + yy * yy;
    const double det = xx * yy - xy * yx;
    const double root = std::sqrt(std::max(0.0, e * e - 4 * det * det));
    return std::sqrt(std::max(0.0, (e - root) / 2));
}

struct Vec {
    double x, y;
};

// Whether the rasteriser draws the corner between `in` and `out` as a miter
// under `limit`, with room to spare for rounding: its test is
// limit² (1 − cos) ≥ 2 for the angle between the incoming direction and the
// reversed outgoing one, and each direction may turn by up to `slack`.
bool clear_miter(Vec in, Vec out, double limit, double slack)
{
    // Lengths by their squares (no call per corner); a square that
    // overflows fails the test of finiteness.
    const double li2 = in.x * in.x + in.y * in.y, lo2 = out.x * out.x + out.y * out.y;
    if (!(li2 > 0) || !(lo2 > 0) || !std::isfinite(li2) || !std::isfinite(lo2))
        return false;
    const double cos_corner = -(in.x * out.x + in.y * out.y) / (std::sqrt(li2) * std::sqrt(lo2));
    return limit * limit * (1 - cos_corner) >= 2 + limit * limit * slack;
}

} // namespace

bool stroke_covers_fill_edge(const Node& n, double xx, double yx, double xy, double yy)
{
    if (!n.fill || !n.stroke)
        return false;
    const Fill& f = *n.fill;
    const Stroke& s = *n.stroke;
    if (f.paint.kind != Paint::Kind::Color || f.opacity != 1.0f || s.paint.kind != Paint::Kind::Color
        || s.opacity != 1.0f || !s.dash_array.empty() || s.tiles_only)
        return false;
    if (s.join == Stroke::Join::Bevel)
        return false;
    const double half = 0.5 * double(s.width) * least_stretch(xx, yx, xy, yy);
    if (!(half >= kCoveringHalfWidth) || !std::isfinite(half))
        return false;
    const bool miter = s.join == Stroke::Join::Miter;
    const double limit = s.miter_limit;
    // Each point is rounded to 1/256 pixel; over a segment of a pixel or
    // more that turns its direction by at most 2 * 0.0056 radians.
    constexpr double kSlack = 0.03;
    const auto device = [&](Vec v) { return Vec{xx * v.x + xy * v.y, yx * v.x + yy * v.y}; };
    std::vector<Vec> ring;
    const auto corners_hold = [&]() {
        // The closing point on the first is no segment of its own.
        if (ring.size() > 1 && ring.back().x == ring.front().x && ring.back().y == ring.front().y)
            ring.pop_back();
        if (ring.size() < 3)
            return false;
        const size_t k = ring.size();
        for (size_t i = 0; i < k; ++i) {
            const Vec a = ring[(i + k - 1) % k], b = ring[i], c = ring[(i + 1) % k];
            const Vec in{b.x - a.x, b.y - a.y}, out{c.x - b.x, c.y - b.y};
            const Vec din = device(in);
            if (!(din.x * din.x + din.y * din.y >= 1.0))
                return false;
            if (miter && !(clear_miter(in, out, limit, kSlack) && clear_miter(din, device(out), limit, kSlack)))
                return false;
        }
        return true;
    };
    bool open = false;
    for (const auto& e : n.data) {
        switch (e.kind) {
        case path::PathElement::Move:
            if (open)
                return false; // an open subpath: its fill's closing edge is not stroked
            ring.assign(1, Vec{e.p[0].x, e.p[0].y});
            open = true;
            break;
        case path::PathElement::Line:
            if (!open)
                return false; // drawn on from a closed subpath's start
            if (ring.back().x != e.p[0].x || ring.back().y != e.p[0].y)
                ring.push_back(Vec{e.p[0].x, e.p[0].y});
            break;
        case path::PathElement::Close:
            if (!open || !corners_hold())
                return false;
            open = false;
            break;
        default: return false; // curves are flattened apart by the fill and the stroke
        }
    }
    return !open && !n.data.empty();
}

} // namespace talvex::svg
