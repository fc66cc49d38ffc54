#pragma once

// Whether a stored drawing draws as the drawing it was made from: both drawn
// by librsvg, and laid over each other by their ink (the stored job may lie
// elsewhere on the table).
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace InkCompare {

// Inked dots of a picture, and the box round them.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> dots;
    QRect box;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && dots[size_t(y) * width + x]; }
};

// librsvg's picture of a drawing at 96 dots an inch: its page set and pages
// drawn as the groups they are.
inline Ink inkOf(QByteArray svg)
{
    svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("<page>", "<g>")
        .replace("</page>", "</g>");
    QProcess p;
    p.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-f"), QStringLiteral("png"), QStringLiteral("-b"),
                                             QStringLiteral("white"), QStringLiteral("--dpi-x"), QStringLiteral("96"),
                                             QStringLiteral("--dpi-y"), QStringLiteral("96")});
    EXPECT_TRUE(p.waitForStarted(10000));
    p.write(svg);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    const QImage picture = QImage::fromData(p.readAllStandardOutput(), "PNG");
    EXPECT_FALSE(picture.isNull()) << p.readAllStandardError().toStdString();
    Ink ink;
    ink.width = picture.width();
    ink.height = picture.height();
    ink.dots.resize(size_t(ink.width) * ink.height);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                ink.dots[size_t(y) * ink.width + x] = true;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

// The inked dots of `a` that `b`, moved by `by`, has no ink within two
// dots of.
inline qint64 unmatched(const Ink &a, const Ink &b, const QPoint &by)
{
    qint64 n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!a.at(x, y))
                continue;
            bool near = false;
            for (int j = -2; j <= 2 && !near; ++j)
                for (int i = -2; i <= 2 && !near; ++i)
                    near = b.at(x + i - by.x(), y + j - by.y());
            n += !near;
        }
    return n;
}

// The stored picture shows what the wanted one does, where it may be moved
// as a whole.
inline void expectSameInk(const Ink &want, const Ink &got)
{
    ASSERT_GT(want.box.width() * want.box.height(), 10000) << "librsvg draws nothing";
    EXPECT_NEAR(got.box.width(), want.box.width(), 3);
    EXPECT_NEAR(got.box.height(), want.box.height(), 3);
    const QPoint by = got.box.topLeft() - want.box.topLeft();
    qint64 inked = 0;
    for (const bool dot : want.dots)
        inked += dot;
    EXPECT_LT(unmatched(want, got, by), inked / 200) << "dots drawn and not stored, of " << inked;
    EXPECT_LT(unmatched(got, want, -by), inked / 200) << "dots stored where nothing is drawn, of " << inked;
}

} // namespace InkCompare
