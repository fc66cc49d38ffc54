#pragma once

#include <cstdint>
#include <vector>

#include "members/talvex-print-api/src/settings/records.h"

namespace talvex {

// The dithering of one engrave process: turns darkness values (0 unburned …
// 255 full burn) into on/off pixels or, for 3D engraving, power levels. The
// error-diffusing kinds keep their error rows from pixel to pixel, row to row
// and tile to tile.
class Ditherer {
public:
    // `row_width` is the widest row the ditherer will see.
    Ditherer(settings::DitheringType type, float power, uint32_t row_width);

    settings::DitheringType type() const { return type_; }
    // Rewrites the pixel; false on failure (error rows missing or too short).
    bool dither_pixel(uint32_t row, uint32_t column, uint8_t& pixel);
    // Dithers a whole row (columns 0 … n − 1) in place: the same as
    // begin_row() and dither_pixel() for every column, in one pass.
    bool dither_row(uint32_t row, uint8_t* pixels, uint32_t n);
    // Dithers two rows of n columns, `row` and then `next_row`: the same as
    // dither_row() for each in turn.
    bool dither_row_pair(uint32_t row, uint8_t* first, uint32_t next_row, uint8_t* second, uint32_t n);
    // Called at column 0 of every row: every row but the first one this
    // ditherer processes advances the error rows.
    void begin_row();

    static const uint8_t kStandard[8][8];
    static const uint8_t kBrighten[8][8];
    static const uint8_t kBayer[8][8];

private:
    bool diffuse(uint32_t column, int32_t err);
    // Floyd-Steinberg over one row, begin_row() already called.
    bool floyd_row_begun(uint8_t* pixels, uint32_t n);

    settings::DitheringType type_;
    float power_;
    std::vector<std::vector<int32_t>> error_rows_;
    bool started_ = false;
    // Leading columns of the current error row that are 0 again, cleared as
    // a row read them: advancing the rows clears only the rest.
    uint32_t clean_columns_ = 0;
};

} // namespace talvex
