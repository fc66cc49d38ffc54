/*
 * Picks one measuring point for a process according to its kind. Engraves and hatches are rendered
 * at 100 dots per inch and scanned row by row for a dark pixel, while vectors are searched for the
 * first usable path in the node tree. Both ways start from drawing units of 96 to the inch and end
 * in millimetres, and a failed step gives no point rather than an error.
 */
#include "members/talvex-print-api/src/generators/helpers/auto_focus.h"

#include <cmath>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace talvex::auto_focus {

namespace {

std::optional<std::pair<float, float>> raster_search(const svg_prep::Drawing& d)
{
    auto box = svg_prep::group_bounding_box(d);
    if (!box)
        return std::nullopt;
    const raster::ViewBox vb{float(box->x0), float(box->y0), float(box->x1), float(box->y1)};
    // The box's corner in 100 dpi pixels, so that pixel positions can be turned back into drawing
    // positions: a left edge at 48 units gives 50.
    const double c = format::round_half_away(vb.left * 100.0 / 96.0);
    const double dd = format::round_half_away(vb.top * 100.0 / 96.0);
    if (!vb.valid())
        return std::nullopt;
    // Rounded up so that a partly covered last pixel is still rendered: 96 units give 100 pixels,
    // 97 give 102.
    const uint32_t w = format::saturate_u32(std::ceil((vb.right - vb.left) / 96.0 * 100.0));
    const uint32_t h = format::saturate_u32(std::ceil((vb.bottom - vb.top) / 96.0 * 100.0));
    if (w == 0 || h == 0)
        return std::nullopt;
    auto tiles = raster::split_into_tiles(vb, w, h, 33554432u);
    if (!tiles)
        return std::nullopt;
    // Counts rows across tiles, which takes them as full-width strips from top to bottom. If the
    // first has 300 rows, row 5 of the second counts as 305.
    uint64_t row_counter = 0;
    for (const auto& t : *tiles) {
        raster::TileRenderRequest req{t.width, t.height, t.x, t.y, t.view_box, false};
        auto pm = raster::render_tiles_parallel(req, d, t.view_box, t.width, t.height);
        if (!pm)
            return std::nullopt;
        for (uint32_t y = 0; y < pm->height(); ++y, ++row_counter)
            for (uint32_t x = 0; x < pm->width(); ++x) {
                const uint8_t* p = pm->pixel(x, y);
                // Skips pixels that are not fully opaque and those near white in all three
                // channels. Pure yellow therefore counts as dark, because its blue is 0.
                if (p[3] != 255 || (p[0] > 240 && p[1] > 240 && p[2] > 240))
                    continue;
                return std::make_pair(static_cast<float>((c + x) / 100.0 * 25.4),
                    static_cast<float>((dd + static_cast<double>(row_counter)) / 100.0 * 25.4));
            }
    }
    return std::nullopt;
}

} // namespace

// Depth first in list order, with each node's transform combined with those of its parents.
std::optional<std::pair<double, double>> first_path_point(const std::vector<svg::NodePtr>& nodes, const svg::Matrix& parent)
{
    for (const auto& n : nodes) {
        const svg::Matrix m = parent.after(n->transform);
        if (n->kind == svg::Node::Kind::Group) {
            // A group without a usable path does not end the search; its next sibling is tried.
            if (auto p = first_path_point(n->children, m))
                return p;
            continue;
        }
        if (n->kind != svg::Node::Kind::Path || n->data.empty() || n->data.front().kind != path::PathElement::Move)
            continue;
        path::Point start = n->data.front().p[0];
        for (const auto& e : n->data) {
            // Of several leading moves the last one counts, as drawing starts there: moves to
            // (0,0) and (10,10) before a line give (10,10).
            if (e.kind != path::PathElement::Move)
                break;
            start = e.p[0];
        }
        const path::Point q = m.apply(start);
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            continue;
        return std::make_pair(q.x, q.y);
    }
    return std::nullopt;
}

std::optional<std::pair<float, float>> render_coverage(settings::ProcessKind kind, const svg_prep::Drawing& d)
{
    switch (kind) {
    case settings::ProcessKind::Engrave:
    case settings::ProcessKind::Hatch:
        return raster_search(d);
    case settings::ProcessKind::Vector: {
        if (!d.tree.root)
            return std::nullopt;
        // The root's own transform goes in as the parent, since the search applies only those of
        // the nodes it visits.
        auto p = first_path_point(d.tree.root->children, d.tree.root->transform);
        if (!p)
            return std::nullopt;
        return std::make_pair(static_cast<float>(p->first / 96.0 * 25.4), static_cast<float>(p->second / 96.0 * 25.4));
    }
    case settings::ProcessKind::Backstop:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace talvex::auto_focus
