/*
 * Decides each pixel from its grey value plus the error left by earlier pixels, then spreads the
 * new error over the pixels to the right and the rows below. m_errorRows[0] belongs to the row in
 * hand and the later entries to the rows after it.
 */
#include "common/printing/dithering/ditherinterfaceaccumulation.h"

BufferLine DitherInterfaceAccumulation::ditherLine(const Buffer &buffer, int row)
{
    BufferLine line = buffer.line(row);
    if (line.data.empty())
        return line;
    const std::vector<std::vector<int>> k = kernel();
    if (!m_initialised) {
        m_errorRows.assign(k.size(), std::vector<int>(line.data.size(), 0));
        m_initialised = true;
    }
    for (auto &r : m_errorRows)
        if (r.size() < line.data.size())
            r.resize(line.data.size(), 0);
    const int d = kernelDivisor();
    const int h = kernelWidth() / 2;
    std::vector<unsigned char> m = line.middle();
    const int n = int(m.size());
    const int lead = line.leadingBlank;
    for (int i = 0; i < n; ++i) {
        // Errors are stored by full column, margin included, so they still line up when the next
        // row has a different margin.
        const int v = m[size_t(i)] + m_errorRows[0][size_t(lead + i)];
        // A sum outside 1 to 254 is clamped and its excess dropped, not passed on.
        if (v >= 255) {
            m[size_t(i)] = 255;
            continue;
        }
        if (v <= 0) {
            m[size_t(i)] = 0;
            continue;
        }
        const int out = v > 127 ? 255 : 0;
        m[size_t(i)] = static_cast<unsigned char>(out);
        const int err = v - out;
        if (err == 0)
            continue;
        for (size_t r = 0; r < k.size(); ++r) {
            if (!buffer.contains(row + int(r)))
                break;
            for (size_t j = 0; j < k[r].size(); ++j) {
                const int target = i - h + int(j);
                if (target >= 0 && target < n)
                    m_errorRows[r][size_t(lead + target)] += err * k[r][j] / d;
            }
        }
    }
    if (n > 0)
        line.setMiddle(m);
    // The rows move up even when the line had no middle, so the errors stay in step with the
    // raster.
    for (size_t r = 1; r < m_errorRows.size(); ++r)
        m_errorRows[r - 1] = std::move(m_errorRows[r]);
    if (!m_errorRows.empty())
        m_errorRows.back().assign(line.data.size(), 0);
    return line;
}
