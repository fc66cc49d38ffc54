/*
 * Works out, for each child of a group, a box of where it may draw, and tells a renderer which
 * children cannot touch a given area of the page. The constructor walks each child's subtree once:
 * reach_of finds the points' box in local space, and placed carries it up through one transform
 * per level into the group's space. The boxes are then rounded outwards to floats and merged into
 * runs, which the later queries test without the tree. Doubt is settled towards drawing, since a
 * box too large only costs time while one too small loses part of the picture.
 */
#include "members/talvex-print-api/src/svg_prep/childbounds.h"

#include <algorithm>
#include <cmath>

namespace talvex::svg {

namespace {

// Transforms whose determinant lies outside this range could, multiplied
// with the device transform, no longer be inverted.
constexpr double kSmallestDet = 1e-60;
constexpr double kLargestDet = 1e60;

// Infinite or NaN values in the 2 x 2 part make the determinant fail the test, but e and f take no
// part in it and need their own checks.
bool sound(const Matrix& t)
{
    const double det = std::abs(t.a * t.d - t.b * t.c);
    return std::isfinite(det) && det >= kSmallestDet && det <= kLargestDet && std::isfinite(t.e) && std::isfinite(t.f);
}

// For a scale of 3 by 1 this is 0.5 * (4 + 2) = 3, the larger of the two.
double stretch(const Matrix& t)
{
    return ChildBounds::stretch(t.a, t.b, t.c, t.d);
}

using Reach = ChildBounds::Reach;

Reach always()
{
    Reach r;
    r.always = true;
    return r;
}

Reach nothing()
{
    Reach r;
    r.nothing = true;
    return r;
}

// The box (x0, y0, x1, y1) as `t` places it.
Reach placed(double x0, double y0, double x1, double y1, double stroke_reach, const Matrix& t)
{
    Reach r;
    // Starts inside out, so that the first corner sets all four sides.
    r.x0 = r.y0 = INFINITY;
    r.x1 = r.y1 = -INFINITY;
    // Under a rotation or skew a different corner may give each side, so two opposite ones are not
    // enough.
    const double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        const path::Point p = t.apply({xs[i], ys[i]});
        r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y), r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
    }
    r.stroke_reach = stroke_reach * stretch(t);
    if (!std::isfinite(r.x0) || !std::isfinite(r.y0) || !std::isfinite(r.x1) || !std::isfinite(r.y1)
        || !std::isfinite(r.stroke_reach))
        return always();
    return r;
}

// The result is in the space of the node's parent: the node's own transform is already applied.
Reach reach_of(const Node& n)
{
    if (!sound(n.transform))
        return always();
    switch (n.kind) {
    case Node::Kind::Text:
        return nothing(); // drawn as outlines
    case Node::Kind::Image: {
        const NodeContent& c = n.content();
        // Written so that a NaN size also counts as nothing to draw.
        if (!(c.width > 0) || !(c.height > 0))
            return nothing();
        return placed(c.x, c.y, double(c.x) + c.width, double(c.y) + c.height, 0, n.transform);
    }
    case Node::Kind::Path: {
        if (!n.fill && !n.stroke)
            return nothing();
        if (n.data.empty())
            return nothing();
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const auto& e : n.data) {
            // Control points count too: a Bézier curve stays within the hull of its points, so it
            // need not be flattened.
            const int count = PathData::point_count(e.kind);
            for (int i = 0; i < count; ++i) {
                // Tested before std::min and std::max, which would silently drop a NaN here.
                if (!std::isfinite(e.p[i].x) || !std::isfinite(e.p[i].y))
                    return always();
                x0 = std::min(x0, e.p[i].x), y0 = std::min(y0, e.p[i].y);
                x1 = std::max(x1, e.p[i].x), y1 = std::max(y1, e.p[i].y);
            }
        }
        double stroke = 0;
        // A width of 4 with a miter limit of 4 reaches 0.5 * 4 * 4 = 8. The factor is at least 2,
        // which also covers the corners of square caps (about 1.41 half widths).
        if (n.stroke)
            stroke = 0.5 * std::abs(double(n.stroke->width)) * std::max(2.0, double(n.stroke->miter_limit));
        return placed(x0, y0, x1, y1, stroke, n.transform);
    }
    case Node::Kind::Group: {
        // A clip path, or a layer of its own (opacity), is always drawn.
        if (n.clip_path || n.opacity < 1)
            return always();
        Reach inner = nothing();
        for (const auto& c : n.children) {
            const Reach r = reach_of(*c);
            if (r.always)
                return always();
            if (r.nothing)
                continue;
            // The first box is copied, not merged: the zeros in nothing() would pull the origin
            // into it.
            if (inner.nothing) {
                inner = r;
                continue;
            }
            inner.x0 = std::min(inner.x0, r.x0), inner.y0 = std::min(inner.y0, r.y0);
            inner.x1 = std::max(inner.x1, r.x1), inner.y1 = std::max(inner.y1, r.y1);
            inner.stroke_reach = std::max(inner.stroke_reach, r.stroke_reach);
        }
        if (inner.nothing)
            return inner;
        return placed(inner.x0, inner.y0, inner.x1, inner.y1, inner.stroke_reach, n.transform);
    }
    }
    return always();
}

// The product of the determinants down any chain of transforms in the
// subtree stays within the sound range.
bool chains_sound(const Node& n, double det)
{
    // Each transform may pass sound() while their product does not: two nested scales of 1e-20
    // have determinants of 1e-40 each but 1e-80 together.
    det *= std::abs(n.transform.a * n.transform.d - n.transform.b * n.transform.c);
    if (!(det >= kSmallestDet && det <= kLargestDet))
        return false;
    for (const auto& c : n.children)
        if (!chains_sound(*c, det))
            return false;
    return true;
}

// The cast rounds to nearest and may land above v, as for 0.1, which would shrink the box; one
// float down puts that right.
float down(double v)
{
    const float f = static_cast<float>(v);
    return double(f) > v ? std::nextafter(f, -INFINITY) : f;
}

float up(double v)
{
    const float f = static_cast<float>(v);
    return double(f) < v ? std::nextafter(f, INFINITY) : f;
}

} // namespace

ChildBounds::ChildBounds(const Node& group)
    : count_(group.children.size()), children_(group.children.data())
{
    reach_.reserve(group.children.size());
    for (const auto& c : group.children) {
        Reach r = reach_of(*c);
        // Only a group has transforms below its own; a single shape's was tested in reach_of.
        if (!r.always && c->is_group() && !chains_sound(*c, 1.0))
            r = always();
        reach_.push_back(Held{down(r.x0), down(r.y0), up(r.x1), up(r.y1), up(r.stroke_reach),
            uint8_t(r.always ? 2 : r.nothing ? 1 : 0)});
    }
    // A run's box holds its children's boxes and its reach is their
    // largest, so a run that cannot reach an area holds no child that can.
    runs_.reserve((reach_.size() + kRun - 1) / kRun);
    for (size_t first = 0; first < reach_.size(); first += kRun) {
        // A run starts as nothing (state 1). The first box replaces it, later ones widen it, and
        // one "always" child fixes it for good.
        Held run{0, 0, 0, 0, 0, 1};
        for (size_t i = first; i < std::min(reach_.size(), first + kRun); ++i) {
            const Held& h = reach_[i];
            if (h.state == 1 || run.state == 2)
                continue;
            if (h.state == 2 || run.state == 1)
                run = h;
            else
                run = Held{std::min(run.x0, h.x0), std::min(run.y0, h.y0), std::max(run.x1, h.x1),
                    std::max(run.y1, h.y1), std::max(run.stroke_reach, h.stroke_reach), 0};
        }
        runs_.push_back(run);
    }
}

bool ChildBounds::outside(size_t i, const double m[6], double norm, const Area& area) const
{
    return held_outside(reach_[i], m, norm, area);
}

bool ChildBounds::run_outside(size_t r, const double m[6], double norm, const Area& area) const
{
    return held_outside(runs_[r], m, norm, area);
}

bool ChildBounds::held_outside(const Held& r, const double m[6], double norm, const Area& area)
{
    if (r.state == 2)
        return false;
    if (r.state == 1)
        return true;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const double xs[4] = {r.x0, r.x1, r.x0, r.x1}, ys[4] = {r.y0, r.y0, r.y1, r.y1};
    for (int k = 0; k < 4; ++k) {
        const double px = m[0] * xs[k] + m[2] * ys[k] + m[4];
        const double py = m[1] * xs[k] + m[3] * ys[k] + m[5];
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    // Two device pixels of margin on top of the stroke: a reach of 8 at a norm of 0.5 gives 2 + 4
    // = 6.
    const double reach = 2 + double(r.stroke_reach) * norm;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(reach))
        return false;
    // Being clear on one side is enough. With a reach of 6, a box ending at y = 90 misses an area
    // starting at 100, as 96 < 100.
    return x1 + reach < area.x0 || y1 + reach < area.y0 || x0 - reach > area.x1 || y0 - reach > area.y1;
}

} // namespace talvex::svg
