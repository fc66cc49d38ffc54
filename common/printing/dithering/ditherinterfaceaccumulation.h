#pragma once

#include "common/printing/dithering/ditherinterface.h"

#include <vector>

// Error diffusion, always left to right. The error rows carry from row to
// row, so rows must be asked for in engraving order, each once.
class DitherInterfaceAccumulation : public DitherInterface
{
public:
    int bitsPerPixel() const override { return 1; }
    BufferLine ditherLine(const Buffer &buffer, int row) override;

    virtual int kernelWidth() const = 0;
    virtual std::vector<std::vector<int>> kernel() const = 0;
    virtual int kernelDivisor() const = 0;

private:
    std::vector<std::vector<int>> m_errorRows;
    bool m_initialised = false;
};
