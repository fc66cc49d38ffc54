#pragma once

#include "common/printing/dithering/dithererstandard.h"

// Ordered dithering with a matrix that favours light output.
class DithererBrighten : public DithererStandard
{
public:
    std::vector<std::vector<int>> thresholdMatrix() const override;
};
