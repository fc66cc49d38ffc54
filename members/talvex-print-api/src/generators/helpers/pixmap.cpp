#include "members/talvex-print-api/src/generators/helpers/pixmap.h"

#include <cstring>
#include <limits>

namespace talvex {

std::optional<Pixmap> Pixmap::create(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0)
        return std::nullopt;
    const uint64_t bytes = static_cast<uint64_t>(width) * height * 4;
    // Pixel sizes of the engine stay within what a tile budget allows; this
    // guards against sizes that come from outside unchecked.
    if (bytes > (uint64_t(1) << 34) || bytes > std::numeric_limits<size_t>::max())
        return std::nullopt;
    return Pixmap(width, height);
}

void Pixmap::fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = r;
        data_[i + 1] = g;
        data_[i + 2] = b;
        data_[i + 3] = a;
    }
}

namespace pixmap {

Status copy_region(const Pixmap& src, int32_t x, int32_t y, uint32_t width, uint32_t height, Pixmap& dst,
    uint32_t dst_x, uint32_t dst_y)
{
    if (x < 0 || y < 0 || uint64_t(x) + width > src.width() || uint64_t(y) + height > src.height())
        return Status::failure("Unable to get roi of pixmap. Invalid bounds: (" + std::to_string(x) + ", "
            + std::to_string(y) + ", " + std::to_string(width) + ", " + std::to_string(height) + "), ("
            + std::to_string(src.width()) + ", " + std::to_string(src.height()) + ")");
    if (uint64_t(dst_x) + width > dst.width() || uint64_t(dst_y) + height > dst.height())
        return Status::failure("Unable to copy pixmap data, invalid destination data bounds.");
    for (uint32_t r = 0; r < height; ++r)
        std::memcpy(dst.pixel(dst_x, dst_y + r), src.pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y) + r),
            static_cast<size_t>(width) * 4);
    return {};
}

} // namespace pixmap

} // namespace talvex
