/*
 * Supplies the matrix only; the threshold comparison is left to the base class.
 */
#include "common/printing/dithering/dithererbrighten.h"

namespace {
// The cells run from 1 to 255, and 48 of the 64 lie below 128.
const DitherMatrix kBrighten = {{
    {255, 221, 143, 17, 4, 1, 39, 96},
    {179, 197, 133, 21, 7, 12, 34, 104},
    {113, 122, 79, 50, 25, 30, 54, 73},
    {47, 45, 59, 70, 171, 158, 91, 64},
    {4, 1, 41, 100, 255, 237, 147, 19},
    {9, 14, 36, 108, 187, 207, 137, 23},
    {27, 32, 54, 76, 117, 127, 83, 52},
    {165, 153, 87, 62, 47, 43, 57, 67},
}};
} // namespace

std::vector<std::vector<int>> DithererBrighten::thresholdMatrix() const
{
    return rows(kBrighten);
}
