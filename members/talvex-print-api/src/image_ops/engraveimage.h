#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"

namespace talvex {

// The picture the engrave operations work on: grey (one byte per pixel,
// 0 black … 255 white) or RGB (three bytes), plus the monochrome flag that
// thresholding sets.
struct EngraveImage {
    uint32_t width = 0;
    uint32_t height = 0;
    bool grey = false;
    bool monochrome = false;
    std::vector<uint8_t> data;

    // Converts an RGB picture to grey with the integer BT.709 luma.
    void to_grey();
};

namespace image_ops {

ErrorOr<EngraveImage> pixmap_to_image_buffer(const Pixmap& pixmap);
ErrorOr<Pixmap> image_buffer_to_pixmap(const EngraveImage& image);

Status threshold(EngraveImage& image, float value);
void invert(EngraveImage& image);
Status dilate(EngraveImage& image, float distance_mm, uint16_t resolution);
Status distance_transform(EngraveImage& image, float distance_mm, uint16_t resolution);
// One point of the value map of a "map" operation: input level, output level.
using ValueMapPoint = std::pair<float, float>;
// The points whose input lies in 0 … 1 (NaN is dropped), in list order.
std::vector<const ValueMapPoint*> value_map_points_in_range(const std::vector<ValueMapPoint>& value_map);
// Stable sort by input under the total order of 32-bit floats (-NaN, -inf,
// negatives, -0, +0, positives, +inf, NaN); the output plays no part.
void sort_value_map(std::vector<const ValueMapPoint*>& points);
// The grey-level curve of a "map" operation (kind 0 linear, 1 nearest below,
// 2 nearest above) through a 256-entry table.
void map_values(EngraveImage& image, const std::vector<ValueMapPoint>& value_map, uint8_t kind, float min, float max);

// Squared Euclidean distance of every pixel to the nearest nonzero pixel of a
// grey picture (exact, lower-envelope method over columns, then rows).
std::vector<double> squared_distance_to_nonzero(const EngraveImage& image);

// Margin in pixels that an operation of this kind needs around a tile.
uint32_t distance_margin(float distance_mm, uint16_t resolution, bool absolute);

} // namespace image_ops
} // namespace talvex
