#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex {

// A raster of width × height pixels, 4 bytes each (red, green, blue, alpha,
// premultiplied), rows from the top. A new pixmap is fully transparent.
class Pixmap {
public:
    // None for a zero width or height or a size whose bytes overflow.
    static std::optional<Pixmap> create(uint32_t width, uint32_t height);
    // The same, but its bytes are left as the memory holds them: for a
    // target that is written in full before it is read.
    static std::optional<Pixmap> create_unfilled(uint32_t width, uint32_t height);

    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    uint8_t* data() { return data_.data(); }
    const uint8_t* data() const { return data_.data(); }
    size_t byte_size() const { return data_.size(); }
    uint8_t* pixel(uint32_t x, uint32_t y) { return data_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    const uint8_t* pixel(uint32_t x, uint32_t y) const { return data_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    void fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

private:
    Pixmap(uint32_t w, uint32_t h) : width_(w), height_(h), data_(static_cast<size_t>(w) * h * 4, 0) {}
    struct Unfilled {};
    Pixmap(uint32_t w, uint32_t h, Unfilled) : width_(w), height_(h), data_(static_cast<size_t>(w) * h * 4) {}
    static bool valid_size(uint32_t width, uint32_t height);
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    std::vector<uint8_t, raster::UninitialisedAllocator<uint8_t>> data_;
};

} // namespace talvex
