#include "members/talvex-print-api/src/dither/ditherer.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex {

using settings::DitheringType;

const uint8_t Ditherer::kStandard[8][8] = {
    {255, 249, 206, 31, 8, 1, 73, 164}, {231, 239, 198, 39, 14, 23, 64, 173},
    {181, 189, 148, 98, 48, 56, 106, 139}, {94, 85, 119, 135, 227, 219, 160, 127},
    {8, 1, 77, 169, 255, 249, 210, 35}, {19, 27, 69, 177, 235, 243, 202, 44},
    {52, 60, 110, 144, 185, 194, 152, 102}, {223, 214, 156, 123, 89, 81, 114, 131}};

const uint8_t Ditherer::kBrighten[8][8] = {
    {255, 221, 143, 17, 4, 1, 39, 96}, {179, 197, 133, 21, 7, 12, 34, 104},
    {113, 122, 79, 50, 25, 30, 54, 73}, {47, 45, 59, 70, 171, 158, 91, 64},
    {4, 1, 41, 100, 255, 237, 147, 19}, {9, 14, 36, 108, 187, 207, 137, 23},
    {27, 32, 54, 76, 117, 127, 83, 52}, {165, 153, 87, 62, 47, 43, 57, 67}};

const uint8_t Ditherer::kBayer[8][8] = {
    {0, 192, 48, 240, 12, 204, 60, 252}, {128, 64, 176, 112, 140, 76, 188, 124},
    {32, 224, 16, 208, 44, 236, 28, 220}, {160, 96, 144, 80, 172, 108, 156, 92},
    {8, 200, 56, 248, 4, 196, 52, 244}, {136, 72, 184, 120, 132, 68, 180, 116},
    {40, 232, 24, 216, 36, 228, 20, 212}, {168, 104, 152, 88, 164, 100, 148, 84}};

namespace {

struct Kernel {
    int rows;
    int divisor;
    int current[2];     // x+1, x+2
    int next[2][5];     // x-2 … x+2 for the two following rows
};

constexpr Kernel kFloyd{2, 16, {7, 0}, {{0, 3, 5, 1, 0}, {0, 0, 0, 0, 0}}};
constexpr Kernel kJarvis{3, 48, {7, 5}, {{3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}};
constexpr Kernel kStucki{3, 42, {8, 4}, {{2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}};

const Kernel* kernel_of(DitheringType t)
{
    switch (t) {
    case DitheringType::FloydSteinberg: return &kFloyd;
    case DitheringType::Jarvis: return &kJarvis;
    case DitheringType::Stucki: return &kStucki;
    default: return nullptr;
    }
}

// The four shares (7, 3, 5 and 1 sixteenths, truncated as err * k / 16) of
// the error of every pixel value from −kOffset on, side by side.
struct FloydShares {
    static constexpr int32_t kOffset = 512;
    static constexpr uint32_t kSize = 1024;
    struct Shares {
        int16_t right, below_left, below, below_right;
    };
    Shares of[kSize];
    FloydShares()
    {
        for (uint32_t i = 0; i < kSize; ++i) {
            const int32_t v = static_cast<int32_t>(i) - kOffset;
            const int32_t err = v - (v > 127 ? 255 : 0);
            of[i] = {static_cast<int16_t>(err * 7 / 16), static_cast<int16_t>(err * 3 / 16),
                static_cast<int16_t>(err * 5 / 16), static_cast<int16_t>(err * 1 / 16)};
        }
    }
};

const FloydShares& floyd_shares()
{
    static const FloydShares shares;
    return shares;
}

// The first column from `c` on (before `n`) whose pixel or carried error is
// not 0; `n` when there is none. Eight columns are tested at a time while the
// rest of the row holds eight.
[[gnu::noinline]] uint32_t blank_run_end(const uint8_t* px, const int32_t* err, uint32_t c, uint32_t n)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; n - c >= 8; c += 8) {
        // One byte a column, 0xFF where the column is blank and carries no
        // error.
        const __m128i errs_blank = _mm_packs_epi32(
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(err + c)), zero),
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(err + c + 4)), zero));
        const __m128i pixels_blank = _mm_cmpeq_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + c)), zero);
        const __m128i blank = _mm_and_si128(_mm_packs_epi16(errs_blank, zero), pixels_blank);
        const uint32_t set = ~static_cast<uint32_t>(_mm_movemask_epi8(blank)) & 0xFFu;
        if (set)
            return c + static_cast<uint32_t>(__builtin_ctz(set));
    }
#else
    for (; n - c >= 8; c += 8) {
        uint64_t pixels;
        std::memcpy(&pixels, px + c, sizeof pixels);
        const int32_t carried = err[c] | err[c + 1] | err[c + 2] | err[c + 3] | err[c + 4] | err[c + 5]
            | err[c + 6] | err[c + 7];
        if (pixels | static_cast<uint32_t>(carried))
            break;
    }
#endif
    while (c < n && px[c] == 0 && err[c] == 0)
        ++c;
    return c;
}

// The shares a row of Floyd-Steinberg leaves pending at its end.
struct FloydState {
    int32_t right = 0;      // 7/16 of the last error, for the pixel after the row
    int32_t below_left = 0; // for next[n - 1]: 1/16 and 5/16 of the two last errors
    int32_t below = 0;      // for next[n]: 1/16 of the last error
};

// One pixel given the share from its left: its output written over it, its
// carried error set back to 0, and the four shares of its error (from the
// table, or worked out into `spare`).
inline const FloydShares::Shares& floyd_pixel(
    uint8_t* pixel, int32_t* carried, int32_t right, const FloydShares::Shares* table, FloydShares::Shares& spare)
{
    const int32_t v = static_cast<int32_t>(*pixel) + *carried + right;
    *carried = 0;
    // 255 when v > 127, else 0, without a branch (the pixels of a picture
    // make such a branch a guess).
    const int32_t out = ((127 - v) >> 31) & 255;
    *pixel = static_cast<uint8_t>(out);
    const uint32_t at = static_cast<uint32_t>(v + FloydShares::kOffset);
    if (at < FloydShares::kSize) [[likely]]
        return table[at];
    const int32_t err = v - out;
    spare = {static_cast<int16_t>(err * 7 / 16), static_cast<int16_t>(err * 3 / 16), static_cast<int16_t>(err * 5 / 16),
        static_cast<int16_t>(err * 1 / 16)};
    return spare;
}

// Floyd-Steinberg over pixels 0 … n − 1 (n ≥ 1) of a row: `cur` holds the
// errors carried into the row (set back to 0 as they are read), `next` takes
// the shares for the row below. Kept apart from the other kinds so that its
// chain lives in registers.
[[gnu::noinline]] FloydState floyd_row(uint8_t* px, int32_t* cur, int32_t* next, uint32_t n)
{
    // The shares of each error are the same truncated fractions as in the
    // kernel (7, 3, 5 and 1 sixteenths); the share for the pixel to the right
    // and the pending shares of the next row travel in registers and reach
    // memory once per pixel. The share to the right is the one step every
    // pixel waits for. All four come from a table of the pixel's value
    // (values stay within ±127 of 0 … 255, as the errors stay within ±127;
    // any other value takes the arithmetic).
    const FloydShares::Shares* table = floyd_shares().of;
    FloydShares::Shares spare{};
    int32_t right = 0;      // 7/16 of the last error, for this pixel
    int32_t below_left = 0; // pending for next[c - 1]: 1/16 and 5/16 of the two last errors
    int32_t below = 0;      // pending for next[c]: 1/16 of the last error
    // Blank with no error carried in: the pixel stays 0 and passes no error
    // on, so a run of such pixels (the blank of a page) is passed over as a
    // whole; the last blank pixel leaves every share at 0.
    size_t c = 0;
    if (px[0] == 0 && cur[0] == 0) {
        c = blank_run_end(px, cur, 1, n);
    } else {
        // The first pixel has no pixel below to its left for its 3/16.
        const FloydShares::Shares& sh = floyd_pixel(px, cur, 0, table, spare);
        right = sh.right;
        below_left = sh.below;
        below = sh.below_right;
        c = 1;
    }
    for (; c < n; ++c) {
        const int32_t pixel = px[c];
        const int32_t carried = cur[c];
        if (pixel == 0 && (right | below_left | below | carried) == 0) {
            // The pending share for next[c - 1] is 0, and nothing else
            // changes.
            c = blank_run_end(px, cur, static_cast<uint32_t>(c) + 1, n) - 1;
            continue;
        }
        const int32_t v = pixel + carried + right;
        cur[c] = 0;
        const int32_t out = ((127 - v) >> 31) & 255;
        px[c] = static_cast<uint8_t>(out);
        const uint32_t at = static_cast<uint32_t>(v + FloydShares::kOffset);
        int32_t share3, share5, share1;
        if (at < FloydShares::kSize) [[likely]] {
            const FloydShares::Shares& sh = table[at];
            right = sh.right;
            share3 = sh.below_left;
            share5 = sh.below;
            share1 = sh.below_right;
        } else {
            const int32_t err = v - out;
            right = err * 7 / 16;
            share3 = err * 3 / 16;
            share5 = err * 5 / 16;
            share1 = err * 1 / 16;
        }
        next[c - 1] += below_left + share3;
        below_left = below + share5;
        below = share1;
    }
    return {right, below_left, below};
}

} // namespace

Ditherer::Ditherer(DitheringType type, float power, uint32_t row_width) : type_(type), power_(power)
{
    if (const Kernel* k = kernel_of(type))
        error_rows_.assign(static_cast<size_t>(k->rows), std::vector<int32_t>(row_width, 0));
}

void Ditherer::begin_row()
{
    if (!started_) {
        started_ = true;
        return;
    }
    if (error_rows_.empty())
        return;
    std::vector<int32_t> recycled = std::move(error_rows_.front());
    error_rows_.erase(error_rows_.begin());
    std::fill(recycled.begin() + std::min<size_t>(clean_columns_, recycled.size()), recycled.end(), 0);
    clean_columns_ = 0;
    error_rows_.push_back(std::move(recycled));
}

bool Ditherer::diffuse(uint32_t column, int32_t err)
{
    const Kernel* k = kernel_of(type_);
    if (!k || error_rows_.size() != static_cast<size_t>(k->rows) || error_rows_[0].empty())
        return false;
    const int64_t width = static_cast<int64_t>(error_rows_[0].size());
    if (column >= width)
        return false;
    const int64_t x = column;
    for (int i = 0; i < 2; ++i) {
        const int64_t c = x + 1 + i;
        if (k->current[i] && c < width)
            error_rows_[0][c] += err * k->current[i] / k->divisor;
    }
    for (int r = 1; r < k->rows; ++r) {
        for (int i = 0; i < 5; ++i) {
            const int64_t c = x - 2 + i;
            if (!k->next[r - 1][i] || c < 0 || c >= width)
                continue;
            error_rows_[r][c] += err * k->next[r - 1][i] / k->divisor;
        }
    }
    return true;
}

bool Ditherer::dither_row(uint32_t row, uint8_t* px, uint32_t n)
{
    if (n == 0)
        return true;
    begin_row();
    switch (type_) {
    case DitheringType::None:
        for (uint32_t c = 0; c < n; ++c)
            px[c] = px[c] > 0 ? 255 : 0;
        return true;
    case DitheringType::Standard:
    case DitheringType::Brighten:
    case DitheringType::Bayer: {
        const uint8_t* m = type_ == DitheringType::Standard ? kStandard[row % 8]
            : type_ == DitheringType::Brighten              ? kBrighten[row % 8]
                                                            : kBayer[row % 8];
        if (type_ == DitheringType::Bayer)
            for (uint32_t c = 0; c < n; ++c)
                px[c] = px[c] > m[c & 7] ? 255 : 0;
        else
            for (uint32_t c = 0; c < n; ++c)
                px[c] = px[c] + m[c & 7] >= 256 ? 255 : 0;
        return true;
    }
    case DitheringType::FloydSteinberg: {
        if (error_rows_.size() != 2 || error_rows_[0].size() < n)
            return false;
        int32_t* cur = error_rows_[0].data();
        int32_t* next = error_rows_[1].data();
        const uint32_t width = static_cast<uint32_t>(error_rows_[0].size());
        const FloydState left = floyd_row(px, cur, next, n);
        next[n - 1] += left.below_left;
        if (n < width) {
            next[n] += left.below;
            cur[n] += left.right;
        }
        // Every column before n was read and is 0 (a blank run's were 0
        // already).
        clean_columns_ = n;
        return true;
    }
    default:
        for (uint32_t c = 0; c < n; ++c)
            if (!dither_pixel(row, c, px[c]))
                return false;
        return true;
    }
}

bool Ditherer::dither_pixel(uint32_t row, uint32_t column, uint8_t& pixel)
{
    clean_columns_ = 0;
    switch (type_) {
    case DitheringType::None:
        pixel = pixel > 0 ? 255 : 0;
        return true;
    case DitheringType::Standard:
        pixel = pixel + kStandard[row % 8][column % 8] >= 256 ? 255 : 0;
        return true;
    case DitheringType::Brighten:
        pixel = pixel + kBrighten[row % 8][column % 8] >= 256 ? 255 : 0;
        return true;
    case DitheringType::Bayer:
        pixel = pixel > kBayer[row % 8][column % 8] ? 255 : 0;
        return true;
    case DitheringType::Grayscale3d: {
        const float v = format::round_half_away(static_cast<float>(pixel) * power_ / 100.0f);
        pixel = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
        return true;
    }
    case DitheringType::FloydSteinberg:
    case DitheringType::Jarvis:
    case DitheringType::Stucki: {
        if (error_rows_.empty() || column >= error_rows_[0].size())
            return false;
        const int32_t v = static_cast<int32_t>(pixel) + error_rows_[0][column];
        const uint8_t out = v > 127 ? 255 : 0;
        pixel = out;
        return diffuse(column, v - out);
    }
    }
    return false;
}

} // namespace talvex
