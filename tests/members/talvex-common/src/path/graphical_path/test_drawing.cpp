/*
 * Builds small documents out of path, text, image and group nodes and checks what the conversions
 * make of them: cut paths, mask paths, clip regions and bounding boxes. The cut conversion walks
 * the tree with transforms and clip paths applied, and lets white fills erase what was drawn
 * before them. Shapes use small whole coordinates, so most expected boxes can be worked out by
 * hand from the transforms and overlaps. Failing conversions must return an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using namespace path::graphical_path;

namespace {
RasterPath raster_rect(float x0, float y0, float x1, float y1) {
    RasterPath r;
    // Five verbs go with four points, because a close takes none.
    r.verbs = {RasterPath::Move, RasterPath::Line, RasterPath::Line, RasterPath::Line, RasterPath::Close};
    r.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return r;
}
RasterPath raster_circle(float cx, float cy, float r) {
    RasterPath p;
    // Handle length that lets one cubic follow a quarter circle; a radius of 3 gives about 1.66.
    const float k = 0.5522847f * r;
    p.verbs = {RasterPath::Move, RasterPath::Cubic, RasterPath::Cubic, RasterPath::Cubic, RasterPath::Cubic,
               RasterPath::Close};
    // One point for the move and three for each of the four cubics, 13 in all, with the last equal
    // to the first.
    p.points = {{cx + r, cy},     {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r},     {cx - k, cy + r},
                {cx - r, cy + k}, {cx - r, cy},     {cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r},
                {cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy}};
    return p;
}
Paint colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {true, r, g, b}; }
// A missing stroke or fill leaves that member of the node unset. The false in the fill turns off
// the even-odd rule, which the mask test later switches on.
Node path_node(RasterPath data, std::optional<Paint> stroke, std::optional<Paint> fill = std::nullopt) {
    PathNode p;
    p.data = std::move(data);
    if (stroke) p.stroke = Stroke{*stroke};
    if (fill) p.fill = Fill{*fill, false};
    return {p};
}
// The 100 by 100 canvas matters to the bounds tests, where boxes are cut to it.
ProcessDocument doc(std::vector<Node> children) {
    ProcessDocument d;
    d.root.children = std::move(children);
    d.width = 100, d.height = 100;
    return d;
}
double area(const BezierPath& p) { return evenodd_area(p, 1e-3); }
}  // namespace

TEST(DrawingConversion, StrokedShapesOnly) {
    auto r = group_to_hpgl_paths(doc({path_node(raster_rect(0, 0, 10, 10), std::nullopt, colour(0, 0, 0))}));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->empty());
    // One of the two strokes counts as white and yields no path: 250 in all channels is white
    // enough, while a single channel at 249 makes a colour.
    auto w = group_to_hpgl_paths(doc({path_node(raster_rect(0, 0, 10, 10), colour(250, 250, 250)),
                                      path_node(raster_rect(0, 0, 10, 10), colour(249, 255, 255))}));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w->size(), 1u);
}

TEST(DrawingConversion, WhiteFillErasesEarlierOnly) {
    Node square = path_node(raster_rect(0, 0, 10, 10), colour(0, 0, 0));
    // The disc is centred on the square's right edge, so it takes out the stretch from y = 2 to y
    // = 8.
    Node disc = path_node(raster_circle(10, 5, 3), std::nullopt, colour(255, 255, 255));
    auto r = group_to_hpgl_paths(doc({square, disc}));
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 1u);
    // The square's outline inside the disc is gone: no point of it within the disc.
    for (const Segment& s : utils::segment_sequence((*r)[0].elements()))
        for (double t = 0.05; t < 1; t += 0.1) EXPECT_GE(length(s.point_at(t) - Point{10, 5}), 3 - 1e-3);
    // Order in the document decides: a disc that comes first has nothing to erase, and the square
    // keeps its exact elements.
    auto before = group_to_hpgl_paths(doc({disc, square}));
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(before->size(), 1u);
    EXPECT_EQ(describe((*before)[0].elements()), "M0,0 L10,0 L10,10 L0,10 Z ");
    // Invisible shapes are ignored, even when white-filled.
    PathNode hidden = std::get<PathNode>(disc.value);
    hidden.visible = false;
    auto h = group_to_hpgl_paths(doc({square, Node{hidden}}));
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(describe((*h)[0].elements()), "M0,0 L10,0 L10,10 L0,10 Z ");
}

TEST(DrawingConversion, ClipPathsOriginAndTransformFailure) {
    Group g;
    g.children = {path_node(raster_rect(0, 0, 10, 10), colour(0, 0, 0))};
    g.clip_path = std::make_shared<Group>();
    // The clip shape overlaps the square in x from 5 to 10 and covers its full height, which gives
    // the box 5,0 to 10,10.
    g.clip_path->children = {path_node(raster_rect(5, -5, 20, 20), std::nullopt, colour(0, 0, 0))};
    ProcessDocument d = doc({Node{g}});
    auto r = group_to_hpgl_paths(d);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 1u);
    Rect b = bounding_box((*r)[0].elements());
    EXPECT_EQ(b, (Rect{5, 0, 10, 10}));
    // The origin is subtracted from every coordinate: x from 5 to 10 becomes -5 to 0, and y from 0
    // to 10 becomes -20 to -10.
    d.origin_x = 10, d.origin_y = 20;
    auto shifted = group_to_hpgl_paths(d);
    ASSERT_TRUE(shifted.ok());
    EXPECT_EQ(bounding_box((*shifted)[0].elements()), (Rect{-5, -20, 0, -10}));
    PathNode bad = std::get<PathNode>(path_node(raster_rect(0, 0, 1, 1), colour(0, 0, 0)).value);
    // An infinite transform must stop the whole conversion with an error rather than skip the
    // shape. The mask conversion fails on it too.
    bad.transform.a = INFINITY;
    auto f = group_to_hpgl_paths(doc({Node{bad}}));
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.error(), "Unable to apply transform to path in when converting to hpgl.");
    auto m = group_to_mask_paths(doc({Node{bad}}).root);
    ASSERT_FALSE(m.ok());
}

TEST(DrawingConversion, MaskPathsAndImages) {
    ProcessDocument d = doc({path_node(raster_rect(0, 0, 1, 1), colour(0, 0, 0)), Node{ImageNode{}},
                             path_node(raster_rect(0, 0, 1, 1), std::nullopt, colour(0, 0, 0))});
    // Gives the first node an even-odd fill on top of its stroke, so the single mask path below
    // can be told apart from the last node's.
    d.root.children[0].value = [&] {
        PathNode p = std::get<PathNode>(d.root.children[0].value);
        p.fill = Fill{colour(0, 0, 0), true};
        return p;
    }();
    d.origin_x = 10;
    auto m = group_to_mask_paths(d.root);
    ASSERT_TRUE(m.ok());
    // The image yields nothing, and neither does the last node, which has a fill but no stroke.
    ASSERT_EQ(m->size(), 1u);
    EXPECT_TRUE((*m)[0].even_odd);
    EXPECT_EQ((*m)[0].path.points[0].first, 0.0f);  // no origin shift
}

// Transforms apply from the inside out: the path's own, then each group's up
// to the root, for the cuts and for the mask paths alike (a turn followed by
// a move differs from a move followed by a turn).
TEST(DrawingConversion, NestedGroupTransformsApplyInsideOut) {
    Node leaf = path_node(raster_rect(0, 0, 10, 5), colour(0, 0, 0));
    std::get<PathNode>(leaf.value).transform = Transform{2, 0, 0, 2, 0, 0};  // scale 2
    Group inner;
    // This matrix sends (x, y) to (-y, x).
    inner.transform = Transform{0, 1, -1, 0, 0, 0};  // a quarter turn
    inner.children = {leaf};
    Group outer;
    outer.transform = Transform{1, 0, 0, 1, 100, 50};  // a move
    outer.children = {Node{inner}};
    // (x, y) -> (2x, 2y) -> (-2y, 2x) -> (100 - 2y, 50 + 2x)
    auto r = group_to_hpgl_paths(doc({Node{outer}}));
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->size(), 1u);
    // The leaf's corner 10,5 goes to 20,10, then to -10,20, then to 90,70, and its corner 0,0 ends
    // at 100,50. Any other order of the steps gives a different box.
    EXPECT_EQ(bounding_box((*r)[0].elements()), (Rect{90, 50, 100, 70}));
    auto m = group_to_mask_paths(doc({Node{outer}}).root);
    ASSERT_TRUE(m.ok());
    ASSERT_EQ(m->size(), 1u);
    EXPECT_EQ(bounding_box(elements_from_raster_path((*m)[0].path)), (Rect{90, 50, 100, 70}));
    // A clip path in the turned group is turned and moved with it.
    inner.clip_path = std::make_shared<Group>();
    // The clip lives in the inner group's space, where the leaf is already scaled to 20 by 10, so
    // the leaf's own scale does not touch it. It keeps y up to 4, which the turn and the move take
    // to x from 96 to 100.
    inner.clip_path->children = {path_node(raster_rect(0, 0, 20, 4), std::nullopt, colour(0, 0, 0))};
    // The outer group holds a copy of the inner one made before the clip path was set, so the
    // changed group has to be put in again.
    outer.children = {Node{inner}};
    auto clipped = group_to_hpgl_paths(doc({Node{outer}}));
    ASSERT_TRUE(clipped.ok()) << clipped.error();
    ASSERT_EQ(clipped->size(), 1u);
    EXPECT_EQ(bounding_box((*clipped)[0].elements()), (Rect{96, 50, 100, 70}));
}

TEST(ClipRegion, UnionOfChildrenAndCut) {
    Group clip;
    // The children of a clip path count by their shape, even with neither stroke nor fill.
    clip.children = {path_node(raster_rect(0, 0, 2, 2), std::nullopt), path_node(raster_rect(1, 1, 3, 3), std::nullopt)};
    auto r = clip_region(clip, Transform{});
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(*r);
    // Two squares of area 4 share a unit square, so their union is 4 + 4 - 1 = 7.
    EXPECT_NEAR(area(**r), 7, 1e-9);
    // A clip group without children succeeds but yields no region, so callers must test both the
    // result and the optional inside it.
    auto none = clip_region(Group{}, Transform{});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(*none);
    std::vector<GraphicalPath> paths{GraphicalPath({M(-1, 0.5), L(4, 0.5)})};
    // Fills the cached box on purpose. The cut changes the elements, so it must drop the cache or
    // later users would read the old extent.
    paths[0].bounding_box();
    ASSERT_TRUE(cut_region_from_paths(paths, **r).ok());
    EXPECT_FALSE(paths[0].cached_box());
    auto pieces = traversable::split_subpaths(paths[0].elements());
    // At y = 0.5 the region reaches from x = 0 to 2, so the line from -1 to 4 falls into -1 to 0
    // and 2 to 4, in the path's direction.
    ASSERT_EQ(pieces.size(), 2u);
    Rect b0 = bounding_box(pieces[0]), b1 = bounding_box(pieces[1]);
    EXPECT_NEAR(b0.x0, -1, 1e-12);
    EXPECT_NEAR(b0.x1, 0, 1e-12);
    EXPECT_NEAR(b1.x0, 2, 1e-12);
    EXPECT_NEAR(b1.x1, 4, 1e-12);
    // A line along the region's border is kept (coinciding parts stay).
    std::vector<GraphicalPath> border{GraphicalPath({M(2, 1), L(3, 1)})};
    ASSERT_TRUE(cut_region_from_paths(border, **r).ok());
    EXPECT_FALSE(border[0].elements().empty());
}

TEST(DrawingBounds, DocumentsNodesAndCanvas) {
    // The nodes carry a stored stroke box and no path data, so the results must come from that
    // box.
    auto with_box = [](float l, float t, float r, float b) {
        PathNode p;
        p.stroke_bounding_box = FloatRect{l, t, r, b};
        return Node{p};
    };
    ProcessDocument d = doc({with_box(10, 10, 20, 30)});
    EXPECT_EQ(group_bounding_box(d), (FloatRect{10, 10, 20, 30}));
    d.origin_x = d.origin_y = 5;
    EXPECT_EQ(group_bounding_box(d), (FloatRect{5, 5, 15, 25}));
    ProcessDocument part = doc({with_box(-10, -10, 20, 20)});
    // The part outside the canvas is cut off, which turns -10 into 0; a box wholly outside gives
    // none.
    EXPECT_EQ(group_bounding_box(part), (FloatRect{0, 0, 20, 20}));
    EXPECT_FALSE(group_bounding_box(doc({with_box(200, 200, 300, 300)})));
    ProcessDocument zero = doc({with_box(10, 10, 20, 30)});
    // A canvas without width has no bounds, whatever it contains.
    zero.width = 0;
    EXPECT_FALSE(group_bounding_box(zero));
    // A box with neither width nor height is no box, but one extent is enough, as for the flat
    // line in the next check.
    EXPECT_FALSE(node_bounding_box(with_box(5, 5, 5, 5)));
    EXPECT_TRUE(node_bounding_box(with_box(5, 5, 9, 5)));
    Group g;
    g.children = {with_box(0, 0, 50, 50)};
    g.clip_path = std::make_shared<Group>();
    g.clip_path->children = {with_box(10, 10, 20, 20)};
    g.transform.e = 5;
    // The clip cuts the child's box to 10..20 first, and the group's shift of 5 in x is applied
    // after that, giving 15..25.
    EXPECT_EQ(node_bounding_box(Node{g}), (FloatRect{15, 10, 25, 20}));
    EXPECT_FALSE(groups_bounding_box({}));
    ProcessDocument a = doc({with_box(10, 10, 20, 20)}), b = doc({with_box(30, 30, 40, 40)});
    // Boxes of several documents are joined, including the gap between them.
    EXPECT_EQ(groups_bounding_box({&a, &b}), (FloatRect{10, 10, 40, 40}));
    ImageNode img;
    img.bounding_box = {0, 0, 10, 10};
    img.transform.a = 2;
    // The image's own transform doubles its width and leaves its height.
    EXPECT_EQ(node_bounding_box(Node{img}), (FloatRect{0, 0, 20, 10}));
}

TEST(DrawingConversion, TextNodesAndNestedClips) {
    // A text converted to paths: its transform applies to its paths.
    TextNode text;
    text.transform.e = 100;
    text.flattened.children = {path_node(raster_rect(0, 0, 1, 1), colour(0, 0, 0))};
    auto r = group_to_hpgl_paths(doc({Node{text}}));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->size(), 1u);
    EXPECT_EQ(bounding_box((*r)[0].elements()), (Rect{100, 0, 101, 1}));
    // Nested clipped groups keep only what lies inside both clip paths.
    Group inner;
    inner.children = {path_node(raster_rect(0, 0, 10, 10), colour(0, 0, 0))};
    inner.clip_path = std::make_shared<Group>();
    inner.clip_path->children = {path_node(raster_rect(-1, -1, 6, 11), std::nullopt)};
    Group outer;
    outer.children = {Node{inner}};
    outer.clip_path = std::make_shared<Group>();
    outer.clip_path->children = {path_node(raster_rect(3, -2, 11, 12), std::nullopt)};
    auto n = group_to_hpgl_paths(doc({Node{outer}}));
    ASSERT_TRUE(n.ok()) << n.error();
    ASSERT_EQ(n->size(), 1u);
    // The square's outline inside the strip 3 <= x <= 6: its top and bottom stretches.
    EXPECT_EQ(bounding_box((*n)[0].elements()), (Rect{3, 0, 6, 10}));
    // The clip edges are not added to the outline, so the top and bottom stretches stay separate
    // open pieces.
    EXPECT_EQ(traversable::split_subpaths((*n)[0].elements()).size(), 2u);
    // A white fill inside a clipped group erases only inside the clip path.
    Group clipped;
    // The fill reaches x = 10 but its group is clipped at 5, so the erased area is x from 0 to 5.
    clipped.children = {path_node(raster_rect(0, 0, 10, 10), std::nullopt, colour(255, 255, 255))};
    clipped.clip_path = std::make_shared<Group>();
    clipped.clip_path->children = {path_node(raster_rect(-1, -1, 5, 11), std::nullopt)};
    auto e = group_to_hpgl_paths(doc({path_node(raster_rect(-2, 4, 12, 6), colour(0, 0, 0)), Node{clipped}}));
    ASSERT_TRUE(e.ok()) << e.error();
    ASSERT_EQ(e->size(), 1u);
    Rect eb = bounding_box((*e)[0].elements());
    // Both ends of the bar lie outside the erased area, so its total extent must not change.
    EXPECT_EQ(eb.x0, -2);
    EXPECT_EQ(eb.x1, 12);
    // The part of the stroke outline between x = 0 and x = 5 is erased, the rest stays.
    for (const Segment& s : utils::segment_sequence((*e)[0].elements()))
        for (double t = 0.1; t < 1; t += 0.2) {
            Point q = s.point_at(t);
            // The 0.01 margin leaves out points on the border of the erased area, where the cut
            // ends may lie.
            EXPECT_FALSE(q.x > 0.01 && q.x < 4.99 && q.y > 3.99 && q.y < 6.01) << q.x << "," << q.y;
        }
}

TEST(ClipRegion, NodePathErrors) {
    PathNode bad = std::get<PathNode>(path_node(raster_rect(0, 0, 1, 1), std::nullopt).value);
    // A single NaN in the matrix is enough to make the node fail, with a text that differs from
    // the one of the cut conversion.
    bad.transform.d = NAN;
    std::vector<BezierPath> out;
    auto s = collect_node_paths(Node{bad}, Transform{}, out);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), "Node path cannot be transformed.");
}
