#pragma once

#include "common/printing/dithering/ditherermatrix.h"
#include "common/printing/dithering/ditherinterface.h"

#include <vector>

// Ordered dithering with a threshold matrix.
class DithererStandard : public DitherInterface
{
public:
    int lookAheadLines() const override { return 0; }
    int bitsPerPixel() const override { return 1; }
    BufferLine ditherLine(const Buffer &buffer, int row) override;

    virtual int matrixSize() const { return 8; }
    virtual std::vector<std::vector<int>> thresholdMatrix() const;
    // 255 (burn) or 0 for grey value v at column x of row y.
    virtual int threshold(int value, int x, int y) const;

protected:
    static std::vector<std::vector<int>> rows(const DitherMatrix &matrix);
    int cell(int x, int y) const;

    std::vector<std::vector<int>> m_matrix;
};
