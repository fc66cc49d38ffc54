/*
 * Copies rectangles of four-byte pixels between buffers and checks the bounds, the exact error
 * texts and the bytes that were or were not written. A region is given as x, y, width and height,
 * followed by the destination and the position in it, which may be negative.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "members/talvex-common/src/path/pixmap.h"

using namespace path;

namespace {
// Bytes count up from 0 and the images used here stay below 256 bytes, so a byte's value tells its
// source offset.
std::vector<std::uint8_t> pixels(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> v(std::size_t(w) * h * 4);
    std::iota(v.begin(), v.end(), 0);
    return v;
}
}  // namespace

TEST(PixmapCopy, RegionToEdgesAndOnePixelMore) {
    auto src = pixels(4, 3);
    std::vector<std::uint8_t> dst(4 * 3 * 4, 0);
    pixmap::SourcePixmap s{src, 4, 3};
    pixmap::DestinationPixmap d{dst, 4};
    // 1 + 3 = 4 and 1 + 2 = 3 reach the right and bottom edges exactly; a width of 4 below is one
    // too many.
    ASSERT_TRUE(pixmap::copy_region(s, {1, 1, 3, 2}, d, 0, 0).ok());
    EXPECT_EQ(dst[0], src[(1 * 4 + 1) * 4]);
    auto bad = pixmap::copy_region(s, {1, 1, 4, 2}, d, 0, 0);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "Unable to get roi of pixmap. Invalid bounds: (1, 1, 4, 2), (4, 3)");
    auto neg = pixmap::copy_region(s, {-1, 0, 1, 1}, d, 0, 0);
    ASSERT_FALSE(neg.ok());
    EXPECT_EQ(neg.error(), "Unable to get roi of pixmap. Invalid bounds: (-1, 0, 1, 1), (4, 3)");
}

TEST(PixmapCopy, DestinationOverflowCopiesEarlierRows) {
    auto src = pixels(2, 3);
    // Room for two rows only, so the third would start at byte 16, the end of the buffer.
    std::vector<std::uint8_t> dst(2 * 2 * 4, 0);
    auto r = pixmap::copy_region({src, 2, 3}, {0, 0, 2, 3}, {dst, 2}, 0, 0);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "Unable to copy pixmap data, invalid destination data bounds.");
    EXPECT_EQ(dst[8], src[8]);  // the second row was copied
}

TEST(PixmapCopy, NegativeDestinationClipped) {
    auto src = pixels(3, 3);
    std::vector<std::uint8_t> dst(3 * 3 * 4, 0xEE);
    std::vector<std::uint8_t> guard_before(64, 0xAA);
    ASSERT_TRUE(pixmap::copy_region({src, 3, 3}, {0, 0, 3, 3}, {dst, 3}, -1, -2).ok());
    // Source pixel (1, 2) lands at (0, 0); nothing before it is written.
    EXPECT_EQ(dst[0], src[(2 * 3 + 1) * 4]);
    // Only source pixels (1, 2) and (2, 2) land, at x 0 and 1 of the first row; the third pixel
    // and the second row keep their fill.
    EXPECT_EQ(dst[2 * 4], 0xEE);
    EXPECT_EQ(dst[3 * 4], 0xEE);
    // Shifted by five, none of the three columns lands, which still counts as success.
    ASSERT_TRUE(pixmap::copy_region({src, 3, 3}, {0, 0, 3, 3}, {dst, 3}, -5, 0).ok());
}

TEST(PixmapCopy, TinyRenders) {
    for (std::uint32_t w : {1u, 2u}) {
        auto src = pixels(w, w);
        std::vector<std::uint8_t> dst(std::size_t(w) * w * 4, 0);
        ASSERT_TRUE(pixmap::copy_region({src, w, w}, {0, 0, w, w}, {dst, w}, 0, 0).ok());
        EXPECT_EQ(dst, src);
    }
    std::vector<std::uint8_t> none;
    // An empty image with an empty region is a valid copy of nothing, not a bounds error.
    ASSERT_TRUE(pixmap::copy_region({none, 0, 0}, {0, 0, 0, 0}, {none, 0}, 0, 0).ok());
}
