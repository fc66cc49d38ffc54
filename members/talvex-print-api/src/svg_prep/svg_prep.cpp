/*
 * Turns SVG text into a prepared drawing and then takes parts out of it, one process filter at a
 * time, as drawings ready for geometry. Preparing parses the text, checks the pictures and shifts
 * the contents and the view box to the chosen origin. The filters work on the prepared tree
 * itself: what a filter picks is copied into a new tree and removed from the source, so the order
 * of the filters decides which one gets a shape. A wanted whole drawing must therefore be loaded
 * before the first filter runs, or be the result of a filter known to keep everything. Loading
 * rereads a tree, converts its texts and notes where the user space origin lies, and the bounding
 * box is measured relative to that point.
 */
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/generators/helpers/pool_handoff.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/svg_prep/csscolor.h"
#include "members/talvex-print-api/src/svg_prep/fontdatabase.h"
#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"
#include "members/talvex-print-api/src/svg_prep/patternparts.h"
#include "members/talvex-print-api/src/svg_prep/picturecheck.h"
#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"
#include "members/talvex-print-api/src/svg_prep/treereread.h"

namespace talvex::svg_prep {

using svg::Node;
using svg::NodePtr;

// Where the user space origin falls on the canvas, in drawing-size units. With a view box from -50
// to 150 and a width of 400 the horizontal offset is 50 * 400 / 200 = 100. The view box must have
// a size, since both sides are divisors.
std::pair<float, float> origin_offset_of(const svg::Tree& t)
{
    const auto& v = t.view_box;
    return {-v.left * t.width / (v.right - v.left), -v.top * t.height / (v.bottom - v.top)};
}

// The translation, in view box units, that brings the chosen origin to zero. The drawing's width
// and height are divisors for some kinds, so prepare_parsed rejects a zero width before it calls
// this.
ErrorOr<std::pair<float, float>> origin_shift(int32_t model, const settings::SvgOrigin& origin,
    const svg::ViewBoxRect& vb, float width, float height)
{
    using K = settings::SvgOrigin::Kind;
    using R = ErrorOr<std::pair<float, float>>;
    const float left = vb.left, top = vb.top, right = vb.right, bottom = vb.bottom;
    switch (origin.kind) {
    case K::Zero:
        return std::make_pair(0.0f, 0.0f);
    case K::HalfTableSize: {
        if (!is_galvo_model(model))
            return R::failure("The half_table_shift option is not valid for flatbed machines.");
        // The shift is counted in lengths of 96 drawing pixels, and rx and ry say how many view
        // box units such a length covers. For a view box 0 to 960 on a width of 960, rx is 96, and
        // a model other than 13 shifts by -3 * 96 = -288.
        const float h = model == 13 ? 2.0f : 3.0f;
        const float rx = (right - left) / width * 96.0f;
        const float ry = (bottom - top) / height * 96.0f;
        return std::make_pair(-left - h * rx, -top - h * ry);
    }
    case K::ViewRectTopLeft:
        return std::make_pair(-left, -top);
    case K::ViewRectCenter:
        // Moves the middle of the view box to zero: from 10 to 110 the shift is -10 - 50 = -60,
        // which leaves a box from -50 to 50.
        return std::make_pair(-left - (right - left) * 0.5f, -top - (bottom - top) * 0.5f);
    case K::Custom:
        // The factor is 96 / 25.4, pixels per millimetre, so the origin is read as millimetres and
        // then scaled from drawing pixels to view box units. At a scale of one, x = 10 shifts by
        // about -37.8.
        return std::make_pair(origin.x * -3.7795277f * ((right - left) / width),
            origin.y * -3.7795277f * ((bottom - top) / height));
    }
    // Reached only by a value that is none of the enumerators; it shifts nothing.
    return std::make_pair(0.0f, 0.0f);
}

namespace {

// Calls `visit` with each child of `group` in order. A child that `visit`
// detaches from the group is let go of here as soon as it is done (one the
// filter took whole goes at once, so that the source and its filtered copy
// are not both held in full); the others stay, in their order. The list is
// rebuilt as it goes, so that detaching a child never shifts the rest of a
// long list. The first failure ends the walk, with the children not yet
// visited kept.
template <class Visit>
Status visit_children(Node& group, Visit visit)
{
    // While the walk runs, the group's own list holds just the children already kept, so `visit`
    // must not look there for the siblings still to come.
    auto children = std::move(group.children);
    group.children.clear();
    group.children.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        Status s = visit(children[i]);
        // The parent pointer alone tells whether the child was detached. A visit that wants a
        // child gone has to clear or change that pointer.
        if (children[i]->parent == &group)
            group.children.push_back(std::move(children[i]));
        else
            children[i].reset();
        if (!s) {
            // The child that failed has already been kept or released above, so the copying back
            // starts with the one after it.
            for (++i; i < children.size(); ++i)
                group.children.push_back(std::move(children[i]));
            return s;
        }
    }
    return {};
}

std::string rect_text(const svg::ViewBoxRect& v)
{
    return "Rect { left: " + format::debug(v.left) + ", top: " + format::debug(v.top) + ", right: "
        + format::debug(v.right) + ", bottom: " + format::debug(v.bottom) + " }";
}

bool valid_rect(float l, float t, float r, float b)
{
    // The differences are tested as well as the edges, because finite edges can still overflow:
    // from -3e38 to 3e38 the width is infinite. A NaN fails the finiteness tests, and an empty or
    // reversed box fails the last two.
    const float w = r - l, h = b - t;
    return std::isfinite(l) && std::isfinite(t) && std::isfinite(r) && std::isfinite(b) && std::isfinite(w)
        && std::isfinite(h) && w > 0 && h > 0;
}

// Whether every picture of the drawing decodes whole: one that decodes only
// in part (the decoder makes up what it could not read) or not at all would
// be printed missing or partly invented. Each picture's text is checked
// once, the pictures side by side on the render threads.
Status check_pictures(const svg::Tree& tree, std::vector<std::shared_ptr<const svg::DecodedImage>>& held)
{
    // Pictures are told apart by their text, not by their pointer, so two nodes with equal data
    // are decoded once. The views look into strings that `pictures` also holds, which keeps them
    // valid while the set is in use.
    std::unordered_set<std::string_view> seen;
    std::vector<std::shared_ptr<const std::string>> pictures;
    // An explicit stack instead of recursion, so deeply nested groups do not use up the call
    // stack. The pictures come out in another order than in the drawing, which does not matter to
    // the checks.
    std::vector<const Node*> pending{tree.root.get()};
    while (!pending.empty()) {
        const Node* n = pending.back();
        pending.pop_back();
        if (!n)
            continue;
        if (n->kind == Node::Kind::Image) {
            const auto& href = n->content().href;
            if (href && !href->empty() && seen.insert(*href).second)
                pictures.push_back(href);
        }
        for (const auto& c : n->children)
            pending.push_back(c.get());
    }
    std::atomic<bool> broken{false};
    // Sized before any thread starts: each check writes only its own slot, so the vector needs no
    // lock and must not grow during the loop.
    held.resize(pictures.size());
    const auto check = [&](size_t i) {
        // The flag just saves work once one picture has failed, so relaxed order is enough; the
        // result is read after the loop has been joined. Pictures skipped this way leave their
        // slots empty, which is why `held` is cleared on failure.
        if (!broken.load(std::memory_order_relaxed) && !svg::decodes_whole(pictures[i], &held[i]))
            broken.store(true, std::memory_order_relaxed);
    };
    // Never more threads than pictures. With no pictures this is zero and the serial loop below
    // runs no steps.
    const uint32_t threads = std::min<uint32_t>(raster::render_threads(), uint32_t(pictures.size()));
    if (threads <= 1) {
        for (size_t i = 0; i < pictures.size(); ++i)
            check(i);
    } else {
        tbb::task_arena arena(static_cast<int>(threads));
        raster::PoolHandoff handoff;
        const auto one = handoff.task(check);
        handoff.hand_out();
        arena.execute([&] { tbb::parallel_for(size_t(0), pictures.size(), one); });
        handoff.joined();
    }
    if (broken.load()) {
        // The search for a picture that is too large goes through the whole list, including those
        // whose decoding was skipped after the first failure.
        held.clear();
        // A picture too large to draw is told as such: its data may be whole.
        for (const auto& href : pictures)
            if (svg::picture_too_large(*href))
                return Status::failure("A picture in the drawing is too large: at most "
                    + std::to_string(svg::kMaxImageSide) + " pixels a side and "
                    + std::to_string(svg::kMaxImagePixels) + " pixels in all are engraved.");
        return Status::failure("A picture in the drawing could not be decoded whole: its data is damaged, "
                               "cut short or not a picture.");
    }
    return {};
}

} // namespace

namespace {

// The order matters here: the width is tested before it divides, the pictures are checked before
// the tree is altered, and the full copy is taken after the shift so that both trees share one
// coordinate system.
ErrorOr<PreparedSvg> prepare_parsed(int32_t model, ErrorOr<svg::Tree> parsed, const settings::SvgOrigin& origin,
    const FontFileList& fonts, settings::GenericFontFamilies families, bool keep_full_tree)
{
    using R = ErrorOr<PreparedSvg>;
    if (!parsed)
        return R::failure(parsed.error());
    svg::Tree tree = std::move(parsed).value();
    if (tree.width == 0)
        return R::failure("SVG width == 0 during DPI calculation");
    std::vector<std::shared_ptr<const svg::DecodedImage>> checked;
    // When the checks are turned off, `checked` stays empty and the prepared drawing carries no
    // decoded pictures.
    if (auto pictures = pictures_checked() ? check_pictures(tree, checked) : Status{}; !pictures)
        return R::failure(pictures.error());
    auto shift = origin_shift(model, origin, tree.view_box, tree.width, tree.height);
    if (!shift)
        return R::failure(shift.error());
    const auto [sx, sy] = *shift;
    // Without a shift the tree keeps its shape and gets no extra group.
    if (sx != 0 || sy != 0) {
        auto group = Node::make_group();
        group->transform = svg::Matrix::translate(sx, sy);
        // All children move: the list is handed over whole (taking them
        // out one by one would shift the rest each time).
        auto children = std::move(tree.root->children);
        tree.root->children.clear();
        for (auto& c : children) {
            // The old root no longer lists these children, so the stale parent is cleared before
            // they are added to their new group.
            c->parent = nullptr;
            svg::append(group, c);
        }
        svg::append(tree.root, group);
        const auto& v = tree.view_box;
        // The view box moves along with the contents, so the same part of the drawing stays
        // visible and only its coordinates change. The right and bottom edges are made from the
        // new corner and the old size. Very large values can make the result lose its size or stop
        // being finite, which is reported.
        const float l = v.left + sx, t = v.top + sy;
        const float r = l + v.width(), b = t + v.height();
        if (!valid_rect(l, t, r, b))
            return R::failure("Unable to shift viewbox (" + rect_text(v) + ") by (" + format::shortest(sx) + ", "
                + format::shortest(sy) + ")");
        tree.view_box = svg::ViewBoxRect{l, t, r, b};
    }
    PreparedSvg p;
    p.font_families = std::move(families);
    // Filters later remove nodes from `tree`, so the full tree has to be a deep copy with nodes of
    // its own.
    if (keep_full_tree)
        p.full_tree = tree.deep_copied();
    p.tree = std::move(tree);
    // Only the address is kept: the caller's font list must outlive the prepared drawing.
    p.fonts = &fonts;
    p.checked_pictures = std::move(checked);
    return p;
}

} // namespace

ErrorOr<PreparedSvg> prepare_svg(int32_t model, std::string_view svg_text, const settings::SvgOrigin& origin,
    const FontFileList& fonts, settings::GenericFontFamilies families, bool keep_full_tree)
{
    return prepare_parsed(model, svg::parse_svg(svg_text), origin, fonts, std::move(families), keep_full_tree);
}

// Hands the caller's string itself to the parser, so its contents must not be relied on
// afterwards.
ErrorOr<PreparedSvg> prepare_svg_in_place(int32_t model, std::string&& svg_text, const settings::SvgOrigin& origin,
    const FontFileList& fonts, settings::GenericFontFamilies families, bool keep_full_tree)
{
    return prepare_parsed(model, svg::parse_svg_text(std::move(svg_text)), origin, fonts, std::move(families),
        keep_full_tree);
}

// The offset travels beside the text, and load_drawing puts it into the drawing as given instead
// of working it out again.
OffsetSvgText offset_svg_text(const svg::Tree& tree)
{
    const auto [ox, oy] = origin_offset_of(tree);
    return OffsetSvgText{svg::write_svg(tree), ox, oy};
}

namespace {

// The shared end of the loading paths. A parse error is passed on unchanged, and a text that
// cannot be converted fails the whole load. The origin comes from the caller because the tree it
// was computed from may already be consumed.
ErrorOr<Drawing> drawing_of_tree(ErrorOr<svg::Tree> parsed, float origin_x, float origin_y, const FontFileList& fonts,
    const settings::GenericFontFamilies& families)
{
    using R = ErrorOr<Drawing>;
    if (!parsed)
        return R::failure(parsed.error());
    Drawing d;
    d.tree = std::move(parsed).value();
    if (auto s = convert_texts(d.tree, fonts, families); !s)
        return R::failure(s.error());
    d.origin_x = origin_x;
    d.origin_y = origin_y;
    return d;
}

const FontFileList& fonts_of(const PreparedSvg& prepared)
{
    // A static empty list, so that the returned reference stays valid when no fonts were set.
    static const FontFileList kNone;
    return prepared.fonts ? *prepared.fonts : kNone;
}

} // namespace

ErrorOr<Drawing> load_drawing(const OffsetSvgText& text, const FontFileList& fonts,
    const settings::GenericFontFamilies& families)
{
    return drawing_of_tree(svg::parse_svg(text.svg_text), text.origin_x, text.origin_y, fonts, families);
}

ErrorOr<Drawing> load_tree(const svg::Tree& tree, const FontFileList& fonts, const settings::GenericFontFamilies& families)
{
    const auto [ox, oy] = origin_offset_of(tree);
    return drawing_of_tree(svg::reread_tree(tree), ox, oy, fonts, families);
}

ErrorOr<Drawing> load_tree(svg::Tree&& tree, const FontFileList& fonts, const settings::GenericFontFamilies& families)
{
    // Read before the tree is given away in the next statement.
    const auto [ox, oy] = origin_offset_of(tree);
    // Each node of the tree goes as soon as it is read.
    return drawing_of_tree(svg::reread_tree(std::move(tree)), ox, oy, fonts, families);
}

// Reads the copy that no filter touches, so the result does not depend on which filters have run.
// That copy is filled only if it was asked for when preparing, or by prepared_from_tree.
ErrorOr<Drawing> load_all_graphics(const PreparedSvg& prepared)
{
    return load_tree(prepared.full_tree, fonts_of(prepared), prepared.font_families);
}

ErrorOr<Drawing> load_tree_graphics(const PreparedSvg& prepared, const svg::Tree& tree)
{
    return load_tree(tree, fonts_of(prepared), prepared.font_families);
}

ErrorOr<Drawing> load_tree_graphics(const PreparedSvg& prepared, svg::Tree&& tree)
{
    return load_tree(std::move(tree), fonts_of(prepared), prepared.font_families);
}

// Takes over the fonts and families, but neither the decoded pictures nor the state of the whole
// drawing.
PreparedSvg prepared_from_tree(const PreparedSvg& prepared, const svg::Tree& tree)
{
    PreparedSvg p;
    p.font_families = prepared.font_families;
    p.tree = tree;
    p.full_tree = tree.deep_copied();
    p.fonts = prepared.fonts;
    return p;
}

// ---- attribute filters ----------------------------------------------------------

namespace {

// Whether an entry for `attribute` concerns `node` at all: the tiles of a
// shape's pattern are its fill or its stroke alone (the tiles of a shape
// without a stroke are the whole shape), and a shape whose fill is laid as
// tiles has no fill of its own to be found.
bool attribute_concerns(const Node& node, settings::AttributeType attribute)
{
    using A = settings::AttributeType;
    using T = Node::Tiled;
    // Tiles that stand for a whole shape concern every entry, so one asking for their stroke is
    // reported as not found. Where the shape has other parts, an entry for the other paint is
    // passed over silently: a stroke entry on tiles of a fill is meant for the shape beside them.
    if (node.is_group() && node.tiled != T::None)
        return node.tiled == T::FillAlone || attribute == A::All
            || attribute == (node.tiled == T::Fill ? A::Fill : A::Stroke);
    return !(node.tiled == T::Fill && attribute == A::Fill);
}

// Whether the tiles of a shape's pattern are what an entry for `attribute`
// takes.
bool tiles_taken(const Node& tiles, settings::AttributeType attribute)
{
    using A = settings::AttributeType;
    // Both kinds of fill tiles answer to a fill entry; only stroke tiles answer to a stroke entry.
    return attribute == A::All || attribute == (tiles.tiled == Node::Tiled::Stroke ? A::Stroke : A::Fill);
}

} // namespace

// Returns whether the entry found something, which apply_attribute_filters turns into an error if
// not. What is taken goes to `out_parent` as a copy and leaves the source.
bool apply_attribute_filter(const NodePtr& node, const settings::AttributeFilter& filter, bool keep_white,
    const NodePtr& out_parent)
{
    using A = settings::AttributeType;
    if (node->tiled != Node::Tiled::None && node->is_group()) {
        // A shape's pattern goes whole with its fill (stroke), as a text's.
        if (!tiles_taken(*node, filter.attribute))
            return false;
        auto copy = svg::deep_copy(*node);
        svg::detach(*node);
        // Tiles without children count as found and add nothing to the output.
        if (!copy->children.empty())
            svg::append(out_parent, copy);
        return true;
    }
    if (node->is_group()) {
        if (filter.attribute == A::All) {
            auto copy = svg::deep_copy(*node);
            svg::detach(*node);
            // An empty group is removed from the source but counts as not found.
            if (copy->children.empty())
                return false;
            svg::append(out_parent, copy);
            return true;
        }
        // The shell stands in for the group in the output and is added only if a child had the
        // paint, so no empty groups arise here.
        auto shell = svg::shallow_copy(*node);
        bool found = false;
        (void)visit_children(*node, [&](const NodePtr& c) {
            // The call stands left of the `||` on purpose: the other way round, the first find
            // would stop the remaining children from being filtered.
            found = apply_attribute_filter(c, filter, keep_white, shell) || found;
            return Status{};
        });
        if (found)
            svg::append(out_parent, shell);
        // The walk may have taken the last child; a group left empty goes too.
        if (node->children.empty())
            svg::detach(*node);
        return found;
    }
    if (filter.attribute == A::All) {
        auto copy = svg::deep_copy(*node);
        // White is taken out of the copy only, and the node leaves the source with it, so later
        // filters do not see that white either.
        svg::remove_white_stroke(*copy);
        svg::remove_white_fill(*copy);
        svg::append(out_parent, copy);
        svg::detach(*node);
        return true;
    }
    const bool stroke = filter.attribute == A::Stroke;
    if (stroke ? !svg::has_stroke(*node) : !svg::has_fill(*node))
        return false;
    // White paint is not copied and stays in the source. With `keep_white` the entry counts as
    // found, otherwise it ends up as an error.
    if (stroke ? svg::has_white_stroke(*node) : svg::has_white_fill(*node))
        return keep_white;
    auto copy = svg::deep_copy(*node);
    if (stroke)
        svg::remove_fill(*copy);
    else
        svg::remove_stroke(*copy);
    svg::append(out_parent, copy);
    // The copied paint is cleared from the source so that a later filter cannot take it again,
    // while the other paint stays available. White is spared here as well.
    svg::visit_paints(*node, [&](auto& fill, auto& s) {
        if (stroke && s && !s->paint.is_white())
            s.reset();
        if (!stroke && fill && !fill->paint.is_white())
            fill.reset();
    });
    // A node with nothing left to draw is removed from the source.
    if (!svg::has_paint(*node))
        svg::detach(*node);
    return true;
}

// Entries are applied in their order, each to what the one before it left. Two stroke entries for
// the same path with a plain black stroke thus take it once, and the second reports that there is
// no stroke. Failures are gathered, one line each, so that the user sees them together.
Status apply_attribute_filters(const NodePtr& node, const std::vector<settings::AttributeFilter>& filters,
    bool keep_white, const NodePtr& out_parent)
{
    std::string errors;
    const std::string id = node->id;
    for (const auto& f : filters) {
        if (f.id != id || !attribute_concerns(*node, f.attribute))
            continue;
        if (apply_attribute_filter(node, f, keep_white, out_parent))
            continue;
        std::string msg;
        switch (f.attribute) {
        case settings::AttributeType::All: msg = "Unable to find id for All attribute: " + id; break;
        case settings::AttributeType::Stroke: msg = "Unable to find stroke on id: " + id; break;
        case settings::AttributeType::Fill: msg = "Unable to find fill on id: " + id; break;
        }
        errors += "Error with attribute filter: " + msg + "\n";
    }
    if (!errors.empty())
        return Status::failure(errors);
    return {};
}

// ---- process filters -----------------------------------------------------------

ErrorOr<std::vector<svg::Rgb>> parse_filter_colors(const std::vector<std::string>& colors)
{
    std::vector<svg::Rgb> out;
    std::string errors;
    for (const auto& c : colors) {
        // Just the red, green and blue parts are kept, so a transparent colour matches an opaque
        // one of the same values. One unreadable colour fails the whole list.
        if (auto parsed = svg::parse_css_color(c))
            out.push_back(svg::Rgb{parsed->r, parsed->g, parsed->b});
        else
            errors += "Unknown color: invalid color\n";
    }
    if (!errors.empty())
        return ErrorOr<std::vector<svg::Rgb>>::failure(errors);
    return out;
}

namespace {

// Matches by exact equality of the colour; gradients and patterns do not match.
bool plain_in(const svg::Paint& p, const std::vector<svg::Rgb>& colors)
{
    if (p.kind != svg::Paint::Kind::Color)
        return false;
    return std::find(colors.begin(), colors.end(), p.color) != colors.end();
}

bool stroke_matches(float width, std::optional<float> threshold, settings::StrokeFilterOp op)
{
    using O = settings::StrokeFilterOp;
    // Without a threshold the limit acts as if it lay below every width, so greater and unequal
    // hold and the rest do not.
    if (!threshold)
        return op == O::Greater || op == O::GreaterEqual || op == O::NotEqual;
    const float t = *threshold;
    switch (op) {
    case O::Less: return width < t;
    case O::LessEqual: return width <= t;
    case O::Greater: return width > t;
    case O::GreaterEqual: return width >= t;
    case O::Equal: return width == t;
    case O::NotEqual: return width != t;
    }
    return false;
}

// Filters one path, text or picture. The pattern is the same for colour and stroke width: copy the
// node, clear from the copy what does not match, append it if paint remains, then clear from the
// source what did match.
Status filter_leaf(const NodePtr& node, const settings::Filter& filter, bool include_fills, bool keep_white,
    const NodePtr& out)
{
    using K = settings::Filter::Kind;
    const bool paintable = node->kind == Node::Kind::Path || node->kind == Node::Kind::Text;
    // White copy.
    if (keep_white && paintable && (svg::has_white_stroke(*node) || svg::has_white_fill(*node))) {
        // Made before the switch, since the cases below change the node. The copy for the whole
        // filter drops its white, so white paint is not put out twice.
        auto copy = svg::deep_copy(*node);
        svg::visit_paints(*copy, [](auto& fill, auto& stroke) {
            if (stroke && !stroke->paint.is_white())
                stroke.reset();
            if (fill && !fill->paint.is_white())
                fill.reset();
        });
        if (svg::has_paint(*copy))
            svg::append(out, copy);
    }
    switch (filter.kind) {
    case K::All: {
        auto copy = svg::deep_copy(*node);
        svg::remove_white_stroke(*copy);
        svg::remove_white_fill(*copy);
        // A picture has no paint of its own and would be lost without the second test. A shape
        // that was purely white adds nothing here, yet leaves the source below.
        if (svg::has_paint(*copy) || node->kind == Node::Kind::Image)
            svg::append(out, copy);
        svg::detach(*node);
        return {};
    }
    case K::Color: {
        // Read before the test for a paintable node, so a bad colour fails the filter even if the
        // leaf is a picture.
        auto colors = parse_filter_colors(filter.colors);
        if (!colors)
            return Status::failure(colors.error());
        if (!paintable)
            return {};
        // A span painted with a pattern goes (with what is picked of its
        // tiles) along with the strokes; a pattern stroke's line is never
        // taken by colour, as a shape's is not.
        PatternParts patterns(filter, include_fills, keep_white);
        if (auto s = patterns.part(*node); !s)
            return s;
        auto stroke_copy = svg::deep_copy(*node);
        svg::visit_paints(*stroke_copy, [&](auto& fill, auto& stroke) {
            if (!patterns.take(fill, false))
                fill.reset();
            if (!patterns.take_stroke(stroke, false) && stroke && !plain_in(stroke->paint, *colors))
                stroke.reset();
        });
        // Stays null unless fills are wanted. Stroke and fill are put out as separate nodes,
        // stroke first: a path with red fill and red stroke, filtered by red, gives one node with
        // the stroke and one with the fill, and then leaves the source.
        NodePtr fill_copy;
        if (include_fills) {
            fill_copy = svg::deep_copy(*node);
            svg::visit_paints(*fill_copy, [&](auto& fill, auto& stroke) {
                stroke.reset();
                if (fill && (fill->paint.pattern || !plain_in(fill->paint, *colors)))
                    fill.reset();
            });
        }
        // The source gives up its picked patterns only now, after both copies have been made from
        // it.
        if (patterns.any_picked())
            svg::visit_paints(*node, [&](auto& fill, auto& stroke) {
                patterns.take(fill, true);
                patterns.take_stroke(stroke, true);
            });
        if (svg::has_paint(*stroke_copy)) {
            svg::append(out, stroke_copy);
            // The same colour test as for the copy, so exactly the plain strokes that were put out
            // disappear from the source.
            svg::visit_paints(*node, [&](auto&, auto& stroke) {
                if (stroke && plain_in(stroke->paint, *colors))
                    stroke.reset();
            });
        }
        if (fill_copy && svg::has_paint(*fill_copy)) {
            svg::append(out, fill_copy);
            svg::visit_paints(*node, [&](auto& fill, auto&) {
                if (fill && plain_in(fill->paint, *colors))
                    fill.reset();
            });
        }
        if (!svg::has_paint(*node))
            svg::detach(*node);
        return {};
    }
    case K::Stroke: {
        // From millimetres to pixels at 96 per inch: 0.5 mm becomes about 1.89. The result is
        // compared with the width as written on the node, without any transform. Zero, negative
        // and non-finite values leave no threshold.
        const float t = filter.stroke.width * 0.03937008f * 96.0f;
        const std::optional<float> threshold = (t > 0 && std::isfinite(t)) ? std::optional<float>(t) : std::nullopt;
        if (!paintable)
            return {};
        // A span filled with a pattern goes with the strokes of its tiles
        // that the filter takes, as a shape's tiles do; a span's stroke goes
        // by its own width, its pattern whole.
        PatternParts patterns(filter, include_fills, keep_white);
        if (auto s = patterns.part(*node, false); !s)
            return s;
        auto copy = svg::deep_copy(*node);
        svg::visit_paints(*copy, [&](auto& fill, auto& stroke) {
            if (!patterns.take(fill, false))
                fill.reset();
            if (stroke && !stroke_matches(stroke->width, threshold, filter.stroke.op))
                stroke.reset();
        });
        // Only fills are handed to the patterns here; a stroke is settled by its width alone,
        // below.
        if (patterns.any_picked())
            svg::visit_paints(*node, [&](auto& fill, auto&) { patterns.take(fill, true); });
        if (svg::has_paint(*copy)) {
            svg::append(out, copy);
            svg::visit_paints(*node, [&](auto&, auto& stroke) {
                // Must stay the same test as for the copy, or strokes would be lost or put out
                // twice.
                if (stroke && stroke_matches(stroke->width, threshold, filter.stroke.op))
                    stroke.reset();
            });
        }
        if (!svg::has_paint(*node))
            svg::detach(*node);
        return {};
    }
    case K::Attribute:
        return apply_attribute_filters(node, filter.attributes, keep_white, out);
    }
    return {};
}

} // namespace

// Rebuilds the group structure in the output while taking nodes from the source. A failure ends
// the walk at once, and what was taken until then is not put back.
Status filter_node(const NodePtr& node, const settings::Filter& filter, bool include_fills, bool keep_white,
    const NodePtr& out_parent)
{
    if (node->is_group()) {
        // Entries naming the group itself are applied before its children are walked, so their
        // copies come ahead of the shell.
        if (filter.kind == settings::Filter::Kind::Attribute)
            if (auto s = apply_attribute_filters(node, filter.attributes, keep_white, out_parent); !s)
                return s;
        auto shell = svg::shallow_copy(*node);
        // Added before anything is known about the children, so a group in which nothing matches
        // appears as an empty one in the output.
        svg::append(out_parent, shell);
        return visit_children(*node,
            [&](const NodePtr& c) { return filter_node(c, filter, include_fills, keep_white, shell); });
    }
    return filter_leaf(node, filter, include_fills, keep_white, out_parent);
}

namespace {

ErrorOr<std::shared_ptr<const Drawing>> shared_drawing(ErrorOr<Drawing> d)
{
    if (!d)
        return ErrorOr<std::shared_ptr<const Drawing>>::failure(d.error());
    return share_unchanging(std::move(d).value());
}

// The whole drawing, when wanted and not made yet, from the source tree as it
// stands (before a filter takes from it).
void load_whole_first(PreparedSvg& prepared)
{
    // The tree is passed as an lvalue, which picks the overload that leaves it intact for the
    // filters. A failed load is stored as well, so it is not tried again and whole_drawing reports
    // it.
    if (prepared.whole_wanted && !prepared.whole)
        prepared.whole = shared_drawing(load_tree_graphics(prepared, prepared.tree));
}

// Whether the filter for everything would copy each leaf unchanged. A leaf without paint would be
// dropped and one with white would lose it, so either makes this false; pictures pass, and so does
// an empty group.
bool leaves_kept(const Node& n)
{
    if (n.is_group()) {
        for (const auto& c : n.children)
            if (!leaves_kept(*c))
                return false;
        return true;
    }
    if (n.kind == Node::Kind::Image)
        return true;
    return svg::has_paint(n) && !svg::has_white_fill(n) && !svg::has_white_stroke(n);
}

// Puts the filtered copy of the source root under a new root, one level deeper than before. The
// size and view box are carried over so that the origin offset comes out the same as for the
// source.
ErrorOr<svg::Tree> filter_source(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills, bool keep_white)
{
    auto root = Node::make_group();
    if (auto s = filter_node(prepared.tree.root, filter, include_fills, keep_white, root); !s)
        return ErrorOr<svg::Tree>::failure(s.error());
    svg::Tree t;
    t.root = root;
    t.width = prepared.tree.width;
    t.height = prepared.tree.height;
    t.view_box = prepared.tree.view_box;
    t.preserve_aspect_ratio = prepared.tree.preserve_aspect_ratio;
    return t;
}

} // namespace

bool filter_keeps_whole(const svg::Tree& tree)
{
    // The filtered tree holds the root as a group of its own, whose opacity
    // and clip the whole drawing, read from the root's children, leaves out.
    return tree.root && tree.root->opacity == 1 && !tree.root->clip_path && leaves_kept(*tree.root);
}

ErrorOr<svg::Tree> filter_tree(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills, bool keep_white)
{
    // Has to come first: the filter removes nodes from the very tree that the whole drawing is
    // read from.
    load_whole_first(prepared);
    return filter_source(prepared, filter, include_fills, keep_white);
}

ErrorOr<std::shared_ptr<const Drawing>> load_filtered_drawing(PreparedSvg& prepared, const settings::Filter& filter,
    bool include_fills, bool keep_white)
{
    using R = ErrorOr<std::shared_ptr<const Drawing>>;
    // The whole drawing and this filter's are the same drawing: it is loaded
    // once, instead of once before the filter and once after.
    const bool is_whole = prepared.whole_wanted && !prepared.whole && filter.kind == settings::Filter::Kind::All
        && filter_keeps_whole(prepared.tree);
    // Calling filter_source directly skips the separate load of the whole drawing, which this
    // result will stand for.
    auto tree = is_whole ? filter_source(prepared, filter, include_fills, keep_white)
                         : filter_tree(prepared, filter, include_fills, keep_white);
    if (!tree) {
        // The failed filter may already have removed nodes. Storing the error keeps
        // load_whole_first from building a whole drawing out of the remains.
        if (is_whole)
            prepared.whole = R::failure(tree.error());
        return R::failure(tree.error());
    }
    auto drawing = shared_drawing(load_tree_graphics(prepared, std::move(*tree)));
    // Both share one drawing, or hold the same error if loading failed.
    if (is_whole)
        prepared.whole = drawing;
    return drawing;
}

ErrorOr<std::shared_ptr<const Drawing>> whole_drawing(PreparedSvg& prepared)
{
    // If no filter has loaded it so far, the drawing is made from the tree as it stands now.
    load_whole_first(prepared);
    auto whole = prepared.whole ? std::move(*prepared.whole)
                                : ErrorOr<std::shared_ptr<const Drawing>>::failure("The drawing was not prepared whole.");
    // The drawing is handed out once: with both fields cleared, a second call gets the failure and
    // later filters do not load it again.
    prepared.whole.reset();
    prepared.whole_wanted = false;
    return whole;
}

ErrorOr<OffsetSvgText> filtered_graphics_text(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills,
    bool keep_white)
{
    auto tree = filter_tree(prepared, filter, include_fills, keep_white);
    if (!tree)
        return ErrorOr<OffsetSvgText>::failure(tree.error());
    return offset_svg_text(*tree);
}

// Gives the caller a drawing of its own instead of a shared one, and does not use its result as
// the whole drawing.
ErrorOr<Drawing> load_process_graphics(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills,
    bool keep_white)
{
    auto tree = filter_tree(prepared, filter, include_fills, keep_white);
    if (!tree)
        return ErrorOr<Drawing>::failure(tree.error());
    return load_tree(std::move(*tree), fonts_of(prepared), prepared.font_families);
}

namespace {

std::optional<path::Rect> measure_group_box(const Drawing& d)
{
    if (!d.tree.root)
        return std::nullopt;
    // Top-level elements in drawing-size units (the view box mapping), then
    // relative to the origin offset and cut to the canvas.
    const svg::Matrix vbt = d.tree.view_box_transform();
    std::optional<path::Rect> box;
    for (const auto& c : d.tree.root->children) {
        // The root's transform is included because the loop measures its children rather than the
        // root. Elements without bounds are left out, and a drawing made up of those has no box.
        auto b = svg::node_bounds(*c, vbt.after(d.tree.root->transform));
        if (!b)
            continue;
        box = box ? path::Rect{std::min(box->x0, b->x0), std::min(box->y0, b->y0), std::max(box->x1, b->x1),
                                   std::max(box->y1, b->y1)}
                  : *b;
    }
    if (!box)
        return std::nullopt;
    // From canvas pixels to coordinates relative to the origin offset.
    path::Rect r{box->x0 - d.origin_x, box->y0 - d.origin_y, box->x1 - d.origin_x, box->y1 - d.origin_y};
    // The canvas in the same shifted coordinates. With an offset of 100 and a width of 400 it runs
    // from -100 to 300, so an element from 50 to 450 on the canvas becomes -50 to 350 and is cut
    // to -50 to 300.
    const double cl = -d.origin_x, ct = -d.origin_y, cr = cl + d.tree.width, cb = ct + d.tree.height;
    r = path::Rect{std::max(r.x0, cl), std::max(r.y0, ct), std::min(r.x1, cr), std::min(r.y1, cb)};
    // A box wholly outside the canvas comes out reversed, such as 320 to 300, and gives none.
    // Equal edges pass, so a straight upright line keeps its box of no width; the negated form
    // also turns away NaN.
    if (!(r.x1 >= r.x0) || !(r.y1 >= r.y0))
        return std::nullopt;
    return r;
}

} // namespace

std::optional<path::Rect> group_bounding_box(const Drawing& d)
{
    return d.bounds.get([&] { return measure_group_box(d); });
}

// The bounds are told to keep their value while the drawing can still be reached from here alone.
// Afterwards it is handed out as const, so the box cannot go stale through the returned pointer.
std::shared_ptr<const Drawing> share_unchanging(Drawing&& drawing)
{
    auto shared = std::make_shared<Drawing>(std::move(drawing));
    shared->bounds.keep();
    return shared;
}

} // namespace talvex::svg_prep
