#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"
#include "members/talvex-print-api/src/settings/processsvg.h"

namespace validation {

// The processes to output after clipping: refuses an enabled process whose
// graphics are empty (unless empty processes are allowed), keeps the enabled
// ones in order, and refuses a job with none left. The same rule serves the
// four families.
template <class Process>
talvex::ErrorOr<std::vector<Process>> require_process_graphics(std::vector<Process> processes, bool allow_empty,
    const process_svg::SvgPreparation& drawing)
{
    using R = talvex::ErrorOr<std::vector<Process>>;
    if (!allow_empty)
        for (const auto& p : processes)
            if (process_svg::is_enabled_without_graphics(p, drawing))
                return R::failure("Process \"" + p.name() + "\" is enabled but has no graphical information after clipping.");
    std::vector<Process> kept;
    for (auto& p : processes)
        if (p.enabled())
            kept.push_back(std::move(p));
    if (kept.empty())
        return R::failure("No process contains graphics information. Please check your filters and input file.");
    return kept;
}

// The union of the processes' graphics bounds in millimetres (left, top,
// right, bottom); none when no process has graphics.
template <class Process>
std::optional<talvex::BoundsMm> process_graphics_bounds(const std::vector<Process>& processes,
    const process_svg::SvgPreparation& drawing)
{
    std::optional<std::array<float, 4>> all; // left, top, right, bottom in drawing units
    for (const auto& p : processes) {
        const settings::ProcessGraphics* g = std::visit(
            [](const auto& x) -> const settings::ProcessGraphics* {
                if constexpr (requires { x.filter.tree; })
                    return &x.filter;
                else
                    return nullptr;
            },
            p.value);
        if (!g || !g->tree)
            continue;
        auto box = drawing.bounding_box(*g->tree);
        if (!box)
            continue;
        const std::array<float, 4> b{(*box)[0], (*box)[1], (*box)[0] + (*box)[2], (*box)[1] + (*box)[3]};
        if (!all)
            all = b;
        else
            all = std::array<float, 4>{std::min((*all)[0], b[0]), std::min((*all)[1], b[1]), std::max((*all)[2], b[2]),
                std::max((*all)[3], b[3])};
    }
    if (!all)
        return std::nullopt;
    constexpr float k = 0.2645833f;
    talvex::BoundsMm mm{(*all)[0] * k, (*all)[1] * k, (*all)[2] * k, (*all)[3] * k};
    const float w = mm.right - mm.left, h = mm.bottom - mm.top;
    if (!std::isfinite(mm.left) || !std::isfinite(mm.top) || !std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0)
        return std::nullopt;
    return mm;
}

} // namespace validation
