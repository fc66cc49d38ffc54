#pragma once

#include "common/printing/dithering/dithererstandard.h"

// Ordered dithering with the Bayer index matrix.
class DithererBayer : public DithererStandard
{
public:
    std::vector<std::vector<int>> thresholdMatrix() const override;
    int threshold(int value, int x, int y) const override;
};
