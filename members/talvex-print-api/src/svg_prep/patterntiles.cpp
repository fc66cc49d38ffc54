/*
 * Spreads a pattern's tile over one shape in two stages. PatternLayout::of measures the shape in
 * its own user space and settles the tile's size, position and content placement, so that the
 * content can be read under content_transform() before lay is called. lay then maps the covered
 * box back into pattern space, builds a clip or mask from the shape's path and fills a layer with
 * one translated copy of the tile per grid cell. Both need the same shape, since lay reads its
 * path and paint again beside the boxes kept by of.
 */
#include "members/talvex-print-api/src/svg_prep/patterntiles.h"

#include <algorithm>
#include <cmath>

#include "members/talvex-print-api/src/svg_prep/svgparser.h"

namespace talvex::svg {

using path::PathElement;

// The smaller scale fits the whole view box, the larger one (slice) fills the box, and the slack
// is shared out by ax and ay. A 50 by 50 view box in 200 by 100 gets scale 2 and moves 50 right;
// with slice it gets scale 4 and moves 50 up. The view box's sides are divisors, so neither may be
// zero.
Matrix view_box_placement(double x, double y, double w, double h, const ViewBoxRect& vb, std::string_view aspect)
{
    double sx = w / vb.width(), sy = h / vb.height(), tx = x, ty = y;
    double ax = 0.5, ay = 0.5;
    if (aspect.find("none") == std::string_view::npos) {
        sx = sy = aspect.find("slice") != std::string_view::npos ? std::max(sx, sy) : std::min(sx, sy);
        if (aspect.find("xMin") != std::string_view::npos) ax = 0;
        if (aspect.find("xMax") != std::string_view::npos) ax = 1;
        if (aspect.find("YMin") != std::string_view::npos) ay = 0;
        if (aspect.find("YMax") != std::string_view::npos) ay = 1;
        tx += (w - vb.width() * sx) * ax;
        ty += (h - vb.height() * sy) * ay;
    }
    return Matrix{sx, 0, 0, sy, tx - vb.left * sx, ty - vb.top * sy};
}

std::optional<PatternLayout> PatternLayout::of(const PatternTiles& pattern, const Node& shape, bool stroke,
    const std::optional<path::Rect>& units_box)
{
    PatternLayout l;
    l.stroke_ = stroke;
    // The copy leaves out the shape's transform and stroke, so object_box is the bare path's box
    // in the shape's user space. Box units are fractions of this box even when a stroke is
    // painted.
    Node geometry(Node::Kind::Path);
    geometry.data = shape.data;
    geometry.fill = Fill{};
    const auto object_box = node_bounds(geometry, Matrix{});
    if (!object_box)
        return std::nullopt;
    // The tiles reach over what the paint covers: the stroke's width too.
    std::optional<path::Rect> bbox = object_box;
    if (stroke) {
        geometry.stroke = shape.stroke;
        geometry.stroke->opacity = 1;
        bbox = node_bounds(geometry, Matrix{});
        if (!bbox)
            return std::nullopt;
        // The mask's region: all that the stroke reaches, its square caps
        // and miters too.
        const Stroke& s = *geometry.stroke;
        double reach = 1;
        if (s.cap == Stroke::Cap::Square)
            reach = std::sqrt(2.0);
        if (s.join == Stroke::Join::Miter && s.miter_limit > reach)
            reach = s.miter_limit;
        // The farthest a corner can reach from the path: width 2 with miter limit 4 grows the box
        // by 4 on each side.
        const double h = 0.5 * s.width * reach;
        l.reach_ = path::Rect{object_box->x0 - h, object_box->y0 - h, object_box->x1 + h, object_box->y1 + h};
    }
    l.cover_ = *bbox;
    const path::Rect& units = units_box ? *units_box : *object_box;
    const double bx = units.x0, by = units.y0, bw = units.x1 - units.x0, bh = units.y1 - units.y0;
    double tx = pattern.x, ty = pattern.y, tw = pattern.width, th = pattern.height;
    if (pattern.box_units) {
        tx = bx + tx * bw;
        ty = by + ty * bh;
        tw *= bw;
        th *= bh;
    }
    // Written as negations so that NaN sizes are refused too; one infinite or NaN term makes the
    // whole sum non-finite.
    if (!(tw > 0) || !(th > 0) || !std::isfinite(tx + ty + tw + th))
        return std::nullopt;
    l.tx_ = tx, l.ty_ = ty, l.tw_ = tw, l.th_ = th;
    l.pattern_transform_ = pattern.transform;
    const auto to_pattern = pattern.transform.inverted();
    if (!to_pattern)
        return std::nullopt;
    l.to_pattern_ = *to_pattern;
    // The tile's content space, its origin at the tile's corner.
    if (pattern.view_box)
        l.content_transform_ = view_box_placement(0, 0, tw, th, *pattern.view_box, pattern.preserve_aspect_ratio);
    else if (pattern.content_box_units)
        l.content_transform_ = Matrix::scale(bw, bh);
    return l;
}

namespace {

size_t count_nodes(const Node& n)
{
    size_t k = 1;
    for (const auto& c : n.children)
        k += count_nodes(*c);
    return k;
}

} // namespace

bool PatternLayout::lay(const Node& tile, const Node& shape, const NodePtr& out, size_t& created) const
{
    const size_t per_tile = count_nodes(tile);
    if (tile.children.empty())
        return true;
    const double tx = tx_, ty = ty_, tw = tw_, th = th_;

    // The tiles that reach the shape's box.
    double lo_x = 1e300, lo_y = 1e300, hi_x = -1e300, hi_y = -1e300;
    // All four corners are mapped because a pattern transform that rotates or skews can make any
    // of them the extreme.
    for (const path::Point p : {path::Point{cover_.x0, cover_.y0}, path::Point{cover_.x1, cover_.y0},
             path::Point{cover_.x1, cover_.y1}, path::Point{cover_.x0, cover_.y1}}) {
        const path::Point q = to_pattern_.apply(p);
        lo_x = std::min(lo_x, q.x);
        lo_y = std::min(lo_y, q.y);
        hi_x = std::max(hi_x, q.x);
        hi_y = std::max(hi_y, q.y);
    }
    // Cells run from i0 up to but not including i1: with tx 0, tw 10 and a span of -3 to 25 they
    // are -1 to 2, covering -10 to 30.
    const double i0 = std::floor((lo_x - tx) / tw), i1 = std::ceil((hi_x - tx) / tw);
    const double j0 = std::floor((lo_y - ty) / th), j1 = std::ceil((hi_y - ty) / th);
    // Checked in doubles before anything is built, so a tiny tile under a large shape ends here
    // with `out` untouched.
    if (!std::isfinite(i0 + i1 + j0 + j1) || (i1 - i0) * (j1 - j0) * double(per_tile + 2) > double(kMaxElements))
        return false;
    auto clip = Node::make_group();
    {
        // The outline carries no transform, so `out` has to stand in the shape's user space.
        auto outline = std::make_shared<Node>(Node::Kind::Path);
        outline->data = shape.data;
        if (stroke_) {
            // A mask of the stroke drawn in white.
            outline->stroke = shape.stroke;
            // The layer below applies the stroke's opacity; keeping it here as well would apply it
            // twice.
            outline->stroke->opacity = 1;
            outline->stroke->paint = Paint{Paint::Kind::Color, Rgb{255, 255, 255}, nullptr, nullptr};
        } else {
            outline->fill = Fill{};
        }
        append(clip, outline);
    }
    out->clip_path = clip;
    if (stroke_) {
        // The mask's region is where the stroke reaches, so that the
        // drawing written out and read back shows all of it.
        out->clip_is_mask = true;
        out->mask_region = mask_region_box(reach_.x0, reach_.y0, reach_.x1 - reach_.x0, reach_.y1 - reach_.y0);
    } else
        out->clip_even_odd = shape.fill->even_odd;
    auto layer = Node::make_group();
    layer->transform = pattern_transform_;
    layer->opacity = stroke_ ? shape.stroke->opacity : shape.fill->opacity;
    append(out, layer);
    auto tile_clip = std::make_shared<Node>(Node::Kind::Path);
    tile_clip->data.push_back(PathElement::move({0, 0}));
    tile_clip->data.push_back(PathElement::line({tw, 0}));
    tile_clip->data.push_back(PathElement::line({tw, th}));
    tile_clip->data.push_back(PathElement::line({0, th}));
    tile_clip->data.push_back(PathElement::close());
    tile_clip->fill = Fill{};
    // Content that stays within its tile needs no clip of its own.
    const auto content_box = node_bounds(tile, tile.transform);
    // Content without a measurable box is clipped as well.
    const bool clipped = !content_box || content_box->x0 < 0 || content_box->y0 < 0 || content_box->x1 > tw
        || content_box->y1 > th;
    for (double j = j0; j < j1; ++j)
        for (double i = i0; i < i1; ++i) {
            // `created` runs on across calls, so this limit can be hit midway, leaving `out` with
            // its clip and part of the tiles.
            if ((created += per_tile + 2) > kMaxElements)
                return false;
            auto cell = Node::make_group();
            cell->transform = Matrix::translate(tx + i * tw, ty + j * th);
            if (clipped) {
                cell->clip_path = Node::make_group();
                append(cell->clip_path, deep_copy(*tile_clip));
            }
            append(cell, deep_copy(tile));
            append(layer, cell);
        }
    return true;
}

} // namespace talvex::svg
