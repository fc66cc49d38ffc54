#pragma once

#include <map>
#include <memory>
#include <optional>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/records.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg_prep {

// The patterns that paint the spans of a text, parted by a process filter as
// a shape's tiles are: each tile's content is filtered with the filter and
// its flags, what it picks paints the span in the picked copy of the text
// and the rest stays with the text in the drawing.
class PatternParts {
public:
    PatternParts(const settings::Filter& filter, bool include_fills, bool keep_white)
        : filter_(filter), include_fills_(include_fills), keep_white_(keep_white)
    {
    }

    // Parts every pattern that paints a span of `node` (each pattern once,
    // however many spans it paints); with `strokes` false only the patterns
    // of fills.
    Status part(svg::Node& node, bool strokes = true);

    // Whether the filter picked anything of a pattern.
    bool any_picked() const;

    // Sets a span's paint that is a parted pattern to the part picked (with
    // `rest`: to the part left), none when that part is empty; false when
    // the paint is no parted pattern, which is left as it is.
    template <class Painted>
    bool take(std::optional<Painted>& painted, bool rest) const
    {
        if (!painted || !painted->paint.pattern)
            return false;
        const auto it = parts_.find(painted->paint.pattern.get());
        if (it == parts_.end())
            return false;
        if (const auto& part = rest ? it->second.rest : it->second.picked)
            painted->paint.pattern = part;
        else
            painted.reset();
        return true;
    }

    // A span's stroke that is a parted pattern, as `take` sets it, with its
    // line: the picked part gives the tiles alone, the part left keeps the
    // line (under no tiles when nothing is left), which goes where a
    // shape's line goes.
    bool take_stroke(std::optional<svg::Stroke>& stroke, bool rest) const
    {
        if (!stroke)
            return false;
        const svg::Stroke line = *stroke;
        if (!take(stroke, rest))
            return false;
        if (!rest && stroke)
            stroke->tiles_only = true;
        if (rest && !stroke && !line.tiles_only) {
            auto none = std::make_shared<svg::PatternTiles>(*line.paint.pattern);
            none->content = nullptr;
            stroke = line;
            stroke->paint.pattern = std::move(none);
        }
        return true;
    }

private:
    struct Part {
        std::shared_ptr<const svg::PatternTiles> picked; // none: nothing picked
        std::shared_ptr<const svg::PatternTiles> rest;   // none: nothing left
    };

    Status part_of(const std::shared_ptr<const svg::PatternTiles>& pattern);

    const settings::Filter& filter_;
    bool include_fills_, keep_white_;
    std::map<const svg::PatternTiles*, Part> parts_;
};

} // namespace talvex::svg_prep
