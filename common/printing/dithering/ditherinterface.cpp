/*
 * Holds the step shared by the ditherers, from grey row to output row, and the factory that picks
 * one by number. The caller owns the ditherer it gets and should keep it for a whole raster, since
 * some kinds carry state from row to row.
 */
#include "common/printing/dithering/ditherinterface.h"

#include "common/printing/dithering/ditherer3d.h"
#include "common/printing/dithering/dithererbayer.h"
#include "common/printing/dithering/dithererbrighten.h"
#include "common/printing/dithering/dithererfloyd.h"
#include "common/printing/dithering/dithererjarvis.h"
#include "common/printing/dithering/ditherernone.h"
#include "common/printing/dithering/dithererstandard.h"
#include "common/printing/dithering/dithererstucki.h"

BufferLine DitherInterface::dither(const Buffer &buffer, int row)
{
    BufferLine line = ditherLine(buffer, row);
    // Packing comes last because ditherLine works with one byte per pixel; grey output skips it.
    if (bitsPerPixel() == 1)
        line.packBits();
    return line;
}

std::unique_ptr<DitherInterface> createDitherer(int type, const QMap<QString, QString> &processSettings,
                                                int machineType)
{
    switch (type) {
    case -3:
    case -2:
    case -1: return std::make_unique<Ditherer3D>(processSettings, machineType);
    case 1: return std::make_unique<DithererStandard>();
    case 2: return std::make_unique<DithererFloyd>();
    case 3: return std::make_unique<DithererJarvis>();
    case 4: return std::make_unique<DithererStucki>();
    case 5: return std::make_unique<DithererBayer>();
    case 6: return std::make_unique<DithererBrighten>();
    // An unknown number still gives a working ditherer, never a null pointer.
    default: return std::make_unique<DithererNone>();
    }
}
