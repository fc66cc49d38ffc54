/*
 * Supplies the weights for the inherited diffusion loop. They add up to the divisor of 42, and the
 * first row's leading zeros spare pixels already decided.
 */
#pragma once

#include "common/printing/dithering/ditherinterfaceaccumulation.h"

// Stucki error diffusion.
class DithererStucki : public DitherInterfaceAccumulation
{
public:
    int lookAheadLines() const override { return 2; }
    int kernelWidth() const override { return 5; }
    std::vector<std::vector<int>> kernel() const override { return {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}; }
    int kernelDivisor() const override { return 42; }
};
