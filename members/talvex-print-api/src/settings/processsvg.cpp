#include "members/talvex-print-api/src/settings/processsvg.h"

namespace process_svg {

PreparationRules processes_rules() { return PreparationRules{}; }

PreparationRules sorvek_rules()
{
    PreparationRules r;
    r.pathMask = {true, false};
    return r;
}

talvex::ErrorOr<ProcessTree> build_tree(const SvgPreparation &drawing, const Filter &filter, TreeFlags flags)
{
    return drawing.load_process_graphics(filter, flags);
}

talvex::Status prepare_engrave_operations(std::vector<settings::EngraveOperationGeneric> &operations, const SvgPreparation &drawing,
                                          const PreparationRules &rules)
{
    using K = settings::EngraveOperationGeneric::Kind;
    for (auto &op : operations) {
        if (op.kind != K::ImageMask && op.kind != K::PathMask)
            continue;
        auto tree = build_tree(drawing, op.mask, op.kind == K::ImageMask ? rules.imageMask : rules.pathMask);
        if (!tree)
            return talvex::Status::failure(tree.take_error());
        op.mask_tree = std::make_shared<const ProcessTree>(std::move(tree).value());
        auto inner = prepare_engrave_operations(op.mask_operations, drawing, rules);
        if (!inner)
            return inner;
    }
    return {};
}

talvex::Status build_process_tree(settings::ProcessGraphics &graphics, const std::optional<settings::LaserSideGeneric> &laserSide,
                                  std::optional<settings::LaserSideTrees> &trees, const SvgPreparation &drawing, const PreparationRules &rules)
{
    if (!laserSide || !rules.vectorLaserSideTrees) {
        auto tree = build_tree(drawing, graphics.filter, rules.vector);
        if (!tree)
            return talvex::Status::failure(tree.take_error());
        graphics.tree = std::move(tree).value();
        trees.reset();
        return {};
    }
    // The process's own elements become a drawing of their own. Its process
    // tree reads them all; the laser-side trees then take them: the
    // overrides first, the whole tree what the overrides left, so that each
    // element is offset once, to its own side.
    auto own = drawing.restricted(graphics.filter, rules.vector);
    if (!own)
        return talvex::Status::failure(own.take_error());
    const SvgPreparation &mine = *own.value();
    auto tree = mine.own_tree();
    if (!tree)
        return talvex::Status::failure(tree.take_error());
    talvex::ErrorOr<ProcessTree> overrides = laserSide->overrides ? build_tree(mine, *laserSide->overrides, rules.vector) : mine.empty_tree();
    if (!overrides)
        return talvex::Status::failure(overrides.take_error());
    auto whole = build_tree(mine, Filter{}, rules.vector);
    if (!whole)
        return talvex::Status::failure(whole.take_error());
    graphics.tree = std::move(tree).value();
    trees = settings::LaserSideTrees{std::move(whole).value(), std::move(overrides).value()};
    return {};
}

} // namespace process_svg
