#pragma once
// Copy of a rectangular region of an RGBA pixmap into another pixmap.
#include <cstdint>
#include <span>

#include "members/talvex-common/src/path/result.h"

namespace path::pixmap {

struct SourcePixmap {
    std::span<const std::uint8_t> bytes;
    std::uint32_t width = 0, height = 0;
};
struct Region {
    std::int32_t x = 0, y = 0;
    std::uint32_t width = 0, height = 0;
};
struct DestinationPixmap {
    std::span<std::uint8_t> bytes;
    std::uint32_t width = 0;
};

// Rows are checked before each copy; a destination position left of or above
// the destination is clipped (the part outside is not copied).
Status copy_region(const SourcePixmap& source, const Region& region, const DestinationPixmap& destination,
                   std::int32_t dst_x, std::int32_t dst_y);

}  // namespace path::pixmap
