/*
 * Links, copies, repaints and measures the nodes of a drawing. Children are held by shared
 * pointers while the way back up is a raw pointer, so append() and detach() change both sides
 * together. The paint functions go through two templates that know which node kinds carry paint,
 * one for writing and one for reading. The bounds functions walk down from a node, multiplying
 * each node's transform onto the matrix handed in, and merge the children's boxes on the way back.
 * An empty optional means nothing measurable and adds nothing to a merged box.
 */
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

#include "members/talvex-print-api/src/svg_prep/strokecorners.h"

#include <algorithm>
#include <cmath>

namespace talvex::svg {

// The inner transform `m` acts first, so the order matters: scale(2, 2).after(translate(3, 0)) has
// e = 2 * 3 = 6 and takes x = 1 to 8, which is 2 * (1 + 3).
Matrix Matrix::after(const Matrix& m) const
{
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, a * m.e + c * m.f + e,
        b * m.e + d * m.f + f};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the finite test also catches a NaN or
    // overflowed determinant.
    if (det == 0 || !std::isfinite(det))
        return std::nullopt;
    Matrix r{d / det, -b / det, -c / det, a / det, 0, 0};
    // The translation is undone after the linear part is inverted, so `r`'s new a to d are needed
    // first. With a = d = 2 and e = 10, r.a is 0.5 and r.e is -5, which takes 10 back to 0.
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
}

// One shared read-only default for nodes that have no content of their own, so reading a path's
// content allocates nothing.
const NodeContent& Node::no_content()
{
    static const NodeContent none;
    return none;
}

// Appending a node to the parent it already has moves it to the end. `child` must be a pointer
// held outside the old parent's list, because detach() erases the entry there.
void append(const NodePtr& parent, const NodePtr& child)
{
    if (child->parent)
        detach(*child);
    child->parent = parent.get();
    parent->children.push_back(child);
}

void detach(Node& node)
{
    Node* p = node.parent;
    if (!p)
        return;
    auto& c = p->children;
    auto it = std::find_if(c.begin(), c.end(), [&](const NodePtr& n) { return n.get() == &node; });
    // Cleared before the erase, since the list may hold the last reference to the node. A node
    // without a parent is left as it is.
    node.parent = nullptr;
    if (it != c.end())
        c.erase(it); // may release the node: nothing touches it after this
}

NodePtr shallow_copy(const Node& node)
{
    auto n = std::make_shared<Node>(node.kind);
    n->id = node.id;
    n->transform = node.transform;
    n->opacity = node.opacity;
    // The clip or mask subtree is copied too, so editing the copy's clip leaves the source's
    // alone. The copy starts with no parent and no children.
    n->clip_path = node.clip_path ? deep_copy(*node.clip_path) : nullptr;
    n->clip_even_odd = node.clip_even_odd;
    n->clip_is_mask = node.clip_is_mask;
    n->mask_region = node.mask_region;
    n->tiled = node.tiled;
    n->data = node.data;
    n->fill = node.fill;
    n->stroke = node.stroke;
    n->copy_content(node);
    return n;
}

NodePtr deep_copy(const Node& node)
{
    auto n = shallow_copy(node);
    for (const auto& c : node.children)
        append(n, deep_copy(*c));
    return n;
}

namespace {

// The result tells whether the node is of a kind that carries paint, not whether anything changed:
// remove_fill() on a path with no fill still returns true.
template <class F>
bool for_paint(Node& n, F&& f)
{
    if (n.kind == Node::Kind::Path) {
        f(n.fill, n.stroke);
        return true;
    }
    if (n.kind == Node::Kind::Text) {
        for (auto& chunk : n.content().chunks)
            for (auto& span : chunk.spans)
                f(span.fill, span.stroke);
        return true;
    }
    return false;
}

// Stops at the first span that matches, so one white span is enough for a whole text to count as
// having a white fill.
template <class F>
bool any_paint(const Node& n, F&& f)
{
    if (n.kind == Node::Kind::Path)
        return f(n.fill, n.stroke);
    if (n.kind == Node::Kind::Text)
        for (const auto& chunk : n.content().chunks)
            for (const auto& span : chunk.spans)
                if (f(span.fill, span.stroke))
                    return true;
    return false;
}

} // namespace

bool visit_paints(Node& n, const std::function<void(std::optional<Fill>&, std::optional<Stroke>&)>& f)
{
    return for_paint(n, f);
}

bool remove_fill(Node& n)
{
    return for_paint(n, [](auto& fill, auto&) { fill.reset(); });
}

bool remove_stroke(Node& n)
{
    return for_paint(n, [](auto&, auto& stroke) { stroke.reset(); });
}

bool remove_white_fill(Node& n)
{
    return for_paint(n, [](auto& fill, auto&) {
        // A fill of (250, 255, 252) goes and (249, 255, 255) stays. A gradient or pattern is never
        // white here, whatever its first colour.
        if (fill && fill->paint.is_white())
            fill.reset();
    });
}

bool remove_white_stroke(Node& n)
{
    return for_paint(n, [](auto&, auto& stroke) {
        if (stroke && stroke->paint.is_white())
            stroke.reset();
    });
}

bool has_white_fill(const Node& n)
{
    return any_paint(n, [](const auto& fill, const auto&) { return fill && fill->paint.is_white(); });
}

bool has_white_stroke(const Node& n)
{
    return any_paint(n, [](const auto&, const auto& stroke) { return stroke && stroke->paint.is_white(); });
}

bool has_paint(const Node& n)
{
    return any_paint(n, [](const auto& fill, const auto& stroke) { return fill.has_value() || stroke.has_value(); });
}

// An image counts as filled here but not in has_paint(), and remove_fill() leaves it unchanged.
bool has_fill(const Node& n)
{
    return n.kind == Node::Kind::Image || any_paint(n, [](const auto& fill, const auto&) { return fill.has_value(); });
}

bool has_stroke(const Node& n)
{
    return any_paint(n, [](const auto&, const auto& stroke) { return stroke.has_value(); });
}

// Each axis is scaled on its own and preserve_aspect_ratio is not consulted. With a width of 200
// and a view box from 10 to 110, sx is 2 and the shift -20, so 10 lands on 0 and 110 on 200. The
// view box needs a non-zero width and height.
Matrix Tree::view_box_transform() const
{
    const double sx = width / static_cast<double>(view_box.width());
    const double sy = height / static_cast<double>(view_box.height());
    return Matrix{sx, 0, 0, sy, -view_box.left * sx, -view_box.top * sy};
}

Tree Tree::deep_copied() const
{
    // This copy still shares the root with the source until the next line replaces it; a missing
    // root becomes an empty group.
    Tree t = *this;
    t.root = root ? deep_copy(*root) : Node::make_group();
    return t;
}

namespace {

void extend(std::optional<path::Rect>& box, path::Point p)
{
    // A point with one bad coordinate is dropped whole, so NaN or infinity never enters the box.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    if (!box)
        box = path::Rect{p.x, p.y, p.x, p.y};
    else
        box = path::Rect{std::min(box->x0, p.x), std::min(box->y0, p.y), std::max(box->x1, p.x), std::max(box->y1, p.y)};
}

// Parameters in (0, 1) where one coordinate of a cubic has an extremum.
void cubic_extrema(double p0, double p1, double p2, double p3, std::vector<double>& ts)
{
    // Coefficients of the derivative divided by 3: a*t² + b*t + c. The roots are stored unfiltered
    // and may lie outside (0, 1); path_bounds() sorts those out.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    // The derivative is then linear, as for a quadratic raised to a cubic, and dividing by `a`
    // would blow up. Values 0, 1, 1, 0 give a = 0, b = -2, c = 1 and t = 0.5, where the curve
    // peaks at 0.75. If `b` vanishes too, there is no turning point to add.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            ts.push_back(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return;
    const double s = std::sqrt(disc);
    ts.push_back((-b + s) / (2 * a));
    ts.push_back((-b - s) / (2 * a));
}

path::Point cubic_at(path::Point p0, path::Point p1, path::Point p2, path::Point p3, double t)
{
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
        u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// Points are transformed before measuring, so the box is tight even under a turn, where
// transforming a finished box would enlarge it. `cur` and `start` are therefore already in the
// target space.
std::optional<path::Rect> path_bounds(const PathData& data, const Matrix& m)
{
    std::optional<path::Rect> box;
    path::Point cur{0, 0}, start{0, 0};
    for (const auto& e : data) {
        switch (e.kind) {
        case path::PathElement::Move:
            cur = start = m.apply(e.p[0]);
            extend(box, cur);
            break;
        case path::PathElement::Line:
            cur = m.apply(e.p[0]);
            extend(box, cur);
            break;
        case path::PathElement::Quad:
        case path::PathElement::Cubic: {
            const path::PathElement c = e.kind == path::PathElement::Quad
                ? quad_as_cubic(cur, path::PathElement::quad(m.apply(e.p[0]), m.apply(e.p[1])))
                : path::PathElement::cubic(m.apply(e.p[0]), m.apply(e.p[1]), m.apply(e.p[2]));
            std::vector<double> ts;
            cubic_extrema(cur.x, c.p[0].x, c.p[1].x, c.p[2].x, ts);
            cubic_extrema(cur.y, c.p[0].y, c.p[1].y, c.p[2].y, ts);
            // Control points themselves are not added, as the curve may stay well short of them;
            // only its inner turning points and its end are. The range test also drops NaN.
            for (double t : ts)
                if (t > 0 && t < 1)
                    extend(box, cubic_at(cur, c.p[0], c.p[1], c.p[2], t));
            cur = c.p[2];
            extend(box, cur);
            break;
        }
        case path::PathElement::Close:
            // A line that follows a close without a move starts from the subpath's first point.
            cur = start;
            break;
        }
    }
    return box;
}

void join(std::optional<path::Rect>& box, const std::optional<path::Rect>& other)
{
    if (!other)
        return;
    if (!box)
        box = other;
    else
        box = path::Rect{std::min(box->x0, other->x0), std::min(box->y0, other->y0), std::max(box->x1, other->x1),
            std::max(box->y1, other->y1)};
}

// The box of a path's points grown to hold its stroke: by half the width
// (as the transform stretches the pen along each axis, at least by its mean
// scale), and out to the miter tips and square-cap corners that reach
// further.
path::Rect stroked_box(const path::Rect& points, const PathData& data, const Stroke& stroke, const Matrix& m)
{
    // With a scale of 4 across and 1 down and a width of 2, the mean scale is 2 and h is 2.
    // Across, the pen reaches 4, so hx becomes 4; down it reaches 1, so hy keeps 2.
    const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    const double h = stroke.width * 0.5 * (std::isfinite(scale) ? scale : 1.0);
    // A pen stretched more along one axis than the mean scale (rounding
    // aside: a turn or an even scale keeps the mean).
    double hx = h, hy = h;
    const double half = std::abs(stroke.width * 0.5);
    if (const double sx = half * std::hypot(m.a, m.c); sx > h * (1 + 1e-9) && std::isfinite(sx))
        hx = sx;
    if (const double sy = half * std::hypot(m.b, m.d); sy > h * (1 + 1e-9) && std::isfinite(sy))
        hy = sy;
    path::Rect box{points.x0 - hx, points.y0 - hy, points.x1 + hx, points.y1 + hy};
    // A point within rounding of the box (the tip of a right-angled miter
    // lies on its corner) leaves it as it is.
    const double slack = 1e-9 * (std::max({std::abs(box.x0), std::abs(box.x1), std::abs(box.y0), std::abs(box.y1)}) + h);
    // The corners come in the path's own space and are mapped here. They can only widen the box.
    stroke_corners(data, stroke, [&](path::Point local) {
        const path::Point p = m.apply(local);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        if (p.x < box.x0 - slack)
            box.x0 = p.x;
        if (p.x > box.x1 + slack)
            box.x1 = p.x;
        if (p.y < box.y0 - slack)
            box.y0 = p.y;
        if (p.y > box.y1 + slack)
            box.y1 = p.y;
    });
    return box;
}

} // namespace

// Each control point lies two thirds of the way from an end to the quadratic's one: from (0, 0) by
// (3, 3) to (6, 0) gives (2, 2) and (4, 2). `from` and `q` must be in the same space.
path::PathElement quad_as_cubic(path::Point from, const path::PathElement& q)
{
    const path::Point c = q.p[0], to = q.p[1];
    return path::PathElement::cubic(from + (c - from) * (2.0 / 3), to + (c - to) * (2.0 / 3), to);
}

path::Rect mask_region_box(double x, double y, double w, double h)
{
    // The negated comparisons also reject NaN, and the sums are tested because two finite numbers
    // can overflow when added. The empty box differs from no region at all, which sets no bound.
    if (!(w > 0) || !(h > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(x + w) || !std::isfinite(y + h))
        return path::Rect{0, 0, 0, 0};
    return path::Rect{x, y, x + w, y + h};
}

std::optional<path::Rect> geometry_bounds(const Node& node, const Matrix& to_parent)
{
    const Matrix m = to_parent.after(node.transform);
    if (node.is_group()) {
        std::optional<path::Rect> box;
        for (const auto& c : node.children)
            join(box, geometry_bounds(*c, m));
        return box;
    }
    if (node.kind == Node::Kind::Path)
        return node.fill || node.stroke ? path_bounds(node.data, m) : std::nullopt;
    // Takes `to_parent` rather than `m`, because node_bounds() applies the node's transform itself
    // and would otherwise apply it twice.
    return node_bounds(node, to_parent);
}

std::optional<path::Rect> node_bounds(const Node& node, const Matrix& to_parent)
{
    const Matrix m = to_parent.after(node.transform);
    switch (node.kind) {
    case Node::Kind::Group: {
        std::optional<path::Rect> box;
        for (const auto& c : node.children)
            join(box, node_bounds(*c, m));
        // A masked group shows nothing beyond what its mask paints.
        if (box && node.clip_path && node.clip_is_mask) {
            // The mask lives in the group's own user space, hence `m`. A plain clip path does not
            // narrow the box, so the result can be larger than what shows.
            const auto shown = node_bounds(*node.clip_path, m);
            if (!shown)
                return std::nullopt;
            box = path::Rect{std::max(box->x0, shown->x0), std::max(box->y0, shown->y0), std::min(box->x1, shown->x1),
                std::min(box->y1, shown->y1)};
            // Boxes that do not meet come out inverted: 0 to 10 cut with 20 to 30 gives 20 to 10.
            // Boxes that only touch are kept with zero extent.
            if (!(box->x0 <= box->x1) || !(box->y0 <= box->y1))
                return std::nullopt;
        }
        return box;
    }
    case Node::Kind::Path: {
        if (!node.fill && !node.stroke)
            return std::nullopt;
        auto box = path_bounds(node.data, m);
        if (box && node.stroke)
            box = stroked_box(*box, node.data, *node.stroke, m);
        return box;
    }
    case Node::Kind::Image: {
        const NodeContent& c = node.content();
        if (!(c.width > 0) || !(c.height > 0))
            return std::nullopt;
        // Four corners are enough for the bounds, so the outline is not closed. A turned picture
        // gets the upright box around its turned corners.
        const PathData r = path::BezierPath{path::PathElement::move({c.x, c.y}),
            path::PathElement::line({c.x + c.width, c.y}),
            path::PathElement::line({c.x + c.width, c.y + c.height}),
            path::PathElement::line({c.x, c.y + c.height})};
        return path_bounds(r, m);
    }
    case Node::Kind::Text:
        return std::nullopt; // measured once converted to outlines
    }
    return std::nullopt;
}

} // namespace talvex::svg
