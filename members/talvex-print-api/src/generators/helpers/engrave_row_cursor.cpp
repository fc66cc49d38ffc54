#include "members/talvex-print-api/src/generators/helpers/engrave_row_cursor.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace talvex::raster {

namespace {

// Each byte with its bits in reverse order.
constexpr std::array<uint8_t, 256> kBitReversed = [] {
    std::array<uint8_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned k = 0; k < 8; ++k)
            if (b & (1u << k))
                t[b] = static_cast<uint8_t>(t[b] | (0x80u >> k));
    return t;
}();

// The first byte of [b, e) that is not 0 (e when all are), eight bytes
// tested at a time.
const uint8_t* first_set(const uint8_t* b, const uint8_t* e)
{
    for (; e - b >= 8; b += 8) {
        uint64_t w;
        std::memcpy(&w, b, sizeof w);
        if (w)
            break;
    }
    while (b < e && *b == 0)
        ++b;
    return b;
}

// Just past the last byte of [b, e) that is not 0 (b when all are), eight
// bytes tested at a time from the end.
const uint8_t* past_last_set(const uint8_t* b, const uint8_t* e)
{
    for (; e - b >= 8; e -= 8) {
        uint64_t w;
        std::memcpy(&w, e - 8, sizeof w);
        if (w)
            break;
    }
    while (e > b && *(e - 1) == 0)
        --e;
    return e;
}

} // namespace

EngraveRowCursor EngraveRowCursor::make(DitheredTile tile, float origin_x, float origin_y, int32_t first_row,
    int32_t end_row, bool downward, bool precision_sync, bool unidirectional, bool eight_bit, uint8_t& row_toggle)
{
    EngraveRowCursor c;
    c.tile = std::move(tile);
    c.origin_x = origin_x;
    c.origin_y = origin_y;
    c.first_row = first_row;
    c.end_row = end_row;
    c.row_index = downward ? first_row - 1 : end_row;
    c.downward = downward;
    c.precision_sync = precision_sync;
    c.unidirectional = unidirectional;
    c.eight_bit = eight_bit;
    c.row_toggle = &row_toggle;
    return c;
}

std::vector<uint8_t> pack_row_bits(const uint8_t* bytes, size_t n)
{
    std::vector<uint8_t> out((n + 7) / 8, 0);
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time: the mask of the non-zero bytes, first pixel
    // in the highest bit of each output byte.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const unsigned set = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & 0xFFFFu;
        out[i / 8] = kBitReversed[set & 0xFF];
        out[i / 8 + 1] = kBitReversed[set >> 8];
    }
#endif
    for (; i < n; ++i)
        if (bytes[i])
            out[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
    return out;
}

RowStep next_engrave_row(EngraveRowCursor& c)
{
    if (c.row_index < c.first_row || c.row_index >= c.end_row) {
        // Step once more; a cursor that left its rows stays finished.
        if (c.downward ? c.row_index >= c.end_row : c.row_index < c.first_row)
            return RowsFinished{};
    }
    c.row_index += c.downward ? 1 : -1;
    if (c.row_index < c.first_row || c.row_index >= c.end_row)
        return RowsFinished{};
    const int64_t rel = int64_t(c.row_index) - c.first_row;
    if (rel >= c.tile.rows)
        return RowBlank{};
    const uint8_t* row = c.tile.pixels.data() + static_cast<size_t>(rel) * c.tile.columns;
    const uint8_t* end = row + c.tile.columns;
    const uint8_t* first = first_set(row, end);
    if (first == end)
        return RowBlank{};
    const uint8_t* last = past_last_set(first, end);
    const size_t lead = static_cast<size_t>(first - row);
    const uint8_t* span_begin = c.precision_sync ? row : first;
    const uint8_t* span_end = c.precision_sync ? end : last;
    std::vector<uint8_t> bytes = c.eight_bit ? std::vector<uint8_t>(span_begin, span_end)
                                             : pack_row_bits(span_begin, static_cast<size_t>(span_end - span_begin));
    if (*c.row_toggle == 0 && bytes.size() >= 2)
        std::reverse(bytes.begin(), bytes.end());
    EngraveRow out;
    out.length = bytes.size();
    out.data = pack_bits::compress_row(bytes);
    out.forward = *c.row_toggle != 0;
    if (!c.unidirectional)
        *c.row_toggle = *c.row_toggle ? 0 : 1;
    out.x = c.origin_x + (c.precision_sync ? 0.0f : static_cast<float>(lead));
    out.y = c.origin_y + static_cast<float>(c.row_index);
    return out;
}

} // namespace talvex::raster
