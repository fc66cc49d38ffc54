#include "members/talvex-print-api/src/svg_prep/processdocument.h"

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

gp::Node to_node(const svg::Node& n, const svg::Matrix& outer)
{
    const svg::Matrix abs = outer.after(n.transform);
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
    (void)abs;
    return gp::Node{gp::Group{}};
}

gp::Group to_group(const svg::Node& g, const svg::Matrix& outer)
{
    gp::Group out;
    out.transform = to_transform(g.transform);
    const svg::Matrix abs = outer.after(g.transform);
    if (g.clip_path)
        out.clip_path = std::make_shared<gp::Group>(to_group(*g.clip_path, abs));
    for (const auto& c : g.children)
        if (c->kind != svg::Node::Kind::Text)
            out.children.push_back(to_node(*c, abs));
    return out;
}

} // namespace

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
