// Writes what a print file burns as a plain-text map for the tests that
// drive the real programs from outside (Python over the X server): the
// decoder's problems, the raster resolution, the raster dots burned as
// runs, and the pen strokes, in inches. Each line:
//   problem <text>
//   resolution <dots per inch>
//   pen <power> <speed>               (the laser values of the runs after it,
//                                      -1 where none was set)
//   run <y> <first x> <last x>        (dots, from the print's origin)
//   stroke <x0> <y0> <x1> <y1> ...    (inches)
//   cut <power> <speed>               (the laser values of the stroke
//                                      before it, -1 where none was set)
// Arguments: the print file. Exit code 2 when it cannot be read.
#include "tests/road/printfiledecoder.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <print file>\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file.readAll());
    for (const QString &problem : d.problems)
        std::printf("problem %s\n", problem.toUtf8().constData());
    std::printf("resolution %d\n", d.resolution);
    const PrintFileDecoder::Pen *pen = nullptr;
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        if (!pen || pen->power != row.pen.power || pen->speed != row.pen.speed) {
            pen = &row.pen;
            std::printf("pen %g %g\n", pen->power, pen->speed);
        }
        const int n = row.grey ? int(row.bits.size()) : int(row.bits.size()) * 8;
        int start = -1;
        for (int i = 0; i <= n; ++i) {
            const bool set = i < n
                             && (row.grey ? uchar(row.bits[i]) > 0 : (uchar(row.bits[i / 8]) & (0x80 >> (i % 8))) != 0);
            if (set && start < 0)
                start = i;
            if (!set && start >= 0) {
                std::printf("run %d %d %d\n", row.y, row.x + start, row.x + i - 1);
                start = -1;
            }
        }
    }
    for (size_t i = 0; i < d.strokes.size(); ++i) {
        std::printf("stroke");
        for (const QPointF &p : d.strokes[i])
            std::printf(" %.4f %.4f", p.x(), p.y());
        std::printf("\n");
        if (i < d.pens.size())
            std::printf("cut %g %g\n", d.pens[i].power, d.pens[i].speed);
    }
    return 0;
}
