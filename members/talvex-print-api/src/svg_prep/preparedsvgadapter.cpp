#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"

#include "members/talvex-print-api/src/svg_prep/svgwriter.h"

#include <utility>

namespace talvex::svg_prep {

namespace {

// The process tree of `tree`: taken (its nodes let go of as they are read)
// when it is handed over, read only when it is lent.
template <class Tree>
ErrorOr<settings::ProcessTree> to_process_tree(const PreparedSvg& prepared, Tree&& tree, bool keep_text)
{
    settings::ProcessTree t;
    const auto [ox, oy] = origin_offset_of(tree);
    t.origin_x = ox;
    t.origin_y = oy;
    if (keep_text)
        t.svg = svg::write_svg(tree);
    auto drawing = load_tree_graphics(prepared, std::forward<Tree>(tree));
    if (!drawing)
        return ErrorOr<settings::ProcessTree>::failure(drawing.error());
    t.tree = share_unchanging(std::move(drawing).value());
    return t;
}

} // namespace

ErrorOr<settings::ProcessTree> PreparedSvgAdapter::load_process_graphics(const settings::Filter& filter,
    process_svg::TreeFlags flags) const
{
    const bool first_take = !taken_;
    taken_ = true;
    if (first_take && own_ && filter.kind == settings::Filter::Kind::All && filter_keeps_whole(prepared_->tree)) {
        // Every element is taken, and the drawing of what it takes is the
        // one own_tree made (the filtered tree only wraps the root in a
        // group of its own, which adds nothing when the root has no opacity
        // or clip and every element keeps its paint).
        auto& root = prepared_->tree.root;
        while (root && !root->children.empty())
            svg::detach(*root->children.back());
        return *std::exchange(own_, std::nullopt);
    }
    own_.reset();
    if (!keep_texts_) {
        auto drawing = load_filtered_drawing(*prepared_, filter, flags.includeFills, flags.keepWhite);
        if (!drawing)
            return ErrorOr<settings::ProcessTree>::failure(drawing.error());
        settings::ProcessTree t;
        t.origin_x = (*drawing)->origin_x;
        t.origin_y = (*drawing)->origin_y;
        t.tree = std::move(*drawing);
        return t;
    }
    auto tree = filter_tree(*prepared_, filter, flags.includeFills, flags.keepWhite);
    if (!tree)
        return ErrorOr<settings::ProcessTree>::failure(tree.error());
    // The filtered tree is let go of as soon as the drawing's text is made.
    return to_process_tree(*prepared_, std::move(*tree), keep_texts_);
}

ErrorOr<std::shared_ptr<const process_svg::SvgPreparation>> PreparedSvgAdapter::restricted(const settings::Filter& filter,
    process_svg::TreeFlags flags) const
{
    using R = ErrorOr<std::shared_ptr<const process_svg::SvgPreparation>>;
    taken_ = true;
    own_.reset();
    auto tree = filter_tree(*prepared_, filter, flags.includeFills, flags.keepWhite);
    if (!tree)
        return R::failure(tree.error());
    auto own = std::make_shared<PreparedSvg>(prepared_from_tree(*prepared_, *tree));
    return std::shared_ptr<const process_svg::SvgPreparation>(std::make_shared<PreparedSvgAdapter>(own, keep_texts_));
}

ErrorOr<settings::ProcessTree> PreparedSvgAdapter::own_tree() const
{
    auto t = to_process_tree(*prepared_, std::as_const(prepared_->tree), keep_texts_);
    // With its text kept, a tree is told by its text, which differs.
    if (t && !keep_texts_ && !taken_)
        own_ = *t;
    return t;
}

ErrorOr<settings::ProcessTree> PreparedSvgAdapter::empty_tree() const
{
    svg::Tree t;
    t.root = svg::Node::make_group();
    t.width = prepared_->tree.width;
    t.height = prepared_->tree.height;
    t.view_box = prepared_->tree.view_box;
    return to_process_tree(*prepared_, std::move(t), keep_texts_);
}

const Drawing* PreparedSvgAdapter::drawing_of(const settings::ProcessTree& tree)
{
    return static_cast<const Drawing*>(tree.tree.get());
}

std::optional<std::array<float, 4>> PreparedSvgAdapter::bounding_box(const settings::ProcessTree& tree) const
{
    const Drawing* d = drawing_of(tree);
    if (!d)
        return std::nullopt;
    auto box = group_bounding_box(*d);
    if (!box)
        return std::nullopt;
    return std::array<float, 4>{float(box->x0), float(box->y0), float(box->x1 - box->x0), float(box->y1 - box->y0)};
}

} // namespace talvex::svg_prep
