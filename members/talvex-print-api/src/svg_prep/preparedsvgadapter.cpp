#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"

namespace talvex::svg_prep {

namespace {

ErrorOr<settings::ProcessTree> to_process_tree(const PreparedSvg& prepared, const OffsetSvgText& text)
{
    static const FontFileList kNone;
    auto drawing = load_drawing(text, prepared.fonts ? *prepared.fonts : kNone, prepared.font_families);
    if (!drawing)
        return ErrorOr<settings::ProcessTree>::failure(drawing.error());
    settings::ProcessTree t;
    t.origin_x = text.origin_x;
    t.origin_y = text.origin_y;
    t.svg = text.svg_text;
    t.tree = std::make_shared<const Drawing>(std::move(drawing).value());
    return t;
}

} // namespace

ErrorOr<settings::ProcessTree> PreparedSvgAdapter::load_process_graphics(const settings::Filter& filter,
    process_svg::TreeFlags flags) const
{
    auto text = filtered_graphics_text(*prepared_, filter, flags.includeFills, flags.keepWhite);
    if (!text)
        return ErrorOr<settings::ProcessTree>::failure(text.error());
    return to_process_tree(*prepared_, *text);
}

ErrorOr<std::shared_ptr<const process_svg::SvgPreparation>> PreparedSvgAdapter::restricted(const settings::Filter& filter,
    process_svg::TreeFlags flags) const
{
    using R = ErrorOr<std::shared_ptr<const process_svg::SvgPreparation>>;
    auto tree = filter_tree(*prepared_, filter, flags.includeFills, flags.keepWhite);
    if (!tree)
        return R::failure(tree.error());
    auto own = std::make_shared<PreparedSvg>(prepared_from_tree(*prepared_, *tree));
    return std::shared_ptr<const process_svg::SvgPreparation>(std::make_shared<PreparedSvgAdapter>(own));
}

ErrorOr<settings::ProcessTree> PreparedSvgAdapter::empty_tree() const
{
    svg::Tree t;
    t.root = svg::Node::make_group();
    t.width = prepared_->tree.width;
    t.height = prepared_->tree.height;
    t.view_box = prepared_->tree.view_box;
    return to_process_tree(*prepared_, offset_svg_text(t));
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
