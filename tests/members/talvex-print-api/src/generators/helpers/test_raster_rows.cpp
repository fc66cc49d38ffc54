/*
 * Checks the steps that turn a dithered picture into engraving rows: cutting the page into bands
 * that fit a memory budget, packing pixels into bits, and walking a tile row by row. The cursor
 * tests build their tile with tile_of, give its origin and a row range whose end is excluded, then
 * pull results with next_engrave_row, which answers with a row, RowBlank or RowsFinished. The
 * caller's toggle holds the sweep direction and is updated through the cursor, so it must outlive
 * the cursor, and several tests read it back between calls.
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/helpers/engrave_row_cursor.h"
#include "members/talvex-print-api/src/generators/helpers/raster_tiles.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace {

using namespace talvex;
using namespace talvex::raster;

TEST(Tiles, BudgetCutsBands)
{
    // A pixel takes four bytes, so a row of 10 is 40 bytes, a budget of 400 holds 10 rows and 1000
    // rows make 100 bands. The budget of 39 further down cannot hold one row, which is an error
    // and not an empty list.
    auto t = split_into_tiles(ViewBox{0, 0, 10, 1000}, 10, 1000, 400);
    ASSERT_TRUE(t.ok()) << t.error();
    ASSERT_EQ(t->size(), 100u);
    for (size_t i = 0; i < t->size(); ++i) {
        EXPECT_EQ((*t)[i].y, static_cast<int32_t>(i * 10));
        EXPECT_EQ((*t)[i].height, 10u);
    }
    EXPECT_EQ(split_into_tiles(ViewBox{0, 0, 10, 10}, 10, 10, 1u << 30)->size(), 1u);
    EXPECT_EQ(split_into_tiles(ViewBox{0, 0, 10, 10}, 10, 10, 39).error(),
        "max_tile_size < number of bytes in a single row of pixmap's size.");
    EXPECT_EQ(split_into_tiles(ViewBox{0, 0, 10, 10}, 0, 10, 400).error().rfind(
                  "Could not create pixel bounds from invalid viewbox or bounds: ", 0),
        0u);
}

TEST(Tiles, LastBandGetsTheRemainingRows)
{
    auto t = split_into_tiles(ViewBox{0, 0, 1, 25}, 1, 25, 40); // 10 rows per band
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t->size(), 3u);
    EXPECT_EQ(t->back().height, 5u);
    // The view box is cut along with the pixels: the bands end at 10, 20 and 25.
    EXPECT_FLOAT_EQ(t->back().view_box.bottom, 25.0f);
    // Huge sizes from settings do not overflow: the budget check refuses them.
    EXPECT_FALSE(split_into_tiles(ViewBox{0, 0, 1, 1}, 0xFFFFFFFFu, 0xFFFFFFFFu, 1u << 25).ok());
}

TEST(RowBits, MostSignificantFirst)
{
    const uint8_t px[] = {255, 255, 0, 255};
    EXPECT_EQ(pack_row_bits(px, 4), (std::vector<uint8_t>{0xD0}));
    // Any nonzero value sets a bit, not just 255. The ninth pixel opens a second byte, whose
    // unused low bits stay 0.
    const uint8_t px9[] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(pack_row_bits(px9, 9), (std::vector<uint8_t>{0x80, 0x80}));
}

// The first row sets the column count, so the list must not be empty and its rows must be equally
// long.
DitheredTile tile_of(std::vector<std::vector<uint8_t>> rows)
{
    DitheredTile t;
    t.rows = static_cast<uint32_t>(rows.size());
    t.columns = static_cast<uint32_t>(rows[0].size());
    for (auto& r : rows)
        t.pixels.insert(t.pixels.end(), r.begin(), r.end());
    return t;
}

// Wide rows (packed many pixels at a time) give the bits of the plain rule.
TEST(RowBits, WideRowsAsPixelByPixel)
{
    uint32_t seed = 4;
    // Lengths 0 to 99 take in the empty row and every remainder modulo 8.
    for (size_t n = 0; n < 100; ++n) {
        std::vector<uint8_t> px(n);
        std::vector<uint8_t> expected((n + 7) / 8, 0);
        for (size_t i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The final "| 1" keeps a pixel meant to be set from turning 0 when the seed's top
            // byte is 0.
            px[i] = (seed >> 16) % 3 == 0 ? 0 : static_cast<uint8_t>(seed >> 24 | 1);
            if (px[i])
                expected[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
        }
        EXPECT_EQ(pack_row_bits(px.data(), n), expected) << n;
    }
}

TEST(RowCursor, TrimPackAndDirection)
{
    uint8_t toggle = 1;
    // The set pixels run from column 2 to column 5, so x is 5 + 2 and y is 7 + 40. The span's bits
    // 1101 fill up to D0, one byte.
    auto c = EngraveRowCursor::make(tile_of({{0, 0, 255, 255, 0, 255, 0, 0}}), 5, 7, 40, 41, true, false, false, false, toggle);
    auto r = std::get<EngraveRow>(next_engrave_row(c));
    EXPECT_FLOAT_EQ(r.x, 7.0f);
    EXPECT_FLOAT_EQ(r.y, 47.0f);
    EXPECT_EQ(r.length, 1u);
    EXPECT_EQ(r.data, pack_bits::compress_row(std::vector<uint8_t>{0xD0}));
    EXPECT_TRUE(r.forward);
    EXPECT_EQ(toggle, 0);
    EXPECT_TRUE(std::holds_alternative<RowsFinished>(next_engrave_row(c)));
    EXPECT_TRUE(std::holds_alternative<RowsFinished>(next_engrave_row(c)));

    toggle = 1;
    auto sync = EngraveRowCursor::make(tile_of({{0, 0, 255, 255, 0, 255, 0, 0}}), 5, 0, 0, 1, true, true, false, false, toggle);
    auto s = std::get<EngraveRow>(next_engrave_row(sync));
    // This row is not trimmed: x stays at the origin and the blank ends are packed too, as
    // 00110100.
    EXPECT_FLOAT_EQ(s.x, 5.0f);
    EXPECT_EQ(s.data, pack_bits::compress_row(std::vector<uint8_t>{0x34}));
}

// The inked span of a row is found from its first to its last set pixel,
// wherever they lie against the row's ends, in rows of every width.
TEST(RowCursor, SpanFromFirstToLastSetPixel)
{
    for (uint32_t n = 1; n < 40; ++n)
        for (uint32_t first = 0; first < n; ++first)
            for (const uint32_t last : {first, (first + n) / 2, n - 1}) {
                // For n = 5, first = 1 and last = 3 the row must start at x 1 with length 3, as a
                // pixel is a whole byte here. Where first equals last, a single pixel is set.
                std::vector<uint8_t> row(n, 0);
                row[first] = row[last] = 255;
                uint8_t toggle = 1;
                auto c = EngraveRowCursor::make(tile_of({row, std::vector<uint8_t>(n, 0)}), 0, 0, 0, 2, true, false,
                    true, true, toggle);
                auto r = std::get<EngraveRow>(next_engrave_row(c));
                EXPECT_FLOAT_EQ(r.x, static_cast<float>(first)) << n << " " << first << " " << last;
                EXPECT_EQ(r.length, last - first + 1) << n << " " << first << " " << last;
                EXPECT_TRUE(std::holds_alternative<RowBlank>(next_engrave_row(c)));
            }
}

TEST(RowCursor, ReversedRowsAndBlanks)
{
    uint8_t toggle = 0;
    std::vector<uint8_t> row(16, 0);
    row[0] = row[1] = row[15] = 255; // packs to C0 01
    auto c = EngraveRowCursor::make(tile_of({row, std::vector<uint8_t>(16, 0), row}), 0, 0, 0, 3, true, false, false,
        false, toggle);
    auto first = std::get<EngraveRow>(next_engrave_row(c));
    // A row sent backward has its bytes in reverse order, while the bits within each byte stay as
    // they were.
    EXPECT_EQ(first.data, pack_bits::compress_row(std::vector<uint8_t>{0x01, 0xC0}));
    EXPECT_FALSE(first.forward);
    EXPECT_TRUE(std::holds_alternative<RowBlank>(next_engrave_row(c)));
    EXPECT_EQ(toggle, 1); // blank rows do not flip
    auto third = std::get<EngraveRow>(next_engrave_row(c));
    EXPECT_TRUE(third.forward);
}

TEST(RowCursor, EightBitUpwardAndUnidirectional)
{
    uint8_t toggle = 1;
    // Upward, the range 40 to 42 starts at row 41, the tile's second row. The toggle stays 1
    // throughout, so both rows run forward.
    auto c = EngraveRowCursor::make(tile_of({{0, 0, 12, 200, 0}, {0, 0, 0, 0, 9}}), 0, 0, 40, 42, false, false, true,
        true, toggle);
    auto up = std::get<EngraveRow>(next_engrave_row(c)); // row 41 first
    EXPECT_FLOAT_EQ(up.y, 41.0f);
    EXPECT_EQ(up.length, 1u);
    auto second = std::get<EngraveRow>(next_engrave_row(c));
    EXPECT_EQ(second.length, 2u);
    EXPECT_FLOAT_EQ(second.x, 2.0f);
    EXPECT_TRUE(second.forward);
    EXPECT_EQ(toggle, 1);
    EXPECT_TRUE(std::holds_alternative<RowsFinished>(next_engrave_row(c)));
}

TEST(RowCursor, TileShorterThanItsRowsGivesBlanks)
{
    uint8_t toggle = 1;
    // The range asks for three rows but the tile holds one; the other two must still be reported,
    // as blanks, before the end.
    auto c = EngraveRowCursor::make(tile_of({{255}}), 0, 0, 0, 3, true, false, false, false, toggle);
    EXPECT_TRUE(std::holds_alternative<EngraveRow>(next_engrave_row(c)));
    EXPECT_TRUE(std::holds_alternative<RowBlank>(next_engrave_row(c)));
    EXPECT_TRUE(std::holds_alternative<RowBlank>(next_engrave_row(c)));
    EXPECT_TRUE(std::holds_alternative<RowsFinished>(next_engrave_row(c)));
}

} // namespace
