/*
 * Copies a rectangle of four-byte pixels between two buffers whose rows follow each other without
 * padding. The region must lie within the source's width and height, while a negative destination
 * position is clipped first.
 */
#include "members/talvex-common/src/path/pixmap.h"

#include <cstring>
#include <string>

namespace path::pixmap {

Status copy_region(const SourcePixmap& src, const Region& r, const DestinationPixmap& dst, std::int32_t dst_x,
                   std::int32_t dst_y) {
    // Widened to 64 bits so that sums such as x + w cannot wrap before they are compared.
    const std::int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    if (x < 0 || y < 0 || x + w > std::int64_t(src.width) || y + h > std::int64_t(src.height))
        return fail("Unable to get roi of pixmap. Invalid bounds: (" + std::to_string(x) + ", " + std::to_string(y) +
                    ", " + std::to_string(w) + ", " + std::to_string(h) + "), (" + std::to_string(src.width) + ", " +
                    std::to_string(src.height) + ")");
    // Clip a negative destination position: the columns and rows that would
    // land left of or above the destination are skipped.
    const std::int64_t skip_x = dst_x < 0 ? std::min<std::int64_t>(-std::int64_t(dst_x), w) : 0;
    const std::int64_t skip_y = dst_y < 0 ? std::min<std::int64_t>(-std::int64_t(dst_y), h) : 0;
    // With dst_x = -3 and w = 10, three columns are skipped, cw is 7 and dx becomes 0. With dst_x
    // = -20 the skip stops at w, so cw is 0 and the call succeeds without copying.
    const std::int64_t cw = w - skip_x;
    if (cw <= 0) return ok_status();
    const std::int64_t dx = std::int64_t(dst_x) + skip_x;
    // A failure on a later row leaves the earlier rows already written. When skip_y equals h no
    // row runs, which counts as success.
    for (std::int64_t row = skip_y; row < h; ++row) {
        const std::int64_t start = ((y + row) * std::int64_t(src.width) + x + skip_x) * 4;
        const std::int64_t end = start + cw * 4;
        if (end < start || end > std::int64_t(src.bytes.size()))
            return fail("Unable to copy pixmap data, invalid source data bounds: " + std::to_string(start) + ".." +
                        std::to_string(end) + ", " + std::to_string(src.bytes.size()));
        const std::int64_t drow = std::int64_t(dst_y) + row;
        const std::int64_t dstart = (drow * std::int64_t(dst.width) + dx) * 4;
        const std::int64_t dend = (drow * std::int64_t(dst.width) + dx + cw) * 4;
        if (dstart < 0 || dend < dstart || dend > std::int64_t(dst.bytes.size()))
            return fail("Unable to copy pixmap data, invalid destination data bounds.");
        if (end - start != dend - dstart)
            return fail("Unable to copy pixmap data. Source and destination slices have incompatible lengths: " +
                        std::to_string(end - start) + " != " + std::to_string(dend - dstart));
        // memcpy requires that the two ranges do not overlap.
        std::memcpy(dst.bytes.data() + dstart, src.bytes.data() + start, std::size_t(end - start));
    }
    return ok_status();
}

}  // namespace path::pixmap
