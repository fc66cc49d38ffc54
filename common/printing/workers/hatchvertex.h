#pragma once

#include <cstdint>

// A corner of the pixel grid on the boundary between filled and empty
// pixels. code: the odd pixel of the 2 x 2 block around the corner, bit 1
// top, 2 bottom, 4 left, 8 right; bit 128 when that pixel is the empty one.
struct HatchVertex
{
    int x = 0;
    int y = 0;
    std::uint8_t code = 0;
};
