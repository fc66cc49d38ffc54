/*
 * Describes the error diffusion kernel to the accumulating base class.
 */
#pragma once

#include "common/printing/dithering/ditherinterfaceaccumulation.h"

// Floyd Steinberg error diffusion.
class DithererFloyd : public DitherInterfaceAccumulation
{
public:
    int lookAheadLines() const override { return 1; }
    int kernelWidth() const override { return 3; }
    // The weights add up to the divisor, so an error is shared out in full: 32 gives 14 to the
    // next pixel and 6, 10 and 2 to the row below.
    std::vector<std::vector<int>> kernel() const override { return {{0, 0, 7}, {3, 5, 1}}; }
    int kernelDivisor() const override { return 16; }
};
