#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "members/talvex-print-api/src/dither/dither_rows.h"

namespace talvex::raster {

// One emitted engrave row.
struct EngraveRow {
    std::vector<uint8_t> data; // PackBits
    uint64_t length = 0;       // bytes before compression
    float x = 0;
    float y = 0;
    bool forward = true;
};

// Walks one dithered tile row by row in engraving order.
struct EngraveRowCursor {
    DitheredTile tile;
    float origin_x = 0;
    float origin_y = 0;
    int32_t first_row = 0;
    int32_t end_row = 0;
    int32_t row_index = 0;
    bool downward = true;
    bool precision_sync = false;
    bool unidirectional = false;
    bool eight_bit = false;
    uint8_t* row_toggle = nullptr; // shared by all tiles of a process

    static EngraveRowCursor make(DitheredTile tile, float origin_x, float origin_y, int32_t first_row, int32_t end_row,
        bool downward, bool precision_sync, bool unidirectional, bool eight_bit, uint8_t& row_toggle);
};

struct RowBlank {};
struct RowsFinished {};
using RowStep = std::variant<EngraveRow, RowBlank, RowsFinished>;

RowStep next_engrave_row(EngraveRowCursor& cursor);

// Packs pixels to bits, most significant bit first; nonzero is 1.
std::vector<uint8_t> pack_row_bits(const uint8_t* bytes, size_t n);

} // namespace talvex::raster
