/*
 * Raises grey bytes 1 to 254 to 255, while 0 and 255 stay as they are.
 */
#include "common/printing/dithering/ditherernone.h"

BufferLine DithererNone::ditherLine(const Buffer &buffer, int row)
{
    return withMiddle(buffer, row, [](std::vector<unsigned char> &m, const BufferLine &) {
        for (unsigned char &b : m)
            if (b >= 1 && b <= 254)
                b = 255;
    });
}
