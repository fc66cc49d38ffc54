/*
 * Supplies the weights for the inherited diffusion loop. They add up to the divisor of 48, so
 * before integer truncation the shares make up the whole error.
 */
#pragma once

#include "common/printing/dithering/ditherinterfaceaccumulation.h"

// Jarvis, Judice and Ninke error diffusion.
class DithererJarvis : public DitherInterfaceAccumulation
{
public:
    int lookAheadLines() const override { return 2; }
    int kernelWidth() const override { return 5; }
    std::vector<std::vector<int>> kernel() const override { return {{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}; }
    int kernelDivisor() const override { return 48; }
};
