#pragma once

#include <memory>
#include <string>
#include <vector>

#include "members/talvex-print-api/src/svg_prep/keptbounds.h"
#include "members/talvex-print-api/src/svg_prep/svgrender.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex {

using FontFile = std::vector<uint8_t>;
using FontFileList = std::vector<FontFile>;

namespace svg_prep {

// SVG text of one tree and where its user-space origin lies, measured from
// the view box's top-left corner in drawing-size units.
struct OffsetSvgText {
    std::string svg_text;
    float origin_x = 0;
    float origin_y = 0;
};

// A loaded drawing: texts converted to outlines.
struct Drawing {
    svg::Tree tree;
    float origin_x = 0;
    float origin_y = 0;
    std::shared_ptr<svg::ImageCache> images = std::make_shared<svg::ImageCache>();
    // Kept once the drawing is shared and no longer changes.
    KeptBounds bounds;
};

// origin offset of a tree (view box against drawing size).
std::pair<float, float> origin_offset_of(const svg::Tree& tree);

} // namespace svg_prep
} // namespace talvex
