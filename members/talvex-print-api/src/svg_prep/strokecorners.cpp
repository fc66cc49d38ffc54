#include "members/talvex-print-api/src/svg_prep/strokecorners.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace talvex::svg {

namespace {

using path::Point;

std::optional<Point> unit(Point v)
{
    const double l = path::length(v);
    if (!(l > 0) || !std::isfinite(l))
        return std::nullopt;
    return v * (1 / l);
}

// One segment of non-zero length: its ends, the unit directions it leaves
// its start and reaches its end with, and for a curve its control points.
struct Segment {
    Point from, to;
    Point start_dir, end_dir;
    bool curve = false;
    Point c1, c2;
};

std::optional<Segment> line_segment(Point a, Point b)
{
    const auto d = unit(b - a);
    if (!d)
        return std::nullopt;
    return Segment{a, b, *d, *d};
}

// A cubic leaves its start towards the first control point that differs
// from it and reaches its end from the last one that differs from the end.
std::optional<Segment> cubic_segment(Point a, Point c1, Point c2, Point b)
{
    std::optional<Point> s = unit(c1 - a);
    if (!s)
        s = unit(c2 - a);
    if (!s)
        s = unit(b - a);
    std::optional<Point> e = unit(b - c2);
    if (!e)
        e = unit(b - c1);
    if (!e)
        e = unit(b - a);
    if (!s || !e)
        return std::nullopt;
    return Segment{a, b, *s, *e, true, c1, c2};
}

// The box of a cubic's hull, which holds the curve.
void hull_box(const Segment& g, Point& lo, Point& hi)
{
    lo = hi = g.from;
    for (const Point p : {g.c1, g.c2, g.to}) {
        lo = Point{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = Point{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

class Walker {
public:
    Walker(const Stroke& s, const std::function<void(Point)>& out)
        : h_(0.5 * std::abs(double(s.width))), limit_(s.miter_limit), miter_(s.join == Stroke::Join::Miter),
          square_(s.cap == Stroke::Cap::Square), dashed_(is_dashed(s)), out_(out)
    {
    }

    bool reaches() const { return h_ > 0 && std::isfinite(h_) && (miter_ || square_); }

    // A drawing element of the subpath; a segment of no length adds none.
    void add(const std::optional<Segment>& g)
    {
        moved_ = true;
        if (g)
            segments_.push_back(*g);
    }
    void end_subpath(bool closed)
    {
        if (moved_)
            finish(closed);
        segments_.clear();
        moved_ = false;
    }
    void set_start(Point p) { start_ = p; }
    // Room for the segments of a small path at once (a longer one grows).
    void reserve(size_t elements) { segments_.reserve(elements); }

private:
    static bool is_dashed(const Stroke& s)
    {
        double total = 0;
        for (float d : s.dash_array)
            total += d;
        return !s.dash_array.empty() && total > 0;
    }

    void join(Point at, Point in, Point out)
    {
        const double d = path::dot(in, out);
        // A slight allowance keeps a join right at the limit as a miter.
        if (!(double(limit_) * limit_ * (1 + d) >= 2 * (1 - 1e-9)) || path::cross(in, out) == 0)
            return;
        const auto outward = unit(in - out);
        if (!outward)
            return;
        out_(at + *outward * (h_ / std::sqrt((1 + d) / 2)));
    }

    void cap(Point at, Point dir)
    {
        const Point along = dir * h_, across = path::perp(dir) * h_;
        out_(at + along + across);
        out_(at + along - across);
    }

    void finish(bool closed)
    {
        if (segments_.empty()) {
            // A subpath that does not move: its square cap is upright.
            if (square_)
                for (const double sx : {-h_, h_})
                    for (const double sy : {-h_, h_})
                        out_(start_ + Point{sx, sy});
            return;
        }
        if (miter_) {
            for (size_t i = 1; i < segments_.size(); ++i)
                join(segments_[i].from, segments_[i - 1].end_dir, segments_[i].start_dir);
            if (closed)
                join(segments_.front().from, segments_.back().end_dir, segments_.front().start_dir);
        }
        if (!square_)
            return;
        if (dashed_) {
            for (const Segment& g : segments_) {
                if (g.curve) {
                    // A dash may end anywhere on the curve, its cap slanted
                    // as the curve runs there.
                    Point lo, hi;
                    hull_box(g, lo, hi);
                    const double r = h_ * std::sqrt(2.0);
                    for (const double x : {lo.x - r, hi.x + r})
                        for (const double y : {lo.y - r, hi.y + r})
                            out_(Point{x, y});
                    continue;
                }
                for (const Point at : {g.from, g.to}) {
                    cap(at, g.start_dir);
                    cap(at, g.start_dir * -1);
                }
            }
            return;
        }
        if (closed)
            return;
        cap(segments_.front().from, segments_.front().start_dir * -1);
        cap(segments_.back().to, segments_.back().end_dir);
    }

    double h_;
    float limit_;
    bool miter_, square_, dashed_;
    const std::function<void(Point)>& out_;
    std::vector<Segment> segments_;
    Point start_;
    bool moved_ = false; // the subpath has a drawing element
};

} // namespace

void stroke_corners(const PathData& data, const Stroke& stroke, const std::function<void(Point)>& out)
{
    Walker w(stroke, out);
    if (!w.reaches())
        return;
    w.reserve(std::min<size_t>(data.size(), 64));
    Point cur{0, 0}, start{0, 0};
    bool open = false; // a subpath has begun and is not yet closed
    for (const auto& e : data) {
        switch (e.kind) {
        case path::PathElement::Move:
            w.end_subpath(false);
            cur = start = e.p[0];
            w.set_start(start);
            open = true;
            break;
        case path::PathElement::Line:
            if (!open) {
                w.set_start(cur);
                start = cur;
                open = true;
            }
            w.add(line_segment(cur, e.p[0]));
            cur = e.p[0];
            break;
        case path::PathElement::Quad:
        case path::PathElement::Cubic: {
            if (!open) {
                w.set_start(cur);
                start = cur;
                open = true;
            }
            const path::PathElement c = e.kind == path::PathElement::Quad ? quad_as_cubic(cur, e) : e;
            w.add(cubic_segment(cur, c.p[0], c.p[1], c.p[2]));
            cur = c.p[2];
            break;
        }
        case path::PathElement::Close:
            if (open) {
                w.add(line_segment(cur, start));
                w.end_subpath(true);
            }
            cur = start;
            open = false;
            break;
        }
    }
    w.end_subpath(false);
}

} // namespace talvex::svg
