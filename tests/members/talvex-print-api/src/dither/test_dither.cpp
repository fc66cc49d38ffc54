#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/dither/dither_rows.h"

namespace {

using namespace talvex;
using settings::DitheringType;

struct DarknessCase {
    const char* name;
    uint8_t rgba[4];
    uint8_t darkness;
};

class Darkness : public ::testing::TestWithParam<DarknessCase> {};

TEST_P(Darkness, OfPremultipliedPixel)
{
    EXPECT_EQ(raster::darkness_of(GetParam().rgba), GetParam().darkness);
}

INSTANTIATE_TEST_SUITE_P(Pixels, Darkness,
    ::testing::Values(DarknessCase{"transparent", {0, 0, 0, 0}, 0}, DarknessCase{"black", {0, 0, 0, 255}, 255},
        DarknessCase{"white", {255, 255, 255, 255}, 0}, DarknessCase{"grey", {128, 128, 128, 255}, 127},
        DarknessCase{"half_black", {0, 0, 0, 128}, 129}),
    [](const auto& info) { return std::string(info.param.name); });

// A row of rasteriser words turned to darkness at once (runs of equal words
// shortcut) matches the pixel-by-pixel conversion of the same pixels, on
// runs of every length around the block size and scattered single pixels.
TEST(Darkness, RowOfWordsSameAsPixelByPixel)
{
    std::vector<uint32_t> argb;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    const uint32_t words[] = {0, 0xff000000u, 0xffffffffu, 0xfffafafau, 0x80404040u, 0x7f000000u, 0xff606060u};
    for (int run = 0; run < 400; ++run) {
        const uint32_t w = next() % 5 == 0 ? (next() | 0x01000000u) : words[next() % 7];
        const uint32_t length = run < 40 ? run : next() % 70;
        argb.insert(argb.end(), length, w);
    }
    const uint32_t n = static_cast<uint32_t>(argb.size());
    auto pm = *Pixmap::create(n, 1);
    for (uint32_t x = 0; x < n; ++x) {
        uint8_t* p = pm.pixel(x, 0);
        p[0] = uint8_t(argb[x] >> 16), p[1] = uint8_t(argb[x] >> 8), p[2] = uint8_t(argb[x]), p[3] = uint8_t(argb[x] >> 24);
    }
    const auto expected = raster::darkness_tile(pm, 0);
    ASSERT_EQ(expected.pixels.size(), n);
    // One memo over all the rows, as over a drawing's rows.
    raster::DarknessMemo memo;
    for (uint32_t from : {0u, 1u, 7u, 16u, 33u}) {
        std::vector<uint8_t> got(n - from, 0x5a);
        raster::darkness_row_argb(argb.data() + from, n - from, got.data(), memo);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.pixels.begin() + from)) << "from " << from;
    }
}

// Rows of opaque words, as a picture gives them: every colour there is, in
// rows where each word differs from the one before (worked out sixteen at a
// time), and the same colours among blocks with a word that is not opaque,
// with runs and near-white (above 249 in every channel) words between.
TEST(Darkness, OpaqueRowsOfEveryColourSameAsPixelByPixel)
{
    struct RowCase {
        const char* name;
        uint32_t rows; // of 4096 words
        uint32_t (*word)(uint32_t index);
    };
    const RowCase cases[] = {
        {"every_colour", 4096, [](uint32_t i) { return 0xff000000u | i; }},
        {"every_colour_some_not_opaque", 4096, [](uint32_t i) { return i % 61 == 7 ? (0x80000000u | ((i >> 1) & 0x7f7f7f)) : 0xff000000u | i; }},
        {"near_white_and_runs", 64, [](uint32_t i) {
             const uint32_t v = 246 + i % 10, u = 246 + (i / 10) % 10, w = 246 + (i / 100) % 10;
             return i % 23 < 5 ? 0xff606060u : 0xff000000u | (v << 16) | (u << 8) | w;
         }},
    };
    const uint32_t columns = 4096;
    for (const auto& c : cases) {
        const uint32_t rows = c.rows;
        auto pm = *Pixmap::create(columns, rows);
        std::vector<uint32_t> argb(size_t(columns) * rows);
        for (uint32_t i = 0; i < argb.size(); ++i) {
            argb[i] = c.word(i);
            uint8_t* p = pm.pixel(i % columns, i / columns);
            p[0] = uint8_t(argb[i] >> 16), p[1] = uint8_t(argb[i] >> 8), p[2] = uint8_t(argb[i]), p[3] = uint8_t(argb[i] >> 24);
        }
        const auto expected = raster::darkness_tile(pm, 0);
        raster::DarknessMemo memo;
        std::vector<uint8_t> got(argb.size(), 0x5a);
        for (uint32_t r = 0; r < rows; ++r)
            raster::darkness_row_argb(argb.data() + size_t(r) * columns, columns, got.data() + size_t(r) * columns, memo);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != expected.pixels[i] && differ++ == 0)
                first = i;
        EXPECT_EQ(differ, 0u) << c.name << ": first at word " << std::hex << argb[first];
    }
}

struct PixelCase {
    const char* name;
    DitheringType type;
    float power;
    uint32_t row, column;
    uint8_t in, out;
};

class OrderedAndPlain : public ::testing::TestWithParam<PixelCase> {};

TEST_P(OrderedAndPlain, OnePixel)
{
    const auto& c = GetParam();
    Ditherer d(c.type, c.power, 16);
    uint8_t p = c.in;
    ASSERT_TRUE(d.dither_pixel(c.row, c.column, p));
    EXPECT_EQ(p, c.out);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OrderedAndPlain,
    ::testing::Values(PixelCase{"none_fires", DitheringType::None, 0, 0, 0, 1, 255},
        PixelCase{"none_zero", DitheringType::None, 0, 0, 0, 0, 0},
        PixelCase{"bayer_t0_fires", DitheringType::Bayer, 0, 0, 0, 1, 255},
        PixelCase{"bayer_t0_zero", DitheringType::Bayer, 0, 0, 0, 0, 0},
        PixelCase{"standard_t1_needs_255", DitheringType::Standard, 0, 0, 5, 254, 0},
        PixelCase{"standard_t1_255", DitheringType::Standard, 0, 0, 5, 255, 255},
        PixelCase{"standard_t255_any", DitheringType::Standard, 0, 8, 8, 1, 255},
        PixelCase{"brighten_row3", DitheringType::Brighten, 0, 3, 4, 85, 255},
        PixelCase{"gray3d_full", DitheringType::Grayscale3d, 50, 0, 0, 255, 128},
        PixelCase{"gray3d_half", DitheringType::Grayscale3d, 50, 0, 0, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

Pixmap grey_pixmap(uint32_t w, uint32_t h, uint8_t darkness)
{
    auto p = *Pixmap::create(w, h);
    p.fill(static_cast<uint8_t>(255 - darkness), static_cast<uint8_t>(255 - darkness), static_cast<uint8_t>(255 - darkness), 255);
    return p;
}

TEST(ErrorDiffusion, FloydSteinbergSharesOfTheFirstPixel)
{
    // Uniform darkness 64: pixel 0 gives 0 and err 64: 28 right, 20 below, 4 below right.
    Ditherer d(DitheringType::FloydSteinberg, 0, 4);
    d.begin_row();
    uint8_t p = 64;
    ASSERT_TRUE(d.dither_pixel(0, 0, p));
    EXPECT_EQ(p, 0);
    uint8_t right = 64; // 64 + 28 = 92: still 0, carrying 92 on
    ASSERT_TRUE(d.dither_pixel(0, 1, right));
    EXPECT_EQ(right, 0);
    uint8_t third = 64; // 64 + 92 * 7 / 16 = 104
    ASSERT_TRUE(d.dither_pixel(0, 2, third));
    EXPECT_EQ(third, 0);
    uint8_t fourth = 64; // 64 + 45 = 109
    ASSERT_TRUE(d.dither_pixel(0, 3, fourth));
    EXPECT_EQ(fourth, 0);
}

TEST(ErrorDiffusion, AverageDarknessIsKeptAndErrorsCrossTiles)
{
    for (auto type : {DitheringType::FloydSteinberg, DitheringType::Jarvis, DitheringType::Stucki}) {
        Ditherer d(type, 0, 64);
        size_t on = 0, total = 0;
        for (int tile = 0; tile < 2; ++tile) {
            auto t = raster::dither_rows(grey_pixmap(64, 32, 64), 0, d, true);
            ASSERT_TRUE(t);
            for (auto b : t->pixels) {
                EXPECT_TRUE(b == 0 || b == 255);
                on += b == 255;
                ++total;
            }
        }
        EXPECT_NEAR(double(on) / total, 64.0 / 255.0, 0.02) << int(type);
    }
}

TEST(ErrorDiffusion, RowWiderThanTheErrorRowsFails)
{
    Ditherer d(DitheringType::Jarvis, 0, 4);
    EXPECT_FALSE(raster::dither_rows(grey_pixmap(8, 2, 10), 0, d, true).has_value());
}

TEST(DitherRows, MarginRowsAreDroppedAndNearWhiteIsWhite)
{
    auto p = grey_pixmap(3, 5, 0);
    p.pixel(1, 2)[0] = p.pixel(1, 2)[1] = p.pixel(1, 2)[2] = 250; // near white: nothing
    p.pixel(2, 2)[0] = p.pixel(2, 2)[1] = p.pixel(2, 2)[2] = 249;
    Ditherer d(DitheringType::None, 0, 3);
    auto t = raster::dither_rows(p, 2, d, false);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows, 1u);
    EXPECT_EQ(t->columns, 3u);
    EXPECT_EQ(std::vector<uint8_t>(t->pixels.begin(), t->pixels.end()), (std::vector<uint8_t>{0, 0, 255}));
    EXPECT_EQ(raster::dither_rows(p, 3, d, true)->rows, 0u);
}


// Floyd-Steinberg over whole rows gives the pixels of the kernel applied one
// pixel at a time, over rows of every width from 1 up and several rows: rows
// of any values, and mostly blank rows (runs of 0 reached with and without
// error carried in from the left and from the row above, blank rows between,
// long runs passed over several columns at a time and their ragged ends).
TEST(FloydSteinbergRows, SameAsPixelByPixel)
{
    uint32_t seed = 21;
    for (const uint32_t set_in : {0u, 5u, 40u})
    for (uint32_t width = 1; width < 90; ++width) {
        const bool sparse = set_in != 0;
        Ditherer rows(settings::DitheringType::FloydSteinberg, 100, width);
        Ditherer pixels(settings::DitheringType::FloydSteinberg, 100, width);
        for (uint32_t r = 0; r < 12; ++r) {
            std::vector<uint8_t> a(width);
            for (auto& v : a) {
                seed = seed * 1103515245u + 12345u;
                v = static_cast<uint8_t>(seed >> 16);
                if (sparse && (r % 4 == 3 || (seed >> 24) % set_in != 0))
                    v = 0;
            }
            std::vector<uint8_t> b = a;
            ASSERT_TRUE(rows.dither_row(r, a.data(), width));
            pixels.begin_row();
            for (uint32_t c = 0; c < width; ++c)
                ASSERT_TRUE(pixels.dither_pixel(r, c, b[c]));
            ASSERT_EQ(a, b) << "width " << width << ", row " << r;
        }
    }
}

// Rows shorter than the ditherer's widest, of changing lengths (tiles of a
// page narrower than its widest), dithered whole and pixel by pixel, with
// blank stretches among dark ones.
TEST(FloydSteinbergRows, ShorterRowsOfChangingLengthsSameAsPixelByPixel)
{
    uint32_t seed = 5;
    const uint32_t widest = 40;
    Ditherer rows(settings::DitheringType::FloydSteinberg, 100, widest);
    Ditherer pixels(settings::DitheringType::FloydSteinberg, 100, widest);
    for (uint32_t r = 0; r < 400; ++r) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t n = 1 + (seed >> 16) % widest;
        std::vector<uint8_t> a(n);
        for (auto& v : a) {
            seed = seed * 1103515245u + 12345u;
            v = (seed >> 24) % 3 == 0 ? 0 : static_cast<uint8_t>(seed >> 16);
        }
        std::vector<uint8_t> b = a;
        ASSERT_TRUE(rows.dither_row(r, a.data(), n));
        pixels.begin_row();
        for (uint32_t c = 0; c < n; ++c)
            ASSERT_TRUE(pixels.dither_pixel(r, c, b[c]));
        ASSERT_EQ(a, b) << "row " << r << ", " << n << " columns";
    }
}

namespace two_rows {

// A tile of `columns` × `rows` darkness values, each given by `value(row, column)`.
struct TileShape {
    uint32_t columns, rows;
    uint8_t (*value)(uint32_t row, uint32_t column, uint32_t columns);
};

struct TilesCase {
    const char* name;
    uint32_t widest;
    std::vector<TileShape> tiles;
};

uint8_t every_grey(uint32_t r, uint32_t c, uint32_t) { return static_cast<uint8_t>(c + 7 * r); }
uint8_t black(uint32_t, uint32_t, uint32_t) { return 255; }
uint8_t blank(uint32_t, uint32_t, uint32_t) { return 0; }
uint8_t mid_grey(uint32_t, uint32_t c, uint32_t) { return c % 2 ? 127 : 128; }
// Dark runs of 1 to 40 columns between blank ones of 1 to 40, their edges
// moving by a column from row to row across every place in a block of 16.
uint8_t runs(uint32_t r, uint32_t c, uint32_t)
{
    const uint32_t at = (c + r) % 82;
    const uint32_t dark = 1 + (r * 13) % 40;
    return at < dark ? static_cast<uint8_t>(90 + (r * 37 + c) % 166) : 0;
}
// Ink in the first and last three columns only.
uint8_t ends(uint32_t r, uint32_t c, uint32_t n) { return c < 3 || c + 3 >= n ? static_cast<uint8_t>(60 + r * 11) : 0; }
// One dot a row in blank rows, at changing distances from the one above:
// its error dies out to the right and below.
uint8_t dots(uint32_t r, uint32_t c, uint32_t n)
{
    return c == (r * r * 7 + r * 3 + 5) % n ? static_cast<uint8_t>(40 + r * 53) : 0;
}
// Faint dots and dots of the threshold's greys in blank rows: small errors
// that pass a share or two on before a blank stretch.
uint8_t faint(uint32_t r, uint32_t c, uint32_t n)
{
    const uint32_t at = (r * 37 + (r * r) % 23) % n;
    return c == at ? static_cast<uint8_t>(9 + r % 8) : c == (at + 5 + r % 19) % n ? static_cast<uint8_t>(120 + r % 17) : 0;
}
// The grey of a fill with a black edge, as shapes on a page.
uint8_t filled_shapes(uint32_t r, uint32_t c, uint32_t)
{
    const uint32_t at = (c + 3 * r) % 70;
    return at < 20 ? 0 : at < 23 || at > 66 ? 255 : 159;
}

// A dark pixel (19) whose error the next one nearly cancels (20); then
// blank to the end of the row, or blank for 16 columns and more ink (60)
// with the row above leaving small errors carried in at 20 and 21. What the
// second row of a pair leaves below columns 20 and 21 reaches the threshold
// greys of row 4 there.
uint8_t ink_then_blank(uint32_t r, uint32_t c, bool more)
{
    switch (r) {
    case 1: return more && c == 21 ? 7 : 0;
    case 3: return c == 7 ? 100 : c == 19 ? 200 : c == 20 ? 24 : more && c == 60 ? 200 : 0;
    case 4: return c == 20 ? 139 : c == 21 ? 72 : 0;
    default: return 0;
    }
}
uint8_t ink_then_blank_end(uint32_t r, uint32_t c, uint32_t) { return ink_then_blank(r, c, false); }
uint8_t ink_blank_ink(uint32_t r, uint32_t c, uint32_t) { return ink_then_blank(r, c, true); }

// Many tiles of two and three rows, each narrower or wider than the one
// before: what a row carries past its end reaches the next tile's wider rows.
std::vector<TileShape> many_widths()
{
    std::vector<TileShape> tiles;
    for (uint32_t k = 0; k < 150; ++k)
        tiles.push_back({1 + (k * 37) % 60, 2 + k % 2, k % 3 ? mid_grey : every_grey});
    return tiles;
}

class TwoRowsAtATime : public ::testing::TestWithParam<TilesCase> {};

// The engine's tiles dithered two rows at a time give the pixels of the
// kernel applied one pixel at a time, engraved downward and upward, over
// tiles one after the other (errors carried across them, tiles narrower
// than the widest among them).
TEST_P(TwoRowsAtATime, SameAsPixelByPixel)
{
    const auto& c = GetParam();
    for (const bool downward : {true, false}) {
        Ditherer tiles(settings::DitheringType::FloydSteinberg, 100, c.widest);
        Ditherer pixels(settings::DitheringType::FloydSteinberg, 100, c.widest);
        for (size_t k = 0; k < c.tiles.size(); ++k) {
            const auto& shape = c.tiles[k];
            raster::DitheredTile tile;
            tile.columns = shape.columns;
            tile.rows = shape.rows;
            tile.pixels.resize(size_t(shape.columns) * shape.rows);
            for (uint32_t r = 0; r < shape.rows; ++r)
                for (uint32_t col = 0; col < shape.columns; ++col)
                    tile.pixels[size_t(r) * shape.columns + col] = shape.value(r, col, shape.columns);
            std::vector<uint8_t> expected(tile.pixels.begin(), tile.pixels.end());
            for (uint32_t i = 0; i < shape.rows; ++i) {
                const uint32_t r = downward ? i : shape.rows - 1 - i;
                pixels.begin_row();
                for (uint32_t col = 0; col < shape.columns; ++col)
                    ASSERT_TRUE(pixels.dither_pixel(r, col, expected[size_t(r) * shape.columns + col]));
            }
            ASSERT_TRUE(raster::dither_tile(tile, tiles, downward));
            for (uint32_t r = 0; r < shape.rows; ++r)
                ASSERT_TRUE(std::equal(expected.begin() + size_t(r) * shape.columns,
                    expected.begin() + size_t(r + 1) * shape.columns, tile.pixels.begin() + size_t(r) * shape.columns))
                    << "tile " << k << ", row " << r << (downward ? ", downward" : ", upward");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, TwoRowsAtATime,
    ::testing::Values(TilesCase{"every_grey", 300, {{300, 9, every_grey}, {300, 8, every_grey}}},
        TilesCase{"full_black_then_blank", 70, {{70, 6, black}, {70, 5, blank}, {70, 4, every_grey}}},
        TilesCase{"threshold_greys", 47, {{47, 10, mid_grey}}},
        TilesCase{"edges_of_runs", 250, {{250, 41, runs}}},
        TilesCase{"ends_of_rows", 100,
            {{100, 6, ends}, {37, 6, ends}, {16, 4, ends}, {19, 5, ends}, {31, 4, mid_grey}, {45, 4, mid_grey}}},
        TilesCase{"dots_dying_out", 200, {{200, 30, dots}}},
        TilesCase{"ink_then_blank_to_the_end", 80, {{80, 6, ink_then_blank_end}}},
        TilesCase{"ink_blank_then_ink", 80, {{80, 6, ink_blank_ink}}}, TilesCase{"faint_dots", 150, {{150, 160, faint}}}, TilesCase{"many_widths", 60, many_widths()},
        TilesCase{"filled_shapes", 333, {{333, 24, filled_shapes}}},
        TilesCase{"narrow_and_changing_widths", 64,
            {{64, 4, every_grey}, {1, 3, every_grey}, {2, 4, black}, {3, 5, runs}, {17, 6, every_grey}, {64, 3, dots},
                {40, 2, filled_shapes}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace two_rows

} // namespace
