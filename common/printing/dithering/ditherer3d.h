#pragma once

#include "common/printing/dithering/ditherinterface.h"

// Keeps eight bits per pixel, scaled by the process's raster power (3D and
// stamp engraving).
class Ditherer3D : public DitherInterface
{
public:
    Ditherer3D(const QMap<QString, QString> &processSettings, int machineType);

    int lookAheadLines() const override { return 0; }
    int bitsPerPixel() const override { return 8; }
    BufferLine ditherLine(const Buffer &buffer, int row) override;
    double powerFactor() const { return m_powerFactor; }

private:
    double m_powerFactor;
};
