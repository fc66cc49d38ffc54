#pragma once

#include <cstdint>
#include <vector>

#include "members/talvex-common/src/erroror.h"

namespace talvex::raster {

// A rectangle in drawing units given by its edges.
struct ViewBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    // Finite edges with positive, finite width and height.
    bool valid() const;
};

// One horizontal band of the area to engrave.
struct RasterTile {
    ViewBox view_box;
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// Cuts the area into bands whose pixels (4 bytes each) stay within the budget.
ErrorOr<std::vector<RasterTile>> split_into_tiles(const ViewBox& view_box, uint32_t width_px, uint32_t height_px,
    uint32_t max_tile_size);

std::string view_box_text(const ViewBox& v);

} // namespace talvex::raster
