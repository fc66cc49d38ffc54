#pragma once
// How a pixmap of part of a drawing compares with the same place in a
// pixmap of the whole: the rasteriser's rounding differs a little between
// the two, a shape left out or misplaced by far more.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "members/talvex-print-api/src/generators/helpers/pixmap.h"

namespace talvex::test {

struct PartDifference {
    size_t covered = 0;   // pixels of the part with any coverage
    size_t differing = 0; // channel values more than 2 apart
    int largest = 0;      // the largest difference of one channel
};

// The part's pixel (x, y) against the whole's (x + left, y + top).
inline PartDifference part_difference(const Pixmap &part, const Pixmap &whole, uint32_t left, uint32_t top)
{
    PartDifference d;
    for (uint32_t y = 0; y < part.height(); ++y)
        for (uint32_t x = 0; x < part.width(); ++x) {
            d.covered += part.pixel(x, y)[3] != 0;
            for (int c = 0; c < 4; ++c) {
                const int diff = std::abs(int(part.pixel(x, y)[c]) - int(whole.pixel(x + left, y + top)[c]));
                d.largest = std::max(d.largest, diff);
                d.differing += diff > 2;
            }
        }
    return d;
}

} // namespace talvex::test
