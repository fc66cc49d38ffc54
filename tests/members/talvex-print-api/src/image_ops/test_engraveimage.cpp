/*
 * Runs the image operations on tiny grey pictures, most of them one row high, so that each
 * expected byte can be worked out by hand. The monochrome flag links the operations: threshold
 * needs it down and raises it, dilation and the distance transform need it up, and the transform
 * takes it down again. The later tests cover the value map: how its points are filtered, how they
 * are ordered when inputs are equal, signed zeros or NaN, and which point then decides a pixel.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "members/talvex-print-api/src/image_ops/engraveimage.h"

namespace {

using namespace talvex;

// `px` has to hold w * h bytes, row by row; nothing here checks it. `mono` sets the flag without
// touching the pixels, so a caller that passes true must supply nothing but 0 and 255.
EngraveImage grey(uint32_t w, uint32_t h, std::vector<uint8_t> px, bool mono = false)
{
    EngraveImage i;
    i.width = w;
    i.height = h;
    i.grey = true;
    i.monochrome = mono;
    i.data = std::move(px);
    return i;
}

TEST(EngraveOps, ThresholdOnceOnly)
{
    // The two levels lie on either side of the limit: 127/255 is about 0.498 and turns black,
    // 128/255 about 0.502 and turns white.
    auto img = grey(2, 1, {127, 128});
    ASSERT_TRUE(image_ops::threshold(img, 0.5f).ok());
    EXPECT_EQ(img.data, (std::vector<uint8_t>{0, 255}));
    EXPECT_EQ(image_ops::threshold(img, 0.5f).error(), "Unable to perform threshold. Image is already monochrome.");
}

TEST(EngraveOps, MorphologyNeedsMonochrome)
{
    // These pixels are already pure black and white, yet both calls refuse them: the flag decides,
    // not the content.
    auto img = grey(2, 1, {0, 255});
    EXPECT_EQ(image_ops::dilate(img, 1, 254).error(),
        "Unable to perform dilation/erosion. Image must be monochrome. Consider calling the `threshold` function first.");
    EXPECT_EQ(image_ops::distance_transform(img, 1, 254).error(),
        "Unable to perform distance transform. Image must be monochrome. Consider calling the `threshold` function first.");
    img.monochrome = true;
    ASSERT_TRUE(image_ops::distance_transform(img, 1, 254).ok());
    EXPECT_FALSE(image_ops::dilate(img, 1, 254).ok()); // no longer monochrome
}

TEST(EngraveOps, DilateByOnePixelKeepsNeighboursBlack)
{
    // 0.1 mm at 254 ppi is r = 1: distance 1 is not below 1.
    auto img = grey(5, 1, {0, 0, 255, 0, 0}, true);
    ASSERT_TRUE(image_ops::dilate(img, 0.1f, 254).ok());
    EXPECT_EQ(img.data, (std::vector<uint8_t>{0, 0, 255, 0, 0}));
    auto wide = grey(7, 1, {0, 0, 0, 255, 0, 0, 0}, true);
    // 0.2 mm / 25.4 * 254 = 2 pixels. The neighbours of the white pixel are at distance 1, below
    // 2, and turn white; those at distance 2 stay black.
    ASSERT_TRUE(image_ops::dilate(wide, 0.2f, 254).ok()); // r = 2
    EXPECT_EQ(wide.data, (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0}));
    auto erode = grey(5, 1, {255, 255, 0, 255, 255}, true);
    // A negative distance swaps the roles: white pixels less than 2 from the black one turn black,
    // and the two ends, at exactly 2, stay white.
    ASSERT_TRUE(image_ops::dilate(erode, -0.2f, 254).ok()); // black grows by 2
    EXPECT_EQ(erode.data, (std::vector<uint8_t>{255, 0, 0, 0, 255}));
}

TEST(EngraveOps, DistanceTransformIsExact)
{
    // A single white pixel in the corner of a 4×4 black picture.
    std::vector<uint8_t> px(16, 0);
    px[0] = 255;
    auto img = grey(4, 4, px, true);
    // The distances stay squared, so they are whole numbers, from 0 at the white pixel to 9 + 9 =
    // 18 in the opposite corner.
    const auto d = image_ops::squared_distance_to_nonzero(img);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_DOUBLE_EQ(d[y * 4 + x], x * x + y * y);
}

TEST(EngraveOps, MapCurves)
{
    // Each level sits at the index equal to its value, so data[n] below is the output for input n.
    std::vector<uint8_t> levels(256);
    for (int i = 0; i < 256; ++i)
        levels[i] = static_cast<uint8_t>(i);
    auto id = grey(256, 1, levels);
    image_ops::map_values(id, {}, 0, 0.0f, 1.0f);
    EXPECT_EQ(id.data, levels);
    auto half = grey(256, 1, levels);
    // The curve runs from 0 at input 0 through 1 at input 0.5 and stays there. Input 127 is
    // 127/127.5 of the way up, which gives 254.
    image_ops::map_values(half, {{0.5f, 1.0f}}, 0, 0.0f, 1.0f);
    EXPECT_EQ(half.data[127], 254);
    EXPECT_EQ(half.data[128], 255);
    EXPECT_EQ(half.data[255], 255);
    auto above = grey(256, 1, levels);
    // The points come in descending order on purpose. With mode 2 the nearest point above decides:
    // input 0 takes 0.2 and gives 0, input 128 takes 0.8 and gives 255. Above 0.8 the end value
    // 0.5 applies, and 127.5 comes out as 127.
    image_ops::map_values(above, {{0.8f, 1.0f}, {0.2f, 0.0f}}, 2, 0.0f, 0.5f);
    EXPECT_EQ(above.data[0], 0);
    EXPECT_EQ(above.data[128], 255);
    EXPECT_EQ(above.data[255], 127);
}

TEST(EngraveOps, PixmapConversions)
{
    auto p = *Pixmap::create(1, 1);
    p.pixel(0, 0)[3] = 128; // premultiplied black, half covered
    auto img = image_ops::pixmap_to_image_buffer(p);
    // The uncovered part counts as white: 255 - 128 = 127. On the way back that grey is stored as
    // an opaque pixel, so the coverage of 128 is not restored.
    ASSERT_TRUE(img.ok());
    img->to_grey();
    EXPECT_EQ(img->data[0], 127);
    auto back = image_ops::image_buffer_to_pixmap(*img);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->pixel(0, 0)[0], 127);
    EXPECT_EQ(back->pixel(0, 0)[3], 255);
    EXPECT_EQ(image_ops::image_buffer_to_pixmap(EngraveImage{}).error(),
        "Unable to convert image buffer to image, invalid size: (0, 0).");
}

TEST(EngraveOps, Margins)
{
    // 0.5 mm at 254 ppi is 5 pixels. With true a negative distance counts by its size, with false
    // it needs no margin.
    EXPECT_EQ(image_ops::distance_margin(0.5f, 254, true), 5u);
    EXPECT_EQ(image_ops::distance_margin(-0.5f, 254, true), 5u);
    EXPECT_EQ(image_ops::distance_margin(-0.5f, 254, false), 0u);
}

} // namespace

namespace {
using image_ops::ValueMapPoint;

std::vector<ValueMapPoint> sorted_map(const std::vector<ValueMapPoint>& map)
{
    // The sort reorders pointers into `map`, not the points, so the points are copied out once it
    // is done.
    std::vector<const ValueMapPoint*> refs;
    for (const auto& p : map)
        refs.push_back(&p);
    image_ops::sort_value_map(refs);
    std::vector<ValueMapPoint> out;
    for (const auto* p : refs)
        out.push_back(*p);
    return out;
}

// Compares bit patterns, so -0.0 and NaN signs count.
std::vector<std::pair<uint32_t, uint32_t>> bits(const std::vector<ValueMapPoint>& map)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    // Compared as floats, a NaN would differ from itself and fail a correct result, and -0.0 would
    // equal 0.0.
    for (const auto& [a, b] : map)
        out.emplace_back(std::bit_cast<uint32_t>(a), std::bit_cast<uint32_t>(b));
    return out;
}

// `ordered` holds the points of `given` again. The second number of a point tells apart those with
// equal inputs, so a lost list order shows.
struct ValueMapCase {
    const char* name;
    std::vector<ValueMapPoint> given;
    std::vector<ValueMapPoint> ordered;
};

class ValueMapOrder : public ::testing::TestWithParam<ValueMapCase> {};

TEST_P(ValueMapOrder, StableByTotalOrderOfTheInput)
{
    EXPECT_EQ(bits(sorted_map(GetParam().given)), bits(GetParam().ordered));
}

const float kInf = std::numeric_limits<float>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();

// EveryClass lists its points in exactly the reverse of the expected order, numbered by their
// final rank: the NaN with its sign set comes before minus infinity, the plain NaN after plus
// infinity.
INSTANTIATE_TEST_SUITE_P(Maps, ValueMapOrder,
    ::testing::Values(ValueMapCase{"Empty", {}, {}}, ValueMapCase{"One", {{kNan, 2}}, {{kNan, 2}}},
        ValueMapCase{"Ascending", {{1, 0}, {0, 1}, {0.5f, 0.5f}}, {{0, 1}, {0.5f, 0.5f}, {1, 0}}},
        ValueMapCase{"NegativeZeroFirst", {{0.0f, 1}, {-0.0f, 2}}, {{-0.0f, 2}, {0.0f, 1}}},
        ValueMapCase{"EqualInputsKeepListOrder", {{0.5f, 3}, {0.2f, 0}, {0.5f, 1}, {0.5f, 2}},
            {{0.2f, 0}, {0.5f, 3}, {0.5f, 1}, {0.5f, 2}}},
        ValueMapCase{"EveryClass", {{kNan, 8}, {kInf, 7}, {2, 6}, {0.0f, 5}, {-0.0f, 4}, {-1, 3}, {-kInf, 2}, {-kNan, 1}},
            {{-kNan, 1}, {-kInf, 2}, {-1, 3}, {-0.0f, 4}, {0.0f, 5}, {2, 6}, {kInf, 7}, {kNan, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Stands outside the unnamed namespace but still sees grey, kNan and ValueMapPoint, as names in it
// are visible in the rest of the file.
TEST(EngraveOps, MapTakesItsPointsInRangeInTotalOrder)
{
    const std::vector<ValueMapPoint> map{{0.0f, 1.0f}, {kNan, 0.5f}, {1.5f, 0.0f}, {-0.0f, 0.0f}};
    // NaN and 1.5 are dropped. The result points into `map` and keeps the list order, +0 before
    // -0; the mapping below needs them the other way round.
    const auto kept = image_ops::value_map_points_in_range(map);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], &map[0]);
    EXPECT_EQ(kept[1], &map[3]);
    // Nearest below at input 0 is the last of -0 and +0 in order: +0, output 1.
    auto img = grey(1, 1, {0});
    image_ops::map_values(img, map, 1, 0.0f, 1.0f);
    EXPECT_EQ(img.data[0], 255);
    // Nearest above at input 0 is the first of them: -0, output 0.
    auto above = grey(1, 1, {0});
    image_ops::map_values(above, map, 2, 0.0f, 1.0f);
    EXPECT_EQ(above.data[0], 0);
}
