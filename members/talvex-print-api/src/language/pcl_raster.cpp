#include "members/talvex-print-api/src/language/pcl_raster.h"

#include "members/talvex-common/src/format/numberformat.h"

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
    std::vector<uint8_t> out;
    out.reserve(n + n / 128 + 8);
    size_t j = 0;
    while (j < n) {
        size_t r = 1;
        while (j + r < n && r < 128 && s[j + r] == s[j])
            ++r;
        if (r >= 2) {
            out.push_back(static_cast<uint8_t>(257 - r));
            out.push_back(s[j]);
            j += r;
            continue;
        }
        // Literal run up to the start of the next pair of equal bytes.
        const size_t limit = std::min(n, j + 128);
        size_t k = j + 1;
        while (k < limit && !(k + 1 < n && s[k] == s[k + 1]))
            ++k;
        out.push_back(static_cast<uint8_t>(k - j - 1));
        out.insert(out.end(), s + j, s + k);
        j = k;
    }
    while (out.size() % 8 != 0)
        out.push_back(0x80);
    return out;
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
