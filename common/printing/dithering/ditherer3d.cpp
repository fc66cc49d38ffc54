/*
 * Scales the grey bytes of a row by the raster power, given in percent, instead of reducing them
 * to dots.
 */
#include "common/printing/dithering/ditherer3d.h"

#include "common/printing/printgeneration.h"

#include <algorithm>
#include <cmath>

Ditherer3D::Ditherer3D(const QMap<QString, QString> &processSettings, int machineType)
    : m_powerFactor(PrintGeneration::powerSetting("rasterPower", processSettings, machineType) / 100.0)
{
}

BufferLine Ditherer3D::ditherLine(const Buffer &buffer, int row)
{
    return withMiddle(buffer, row, [this](std::vector<unsigned char> &m, const BufferLine &) {
        // At 50 percent, 255 becomes round(127.5) = 128; the clamp keeps results of factors above
        // 1 within a byte.
        for (unsigned char &b : m)
            b = static_cast<unsigned char>(std::clamp(std::round(b * m_powerFactor), 0.0, 255.0));
    });
}
