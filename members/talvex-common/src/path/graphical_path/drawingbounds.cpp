/*
 * Computes the bounding box of a node, a document or several documents by joining child boxes
 * upwards and intersecting them with clip and page boxes. Boxes pass through one validity check
 * after each operation, and a missing box means that there is nothing to bound, not an error.
 */
#include <cmath>

#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-common/src/path/point.h"

namespace path::graphical_path {

namespace {

bool valid(const FloatRect& r) {
    if (!std::isfinite(r.left) || !std::isfinite(r.top) || !std::isfinite(r.right) || !std::isfinite(r.bottom))
        return false;
    // Equal edges pass, so a box of zero width or height is valid.
    if (!(r.right >= r.left) || !(r.bottom >= r.top)) return false;
    const double lim = 3.4028234663852886e38;
    // Measured in double because the float difference can overflow: edges at -3e38 and 3e38 are
    // finite, but 6e38 apart, and are refused.
    return double(r.right) - double(r.left) < lim && double(r.bottom) - double(r.top) < lim;
}
std::optional<FloatRect> checked(FloatRect r) {
    if (!valid(r)) return std::nullopt;
    return r;
}
float fmin_nan(float a, float b) { return float(nan_min(a, b)); }
float fmax_nan(float a, float b) { return float(nan_max(a, b)); }

std::optional<FloatRect> join(const FloatRect& a, const FloatRect& b) {
    return checked({fmin_nan(a.left, b.left), fmin_nan(a.top, b.top), fmax_nan(a.right, b.right),
                    fmax_nan(a.bottom, b.bottom)});
}
// Disjoint boxes give none through the edge order test: 0 to 10 against 20 to 30 gives left 20 and
// right 10. Boxes that only touch give one of zero width or height.
std::optional<FloatRect> intersect(const FloatRect& a, const FloatRect& b) {
    return checked({fmax_nan(a.left, b.left), fmax_nan(a.top, b.top), fmin_nan(a.right, b.right),
                    fmin_nan(a.bottom, b.bottom)});
}
std::optional<FloatRect> map(const FloatRect& r, const Transform& t) {
    if (t.is_identity()) return checked(r);
    float xs[4], ys[4];
    const float cx[4] = {r.left, r.right, r.right, r.left}, cy[4] = {r.top, r.top, r.bottom, r.bottom};
    // All four corners are needed, since a rotation can make any of them an extreme: a quarter
    // turn x' = -y, y' = x takes the box 0, 0, 2, 1 to -1, 0, 0, 2.
    for (int i = 0; i < 4; ++i) std::tie(xs[i], ys[i]) = t.apply(cx[i], cy[i]);
    FloatRect b{xs[0], ys[0], xs[0], ys[0]};
    for (int i = 1; i < 4; ++i) {
        b.left = fmin_nan(b.left, xs[i]), b.top = fmin_nan(b.top, ys[i]);
        b.right = fmax_nan(b.right, xs[i]), b.bottom = fmax_nan(b.bottom, ys[i]);
    }
    return checked(b);
}
std::optional<FloatRect> from_xywh(float x, float y, float w, float h) {
    // Written with positive tests so that a NaN width is refused along with a negative one.
    if (!(w > 0) && !(w == 0)) return std::nullopt;
    return checked({x, y, x + w, y + h});
}

// Accumulates item boxes; an invalid join empties the accumulator.
struct Accumulator {
    std::optional<FloatRect> acc;
    void add(const std::optional<FloatRect>& item) {
        if (!item) return;
        if (!acc) {
            acc = item;
            return;
        }
        acc = join(*acc, *item);
    }
};

std::optional<FloatRect> point_dropped(const std::optional<FloatRect>& b) {
    if (!b) return b;
    // Only a box without extent in both directions is dropped; a horizontal line of zero height
    // keeps its box.
    if (b->right - b->left == 0 && b->bottom - b->top == 0) return std::nullopt;
    return checked(*b);
}

}  // namespace

std::optional<FloatRect> node_bounding_box(const Node& node) {
    if (auto* p = std::get_if<PathNode>(&node.value)) return point_dropped(p->stroke_bounding_box);
    if (auto* t = std::get_if<TextNode>(&node.value)) return point_dropped(t->stroke_bounding_box);
    // Path and text boxes are absolute already, while an image's box is in its own coordinates and
    // must be mapped first.
    if (auto* i = std::get_if<ImageNode>(&node.value)) return point_dropped(map(i->bounding_box, i->transform));
    const Group& g = std::get<Group>(node.value);
    Accumulator u;
    for (const Node& c : g.children) u.add(node_bounding_box(c));
    if (!u.acc) return std::nullopt;
    if (g.clip_path) {
        Accumulator k;
        for (const Node& c : g.clip_path->children) k.add(node_bounding_box(c));
        // Without a usable clip box the group's box stays unclipped; a clip box that misses the
        // content gives none.
        if (k.acc)
            if (auto m = map(*k.acc, g.transform)) return intersect(*u.acc, *m);
    }
    return u.acc;
}

std::optional<FloatRect> group_bounding_box(const ProcessDocument& d) {
    Accumulator u;
    for (const Node& c : d.root.children) u.add(node_bounding_box(c));
    if (!u.acc) return std::nullopt;
    auto s = from_xywh(u.acc->left - d.origin_x, u.acc->top - d.origin_y, u.acc->right - u.acc->left,
                       u.acc->bottom - u.acc->top);
    if (!s) return std::nullopt;
    if (!(d.width > 0) || !(d.height > 0)) return std::nullopt;
    // The page is shifted by the origin like the content: with origin_x 10 and width 100 it spans
    // -10 to 90, and content from 5 to 50 becomes -5 to 40.
    auto k = from_xywh(-d.origin_x, -d.origin_y, d.width, d.height);
    if (!k) return std::nullopt;
    return intersect(*s, *k);
}

std::optional<FloatRect> groups_bounding_box(const std::vector<const ProcessDocument*>& documents) {
    Accumulator a;
    for (const ProcessDocument* d : documents)
        if (d) a.add(group_bounding_box(*d));
    return a.acc;
}

}  // namespace path::graphical_path
