// Preparation of the processes of a settings document: every process gets
// the graphics its filter selects from the job drawing (its process tree),
// a vector process with a laser side also the trees of its kerf offset, and
// the masks of engrave operations their own trees.
//
// The SVG work itself (filtering, writing and parsing trees) belongs to the
// generator's SVG preparation, a higher layer, which hands it in through
// SvgPreparation.
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

#include <array>
#include <memory>
#include <optional>

namespace process_svg {

using settings::Filter;
using settings::ProcessTree;

// The two choices passed to the SVG preparation with every filter: whether
// fills are taken along, and whether white graphics are kept.
struct TreeFlags
{
    bool includeFills = true;
    bool keepWhite = true;
};

// The services of the SVG preparation on one drawing.
class SvgPreparation
{
public:
    virtual ~SvgPreparation() = default;
    // The process tree of the elements that pass the filter.
    virtual talvex::ErrorOr<ProcessTree> load_process_graphics(const Filter &filter, TreeFlags flags) const = 0;
    // A drawing holding only the elements that pass the filter (and sharing
    // this drawing's options and fonts).
    virtual talvex::ErrorOr<std::shared_ptr<const SvgPreparation>> restricted(const Filter &filter, TreeFlags flags) const = 0;
    // The process tree of this drawing's elements as they stand, taking
    // nothing from them (the filters above take what they pick).
    virtual talvex::ErrorOr<ProcessTree> own_tree() const = 0;
    // The tree of the empty SVG document.
    virtual talvex::ErrorOr<ProcessTree> empty_tree() const = 0;
    // Bounding box (x, y, width, height) of a process tree; none when no
    // element has one.
    virtual std::optional<std::array<float, 4>> bounding_box(const ProcessTree &tree) const = 0;
};

// How each family takes its graphics.
struct PreparationRules
{
    TreeFlags process{true, true};     // backstop, hatch and engrave processes
    TreeFlags vector{false, true};     // vector processes and laser-side trees
    TreeFlags imageMask{true, false};
    TreeFlags pathMask{false, false};
    bool vectorLaserSideTrees = true;  // build the kerf trees of a laser side
};
// The processes family; the Sorvek family takes path masks with fills.
PreparationRules processes_rules();
PreparationRules sorvek_rules();

talvex::ErrorOr<ProcessTree> build_tree(const SvgPreparation &drawing, const Filter &filter, TreeFlags flags);
talvex::Status prepare_engrave_operations(std::vector<settings::EngraveOperationGeneric> &operations, const SvgPreparation &drawing,
                                          const PreparationRules &rules);
// The process tree of a vector process and, with a laser side, its laser-side trees.
talvex::Status build_process_tree(settings::ProcessGraphics &graphics, const std::optional<settings::LaserSideGeneric> &laserSide,
                                  std::optional<settings::LaserSideTrees> &trees, const SvgPreparation &drawing, const PreparationRules &rules);

// Prepares one process in place; the first failure is returned.
template <class Process>
talvex::Status prepare_process(Process &process, const SvgPreparation &drawing, const PreparationRules &rules)
{
    return std::visit(
        [&](auto &p) -> talvex::Status {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, settings::NoEngraveProcess>) {
                return {};
            } else if constexpr (requires { p.vector_sorting; }) {
                return build_process_tree(p.filter, p.laser_side, p.laser_side_trees, drawing, rules);
            } else {
                auto tree = build_tree(drawing, p.filter.filter, rules.process);
                if (!tree)
                    return talvex::Status::failure(tree.take_error());
                p.filter.tree = std::move(tree).value();
                if constexpr (requires { p.operations; })
                    return prepare_engrave_operations(p.operations, drawing, rules);
                return {};
            }
        },
        process.value);
}

// Prepares every process in list order; the first failure ends the
// preparation and is the result (no partly prepared settings).
template <class Settings>
talvex::ErrorOr<Settings> prepare_processes(Settings settings, const SvgPreparation &drawing, const PreparationRules &rules)
{
    for (auto &p : settings.processes) {
        auto status = prepare_process(p, drawing, rules);
        if (!status)
            return talvex::ErrorOr<Settings>::failure(status.error());
    }
    return settings;
}

// An enabled vector, hatch or engrave process whose tree has no bounding box
// or one of zero width and height.
template <class Process>
bool is_enabled_without_graphics(const Process &process, const SvgPreparation &drawing)
{
    if (process.kind() == settings::ProcessKind::Backstop || !process.enabled())
        return false;
    const settings::ProcessGraphics *graphics = std::visit(
        [](const auto &p) -> const settings::ProcessGraphics * {
            if constexpr (requires { p.filter.tree; })
                return &p.filter;
            else
                return nullptr;
        },
        process.value);
    if (!graphics || !graphics->tree)
        return true;
    const auto box = drawing.bounding_box(*graphics->tree);
    return !box || ((*box)[2] == 0 && (*box)[3] == 0);
}

} // namespace process_svg
