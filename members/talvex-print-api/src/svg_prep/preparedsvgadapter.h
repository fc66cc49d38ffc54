#pragma once

#include <memory>
#include <optional>

#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace talvex::svg_prep {

// The SVG preparation as the settings' process preparation uses it: process
// trees are loaded drawings (their `tree` holds the Drawing), taken from the
// prepared drawing's source tree. A process tree keeps its SVG text only
// with `keep_texts` (the debug document shows it); otherwise the text is
// left empty.
class PreparedSvgAdapter final : public process_svg::SvgPreparation {
public:
    explicit PreparedSvgAdapter(std::shared_ptr<PreparedSvg> prepared, bool keep_texts = false)
        : prepared_(std::move(prepared)), keep_texts_(keep_texts)
    {
    }

    ErrorOr<settings::ProcessTree> load_process_graphics(const settings::Filter& filter,
        process_svg::TreeFlags flags) const override;
    ErrorOr<std::shared_ptr<const process_svg::SvgPreparation>> restricted(const settings::Filter& filter,
        process_svg::TreeFlags flags) const override;
    ErrorOr<settings::ProcessTree> own_tree() const override;
    ErrorOr<settings::ProcessTree> empty_tree() const override;
    std::optional<std::array<float, 4>> bounding_box(const settings::ProcessTree& tree) const override;

    // The loaded drawing behind a process tree made here.
    static const Drawing* drawing_of(const settings::ProcessTree& tree);

private:
    std::shared_ptr<PreparedSvg> prepared_;
    bool keep_texts_;
    // The process tree own_tree made, until a filter takes from the drawing:
    // a filter of all elements taking them before any other filter gets the
    // same drawing (a vector process's whole laser-side tree without
    // overrides is its process tree), instead of a second copy of it.
    mutable std::optional<settings::ProcessTree> own_;
    mutable bool taken_ = false;
};

} // namespace talvex::svg_prep
