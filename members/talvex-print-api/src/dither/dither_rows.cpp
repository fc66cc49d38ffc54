#include "members/talvex-print-api/src/dither/dither_rows.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <tbb/parallel_for.h>

#include "members/talvex-print-api/src/generators/helpers/pool_handoff.h"

namespace talvex::raster {

namespace {

// The three luma products of every channel value, computed once: the sums
// below equal the per-pixel float expression bit for bit.
struct LumaTables {
    float r[256], g[256], b[256];
    LumaTables()
    {
        for (int i = 0; i < 256; ++i) {
            r[i] = 0.299f * static_cast<float>(i);
            g[i] = 0.587f * static_cast<float>(i);
            b[i] = 0.114f * static_cast<float>(i);
        }
    }
};

const LumaTables& luma_tables()
{
    static const LumaTables t;
    return t;
}

inline uint8_t darkness_with(const LumaTables& t, const uint8_t* p)
{
    const uint8_t a = p[3];
    if (a == 0)
        return 0;
    const float luma = t.r[p[0]] + t.g[p[1]] + t.b[p[2]];
    float v = a == 255 ? luma : (1.0f - a / 255.0f) * 255.0f + luma;
    v = std::clamp(v, 0.0f, 255.0f);
    return static_cast<uint8_t>(255 - static_cast<int>(v));
}

} // namespace

uint8_t darkness_of(const uint8_t* p)
{
    return darkness_with(luma_tables(), p);
}

void whiten_near_white(uint8_t* p)
{
    // The channels are premultiplied: the colour of a pixel a shape covers
    // only in part (its anti-aliased rim) is the channel over the alpha, so
    // the rim of a near-white shape is near white too and burns nothing.
    const int a = p[3];
    const auto near_white = [a](int c) { return c * 255 > 249 * a; };
    if (a != 0 && near_white(p[0]) && near_white(p[1]) && near_white(p[2]))
        p[0] = p[1] = p[2] = p[3] = 255;
}

namespace {

// Darkness of one pixel given by its premultiplied channels; `white` is the
// darkness of opaque white.
inline uint8_t darkness_rgba(const LumaTables& t, uint8_t white, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    if (a == 255) {
        // Opaque: near white is white (darkness 0) either way.
        const float luma = t.r[r] + t.g[g] + t.b[b];
        const float v = std::min(luma, 255.0f);
        return (r > 249 && g > 249 && b > 249) ? white : static_cast<uint8_t>(255 - static_cast<int>(v));
    }
    uint8_t px[4] = {r, g, b, a};
    whiten_near_white(px);
    return darkness_with(t, px);
}

uint8_t white_darkness(const LumaTables& t)
{
    const uint8_t white_px[4] = {255, 255, 255, 255};
    return darkness_with(t, white_px);
}

// Bit k set where words[k] differs from words[k − 1], for k = 0 … 15
// (words[−1] is read).
inline uint32_t changes_of_16(const uint32_t* words)
{
#if defined(__SSE2__)
    const auto* at = reinterpret_cast<const __m128i*>(words);
    const auto* before = reinterpret_cast<const __m128i*>(words - 1);
    __m128i same[4];
    for (int k = 0; k < 4; ++k)
        same[k] = _mm_cmpeq_epi32(_mm_loadu_si128(at + k), _mm_loadu_si128(before + k));
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(same[0], same[1]), _mm_packs_epi32(same[2], same[3]));
    return ~static_cast<uint32_t>(_mm_movemask_epi8(bytes)) & 0xFFFFu;
#else
    uint32_t changes = 0;
    for (int k = 0; k < 16; ++k)
        changes |= static_cast<uint32_t>(words[k] != words[k - 1]) << k;
    return changes;
#endif
}

#if defined(__SSE2__)
// Whether the 16 words from `words` on are all opaque.
inline bool opaque_16(const uint32_t* words)
{
    const auto* at = reinterpret_cast<const __m128i*>(words);
    const __m128i all = _mm_and_si128(_mm_and_si128(_mm_loadu_si128(at), _mm_loadu_si128(at + 1)),
        _mm_and_si128(_mm_loadu_si128(at + 2), _mm_loadu_si128(at + 3)));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alpha), alpha)) == 0xFFFF;
}

// The darkness of 16 opaque words, four at a time: the luma products and
// their sum in the same single-precision steps as the tables and
// darkness_rgba(), so the same bytes.
[[gnu::noinline]] void darkness_opaque_16(const uint32_t* words, uint8_t* out, uint8_t white)
{
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i above_249 = _mm_set1_epi32(249);
    const __m128 kr = _mm_set1_ps(0.299f), kg = _mm_set1_ps(0.587f), kb = _mm_set1_ps(0.114f);
    const __m128 full = _mm_set1_ps(255.0f);
    const __m128i white_v = _mm_set1_epi32(white), max_v = _mm_set1_epi32(255);
    __m128i d[4];
    for (int k = 0; k < 4; ++k) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words) + k);
        const __m128i r = _mm_and_si128(_mm_srli_epi32(w, 16), byte);
        const __m128i g = _mm_and_si128(_mm_srli_epi32(w, 8), byte);
        const __m128i b = _mm_and_si128(w, byte);
        const __m128 luma = _mm_add_ps(_mm_add_ps(_mm_mul_ps(kr, _mm_cvtepi32_ps(r)), _mm_mul_ps(kg, _mm_cvtepi32_ps(g))),
            _mm_mul_ps(kb, _mm_cvtepi32_ps(b)));
        const __m128i dark = _mm_sub_epi32(max_v, _mm_cvttps_epi32(_mm_min_ps(luma, full)));
        const __m128i near_white = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(r, above_249), _mm_cmpgt_epi32(g, above_249)),
            _mm_cmpgt_epi32(b, above_249));
        d[k] = _mm_or_si128(_mm_and_si128(near_white, white_v), _mm_andnot_si128(near_white, dark));
    }
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(d[0], d[1]), _mm_packs_epi32(d[2], d[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}
#endif

} // namespace

DarknessMemo::DarknessMemo()
{
    std::fill(std::begin(word), std::end(word), 0u);
    std::fill(std::begin(darkness), std::end(darkness), darkness_rgba(luma_tables(), white_darkness(luma_tables()), 0, 0, 0, 0));
}

void darkness_row_argb(const uint32_t* argb, uint32_t n, uint8_t* out, DarknessMemo& memo)
{
    if (n == 0)
        return;
    const LumaTables& t = luma_tables();
    const uint8_t white = white_darkness(t);
    const auto darkness_of_word = [&](uint32_t px) {
        const uint32_t slot = DarknessMemo::slot(px);
        if (memo.word[slot] != px) {
            memo.word[slot] = px;
            memo.darkness[slot] = darkness_rgba(t, white, static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8),
                static_cast<uint8_t>(px), static_cast<uint8_t>(px >> 24));
        }
        return memo.darkness[slot];
    };
    // A pixel's darkness depends on its word alone: a run of equal words
    // (the blank between shapes, the inside of a fill) takes the first one's.
    uint8_t last_darkness = darkness_of_word(argb[0]);
    out[0] = last_darkness;
    uint32_t c = 1;
    // Sixteen words at a time: the words that differ from the word before
    // them are found at once, and only they are looked up; a block without
    // one (most of a blank or filled stretch) is filled whole.
    while (n - c >= 16) {
        uint32_t changes = changes_of_16(argb + c);
        uint64_t fill = last_darkness * 0x0101010101010101ull;
        if (changes == 0) {
            std::memcpy(out + c, &fill, sizeof fill);
            std::memcpy(out + c + 8, &fill, sizeof fill);
            c += 16;
            continue;
        }
#if defined(__SSE2__)
        // The last eight words each new and all sixteen opaque (a picture's
        // pixels): all worked out side by side rather than looked up one by
        // one (one test where shapes' edges change fewer words).
        if (changes >= 0xFF00u && opaque_16(argb + c)) {
            darkness_opaque_16(argb + c, out + c, white);
            last_darkness = out[c + 15];
            c += 16;
            continue;
        }
#endif
        // Each run is written from its first word to the block's end; the
        // next run writes over the rest.
        uint8_t block[32];
        std::memcpy(block, &fill, sizeof fill);
        std::memcpy(block + 8, &fill, sizeof fill);
        do {
            const uint32_t k = static_cast<uint32_t>(__builtin_ctz(changes));
            changes &= changes - 1;
            last_darkness = darkness_of_word(argb[c + k]);
            fill = last_darkness * 0x0101010101010101ull;
            std::memcpy(block + k, &fill, sizeof fill);
            std::memcpy(block + k + 8, &fill, sizeof fill);
        } while (changes);
        std::memcpy(out + c, block, 16);
        c += 16;
    }
    for (; c < n; ++c) {
        if (argb[c] != argb[c - 1])
            last_darkness = darkness_of_word(argb[c]);
        out[c] = last_darkness;
    }
}

DitheredTile darkness_tile(const Pixmap& pixmap, uint32_t m)
{
    DitheredTile tile;
    tile.columns = pixmap.width();
    const uint64_t h = pixmap.height();
    tile.rows = h >= 2ull * m ? static_cast<uint32_t>(h - 2ull * m) : 0;
    tile.pixels.resize(static_cast<size_t>(tile.rows) * tile.columns);
    const LumaTables& t = luma_tables();
    const uint8_t white = white_darkness(t);
    // Rows are independent, so they are converted in blocks of 64 on the
    // thread pool (the result does not depend on the split).
    constexpr uint32_t kBlock = 64;
    PoolHandoff handoff;
    const auto block = handoff.task([&](uint32_t b) {
        const uint32_t end = static_cast<uint32_t>(std::min<uint64_t>(tile.rows, (uint64_t(b) + 1) * kBlock));
        for (uint32_t r = b * kBlock; r < end; ++r) {
            uint8_t* out = tile.pixels.data() + static_cast<size_t>(r) * tile.columns;
            const uint8_t* in = pixmap.pixel(0, r + m);
            for (uint32_t c = 0; c < tile.columns; ++c, in += 4)
                out[c] = darkness_rgba(t, white, in[0], in[1], in[2], in[3]);
        }
    });
    handoff.hand_out();
    tbb::parallel_for(uint32_t(0), static_cast<uint32_t>((uint64_t(tile.rows) + kBlock - 1) / kBlock), block);
    handoff.joined();
    return tile;
}

bool dither_tile(DitheredTile& tile, Ditherer& ditherer, bool downward)
{
    const auto row_at = [&](uint32_t i) { return downward ? i : tile.rows - 1 - i; };
    const auto pixels_of = [&](uint32_t r) { return tile.pixels.data() + static_cast<size_t>(r) * tile.columns; };
    uint32_t i = 0;
    // Two rows at a time: the error diffusion runs them side by side.
    for (; tile.rows - i >= 2; i += 2) {
        const uint32_t r = row_at(i), s = row_at(i + 1);
        if (!ditherer.dither_row_pair(r, pixels_of(r), s, pixels_of(s), tile.columns))
            return false;
    }
    if (i < tile.rows && !ditherer.dither_row(row_at(i), pixels_of(row_at(i)), tile.columns))
        return false;
    return true;
}

std::optional<DitheredTile> dither_rows(const Pixmap& pixmap, uint32_t m, Ditherer& ditherer, bool downward)
{
    DitheredTile tile = darkness_tile(pixmap, m);
    if (!dither_tile(tile, ditherer, downward))
        return std::nullopt;
    return tile;
}

} // namespace talvex::raster
