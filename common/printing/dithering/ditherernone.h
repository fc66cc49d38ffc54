/*
 * One-bit ditherer that keeps no state between rows, so it does not depend on their order.
 */
#pragma once

#include "common/printing/dithering/ditherinterface.h"

// Every grey pixel burns.
class DithererNone : public DitherInterface
{
public:
    int lookAheadLines() const override { return 0; }
    int bitsPerPixel() const override { return 1; }
    BufferLine ditherLine(const Buffer &buffer, int row) override;
};
