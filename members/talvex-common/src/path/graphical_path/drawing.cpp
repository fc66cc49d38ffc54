/*
 * Walks a document's node tree depth first, composing transforms on the way down, and turns its
 * paths into either outlines for HPGL or raster paths for a mask. On the HPGL walk a group with a
 * clip path narrows the region handed to its children, a white fill cuts away what earlier nodes
 * put in the shared output list, and a path with a non-white stroke is then appended to that list,
 * so document order decides the result. The mask walk applies only the transforms, the visibility
 * test and the stroke test. A failure ends either walk and reaches the caller in place of a list.
 */
#include "members/talvex-common/src/path/graphical_path/drawing.h"

#include <cmath>

#include "members/talvex-common/src/path/curves/pathops.h"

namespace path::graphical_path {

namespace {

const char* kTransformFailed = "Unable to apply transform to path in when converting to hpgl.";

// A gradient or pattern is not white, whatever its colour fields hold. The limit is inclusive:
// 250, 250, 250 counts as white, 250, 250, 249 does not.
bool white(const Paint& p) { return p.plain && p.red >= 250 && p.green >= 250 && p.blue >= 250; }

// Applies T to a copy of the path; none when a coordinate becomes non-finite.
std::optional<RasterPath> transformed(const RasterPath& p, const Transform& t) {
    RasterPath out = p;
    if (!t.is_identity())
        for (auto& [x, y] : out.points) std::tie(x, y) = t.apply(x, y);
    // Runs for the identity too, since the source points may already be non-finite.
    for (const auto& [x, y] : out.points)
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    // The callers turn this none into an error, so a path without points that gets here fails the
    // whole conversion instead of being skipped.
    if (out.points.empty()) return std::nullopt;  // no bounds at all
    return out;
}

Result<BezierPath> combine(const BezierPath& a, pathops::PathOperation::Kind kind, const BezierPath& b) {
    return pathops::apply_operation(a, {kind, b}, 0.001);
}

BezierPath shifted(BezierPath p, double dx, double dy) {
    for (PathElement& e : p) {
        // A close uses no points, a quad two and a cubic three; the unused slots of p stay as they
        // are.
        int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Quad ? 2 : e.kind == PathElement::Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i) e.p[i] = {e.p[i].x - dx, e.p[i].y - dy};
    }
    return p;
}

}  // namespace

BezierPath elements_from_raster_path(const RasterPath& p) {
    BezierPath out;
    out.reserve(p.verbs.size());
    std::size_t k = 0;
    // Takes the next point in verb order. Past the end it yields 0, 0 and still advances, so a
    // verb list that needs more points than there are does not read out of range.
    auto pt = [&]() {
        Point q{0, 0};
        if (k < p.points.size()) q = {double(p.points[k].first), double(p.points[k].second)};
        ++k;
        return q;
    };
    for (RasterPath::Verb v : p.verbs) {
        switch (v) {
        case RasterPath::Move: out.push_back(PathElement::move(pt())); break;
        case RasterPath::Line: out.push_back(PathElement::line(pt())); break;
        case RasterPath::Quad: {
            // Read in a statement of its own: two pt() calls in one argument list have no fixed
            // order, so control and end point could change places.
            Point c = pt();
            out.push_back(PathElement::quad(c, pt()));
            break;
        }
        case RasterPath::Cubic: {
            Point c1 = pt(), c2 = pt();
            out.push_back(PathElement::cubic(c1, c2, pt()));
            break;
        }
        case RasterPath::Close: out.push_back(PathElement::close()); break;
        }
    }
    return out;
}

// Gathers bare geometry: visibility, fill and stroke are not looked at, and images add nothing. On
// failure out keeps the paths added so far.
Status collect_node_paths(const Node& node, const Transform& g, std::vector<BezierPath>& out) {
    if (auto* grp = std::get_if<Group>(&node.value)) {
        const Transform tg = Transform::compose(grp->transform, g);
        for (const Node& c : grp->children)
            if (auto s = collect_node_paths(c, tg, out); !s) return s;
    } else if (auto* p = std::get_if<PathNode>(&node.value)) {
        auto t = transformed(p->data, Transform::compose(p->transform, g));
        if (!t) return fail("Node path cannot be transformed.");
        out.push_back(elements_from_raster_path(*t));
    } else if (auto* txt = std::get_if<TextNode>(&node.value)) {
        Transform tg = Transform::compose(txt->transform, g);
        for (const Node& c : txt->flattened.children)
            if (auto s = collect_node_paths(c, tg, out); !s) return s;
    }
    return ok_status();
}

Result<std::optional<BezierPath>> clip_region(const Group& group, const Transform& g) {
    std::vector<BezierPath> paths;
    for (const Node& c : group.children)
        if (auto s = collect_node_paths(c, g, paths); !s) return s.take_error();
    if (paths.empty()) return std::optional<BezierPath>();
    // The union is built up from the first shape, so a clip of a single shape is taken as it is,
    // without a path operation.
    BezierPath region = paths.front();
    for (std::size_t i = 1; i < paths.size(); ++i) {
        auto r = combine(region, pathops::PathOperation::Union, paths[i]);
        if (!r) return r.take_error();
        region = std::move(*r);
    }
    return std::optional<BezierPath>(std::move(region));
}

// Replacing the elements also drops the cached box, which would no longer fit the cut outline. On
// failure the paths before the failing one are already cut.
Status cut_region_from_paths(std::vector<GraphicalPath>& paths, const BezierPath& region) {
    for (GraphicalPath& g : paths) {
        auto r = combine(g.elements(), pathops::PathOperation::ClipOutside, region);
        if (!r) return r.take_error();
        g.set_elements(std::move(*r));
    }
    return ok_status();
}

// In the result, none means unclipped and an empty path means everything is clipped away; callers
// rely on the difference.
Result<std::optional<BezierPath>> group_clip_region(const Group& group, const Transform& accumulated,
                                                    const std::optional<BezierPath>& incoming,
                                                    const ProcessDocument& document) {
    if (!group.clip_path) return incoming;
    // The clip path lies in the group's own coordinates, under its own transform.
    const Transform to_output =
        Transform::compose(group.clip_path->transform, Transform::compose(group.transform, accumulated));
    auto k = clip_region(*group.clip_path, to_output);
    if (!k) return k.take_error();
    // A clip path of no shape lets nothing of the group through, as the
    // drawing shows it and its engraving paints it: an empty region.
    if (!*k) return std::optional<BezierPath>(BezierPath{});
    // The region is brought into the output coordinates of the paths it clips.
    BezierPath region = shifted(std::move(**k), document.origin_x, document.origin_y);
    // An incoming region was shifted by the origin when an outer group made it, so both regions
    // share coordinates here: with origin_x 10, a clip edge at x 30 lies at 20.
    if (!incoming) return std::optional<BezierPath>(std::move(region));
    auto r = combine(*incoming, pathops::PathOperation::Intersection, region);
    if (!r) return r.take_error();
    return std::optional<BezierPath>(std::move(*r));
}

Status to_hpgl_path(const Node& node, const std::optional<BezierPath>& clip, const Transform& accumulated,
                    ConversionContext& ctx) {
    if (auto* grp = std::get_if<Group>(&node.value)) {
        // Takes accumulated and not t, because group_clip_region composes the group's transform
        // itself; with t it would be applied twice.
        auto c = group_clip_region(*grp, accumulated, clip, *ctx.document);
        if (!c) return c.take_error();
        const Transform t = Transform::compose(grp->transform, accumulated);
        for (const Node& child : grp->children)
            if (auto s = to_hpgl_path(child, *c, t, ctx); !s) return s;
        return ok_status();
    }
    if (auto* txt = std::get_if<TextNode>(&node.value)) {
        const Transform t = Transform::compose(txt->transform, accumulated);
        auto c = group_clip_region(txt->flattened, t, clip, *ctx.document);
        if (!c) return c.take_error();
        for (const Node& child : txt->flattened.children)
            if (auto s = to_hpgl_path(child, *c, t, ctx); !s) return s;
        return ok_status();
    }
    auto* p = std::get_if<PathNode>(&node.value);
    if (!p || !p->visible) return ok_status();
    auto t = transformed(p->data, Transform::compose(p->transform, accumulated));
    if (!t) return fail(kTransformFailed);
    BezierPath P = shifted(elements_from_raster_path(*t), ctx.document->origin_x, ctx.document->origin_y);
    // A white fill erases what is already in the output. The path's own stroke is appended further
    // down, so its own fill does not cut it.
    if (p->fill && white(p->fill->paint)) {
        BezierPath region = P;
        // Only the part of the fill inside the clip may erase; without this, white hidden by the
        // clip would still cut earlier paths.
        if (clip) {
            auto r = combine(P, pathops::PathOperation::Intersection, *clip);
            if (!r) return r.take_error();
            region = std::move(*r);
        }
        if (auto s = cut_region_from_paths(*ctx.output, region); !s) return s;
    }
    // P is moved from here, so the cut above has to come first. A path without a fill gets the
    // nonzero rule.
    GraphicalPath G(std::move(P), !p->fill || !p->fill->even_odd);
    if (clip) {
        auto r = combine(G.elements(), pathops::PathOperation::ClipInside, *clip);
        if (!r) return r.take_error();
        G.set_elements(std::move(*r));
    }
    // Only a stroke produces output: a shape with a black fill and no stroke adds nothing and, not
    // being white, erases nothing.
    if (p->stroke && !white(p->stroke->paint)) ctx.output->push_back(std::move(G));
    return ok_status();
}

// Starts at the root's children with the identity and no clip. ctx points at the local list, which
// is the one white fills cut into during the walk.
Result<std::vector<GraphicalPath>> group_to_hpgl_paths(const ProcessDocument& document) {
    std::vector<GraphicalPath> out;
    ConversionContext ctx{&document, &out};
    for (const Node& child : document.root.children)
        if (auto s = to_hpgl_path(child, std::nullopt, Transform{}, ctx); !s) return s.take_error();
    return out;
}

// Unlike to_hpgl_path, this carries no clip, does not subtract the origin and keeps the 32-bit
// raster points, so its results lie in unshifted drawing coordinates.
Status to_mask_path(const Node& node, const Transform& accumulated, std::vector<MaskPath>& out) {
    if (auto* grp = std::get_if<Group>(&node.value)) {
        const Transform t = Transform::compose(grp->transform, accumulated);
        for (const Node& c : grp->children)
            if (auto s = to_mask_path(c, t, out); !s) return s;
        return ok_status();
    }
    if (auto* txt = std::get_if<TextNode>(&node.value)) {
        Transform t = Transform::compose(txt->transform, accumulated);
        for (const Node& c : txt->flattened.children)
            if (auto s = to_mask_path(c, t, out); !s) return s;
        return ok_status();
    }
    auto* p = std::get_if<PathNode>(&node.value);
    if (!p || !p->visible) return ok_status();
    auto t = transformed(p->data, Transform::compose(p->transform, accumulated));
    if (!t) return fail(kTransformFailed);
    if (p->stroke && !white(p->stroke->paint)) out.push_back({std::move(*t), p->fill && p->fill->even_odd});
    return ok_status();
}

Result<std::vector<MaskPath>> group_to_mask_paths(const Group& group) {
    std::vector<MaskPath> out;
    for (const Node& c : group.children)
        if (auto s = to_mask_path(c, Transform{}, out); !s) return s.take_error();
    return out;
}

}  // namespace path::graphical_path
