#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "members/talvex-common/src/path/rect.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// The transform that lays a view box into the box (x, y, w, h) as a
// preserveAspectRatio value asks (centred whole by default).
Matrix view_box_placement(double x, double y, double w, double h, const ViewBoxRect& vb, std::string_view aspect);

// The tiles of a pattern over one shape's fill or stroke, worked out from
// the shape's box before the content of a tile is read.
class PatternLayout {
public:
    // The layout over `shape` (its fill, or with `stroke` all its stroke
    // covers); none when the pattern shows nothing there. Lengths in
    // fractions are of `units_box` where given (a text's spans take the
    // whole text's box), else of the shape's own box.
    static std::optional<PatternLayout> of(const PatternTiles& pattern, const Node& shape, bool stroke,
        const std::optional<path::Rect>& units_box = std::nullopt);

    // Where the content of a tile lies in the tile.
    const Matrix& content_transform() const { return content_transform_; }

    // Lays copies of `tile` (a tile's content, read under
    // content_transform()) over the shape into `out`, clipped to the shape
    // (to the area its stroke covers). `created` counts the nodes made:
    // false when more than kMaxElements would be needed.
    bool lay(const Node& tile, const Node& shape, const NodePtr& out, size_t& created) const;

private:
    bool stroke_ = false;
    Matrix pattern_transform_;
    Matrix to_pattern_;
    Matrix content_transform_;
    // the box the tiles cover and, for a stroke, the mask's region
    path::Rect cover_{};
    path::Rect reach_{};
    double tx_ = 0, ty_ = 0, tw_ = 0, th_ = 0;
};

} // namespace talvex::svg
