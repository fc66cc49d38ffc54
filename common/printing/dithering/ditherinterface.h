#pragma once

#include "common/printing/dithering/buffer.h"

#include <QMap>
#include <QString>

#include <memory>

// Turns one raster row of grey bytes into the row sent to the laser. Every
// ditherer works only between the blank margins of a line.
class DitherInterface
{
public:
    virtual ~DitherInterface() = default;
    // Rows beyond the current one that must be in the buffer.
    virtual int lookAheadLines() const = 0;
    // 1 (packed output) or 8 (grey output).
    virtual int bitsPerPixel() const = 0;
    // The dithered copy of the buffer's row, one byte per pixel.
    virtual BufferLine ditherLine(const Buffer &buffer, int row) = 0;
    // ditherLine, packed to one bit per pixel when bitsPerPixel is 1.
    BufferLine dither(const Buffer &buffer, int row);

protected:
    // A copy of the buffer's row whose middle (between the blank margins)
    // went through transform; a row without a middle comes back unchanged.
    template <typename F>
    static BufferLine withMiddle(const Buffer &buffer, int row, F transform)
    {
        BufferLine line = buffer.line(row);
        std::vector<unsigned char> m = line.middle();
        if (m.empty())
            return line;
        transform(m, line);
        line.setMiddle(m);
        return line;
    }
};

// 1 Standard, 2 Floyd Steinberg, 3 Jarvis, 4 Stucki, 5 Bayer, 6 Brighten,
// -3 to -1 the grey ditherer; anything else none.
std::unique_ptr<DitherInterface> createDitherer(int type, const QMap<QString, QString> &processSettings,
                                                int machineType);
