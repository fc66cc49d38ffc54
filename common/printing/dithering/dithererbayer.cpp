/*
 * Supplies the Bayer matrix and a comparison of its own for ordered dithering.
 */
#include "common/printing/dithering/dithererbayer.h"

namespace {
// Each multiple of 4 from 0 to 252 occurs once.
const DitherMatrix kBayer = {{
    {0, 192, 48, 240, 12, 204, 60, 252},
    {128, 64, 176, 112, 140, 76, 188, 124},
    {32, 224, 16, 208, 44, 236, 28, 220},
    {160, 96, 144, 80, 172, 108, 156, 92},
    {8, 200, 56, 248, 4, 196, 52, 244},
    {136, 72, 184, 120, 132, 68, 180, 116},
    {40, 232, 24, 216, 36, 228, 20, 212},
    {168, 104, 152, 88, 164, 100, 148, 84},
}};
} // namespace

std::vector<std::vector<int>> DithererBayer::thresholdMatrix() const
{
    return rows(kBayer);
}

int DithererBayer::threshold(int value, int x, int y) const
{
    // Equality counts as a dot: 96 fires on a cell of 96, 95 does not.
    return value >= cell(x, y) ? 255 : 0;
}
