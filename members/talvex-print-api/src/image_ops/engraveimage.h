#pragma once

#include <cstdint>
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
void map_values(EngraveImage& image, const std::vector<std::pair<float, float>>& value_map, uint8_t kind, float min,
    float max);

// Squared Euclidean distance of every pixel to the nearest nonzero pixel of a
// grey picture (exact, lower-envelope method over columns, then rows).
std::vector<double> squared_distance_to_nonzero(const EngraveImage& image);

// Margin in pixels that an operation of this kind needs around a tile.
uint32_t distance_margin(float distance_mm, uint16_t resolution, bool absolute);

} // namespace image_ops
} // namespace talvex
