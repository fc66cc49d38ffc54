#include "members/talvex-print-api/src/generators/helpers/pixmap.h"

#include <limits>

namespace talvex {

bool Pixmap::valid_size(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0)
        return false;
    const uint64_t bytes = static_cast<uint64_t>(width) * height * 4;
    // Pixel sizes of the engine stay within what a tile budget allows; this
    // guards against sizes that come from outside unchecked.
    return bytes <= (uint64_t(1) << 34) && bytes <= std::numeric_limits<size_t>::max();
}

std::optional<Pixmap> Pixmap::create(uint32_t width, uint32_t height)
{
    if (!valid_size(width, height))
        return std::nullopt;
    return Pixmap(width, height);
}

std::optional<Pixmap> Pixmap::create_unfilled(uint32_t width, uint32_t height)
{
    if (!valid_size(width, height))
        return std::nullopt;
    return Pixmap(width, height, Unfilled{});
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

} // namespace talvex
