/*
 * Splits pattern tiles used as fills or strokes into the content a filter picks and the content
 * that remains. part() walks a node's paints and part_of() records one result per pattern, looked
 * up by its address, so a tile shared by many shapes is filtered once.
 */
#include "members/talvex-print-api/src/svg_prep/patternparts.h"

#include <algorithm>

#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace talvex::svg_prep {

namespace {

// Groups holding only empty groups count as nothing to draw.
bool has_leaf(const svg::Node& n)
{
    if (!n.is_group())
        return true;
    return std::any_of(n.children.begin(), n.children.end(), [](const svg::NodePtr& c) { return has_leaf(*c); });
}

} // namespace

Status PatternParts::part(svg::Node& node, bool strokes)
{
    // The first failure is kept and makes the remaining paints be skipped.
    Status status;
    svg::visit_paints(node, [&](auto& fill, auto& stroke) {
        if (status && fill)
            status = part_of(fill->paint.pattern);
        if (status && strokes && stroke)
            status = part_of(stroke->paint.pattern);
    });
    return status;
}

bool PatternParts::any_picked() const
{
    return std::any_of(parts_.begin(), parts_.end(), [](const auto& e) { return e.second.picked != nullptr; });
}

Status PatternParts::part_of(const std::shared_ptr<const svg::PatternTiles>& pattern)
{
    if (!pattern || !pattern->content || parts_.count(pattern.get()))
        return {};
    // Filtering works on a deep copy because the tile's content is shared with other paints. A
    // failure records nothing, so a later call tries that pattern again.
    auto rest = svg::deep_copy(*pattern->content);
    auto holder = svg::Node::make_group();
    if (auto s = filter_node(rest, filter_, include_fills_, keep_white_, holder); !s)
        return s;
    Part part;
    // With nothing picked, the whole pattern is the rest.
    part.rest = pattern;
    if (!holder->children.empty() && has_leaf(*holder->children.front())) {
        if (has_leaf(*rest)) {
            auto picked = std::make_shared<svg::PatternTiles>(*pattern);
            picked->content = holder->children.front();
            // The holder goes away when this call ends, so the picked root must not keep it as
            // parent.
            picked->content->parent = nullptr;
            part.picked = std::move(picked);
            auto left = std::make_shared<svg::PatternTiles>(*pattern);
            left->content = rest;
            part.rest = std::move(left);
        } else {
            // Taken whole: the pattern goes as it is.
            part.picked = pattern;
            part.rest = nullptr;
        }
    }
    parts_.emplace(pattern.get(), std::move(part));
    return {};
}

} // namespace talvex::svg_prep
