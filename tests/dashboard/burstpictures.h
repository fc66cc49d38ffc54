#pragma once

// Jobs whose pictures tell them apart, for bursts of prints into the
// dashboard: every page of a job draws its own pattern of blocks in a frame
// (as paths, or as a placed picture), so that a thumbnail of another job (or
// page) shows. The pictures stored
// are held against Debian's gs rendering of the documents sent, reduced to
// their ink and compared by correlation.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace BurstPictures {

// The cells of the pattern a page draws: a grid of kCells x kCells blocks
// inside a frame, each block filled or not.
inline constexpr int kCells = 5;

// The blocks page p of job n fills: a different set for every job and page
// (a number's bits, mixed so that neighbours differ in many blocks), never
// none and never all.
inline quint32 patternOf(int n, int p)
{
    quint32 x = quint32(n * 7 + p * 131 + 17) * 2654435761u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    x &= (1u << (kCells * kCells)) - 1;
    return x == 0 || x == (1u << (kCells * kCells)) - 1 ? 0x1f0f0f1u : x;
}

// Whether page p of job n draws its blocks as a picture (gray samples, as
// design programs write a placed bitmap) rather than as filled paths.
inline bool drawnAsPicture(int n, int p)
{
    return (n + p) % 5 == 2;
}

// A document of A4 pages without a title of its own (CUPS names it): every
// page a frame with the page's pattern of blocks in it, some pages' blocks
// a picture.
inline QByteArray document(int n, int pages)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(pages) + "\n%%EndComments\n";
    for (int p = 0; p < pages; ++p) {
        const QByteArray number = QByteArray::number(p + 1);
        ps += "%%Page: " + number + " " + number + "\n";
        ps += "6 setlinewidth 90 170 moveto 420 0 rlineto 0 500 rlineto -420 0 rlineto closepath stroke\n";
        const quint32 pattern = patternOf(n, p);
        if (drawnAsPicture(n, p)) {
            // One sample for every two points of the blocks' area (390 x
            // 470 points from 110, 190), black inside a filled block.
            constexpr int w = 195, h = 235;
            ps += "gsave 110 190 translate 390 470 scale /row " + QByteArray::number(w) + " string def "
                  + QByteArray::number(w) + " " + QByteArray::number(h) + " 8 [" + QByteArray::number(w) + " 0 0 "
                  + QByteArray::number(h) + " 0 0] {currentfile row readhexstring pop} image\n";
            for (int sy = 0; sy < h; ++sy) {
                QByteArray line;
                for (int sx = 0; sx < w; ++sx) {
                    const int x = 2 * sx + 1, y = 2 * sy + 1;
                    const int c = (y / 94) * kCells + x / 78;
                    const bool ink = x % 78 < 70 && y % 94 < 84 && c < kCells * kCells && (pattern & (1u << c));
                    line += ink ? "00" : "ff";
                }
                ps += line + "\n";
            }
            ps += "grestore\n";
        } else {
            for (int c = 0; c < kCells * kCells; ++c) {
                if (!(pattern & (1u << c)))
                    continue;
                const int x = 110 + (c % kCells) * 78;
                const int y = 190 + (c / kCells) * 94;
                ps += QByteArray::number(x) + " " + QByteArray::number(y) + " 70 84 rectfill\n";
            }
        }
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// A picture reduced to its ink: the gray values of the box around every
// pixel darker than the paper, scaled to a square of side x side.
inline QVector<double> inkOf(const QImage &picture, int side = 48)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] < 160)
                ink |= QRect(x, y, 1, 1);
    }
    QVector<double> values;
    if (ink.isEmpty())
        return values;
    // Scaled smoothly, the picture may come back in another format.
    const QImage scaled = gray.copy(ink)
                              .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            values << double(scaled.constScanLine(y)[x]);
    return values;
}

// The correlation of two pictures' ink (1: alike, 0: unrelated).
inline double correlation(const QVector<double> &a, const QVector<double> &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return -1;
    double ma = 0, mb = 0;
    for (int i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= a.size();
    mb /= b.size();
    double ab = 0, aa = 0, bb = 0;
    for (int i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : -1;
}

// The page of a stored thumbnail as the operator sees it: the page itself,
// without the stack drawn behind the page of a job of several pages, laid
// on white.
inline QImage pageOfThumbnail(const QImage &thumbnail, bool severalPages)
{
    QImage page = thumbnail.copy(0, 0, thumbnail.width() - (severalPages ? 6 : 0),
                                 thumbnail.height() - (severalPages ? 6 : 0));
    QImage onWhite(page.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            const int a = qAlpha(c);
            const auto over = [a](int v) { return (v * a + 255 * (255 - a)) / 255; };
            onWhite.setPixel(x, y, qRgb(over(qRed(c)), over(qGreen(c)), over(qBlue(c))));
        }
    return onWhite;
}

// Page `page` (from 1) of a PostScript file as Debian's gs draws it, reduced
// to its ink; empty when gs drew nothing (why on `error`).
inline QVector<double> drawnByGs(const QString &file, int page, const QString &png, QString *error)
{
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r24"),
                                    QStringLiteral("-dFirstPage=%1").arg(page), QStringLiteral("-dLastPage=%1").arg(page),
                                    QStringLiteral("-sOutputFile=") + png, file});
    if (!gs.waitForFinished(60000) && error)
        *error = QStringLiteral("gs did not end");
    const QImage drawn(png);
    if (drawn.isNull() && error)
        *error += QString::fromLocal8Bit(gs.readAllStandardError());
    return drawn.isNull() ? QVector<double>() : inkOf(drawn);
}

// A job's stored thumbnails (Base64 PNG by page index) held against each
// page of every job sent (`drawn`, by job, job `own` among them): each page's
// picture is of that page of its own job, more like it than like any page
// of another job. The pictures are kept as `keep` + "-pageN.png".
inline void expectPicturesOfOwnPages(const QMap<QString, QString> &thumbnails, int own,
                                     const QList<QList<QVector<double>>> &drawn, const QString &keep)
{
    const int pages = int(drawn[own].size());
    EXPECT_EQ(thumbnails.size(), pages) << "a picture for each page";
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QImage thumbnail =
            QImage::fromData(QByteArray::fromBase64(thumbnails.value(QString::number(p)).toLatin1()), "PNG");
        if (thumbnail.isNull()) {
            ADD_FAILURE() << "no picture among " << thumbnails.keys().join(QLatin1Char(',')).toStdString();
            continue;
        }
        thumbnail.save(keep + QStringLiteral("-page%1.png").arg(p + 1));
        const QVector<double> shown = inkOf(pageOfThumbnail(thumbnail, pages > 1));
        const double itsOwn = correlation(shown, drawn[own][p]);
        EXPECT_GT(itsOwn, 0.8) << "unlike its own page";
        for (int other = 0; other < drawn.size(); ++other) {
            for (int q = 0; q < drawn[other].size(); ++q) {
                if (other != own || q != p) {
                    EXPECT_LT(correlation(shown, drawn[other][q]), itsOwn)
                        << "more like page " << q + 1 << " of job " << other;
                }
            }
        }
    }
}

// Whether a job's stored thumbnails hold no picture yet.
inline bool withoutPictures(const QMap<QString, QString> &thumbnails)
{
    return std::all_of(thumbnails.cbegin(), thumbnails.cend(), [](const QString &p) { return p.isEmpty(); });
}

} // namespace BurstPictures
