#include "members/talvex-print-api/src/dither/dither_rows.h"

#include <algorithm>

namespace talvex::raster {

uint8_t darkness_of(const uint8_t* p)
{
    const uint8_t a = p[3];
    if (a == 0)
        return 0;
    const float luma = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    float v = a == 255 ? luma : (1.0f - a / 255.0f) * 255.0f + luma;
    v = std::clamp(v, 0.0f, 255.0f);
    return static_cast<uint8_t>(255 - static_cast<int>(v));
}

void whiten_near_white(uint8_t* p)
{
    if (p[0] > 249 && p[1] > 249 && p[2] > 249 && p[3] != 0)
        p[0] = p[1] = p[2] = p[3] = 255;
}

std::optional<DitheredTile> dither_rows(const Pixmap& pixmap, uint32_t m, Ditherer& ditherer, bool downward)
{
    DitheredTile tile;
    tile.columns = pixmap.width();
    const uint64_t h = pixmap.height();
    tile.rows = h >= 2ull * m ? static_cast<uint32_t>(h - 2ull * m) : 0;
    tile.pixels.resize(static_cast<size_t>(tile.rows) * tile.columns);
    for (uint32_t r = 0; r < tile.rows; ++r) {
        uint8_t* out = tile.pixels.data() + static_cast<size_t>(r) * tile.columns;
        for (uint32_t c = 0; c < tile.columns; ++c) {
            uint8_t px[4];
            std::copy_n(pixmap.pixel(c, r + m), 4, px);
            whiten_near_white(px);
            out[c] = darkness_of(px);
        }
    }
    for (uint32_t i = 0; i < tile.rows; ++i) {
        const uint32_t r = downward ? i : tile.rows - 1 - i;
        uint8_t* row = tile.pixels.data() + static_cast<size_t>(r) * tile.columns;
        for (uint32_t c = 0; c < tile.columns; ++c) {
            if (c == 0)
                ditherer.begin_row();
            if (!ditherer.dither_pixel(r, c, row[c]))
                return std::nullopt;
        }
    }
    return tile;
}

} // namespace talvex::raster
