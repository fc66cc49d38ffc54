#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "members/talvex-print-api/src/dither/ditherer.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"
#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex::raster {

// Darkness of one premultiplied RGBA pixel laid over white (0 unburned).
uint8_t darkness_of(const uint8_t* rgba);
// A pixel with red, green and blue above 249 and alpha not 0 becomes opaque
// white; every other pixel is returned unchanged.
void whiten_near_white(uint8_t* rgba);

using TileBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

// A dithered tile: `rows` × `columns` bytes, row after row.
struct DitheredTile {
    uint32_t rows = 0;
    uint32_t columns = 0;
    TileBytes pixels;
};

// The darkness of the rasteriser words met last by one drawing's rows, by a
// hash of the word: the edges of shapes repeat a few hundred words (a colour
// at each coverage) over a whole page. A slot holds a word and its darkness,
// so a hit gives what the conversion would. One is used by one thread.
struct DarknessMemo {
    static constexpr uint32_t kBits = 10;
    uint32_t word[1u << kBits];
    uint8_t darkness[1u << kBits];

    DarknessMemo();
    static uint32_t slot(uint32_t w) { return (w * 2654435761u) >> (32 - kBits); }
};

// Darkness of `n` premultiplied 32-bit ARGB words (the rasteriser's pixels).
void darkness_row_argb(const uint32_t* argb, uint32_t n, uint8_t* out, DarknessMemo& memo);
// Darkness of rows m … height − m − 1 of the pixmap, not yet dithered.
DitheredTile darkness_tile(const Pixmap& pixmap, uint32_t margin);
// Dithers a darkness tile in place in engraving order; false when the
// ditherer fails.
bool dither_tile(DitheredTile& tile, Ditherer& ditherer, bool downward);
// Converts rows m … height − m − 1 of the pixmap to darkness and dithers
// them in engraving order; none when the ditherer fails.
std::optional<DitheredTile> dither_rows(const Pixmap& pixmap, uint32_t margin, Ditherer& ditherer, bool downward);

} // namespace talvex::raster
