/*
 * Cuts the area to engrave into full-width horizontal bands, top to bottom, so that each band's
 * pixels fit a byte budget. A band carries both its drawing-unit box and its pixel rows, and the
 * two are computed side by side from the same row count. Bad sizes and boxes come back as failures
 * whose text names the box or the band.
 */
#include "members/talvex-print-api/src/generators/helpers/raster_tiles.h"

#include <cmath>
#include <limits>

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex::raster {

bool ViewBox::valid() const
{
    // Finite edges can still lie so far apart that their difference overflows to infinity, so
    // width and height are tested as well as the edges.
    const float w = width(), h = height();
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom)
        && std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
}

std::string view_box_text(const ViewBox& v)
{
    return "Rect { left: " + format::debug(v.left) + ", top: " + format::debug(v.top) + ", right: "
        + format::debug(v.right) + ", bottom: " + format::debug(v.bottom) + " }";
}

ErrorOr<std::vector<RasterTile>> split_into_tiles(const ViewBox& vb, uint32_t width_px, uint32_t height_px,
    uint32_t max_tile_size)
{
    using R = ErrorOr<std::vector<RasterTile>>;
    const uint64_t pixels = uint64_t(width_px) * height_px;
    uint32_t bytes = 0xFFFFFFFFu;
    // Below 2^30 pixels the size in bytes still fits 32 bits; a larger area keeps the 32-bit
    // maximum set above.
    if (pixels < (uint64_t(1) << 30) && pixels <= 0xFFFFFFFFull)
        bytes = static_cast<uint32_t>(pixels * 4);
    const uint32_t budget = std::min(max_tile_size, bytes);
    // Must come before the division below, since a width of 0 would make row_bytes 0.
    if (width_px == 0 || height_px == 0)
        return R::failure("Could not create pixel bounds from invalid viewbox or bounds: " + view_box_text(vb) + " "
            + view_box_text(vb) + ".");
    const uint64_t row_bytes = uint64_t(width_px) * 4;
    // Passing this check means at least one row fits, so rows_per_tile is never 0 as a divisor.
    if (row_bytes > budget)
        return R::failure("max_tile_size < number of bytes in a single row of pixmap's size.");
    const uint32_t rows_per_tile = static_cast<uint32_t>(budget / row_bytes);
    const float band_height = vb.height() * static_cast<float>(rows_per_tile) / static_cast<float>(height_px);
    // Rounds up. For 1000 x 2500 pixels and a limit of 4000000 bytes, a row takes 4000 bytes, a
    // band 1000 rows, and there are 3 bands of 1000, 1000 and 500 rows.
    const uint32_t count = (height_px + rows_per_tile - 1) / rows_per_tile;
    std::vector<RasterTile> tiles;
    tiles.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        RasterTile t;
        const float top_i = vb.top + static_cast<float>(i) * band_height;
        uint64_t pixel_height;
        // A band that would pass the bottom edge ends there and takes the rows that are left.
        if (top_i + band_height > vb.bottom) {
            t.view_box = ViewBox{vb.left, top_i, vb.left + vb.width(), top_i + (vb.bottom - top_i)};
            pixel_height = uint64_t(height_px) - uint64_t(i) * rows_per_tile;
        } else {
            t.view_box = ViewBox{vb.left, top_i, vb.left + vb.width(), top_i + band_height};
            pixel_height = rows_per_tile;
        }
        const uint64_t y = uint64_t(i) * rows_per_tile;
        // The row offset is stored as a signed 32-bit number, so the band's last row has to stay
        // within that range.
        if (!t.view_box.valid() || pixel_height == 0 || y + pixel_height > uint64_t(std::numeric_limits<int32_t>::max()))
            return R::failure("Could not create view box coordinates of tile: " + std::to_string(i) + ".");
        t.width = width_px;
        t.height = static_cast<uint32_t>(pixel_height);
        t.x = 0;
        t.y = static_cast<int32_t>(y);
        tiles.push_back(t);
    }
    return tiles;
}

} // namespace talvex::raster
