#pragma once

#include "common/printing/hatching/hatchbidirectional.h"

// Parallel lines that all run the same way.
class HatchUnidirectional : public HatchBidirectional
{
public:
    using HatchBidirectional::HatchBidirectional;

protected:
    bool isLineReversed(int) const override { return false; }
};
