/*
 * Checks the picture that ImageDebugger paints from job data, by reading single pixels back.
 * Constructing it fixes the job rectangle, the scale, the margin and whether the background is
 * transparent; the draw calls then convert job positions to pixels before painting. Bit rows, grey
 * rows and geometry are covered in turn, and at the end a picture is saved and loaded again.
 */
#include "common/utilities/debugging/imagedebugger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ImageDebugger, SizeAndMappingIncludeTheMargin)
{
    Debug::ImageDebugger image(QRectF(0, 0, 10, 5), 100, 100, 2, true);
    // The margin is added on both sides: 10 * 100 + 2 * 2 = 1004 wide and 5 * 100 + 2 * 2 = 504
    // high.
    EXPECT_EQ(image.size(), QSize(1004, 504));
    EXPECT_EQ(image.map(QPointF(0, 0)), QPointF(2, 2));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);

    Debug::ImageDebugger opaque(QRectF(0, 0, 1, 1), 10, 10, 0, false);
    EXPECT_EQ(opaque.size(), QSize(10, 10));
    EXPECT_EQ(opaque.pixelColor(5, 5), QColor(Qt::white));
}

TEST(ImageDebugger, BitRowsPaintSetBitsAndOptionallyOffPixels)
{
    Debug::ImageDebugger image(QRectF(0, 0, 16, 4), 1, 1, 0, true);
    const QColor off(180, 150, 150);
    // 0x80 has just its top bit set and must colour x = 0, so bits run from the most significant
    // one to the right.
    image.drawBitRow(QByteArray(1, char(0x80)), 0, 0, false, Qt::black, false, off);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(image.pixelColor(x, 0).alpha(), 0) << x;

    image.drawBitRow(QByteArray(1, char(0x80)), 0, 1, false, Qt::black, true, off);
    EXPECT_EQ(image.pixelColor(0, 1), QColor(Qt::black));
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(image.pixelColor(x, 1), off) << x;

    // Partly and wholly outside the picture: skipped, no crash.
    image.drawBitRow(QByteArray(2, char(0xff)), 12, 2, false, Qt::black, false, off);
    // 16 bits from x = 12 would reach x = 27; the part up to x = 15 is still painted.
    EXPECT_EQ(image.pixelColor(15, 2), QColor(Qt::black));
    image.drawBitRow(QByteArray(2, char(0xff)), 0, 99, false, Qt::black, false, off);
    image.drawBitRow(QByteArray(2, char(0xff)), -20, 3, false, Qt::black, false, off);
}

TEST(ImageDebugger, GrayRowsPaintInvertedGrey)
{
    Debug::ImageDebugger image(QRectF(0, 0, 4, 2), 1, 1, 0, true);
    // The length is given because the row contains a zero byte, which would otherwise end the
    // string after two bytes.
    const QByteArray row("\xff\x01\x00\x80", 4);
    image.drawGrayRow(row, 0, 0, false, false, Qt::red);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    // Grey is 255 minus the byte: 0x01 becomes 254 and 0x80 becomes 127. A zero byte is left
    // unpainted here, and takes the given colour in the second call.
    EXPECT_EQ(image.pixelColor(1, 0), QColor(254, 254, 254));
    EXPECT_EQ(image.pixelColor(2, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(3, 0), QColor(127, 127, 127));
    image.drawGrayRow(row, 0, 1, false, true, Qt::red);
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::red));
}

TEST(ImageDebugger, DrawsGeometryInJobCoordinatesAndSaves)
{
    Debug::ImageDebugger image(QRectF(10, 10, 10, 10), 2, 2, 0, false);
    image.drawLine(QPointF(10, 15), QPointF(20, 15), Qt::blue, 1, false);
    // The job rectangle starts at (10, 10) with scale 2, so y = 15 falls on pixel row (15 - 10) *
    // 2 = 10.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
    QPainterPath path;
    path.moveTo(12, 12);
    path.lineTo(18, 12);
    image.drawPath(path, Qt::red, 1, false, true);
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::red)); // node mark at the start point
    image.drawRect(QRectF(10, 18, 2, 1), Qt::green, 1, false);

    QTemporaryDir dir;
    EXPECT_TRUE(image.save(dir.filePath(QStringLiteral("picture.png"))));
    QImage loaded(dir.filePath(QStringLiteral("picture.png")));
    EXPECT_EQ(loaded.size(), QSize(20, 20));
    EXPECT_EQ(loaded.pixelColor(10, 10), QColor(Qt::blue));
    // Saving does not create missing folders; it reports the failure through its result.
    EXPECT_FALSE(image.save(dir.filePath(QStringLiteral("missing/folder/picture.png"))));
}
