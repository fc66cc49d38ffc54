#pragma once

// Dots of a page as a picture of what burns: a reference's rendering, or the
// raster rows of a decoded print. Two of them are laid over each other with
// `unmatched`.
#include "tests/road/printfiledecoder.h"

#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <vector>

struct BurnedDots
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;
    qint64 offPage = 0; // burned beyond the page

    // So many dots, none burned.
    static BurnedDots blank(int w, int h)
    {
        BurnedDots d;
        d.width = w;
        d.height = h;
        d.ink.assign(size_t(w) * h, 0);
        return d;
    }
    // The burned dots of a print's raster rows, (0, 0) at the dot `origin`.
    static BurnedDots ofRows(const std::vector<PrintFileDecoder::RasterRow> &rows, int w, int h,
                             const QPoint &origin = QPoint())
    {
        BurnedDots m = blank(w, h);
        for (const auto &row : rows) {
            const int n = row.grey ? row.bits.size() : row.bits.size() * 8;
            for (int i = 0; i < n; ++i) {
                const bool set = row.grey ? uchar(row.bits[i]) > 0 : (uchar(row.bits[i / 8]) & (0x80 >> (i % 8)));
                if (!set)
                    continue;
                const int x = row.x + i - origin.x(), y = row.y - origin.y();
                if (x >= 0 && y >= 0 && x < w && y < h)
                    m.ink[size_t(y) * w + x] = 1;
                else
                    ++m.offPage;
            }
        }
        return m;
    }

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
    bool near(int x, int y, int r) const
    {
        for (int j = y - r; j <= y + r; ++j)
            for (int i = x - r; i <= x + r; ++i)
                if (at(i, j))
                    return true;
        return false;
    }
    qint64 count() const { return std::count(ink.begin(), ink.end(), 1); }
    QImage image() const
    {
        QImage img(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                img.setPixel(x, y, at(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        return img;
    }

    // Dots of `a` with no dot of `b` within `r`.
    static qint64 unmatched(const BurnedDots &a, const BurnedDots &b, int r)
    {
        qint64 n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.at(x, y) && !b.near(x, y, r))
                    ++n;
        return n;
    }
};
