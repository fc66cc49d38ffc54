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

// Whether the 16 values from `p` on are all 0.
inline bool blank_16(const uint8_t* p)
{
    uint64_t a, b;
    std::memcpy(&a, p, sizeof a);
    std::memcpy(&b, p + 8, sizeof b);
    return (a | b) == 0;
}

inline bool blank_16(const int32_t* p)
{
    int32_t any = 0;
    for (int k = 0; k < 16; ++k)
        any |= p[k];
    return any == 0;
}

// The first column from `c` on (before `n`) where either row or the errors
// carried into the first are not 0; `n` when there is none.
uint32_t first_inked(const uint8_t* px0, const uint8_t* px1, const int32_t* err, uint32_t c, uint32_t n)
{
    for (; n - c >= 16; c += 16)
        if (!blank_16(px0 + c) || !blank_16(px1 + c) || !blank_16(err + c))
            break;
    while (c < n && (px0[c] | px1[c] | err[c]) == 0)
        ++c;
    return c;
}

// The column after the last one before `n` (from `lo` on) where either row
// or the errors carried into the first are not 0.
uint32_t inked_end(const uint8_t* px0, const uint8_t* px1, const int32_t* err, uint32_t lo, uint32_t n)
{
    for (; n - lo >= 16; n -= 16)
        if (!blank_16(px0 + n - 16) || !blank_16(px1 + n - 16) || !blank_16(err + n - 16))
            break;
    while (n > lo && (px0[n - 1] | px1[n - 1] | err[n - 1]) == 0)
        --n;
    return n;
}

// Whether every carried error is within ±127, as the diffusion leaves them
// (an error is within ±127, and the shares a pixel takes add up to at most
// one whole error): then every value of the two rows stays in the table.
bool carried_within_127(const int32_t* err, uint32_t n)
{
    uint32_t beyond = 0;
    for (uint32_t c = 0; c < n; ++c)
        beyond |= static_cast<uint32_t>(err[c] + 127) > 254u;
    return beyond == 0;
}

// Floyd-Steinberg over two rows at once, the same as one after the other:
// the second row runs two columns behind the first, whose shares below are
// complete by then, so the two chains from pixel to pixel (each pixel waits
// for the share of the one to its left) run side by side. `err` holds the
// errors carried into the first row (within ±127) and gets the shares the
// second leaves for the row below it, at columns 0 … n − 1, and at n when
// `beyond` (then `err` is 0 from n + 1 on). The rows are blank before
// column `lo` and carry no error there; they and the carried errors are
// blank from `hi` on.
void floyd_pair(uint8_t* px0, uint8_t* px1, int32_t* err, uint32_t lo, uint32_t hi, uint32_t n, bool beyond)
{
    // Values are held as the index of their shares: v + kOffset. A value of
    // 0 (nothing to diffuse) is kOffset.
    constexpr uint32_t kZero = FloydShares::kOffset;
    const FloydShares::Shares* sh = floyd_shares().of;
    // Row 0 at columns c − 1, c − 2, c − 3; row 1 at columns c − 3, c − 4.
    uint32_t a1 = kZero, a2 = kZero, a3 = kZero, b3 = kZero, b4 = kZero;
    const auto out = [](uint32_t v) { return static_cast<uint8_t>(v > 127 + kZero ? 255 : 0); };
    // Column c of row 0, c − 2 of row 1 and the shares below column c − 3
    // of row 1, each where it lies within the rows.
    const auto step = [&](uint32_t c, bool first, bool second, bool below) {
        uint32_t v0 = kZero;
        if (first) {
            v0 = static_cast<uint32_t>(px0[c] + err[c] + static_cast<int32_t>(kZero) + sh[a1].right);
            px0[c] = out(v0);
        }
        uint32_t v1 = kZero;
        if (second) {
            v1 = static_cast<uint32_t>(px1[c - 2] + static_cast<int32_t>(kZero) + sh[a3].below_right + sh[a2].below
                + sh[a1].below_left + sh[b3].right);
            px1[c - 2] = out(v1);
        }
        if (below)
            err[c - 3] = sh[b4].below_right + sh[b3].below + sh[v1].below_left;
        a3 = a2, a2 = a1, a1 = v0, b4 = b3, b3 = v1;
    };
    // Before `lo` every value is 0: the chains start there (at 3 at the
    // least, where the shares below reach back to column 0).
    uint32_t c = lo;
    if (lo < 3)
        for (c = 0; c < 3; ++c)
            step(c, c < n, c >= 2 && c < n + 2, c >= 3 && c < n + 3);
    while (c < n) {
        // A value within ±2 passes no share on: with the last three of row
        // 0 and the last of row 1 such, what lies ahead starts afresh.
        if ((sh[a1].right | sh[a2].right | sh[a3].right | sh[b3].right) == 0) {
            if (c >= hi + 2) {
                // Both rows are blank from here on and carry nothing (nor
                // do the errors carried into the first from column c − 2
                // on).
                err[c - 3] = sh[b4].below_right;
                return;
            }
            if (n - c >= 16 && blank_16(px0 + c) && blank_16(err + c) && blank_16(px1 + c - 2)) {
                // Sixteen columns of both rows blank: they stay 0 and leave
                // nothing below.
                err[c - 3] = sh[b4].below_right;
                std::fill(err + c - 2, err + c + 13, 0);
                a1 = a2 = a3 = b3 = b4 = kZero;
                c += 16;
                continue;
            }
        }
        for (const uint32_t end = std::min(n, c + 16); c < end; ++c) {
            const uint32_t v0 = static_cast<uint32_t>(px0[c] + err[c] + static_cast<int32_t>(kZero) + sh[a1].right);
            px0[c] = out(v0);
            const uint32_t v1 = static_cast<uint32_t>(px1[c - 2] + static_cast<int32_t>(kZero) + sh[a3].below_right
                + sh[a2].below + sh[a1].below_left + sh[b3].right);
            px1[c - 2] = out(v1);
            err[c - 3] = sh[b4].below_right + sh[b3].below + sh[v1].below_left;
            a3 = a2, a2 = a1, a1 = v0, b4 = b3, b3 = v1;
        }
    }
    for (; c < n + 3; ++c)
        step(c, false, c < n + 2, true);
    if (beyond)
        err[n] = sh[b4].below_right;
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
    case DitheringType::FloydSteinberg:
        return floyd_row_begun(px, n);
    default:
        for (uint32_t c = 0; c < n; ++c)
            if (!dither_pixel(row, c, px[c]))
                return false;
        return true;
    }
}

bool Ditherer::floyd_row_begun(uint8_t* px, uint32_t n)
{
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

bool Ditherer::dither_row_pair(uint32_t row, uint8_t* first, uint32_t next_row, uint8_t* second, uint32_t n)
{
    if (type_ != DitheringType::FloydSteinberg || n == 0)
        return dither_row(row, first, n) && dither_row(next_row, second, n);
    begin_row();
    if (error_rows_.size() != 2 || error_rows_[0].size() < n)
        return false;
    int32_t* err = error_rows_[0].data();
    const uint32_t width = static_cast<uint32_t>(error_rows_[0].size());
    const uint32_t lo = first_inked(first, second, err, 0, n);
    const uint32_t hi = lo < n ? inked_end(first, second, err, lo, n) : n;
    if (!carried_within_127(err + lo, hi - lo)) {
        // Not an error the diffusion leaves: one row after the other.
        if (!floyd_row_begun(first, n))
            return false;
        begin_row();
        return floyd_row_begun(second, n);
    }
    // What the first row carries past its end is cleared before the second
    // row leaves its shares below in the same error row.
    std::fill(err + n, err + width, 0);
    if (lo < n)
        floyd_pair(first, second, err, lo, hi, n, n < width);
    // The first row's error row (the second's carried errors, 0 where they
    // were read) and the second's change places, as after two rows.
    std::swap(error_rows_[0], error_rows_[1]);
    clean_columns_ = n;
    return true;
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
