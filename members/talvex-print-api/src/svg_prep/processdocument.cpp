#include "members/talvex-print-api/src/svg_prep/processdocument.h"
#include "members/talvex-print-api/src/svg_prep/strokeoutline.h"

#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-common/src/path/curves/pathops.h"

namespace talvex::svg_prep {

namespace gp = path::graphical_path;

namespace {

gp::Transform to_transform(const svg::Matrix& m)
{
    return gp::Transform{float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
}

gp::Paint to_paint(const svg::Paint& p)
{
    return gp::Paint{p.kind == svg::Paint::Kind::Color, p.color.r, p.color.g, p.color.b};
}

gp::RasterPath to_raster_path(const svg::PathData& data)
{
    gp::RasterPath r;
    r.verbs.reserve(data.size());
    r.points.reserve(data.point_total());
    for (const auto& e : data) {
        switch (e.kind) {
        case path::PathElement::Move: r.verbs.push_back(gp::RasterPath::Move); break;
        case path::PathElement::Line: r.verbs.push_back(gp::RasterPath::Line); break;
        case path::PathElement::Quad: r.verbs.push_back(gp::RasterPath::Quad); break;
        case path::PathElement::Cubic: r.verbs.push_back(gp::RasterPath::Cubic); break;
        case path::PathElement::Close: r.verbs.push_back(gp::RasterPath::Close); break;
        }
        const int n = e.kind == path::PathElement::Close ? 0
            : e.kind == path::PathElement::Quad           ? 2
            : e.kind == path::PathElement::Cubic          ? 3
                                                          : 1;
        for (int i = 0; i < n; ++i)
            r.points.emplace_back(float(e.p[i].x), float(e.p[i].y));
    }
    return r;
}

gp::Group to_group(const svg::Node& g, const svg::Matrix& outer);

// A node of the process's document; `bounds` leaves out a path's box with
// its stroke (worked out from its stroke's corners), which only the
// document's own measures read.
gp::Node to_node(const svg::Node& n, const svg::Matrix& outer, bool bounds = true)
{
    switch (n.kind) {
    case svg::Node::Kind::Group:
        return gp::Node{to_group(n, outer)};
    case svg::Node::Kind::Path: {
        gp::PathNode p;
        if (n.fill)
            p.fill = gp::Fill{to_paint(n.fill->paint), n.fill->even_odd};
        if (n.stroke)
            p.stroke = gp::Stroke{to_paint(n.stroke->paint)};
        p.transform = to_transform(n.transform);
        p.data = to_raster_path(n.data);
        if (!bounds)
            return gp::Node{std::move(p)};
        if (auto b = svg::node_bounds(n, outer))
            p.stroke_bounding_box = gp::FloatRect{float(b->x0), float(b->y0), float(b->x1), float(b->y1)};
        return gp::Node{std::move(p)};
    }
    case svg::Node::Kind::Image: {
        gp::ImageNode i;
        const svg::NodeContent& c = n.content();
        i.bounding_box = gp::FloatRect{c.x, c.y, c.x + c.width, c.y + c.height};
        i.transform = to_transform(n.transform);
        return gp::Node{i};
    }
    case svg::Node::Kind::Text:
        break;
    }
    return gp::Node{gp::Group{}};
}

gp::Group mask_clip(const svg::Node& content, const std::optional<path::Rect>& bound);

gp::Group to_group(const svg::Node& g, const svg::Matrix& outer)
{
    gp::Group out;
    out.transform = to_transform(g.transform);
    const svg::Matrix abs = outer.after(g.transform);
    if (g.clip_path)
        out.clip_path = std::make_shared<gp::Group>(
            g.clip_is_mask ? mask_clip(*g.clip_path, g.mask_region) : to_group(*g.clip_path, abs));
    out.children.reserve(g.children.size());
    for (const auto& c : g.children)
        if (c->kind != svg::Node::Kind::Text)
            out.children.push_back(to_node(*c, abs));
    return out;
}

// Whether a mask's fill lets the part through (light or a paint server),
// cuts it away (dark and opaque) or neither.
enum class MaskPaint { Shows, Cuts, Neither };

MaskPaint mask_paint(const svg::Fill& fill)
{
    if (!(fill.opacity > 0))
        return MaskPaint::Neither;
    const svg::Rgb& c = fill.paint.color;
    const int luminance = (c.r * 11 + c.g * 16 + c.b * 5) / 32;
    if (fill.paint.kind == svg::Paint::Kind::Server || luminance > 12)
        return MaskPaint::Shows;
    return fill.opacity >= 0.95f ? MaskPaint::Cuts : MaskPaint::Neither;
}

void mask_fill(const svg::PathData& data, const svg::Matrix& m, MaskPaint kind,
    std::vector<std::pair<path::BezierPath, MaskPaint>>& out);

// The filled shapes of a mask's content in their order, each in the
// content's own user space (a stroke as the area it paints, after its
// path's fill).
void mask_fills(const svg::Node& n, const svg::Matrix& outer, std::vector<std::pair<path::BezierPath, MaskPaint>>& out)
{
    const svg::Matrix m = outer.after(n.transform);
    if (n.is_group() && n.clip_path && !n.clip_is_mask) {
        // A group that clips paints each of its fills within its clip.
        std::vector<std::pair<path::BezierPath, MaskPaint>> inner, clip;
        for (const auto& c : n.children)
            mask_fills(*c, m, inner);
        const svg::Matrix to_clip = m.after(n.clip_path->transform);
        for (const auto& c : n.clip_path->children)
            if (c->kind == svg::Node::Kind::Path)
                mask_fill(c->data, to_clip.after(c->transform), MaskPaint::Shows, clip);
        std::optional<path::BezierPath> region;
        for (const auto& [p, kind] : clip) {
            auto r = region ? path::pathops::apply_operation(*region, {path::pathops::PathOperation::Union, p}, 0.001)
                            : path::Result<path::BezierPath>(p);
            if (!r)
                return;
            region = std::move(*r);
        }
        if (!region || region->empty())
            return;
        for (auto& [p, kind] : inner)
            if (auto r = path::pathops::apply_operation(p, {path::pathops::PathOperation::Intersection, *region}, 0.001);
                r && !r->empty())
                out.emplace_back(std::move(*r), kind);
        return;
    }
    if (n.is_group()) {
        for (const auto& c : n.children)
            mask_fills(*c, m, out);
        return;
    }
    if (n.kind != svg::Node::Kind::Path)
        return;
    if (n.fill)
        mask_fill(n.data, m, mask_paint(*n.fill), out);
    if (!n.stroke)
        return;
    // A light stroke shows, a dark one hides, the area it paints; a light
    // one whose outline cannot be made shows what lies within its box.
    const MaskPaint kind = mask_paint(svg::Fill{n.stroke->paint, n.stroke->opacity, false});
    if (kind == MaskPaint::Neither)
        return;
    if (const auto pieces = svg::stroke_outline(n.data, *n.stroke)) {
        for (const auto& piece : *pieces)
            if (!piece.empty())
                mask_fill(svg::PathData(piece), m, kind, out);
    } else if (kind == MaskPaint::Shows) {
        if (const auto box = svg::node_bounds(n, outer))
            out.emplace_back(path::BezierPath{path::PathElement::move({box->x0, box->y0}),
                                 path::PathElement::line({box->x1, box->y0}), path::PathElement::line({box->x1, box->y1}),
                                 path::PathElement::line({box->x0, box->y1}), path::PathElement::close()},
                MaskPaint::Shows);
    }
}

void mask_fill(const svg::PathData& data, const svg::Matrix& m, MaskPaint kind,
    std::vector<std::pair<path::BezierPath, MaskPaint>>& out)
{
    if (kind == MaskPaint::Neither)
        return;
    path::BezierPath p;
    p.reserve(data.size());
    for (const auto& e : data) {
        path::PathElement t = e;
        const int count = svg::PathData::point_count(uint8_t(e.kind));
        for (int i = 0; i < count; ++i)
            t.p[i] = m.apply(e.p[i]);
        p.push_back(t);
    }
    out.emplace_back(std::move(p), kind);
}

// A mask as the region a cut follows: what its fills show, each dark fill
// cutting away what lies beneath it and a later light fill showing again;
// the light fills alone where the region cannot be worked out; all of it
// within `bound`, the mask's region in the masked group's user space.
gp::Group mask_clip(const svg::Node& content, const std::optional<path::Rect>& bound)
{
    gp::Group out;
    std::vector<std::pair<path::BezierPath, MaskPaint>> fills;
    for (const auto& c : content.children)
        mask_fills(*c, content.transform, fills);
    if (bound) {
        const path::BezierPath box{path::PathElement::move({bound->x0, bound->y0}),
            path::PathElement::line({bound->x1, bound->y0}), path::PathElement::line({bound->x1, bound->y1}),
            path::PathElement::line({bound->x0, bound->y1}), path::PathElement::close()};
        std::vector<std::pair<path::BezierPath, MaskPaint>> within;
        if (bound->x1 > bound->x0 && bound->y1 > bound->y0)
            for (auto& [p, kind] : fills)
                if (auto r = path::pathops::apply_operation(p, {path::pathops::PathOperation::Intersection, box}, 0.001);
                    r && !r->empty())
                    within.emplace_back(std::move(*r), kind);
        fills = std::move(within);
    }
    const auto node_of = [](const path::BezierPath& p) {
        gp::PathNode n;
        n.fill = gp::Fill{};
        n.data = to_raster_path(svg::PathData(p));
        return gp::Node{std::move(n)};
    };
    std::optional<path::BezierPath> region;
    bool failed = false;
    for (const auto& [p, kind] : fills) {
        if (kind == MaskPaint::Shows && !region) {
            region = p;
            continue;
        }
        if (!region)
            continue;
        auto r = path::pathops::apply_operation(*region,
            {kind == MaskPaint::Shows ? path::pathops::PathOperation::Union : path::pathops::PathOperation::Difference, p},
            0.001);
        if (!r) {
            failed = true;
            break;
        }
        region = std::move(*r);
        if (region->empty())
            region.reset(); // all hidden: a later light fill starts again
    }
    if (failed) {
        for (const auto& [p, kind] : fills)
            if (kind == MaskPaint::Shows)
                out.children.push_back(node_of(p));
    } else if (region && !region->empty()) {
        out.children.push_back(node_of(*region));
    }
    return out;
}

// The conversion of group_to_hpgl_paths, walking the drawing's own tree: a
// group is turned into its transform and clip path alone, each path into its
// node only while it is converted.
class HpglWalk {
public:
    explicit HpglWalk(const Drawing& d, const PathSink* each = nullptr) : each_(each)
    {
        document_.width = d.tree.width;
        document_.height = d.tree.height;
        document_.origin_x = d.origin_x;
        document_.origin_y = d.origin_y;
    }

    path::Result<std::vector<gp::GraphicalPath>> run(const Drawing& d)
    {
        if (d.tree.root) {
            if (!each_)
                out_.reserve(count_paths(*d.tree.root));
            const svg::Matrix abs = svg::Matrix{}.after(d.tree.root->transform);
            if (auto s = children(*d.tree.root, abs, std::nullopt, gp::Transform{}); !s)
                return s.take_error();
        }
        return std::move(out_);
    }

private:
    static size_t count_paths(const svg::Node& g)
    {
        size_t n = 0;
        for (const auto& c : g.children)
            n += c->is_group() ? count_paths(*c) : c->kind == svg::Node::Kind::Path ? 1 : 0;
        return n;
    }

    // The children of a group whose user space is `abs` in the drawing's,
    // under the clip and transform its group gives them.
    path::Status children(const svg::Node& g, const svg::Matrix& abs, const std::optional<path::BezierPath>& clip,
        const gp::Transform& t)
    {
        for (const auto& c : g.children)
            if (c->kind != svg::Node::Kind::Text)
                if (auto s = node(*c, abs, clip, t); !s)
                    return s;
        return path::ok_status();
    }

    path::Status node(const svg::Node& n, const svg::Matrix& outer, const std::optional<path::BezierPath>& clip,
        const gp::Transform& accumulated)
    {
        if (!n.is_group()) {
            // The cut takes the path alone: its box is not wanted.
            const gp::Node converted = to_node(n, outer, false);
            auto s = gp::to_hpgl_path(converted, clip, accumulated, context_);
            if (each_ && s) {
                for (auto& made : out_)
                    (*each_)(made);
                out_.clear();
            }
            return s;
        }
        gp::Group shell;
        shell.transform = to_transform(n.transform);
        const svg::Matrix abs = outer.after(n.transform);
        if (n.clip_path)
            shell.clip_path = std::make_shared<gp::Group>(
                n.clip_is_mask ? mask_clip(*n.clip_path, n.mask_region) : to_group(*n.clip_path, abs));
        // A mask that shows nothing hides the whole group: nothing of it is cut.
        if (n.clip_is_mask && shell.clip_path && shell.clip_path->children.empty())
            return path::ok_status();
        auto c = gp::group_clip_region(shell, accumulated, clip, document_);
        if (!c)
            return c.take_error();
        return children(n, abs, *c, gp::Transform::compose(shell.transform, accumulated));
    }

    const PathSink* each_;
    gp::ProcessDocument document_;
    std::vector<gp::GraphicalPath> out_;
    gp::ConversionContext context_{&document_, &out_};
};

// A path of the walk whose white fill cuts its region out of the paths made
// before it.
bool cuts_earlier_paths(const svg::Node& g)
{
    for (const auto& c : g.children) {
        if (c->is_group() ? cuts_earlier_paths(*c)
                          : c->kind == svg::Node::Kind::Path && c->fill && c->fill->paint.kind == svg::Paint::Kind::Color
                && c->fill->paint.color.r >= 250 && c->fill->paint.color.g >= 250 && c->fill->paint.color.b >= 250)
            return true;
    }
    return false;
}

} // namespace

path::Result<std::vector<gp::GraphicalPath>> hpgl_paths_of(const Drawing& drawing)
{
    return HpglWalk(drawing).run(drawing);
}

path::Result<bool> each_hpgl_path(const Drawing& drawing, const PathSink& each)
{
    if (drawing.tree.root && cuts_earlier_paths(*drawing.tree.root))
        return false;
    auto made = HpglWalk(drawing, &each).run(drawing);
    if (!made)
        return made.take_error();
    return true;
}

gp::ProcessDocument to_process_document(const Drawing& d)
{
    gp::ProcessDocument doc;
    if (d.tree.root)
        doc.root = to_group(*d.tree.root, svg::Matrix{});
    doc.width = d.tree.width;
    doc.height = d.tree.height;
    doc.origin_x = d.origin_x;
    doc.origin_y = d.origin_y;
    return doc;
}

} // namespace talvex::svg_prep
