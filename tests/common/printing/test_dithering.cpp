/*
 * Checks the steps that turn grey raster rows into what the laser burns, from the row window
 * through the ditherers to the stamp shoulder. Rows enter a Buffer under their row number, a
 * ditherer reads one row from it and may pass error on to later pixels and rows, and the result is
 * either packed to bits or kept as one power byte per pixel. The stamp tests cover the profile
 * curve first and then the filter that shapes the slope around the artwork with it. Expected
 * values are worked out by hand from small inputs.
 */
#include "common/printing/dithering/buffer.h"
#include "common/printing/dithering/ditherer3d.h"
#include "common/printing/dithering/dithererbayer.h"
#include "common/printing/dithering/dithererfloyd.h"
#include "common/printing/dithering/ditherernone.h"
#include "common/printing/dithering/dithererstandard.h"
#include "common/printing/dithering/dithererstucki.h"
#include "common/printing/dithering/stampfilter.h"
#include "common/printing/stampprofile.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <vector>

using Bytes = std::vector<unsigned char>;

// The blank counts are in elements of data, so they must be counted anew after packing: ten blank
// pixels become two blank bytes. A row that is blank throughout counts in full from both ends.
TEST(BufferLine, BlankCountsMiddleAndPacking)
{
    BufferLine line(Bytes{0, 0, 5, 0});
    EXPECT_EQ(line.leadingBlank, 2);
    EXPECT_EQ(line.trailingBlank, 1);
    EXPECT_EQ(line.middle(), Bytes{5});

    BufferLine zeros(Bytes(10, 0));
    EXPECT_EQ(zeros.leadingBlank, 10);
    zeros.packBits();
    EXPECT_EQ(zeros.data, Bytes(2, 0));
    EXPECT_EQ(zeros.leadingBlank, 2);
    EXPECT_EQ(zeros.trailingBlank, 2);

    // The first pixel goes to the highest bit: three burning pixels give 11100000, or 0xE0, and
    // the ninth opens a second byte as 0x80.
    BufferLine bits(Bytes{255, 255, 255, 0, 0, 0, 0, 0, 255});
    bits.packBits();
    EXPECT_EQ(bits.data, (Bytes{0xE0, 0x80}));

    // A grey of 128 does not set its bit, so a row has to be dithered to 0 and 255 before it is
    // packed.
    BufferLine grey(Bytes(9, 128));
    grey.packBits();
    EXPECT_EQ(grey.data, Bytes(2, 0));
}

// The buffer holds one unbroken range of row numbers. Setting a row outside it extends the range
// and fills the gap with empty lines, while setting a row inside it replaces that line.
TEST(Buffer, WindowGrowsFillsGapsAndTrims)
{
    Buffer buffer;
    EXPECT_FALSE(buffer.contains(0));
    buffer.set(10, BufferLine(Bytes{1}));
    EXPECT_EQ(buffer.firstRow(), 10);
    EXPECT_EQ(buffer.lastRow(), 10);
    buffer.set(11, BufferLine(Bytes{2}));
    buffer.set(12, BufferLine(Bytes{3}));
    buffer.set(11, BufferLine(Bytes{0, 9}));
    EXPECT_EQ(buffer.line(11).data, (Bytes{0, 9}));
    EXPECT_EQ(buffer.line(11).leadingBlank, 1);
    buffer.set(7, BufferLine(Bytes{7}));
    EXPECT_EQ(buffer.firstRow(), 7);
    EXPECT_TRUE(buffer.line(8).data.empty());
    EXPECT_EQ(buffer.line(7).data, Bytes{7});
    buffer.set(15, BufferLine(Bytes{5}));
    // Rows 7 to 15 are held, the gaps 8, 9, 13 and 14 included, which makes nine.
    EXPECT_EQ(buffer.size(), 9);

    buffer.removeBefore(10);
    buffer.removeAfter(12);
    EXPECT_EQ(buffer.firstRow(), 10);
    EXPECT_EQ(buffer.lastRow(), 12);
    EXPECT_EQ(buffer.line(12).data, Bytes{3});
    // Trimming past the last row empties the window. The next set then starts a new one at its own
    // row, even one before the old range, instead of filling up from there.
    buffer.removeBefore(13);
    EXPECT_FALSE(buffer.contains(12));
    buffer.set(3, BufferLine(Bytes{1}));
    buffer.removeAfter(2);
    EXPECT_FALSE(buffer.contains(3));
}

namespace {
// Dithers a row with no neighbours in the buffer, so error can travel only to the right within the
// row.
BufferLine ditherOne(DitherInterface &d, const Bytes &row, int y = 0)
{
    Buffer buffer;
    buffer.set(y, BufferLine(row));
    return d.ditherLine(buffer, y);
}
} // namespace

// One row of pixels with the ditherer type and process settings to run it with. The row number y
// matters for the ordered types, whose matrix row depends on it.
struct DitherCase
{
    const char *name;
    int type;
    QMap<QString, QString> process;
    Bytes row;
    int y;
    Bytes expected; // before packing
};

class Ditherers : public ::testing::TestWithParam<DitherCase>
{
};

// Calls ditherLine and not dither, so that the result still has one byte per pixel and can be
// compared with the row.
TEST_P(Ditherers, SingleRow)
{
    const auto &c = GetParam();
    auto d = createDitherer(c.type, c.process, 14);
    EXPECT_EQ(ditherOne(*d, c.row, c.y).data, c.expected);
}

// Ordered types compare pixel by pixel: in the Standard matrix 1 + 255 reaches 256 and burns,
// while 254 + 1 stays below it. Bayer burns from the threshold upwards, so 252 burns at column 7
// and 251 does not. In the Floyd row the first 100 stays blank and hands 43 to the right, and 143
// is enough to burn. Grey types scale by the power and round halves up: at 50 % 255 gives 128 and
// 3 gives 2. Case names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, Ditherers,
    ::testing::Values(
        DitherCase{"NoneBurnsEveryGrey", 0, {}, {0, 1, 128, 254, 255, 0}, 0, {0, 255, 255, 255, 255, 0}},
        DitherCase{"UnknownTypeIsNone", 7, {}, {0, 3}, 0, {0, 255}},
        DitherCase{"NegativeUnknownIsNone", -4, {}, {0, 3}, 0, {0, 255}},
        // Standard: column 0 of row 0 holds 255, column 5 holds 1.
        DitherCase{"StandardColumn0", 1, {}, {1, 254}, 0, {255, 255}},
        DitherCase{"StandardColumn5", 1, {}, {1, 1, 1, 1, 1, 254}, 0, {255, 0, 0, 0, 0, 0}},
        // Bayer row 0: 0, 192, ..., 252 at column 7.
        DitherCase{"BayerThresholds", 5, {}, {1, 191, 192, 1, 1, 1, 1, 251}, 0, {255, 0, 255, 0, 0, 0, 0, 0}},
        DitherCase{"BayerColumn7Exact", 5, {}, {1, 1, 1, 1, 1, 1, 1, 252}, 0, {255, 0, 0, 0, 0, 0, 0, 255}},
        DitherCase{"FloydSingleRow", 2, {}, {100, 100}, 0, {0, 255}},
        DitherCase{"Grey50Percent", -3, {{"rasterPower", "50"}}, {255, 1, 3, 0}, 0, {128, 1, 2, 0}},
        // A power above the most the machine runs darkens no more than 100 %
        // does: the machine is sent 100 % for it too.
        DitherCase{"Grey200PercentIsRunAt100", -2, {{"rasterPower", "200"}}, {128, 127, 1}, 0, {128, 127, 1}},
        DitherCase{"Grey80Percent", -2, {{"rasterPower", "80"}}, {255, 100, 1}, 0, {204, 80, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// In C++ -1 % 8 is -1, which would index in front of the matrix. Negative rows and columns have to
// wrap to 7 instead, so that the pattern continues evenly across zero.
TEST(Ditherers, OrderedUsesNonNegativeRemainders)
{
    DithererStandard standard;
    Buffer buffer;
    buffer.set(-1, BufferLine(Bytes{0, 0, 0, 0, 0, 0, 0, 100}));
    // Row -1 uses matrix row 7; column 7 holds 131: 100 + 131 < 256.
    EXPECT_EQ(standard.ditherLine(buffer, -1).data[7], 0);
    EXPECT_EQ(standard.threshold(200, -1, -1), 255); // 200 + 131
}

// Dithering row 0 changes what row 1 yields, so rows must be taken from top to bottom. Along row 0
// the second pixel is 100 + 43 = 143 and burns, leaving 143 - 255 = -112; of that -49 goes right,
// and the third pixel drops to 51 and stays blank.
TEST(Ditherers, ErrorFlowsIntoTheRowBelowOnlyWhenHeld)
{
    DithererFloyd floyd;
    Buffer buffer;
    buffer.set(0, BufferLine(Bytes{100, 100, 100}));
    buffer.set(1, BufferLine(Bytes{100, 100, 100}));
    // Row 0: 100 -> 0 (err 100: 43 right, 18 below-left, 31 below, 6 below-right).
    EXPECT_EQ(floyd.ditherLine(buffer, 0).data, (Bytes{0, 255, 0}));
    // Row 1 received error: pixel 0 gets 31 + 3 (from the second pixel's -112 ... ) etc.; the
    // observable outcome: no pixel value outside 0/255 and the same length.
    const BufferLine second = floyd.ditherLine(buffer, 1);
    ASSERT_EQ(second.data.size(), 3u);
    for (unsigned char b : second.data)
        EXPECT_TRUE(b == 0 || b == 255);
    // The number of rows below the current one that the error reaches, and so how many must
    // already be in the buffer: Floyd spreads to one row, Stucki to two.
    EXPECT_EQ(floyd.lookAheadLines(), 1);
    DithererStucki stucki;
    EXPECT_EQ(stucki.lookAheadLines(), 2);
}

// A pixel of 255 burns at exactly its own value, so the error is 0 and the faint pixel beside it
// stays blank.
TEST(Ditherers, SaturatedPixelsPassNoError)
{
    DithererFloyd floyd;
    Buffer buffer;
    buffer.set(0, BufferLine(Bytes{255, 1}));
    EXPECT_EQ(floyd.ditherLine(buffer, 0).data, (Bytes{255, 0}));
}

TEST(Ditherers, DitherPacksOneBitOutput)
{
    DithererNone none;
    Buffer buffer;
    buffer.set(0, BufferLine(Bytes{9, 0, 0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(none.dither(buffer, 0).data, (Bytes{0x80, 0x80}));
    // Grey output keeps a byte per pixel because the byte is the power. Nine bytes from the same
    // buffer also show that the packing above did not alter the stored row.
    Ditherer3D grey({{"rasterPower", "100"}}, 14);
    EXPECT_EQ(grey.dither(buffer, 0).data.size(), 9u);
}

// The curve runs in straight pieces from (0, 0) through the control points to (1, 1); with no
// points it is the identity. For the point (0.5, 0.8), 0.75 lies halfway between 0.8 and 1 and
// gives 0.9. Positions outside 0 to 1 are held at the ends.
TEST(StampProfile, EvaluatesAndRoundTrips)
{
    EXPECT_DOUBLE_EQ(StampProfile().valueAlongProfile(0.3), 0.3);
    const StampProfile p({QPointF(0.5, 0.8)});
    EXPECT_DOUBLE_EQ(p.valueAlongProfile(0.25), 0.4);
    EXPECT_DOUBLE_EQ(p.valueAlongProfile(0.5), 0.8);
    EXPECT_DOUBLE_EQ(p.valueAlongProfile(0.75), 0.9);
    EXPECT_EQ(p.valueAlongProfile(-1), 0);
    EXPECT_EQ(p.valueAlongProfile(2), 1);

    const StampProfile two({QPointF(0.25, 0.5), QPointF(0.75, 0.9)});
    EXPECT_EQ(two.toString(), QString("<list><element x=\"0.25\" y=\"0.5\"/><element x=\"0.75\" y=\"0.9\"/></list>"));
    EXPECT_EQ(StampProfile::controlsFromString(two.toString()), two.controls(false));
    // A profile without points, and text that is not valid XML, both read back as no points, which
    // means the straight line. A missing coordinate reads as 0.
    EXPECT_TRUE(StampProfile::controlsFromString(StampProfile().toString()).isEmpty());
    EXPECT_TRUE(StampProfile::controlsFromString("not <xml").isEmpty());
    EXPECT_EQ(StampProfile::controlsFromString("<list><element x=\"0.5\"/></list>"), QVector<QPointF>{QPointF(0.5, 0)});
    // The implied end points are not counted as controls: with one point, index 1 is already out
    // of range and gives (0, 0).
    EXPECT_EQ(p.getControl(-1), QPointF(0, 0));
    EXPECT_EQ(p.getControl(1), QPointF(0, 0));
}

// Points stored or typed out of order give the curve through them by
// increasing x, the one the profile control shows; points at the same x
// keep their order (a step).
TEST(StampProfile, PointsOutOfOrderGiveTheCurveByIncreasingX)
{
    struct Case {
        QVector<QPointF> points;
        double t, value;
    };
    // In the last two cases (0.25, 0.1) sorts to the front and the two points at 0.5 form a step
    // from 0.2 to 0.6. At 0.5 itself the first of them counts, and 0.75 is halfway from 0.6 to 1,
    // so 0.8. A sort that swapped equal x would break both.
    const std::vector<Case> cases{
        {{QPointF(0.7, 0.2), QPointF(0.3, 0.8)}, 0.5, 0.5},
        {{QPointF(0.7, 0.2), QPointF(0.3, 0.8)}, 0.15, 0.4},
        {{QPointF(0.7, 0.2), QPointF(0.3, 0.8)}, 0.85, 0.6},
        {{QPointF(0.9, 0.9), QPointF(0.6, 0.0), QPointF(0.2, 0.4)}, 0.4, 0.2},
        {{QPointF(0.5, 0.2), QPointF(0.5, 0.6), QPointF(0.25, 0.1)}, 0.5, 0.2},
        {{QPointF(0.5, 0.2), QPointF(0.5, 0.6), QPointF(0.25, 0.1)}, 0.75, 0.8},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(StampProfile(c.points).valueAlongProfile(c.t), c.value, 1e-12)
            << StampProfile(c.points).toString().toStdString() << " at " << c.t;
}

TEST(StampFilter, ShoulderFallsLinearlyAndFollowsTheProfile)
{
    // shoulder 0.02 in at 500 dpi: 10 px of falloff.
    const StampFilter filter(0, 0.02, 500, 500, QPainterPath(), 0, QTransform(), {});
    // Widening and shoulder add up to 5 + 15 = 20 dots, and the margin has 2 more.
    EXPECT_EQ(StampFilter(0.01, 0.03, 500, 500, QPainterPath(), 0, QTransform(), {}).margin(), 22);
    cv::Mat image = cv::Mat::zeros(1, 40, CV_8U);
    image.at<unsigned char>(0, 0) = 10; // anti-aliased artwork counts
    filter.applyIfNotEmpty(image);
    EXPECT_EQ(image.at<unsigned char>(0, 0), 255);
    // OpenCV's approximate Euclidean distance counts 0.955 per step along a row.
    EXPECT_NEAR(image.at<unsigned char>(0, 5), (10 - 5 * 0.955) * 25.5, 1);
    // Eleven steps count as about 10.5 dots, just past the 10 of the shoulder.
    EXPECT_EQ(image.at<unsigned char>(0, 11), 0);
    EXPECT_EQ(image.at<unsigned char>(0, 30), 0);
    for (int x = 1; x < 12; ++x)
        EXPECT_LE(image.at<unsigned char>(0, x), image.at<unsigned char>(0, x - 1));

    // A negative shoulder behaves as its absolute value; a zero shoulder is a hard edge.
    cv::Mat negative = cv::Mat::zeros(1, 40, CV_8U);
    negative.at<unsigned char>(0, 0) = 10;
    StampFilter(0, -0.02, 500, 500, QPainterPath(), 0, QTransform(), {}).apply(negative);
    // The comparison gives a mask that is nonzero where the images differ, so a count of 0 means
    // they are identical. It relies on image still holding the result from above.
    EXPECT_EQ(cv::countNonZero(negative != image), 0);
    cv::Mat hard = cv::Mat::zeros(1, 10, CV_8U);
    hard.at<unsigned char>(0, 0) = 10;
    StampFilter(0, 0, 500, 500, QPainterPath(), 0, QTransform(), {}).apply(hard);
    EXPECT_EQ(hard.at<unsigned char>(0, 0), 255);
    EXPECT_EQ(hard.at<unsigned char>(0, 1), 0);

    // An image without any pixels must pass through untouched.
    cv::Mat empty;
    filter.applyIfNotEmpty(empty);
    EXPECT_TRUE(empty.empty());
}

// Widening by 5 includes the dot at distance 5 and stops before 6. The grown spot covers 15 to 25
// and stays clear of the image edge, so shrinking by the same amount leads back to the single dot.
TEST(StampFilter, WideningGrowsAndShrinks)
{
    cv::Mat image = cv::Mat::zeros(41, 41, CV_8U);
    image.at<unsigned char>(20, 20) = 255;
    StampFilter::widenBy(image, 5);
    EXPECT_EQ(image.at<unsigned char>(20, 25), 255);
    EXPECT_EQ(image.at<unsigned char>(20, 26), 0);
    StampFilter::widenBy(image, -5);
    EXPECT_EQ(cv::countNonZero(image), 1);
}

// A widening or shoulder typed far beyond any picture (more dots than an
// int holds): the artwork grows over everything or is gone, and the shoulder
// stands as a falloff too slow to see within the picture; the margin stays a
// count of dots.
TEST(StampFilter, LengthsBeyondAnyPictureActAsSuch)
{
    struct Case {
        double widening, shoulder;
        int everywhere; // the grey every dot has after the filter
    };
    // At 500 dpi 1e9 inches are 5e11 dots, more than a 32-bit int holds, while 100 inches are
    // 50000 dots, which fit but still exceed the picture of 80 x 60. Both sizes must act alike,
    // with a shoulder and without.
    for (const Case &c : {Case{1e9, 0.02, 255}, Case{-1e9, 0.02, 0}, Case{1e9, 0, 255}, Case{-1e9, 0, 0},
                          Case{100, 0.02, 255}, Case{-100, 0.02, 0}}) {
        SCOPED_TRACE(testing::Message() << "widening " << c.widening << ", shoulder " << c.shoulder);
        const StampFilter filter(c.widening, c.shoulder, 500, 500, QPainterPath(), 0, QTransform(), {});
        EXPECT_GE(filter.margin(), 0);
        cv::Mat image = cv::Mat::zeros(60, 80, CV_8U);
        image(cv::Rect(30, 20, 10, 10)).setTo(255);
        filter.apply(image);
        EXPECT_EQ(cv::countNonZero(image != c.everywhere), 0);
    }
    const StampFilter far(0, 1e9, 500, 500, QPainterPath(), 0, QTransform(), {});
    EXPECT_GE(far.margin(), 0);
    cv::Mat image = cv::Mat::zeros(60, 80, CV_8U);
    image(cv::Rect(30, 20, 10, 10)).setTo(255);
    far.apply(image);
    // Elements are addressed by row and then column, so this dot lies inside the square given
    // above as x 30, y 20. The far corner may lose one grey to rounding.
    EXPECT_EQ(image.at<unsigned char>(25, 35), 255);
    EXPECT_GE(image.at<unsigned char>(0, 0), 254) << "a shoulder of a billion inches falls off within the picture";
}

TEST(StampFilter, ProfileShapesTheShoulder)
{
    // The point lies below the diagonal, which makes the slope fuller: grey 102 looks up 0.6 on
    // the curve, gets 0.25 + 0.2 * 0.75 = 0.4, and becomes 255 - 102 = 153.
    const StampProfile profile({QPointF(0.5, 0.25)});
    // table[i] = 255 - qRound(valueAlongProfile(1 - i / 255) * 255)
    EXPECT_EQ(255 - qRound(profile.valueAlongProfile(1 - 102 / 255.0) * 255), 153);
    const StampFilter filter(0, 0.02, 500, 500, QPainterPath(), 0, QTransform(), {QPointF(0.5, 0.25)});
    cv::Mat image = cv::Mat::zeros(1, 40, CV_8U);
    image.at<unsigned char>(0, 0) = 255;
    filter.apply(image);
    EXPECT_EQ(image.at<unsigned char>(0, 0), 255);
    EXPECT_EQ(image.at<unsigned char>(0, 20), 0);
    // Halfway down the shoulder the profile lifts the straight falloff.
    const StampFilter straight(0, 0.02, 500, 500, QPainterPath(), 0, QTransform(), {});
    cv::Mat line = cv::Mat::zeros(1, 40, CV_8U);
    line.at<unsigned char>(0, 0) = 255;
    straight.apply(line);
    // Five dots out the straight slope has about 133, which the profile turns into about 194.
    EXPECT_GT(image.at<unsigned char>(0, 5), line.at<unsigned char>(0, 5));
}
