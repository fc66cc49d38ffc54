#include "members/talvex-print-api/src/language/pcl_raster.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace talvex {

void append_pcl_commands(const std::vector<std::string>& commands, std::string& out)
{
    for (const auto& c : commands) {
        if (c.empty())
            continue;
        if (c.front() != '\x1b')
            out.push_back('\x1b');
        out += c;
    }
}

std::string join_pcl_commands(const std::vector<std::string>& commands)
{
    std::string out;
    append_pcl_commands(commands, out);
    return out;
}

namespace pack_bits {

std::vector<uint8_t> compress_row(const uint8_t* s, size_t n)
{
    // Worst case: a one-byte literal between runs of two (3 bytes become
    // 4); twice the input plus the padding is always enough.
    thread_local std::vector<uint8_t> scratch;
    if (scratch.size() < 2 * n + 16)
        scratch.resize(2 * n + 16);
    uint8_t* const begin = scratch.data();
    uint8_t* o = begin;
    size_t j = 0;
    while (j < n) {
        const uint8_t b = s[j];
        const size_t run_end = std::min(n, j + 128);
        size_t e = j + 1;
        while (e < run_end && s[e] == b)
            ++e;
        const size_t r = e - j;
        if (r >= 2) {
            *o++ = static_cast<uint8_t>(257 - r);
            *o++ = b;
            j = e;
            continue;
        }
        // Literal run up to the start of the next pair of equal bytes.
        const size_t limit = std::min(n, j + 128);
        size_t k = j + 1;
#if defined(__SSE2__)
        // Sixteen positions at a time: a byte equal to its right neighbour
        // marks where the literal ends.
        while (k + 17 <= n && k + 16 <= limit) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k + 1));
            const unsigned pairs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, next)));
            if (pairs) {
                k += static_cast<size_t>(__builtin_ctz(pairs));
                goto found;
            }
            k += 16;
        }
#endif
        // Eight positions at a time: a zero byte of x ^ (x >> 8) marks two
        // equal neighbours.
        while (k + 9 <= n && k + 8 <= limit) {
            uint64_t a, b;
            std::memcpy(&a, s + k, 8);
            std::memcpy(&b, s + k + 1, 8);
            const uint64_t z = a ^ b;
            const uint64_t zero = (z - 0x0101010101010101ull) & ~z & 0x8080808080808080ull;
            if (zero) {
                k += static_cast<size_t>(__builtin_ctzll(zero) / 8);
                goto found;
            }
            k += 8;
        }
        while (k < limit && !(k + 1 < n && s[k] == s[k + 1]))
            ++k;
    found:
        *o++ = static_cast<uint8_t>(k - j - 1);
#if defined(__SSE2__)
        // Short literals (the most common kind in dithered rows) as one
        // 16-byte copy; the scratch buffer has room past the end.
        if (k - j <= 16 && j + 16 <= n)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j)));
        else
#endif
            std::memcpy(o, s + j, k - j);
        o += k - j;
        j = k;
    }
    while ((o - begin) % 8 != 0)
        *o++ = 0x80;
    return std::vector<uint8_t>(begin, o);
}

} // namespace pack_bits

namespace language {

std::string write_raster_row(float x, float y, const std::vector<uint8_t>& compressed, uint64_t uncompressed_length,
    RowCompression compression, bool forward)
{
    std::string out;
    out.reserve(compressed.size() + 48);
    const std::string len = format::integer(uncompressed_length);
    append_pcl_commands({"*b" + format::integer(static_cast<int>(compression)) + "M",
                            "*p" + format::fixed(format::round_half_away(x), 0) + "X",
                            "*p" + format::fixed(format::round_half_away(y), 0) + "Y",
                            forward ? "*b" + len + "A" : "*b-" + len + "A",
                            "*b" + format::integer(compressed.size()) + "W"},
        out);
    out.append(reinterpret_cast<const char*>(compressed.data()), compressed.size());
    return out;
}

} // namespace language

namespace pcl {

std::string raster_size_commands(int32_t first, int32_t second)
{
    return "*r" + format::integer(second) + "T\x1b*r" + format::integer(first) + "S";
}

std::string raster_size_for_bounds(const BoundsMm& bounds, float resolution)
{
    return raster_size_commands(format::saturate_i32(mm_to_dots(bounds.bottom, resolution)),
        format::saturate_i32(mm_to_dots(bounds.right, resolution)));
}

std::string job_alignment_commands(const std::optional<JobAlignment>& alignment, const BoundsMm& b, uint16_t resolution)
{
    if (!alignment)
        return "&y0Z\x1b&l0U\x1b&l0Z";
    using C = settings::CenteringPoint;
    float px = alignment->offset ? alignment->offset->x : 0.0f;
    float py = alignment->offset ? alignment->offset->y : 0.0f;
    const float cx = (b.right - b.left) * 0.5f + b.left;
    const float cy = (b.bottom - b.top) * 0.5f + b.top;
    switch (alignment->centering_point) {
    case C::Custom: break;
    case C::CenterCenter: px += cx; py += cy; break;
    case C::LeftCenter: px += b.left; py += cy; break;
    case C::RightCenter: px += b.right; py += cy; break;
    case C::CenterTop: px += cx; py += b.top; break;
    case C::CenterBottom: px += cx; py += b.bottom; break;
    case C::TopLeft: px += b.left; py += b.top; break;
    case C::TopRight: px += b.right; py += b.top; break;
    case C::BottomLeft: px += b.left; py += b.bottom; break;
    case C::BottomRight: px += b.right; py += b.bottom; break;
    }
    const float r = resolution;
    auto dots = [&](float mm) { return format::fixed(format::round_half_away(mm_to_dots(mm, r)), 0); };
    return join_pcl_commands({"&y1Z\x1b&l0U\x1b&l0Z", "&l" + dots(px) + "U", "&l" + dots(py) + "Z",
        "&l" + dots(b.left) + "W", "&l" + dots(b.top) + "V"});
}

} // namespace pcl

} // namespace talvex
