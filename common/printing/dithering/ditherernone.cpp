#include "common/printing/dithering/ditherernone.h"

BufferLine DithererNone::ditherLine(const Buffer &buffer, int row)
{
    BufferLine line = buffer.line(row);
    std::vector<unsigned char> m = line.middle();
    if (m.empty())
        return line;
    for (unsigned char &b : m)
        if (b >= 1 && b <= 254)
            b = 255;
    line.setMiddle(m);
    return line;
}
