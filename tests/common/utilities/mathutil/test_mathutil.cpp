/*
 * Checks tolerant comparison, rounding, angles, rectangles and transforms by calling the MathUtil
 * helpers with fixed values. The tests share only two constants and can run in any order. Results
 * of trigonometry are compared within 1e-12, since they carry rounding error.
 */
#include "common/utilities/common/mathutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace MathUtil;

namespace {
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(MathUtil, FuzzyEqualUsesFloorAndLargerOperand)
{
    struct Case { double a, b; bool equal; };
    // Infinities need care: infinity minus itself is NaN, so equal infinities cannot be recognised
    // by their difference, and a tolerance scaled from an infinite operand would accept 1e308 as
    // well.
    const Case cases[] = {
        {1.0, 1.000009, true},
        {1.0, 1.0001, false},
        {1e9, 1e9 + 0.05, true},     // tolerance 0.1 from the larger operand
        {-1e9, -1e9 - 0.05, false},  // larger signed operand is negative: floor 1e-5
        {kInf, kInf, true},
        {-kInf, -kInf, true},
        {kInf, 1e308, false},
        {1.0, kNan, false},
        {kNan, kNan, false},
        {1e-5, 0.0, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fuzzyEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_TRUE(fuzzyEqual(1.0, 1.05, 0.1));
    EXPECT_FALSE(fuzzyEqual(1.0, 1.05, 0.01));
    EXPECT_FALSE(isFuzzyZero(1e-5)); // strict, unlike fuzzyEqual(1e-5, 0)
    EXPECT_TRUE(isFuzzyZero(-9e-6));
}

TEST(MathUtil, OrderingAndRanges)
{
    EXPECT_TRUE(fuzzyLessOrEqual(1.000001, 1.0));
    // The gap of 1e-6 lies inside the default tolerance of 1e-5, so the two count as equal and
    // neither is less.
    EXPECT_FALSE(fuzzyLess(0.999999, 1.0));
    EXPECT_TRUE(fuzzyLess(0.9, 1.0));
    EXPECT_TRUE(fuzzyGreater(1.1, 1.0));
    EXPECT_FALSE(fuzzyGreater(1.000001, 1.0));
    // An infinite value is in no range, even one whose limits are infinite.
    EXPECT_FALSE(fuzzyInRange(kInf, -kInf, kInf));
    EXPECT_FALSE(fuzzyInRange(kNan, 0, 1));
    EXPECT_TRUE(fuzzyInRange(1.000001, 0, 1));
    EXPECT_TRUE(fuzzyInRange(1.05, 0, 1, 0.1));
    EXPECT_EQ(fuzzyClamp(5, 10, 0), 10); // low bound tested first
    // A value within tolerance of a limit comes back as exactly that limit.
    EXPECT_EQ(fuzzyClamp(0.999999, 1, 2), 1);
    EXPECT_EQ(fuzzyClamp(1.5, 1, 2), 1.5);
    EXPECT_EQ(clamp(0.999999, 1, 2), 1);
    EXPECT_EQ(clamp(3, 1, 2), 2);
}

TEST(MathUtil, FuzzyRounding)
{
    // 2.999999 is within tolerance of 3 and so counts as 3 before rounding down; 2.5 is not near a
    // whole number and drops to 2.
    EXPECT_EQ(fuzzyFloor(2.999999), 3);
    EXPECT_EQ(fuzzyFloor(2.5), 2);
    EXPECT_EQ(fuzzyCeil(3.000001), 3);
    EXPECT_EQ(fuzzyCeil(2.5), 3);
    EXPECT_EQ(fuzzyTruncate(-2.5), -2);
    EXPECT_EQ(fuzzyTruncate(2.5), 2);
    EXPECT_EQ(fuzzyRoundAwayFromZero(-2.5), -3);
    EXPECT_EQ(fuzzyRoundAwayFromZero(2.5), 3);
    EXPECT_EQ(fuzzySign(-0.000001), 0);
    EXPECT_EQ(fuzzySign(-0.1), -1);
    EXPECT_EQ(fuzzySign(0.1), 1);
    EXPECT_EQ(fuzzySign(0.05, 0.1), 0);
    EXPECT_EQ(fuzzySign(-0.2, 0.1), -1);
    // The % operator would give -1 here; the result has to be moved up by 5 into 0 to 4.
    EXPECT_EQ(positiveModulo(-1, 5), 4);
    EXPECT_EQ(positiveModulo(7, 5), 2);
    // Out of int range: must not crash.
    (void)fuzzyFloor(1e30);
    (void)fuzzyCeil(-1e30);
}

TEST(MathUtil, AngleNormalisation)
{
    // The range excludes -pi and includes pi, so both spellings of the half turn give pi.
    EXPECT_DOUBLE_EQ(normalizeAnglePi(M_PI), M_PI);
    EXPECT_DOUBLE_EQ(normalizeAnglePi(-M_PI), M_PI);
    EXPECT_NEAR(normalizeAnglePi(5 * M_PI / 2), M_PI / 2, 1e-12);
    EXPECT_DOUBLE_EQ(normalizeAngle2Pi(-M_PI / 2), 3 * M_PI / 2);
    EXPECT_NEAR(normalizeAngle2Pi(5 * M_PI), M_PI, 1e-12);
    // Huge and infinite angles return.
    const double big = normalizeAnglePi(1e300);
    // Near 1e300 neighbouring doubles lie far more than 2 pi apart, so taking off one turn at a
    // time would never change the value or finish. NaN is accepted as an answer.
    EXPECT_TRUE(std::isnan(big) || (big > -M_PI - 1e-9 && big <= M_PI + 1e-9));
    (void)normalizeAnglePi(kInf);
}

TEST(MathUtil, RectangleHelpers)
{
    // Side by side integer rectangles: first column of b right after last column of a.
    const QRect a(0, 0, 10, 10); // right() == 9
    // QRect's right() is left + width - 1, so column 10 directly follows column 9. The shared edge
    // gives width 0 but height 10, which is not a null rectangle, unlike the result for a real
    // gap.
    const QRect b(10, 0, 5, 10);
    const QRect touching = intersectRects(a, b);
    EXPECT_FALSE(touching.isNull());
    EXPECT_EQ(touching.width(), 0);
    EXPECT_EQ(intersectRects(a, QRect(20, 0, 5, 5)), QRect());
    EXPECT_EQ(intersectRects(a, QRect()), QRect());
    EXPECT_EQ(intersectRects(a, QRect(5, 5, 10, 10)), QRect(5, 5, 5, 5));
    EXPECT_EQ(intersectRects(QRectF(0, 0, 2, 2), QRectF(1, 1, 2, 2)), QRectF(1, 1, 1, 1));
    // The negative size spans -1 to 1 on both axes, so the overlap with 0 to 2 is 0 to 1.
    EXPECT_EQ(intersectRects(QRectF(0, 0, 2, 2), QRectF(1, 1, -2, -2)), QRectF(0, 0, 1, 1));
    EXPECT_EQ(intersectRects(QRectF(0, 0, 1, 1), QRectF(3, 3, 1, 1)), QRectF());

    EXPECT_EQ(uniteRects(QRect(), a), a);
    EXPECT_EQ(uniteRects(a, QRect()), a);
    EXPECT_EQ(uniteRects(a, b), QRect(0, 0, 15, 10));
    EXPECT_EQ(uniteRects(QRectF(0, 0, 1, 1), QRectF(2, 2, 1, 1)), QRectF(0, 0, 3, 3));

    // In integer coordinates a single point covers one cell, hence size 1 by 1; in real
    // coordinates it has no extent.
    EXPECT_EQ(extendRect(QRect(), QPoint(3, 4)), QRect(3, 4, 1, 1));
    EXPECT_EQ(extendRect(QRectF(), QPointF(3, 4)), QRectF(3, 4, 0, 0));
    EXPECT_EQ(extendRect(QRectF(0, 0, 1, 1), QPointF(3, -1)), QRectF(0, -1, 3, 2));
    // The margin is added on each side, so a width of 2 grows to 4.
    EXPECT_EQ(grownRect(QRect(1, 1, 2, 2), 1), QRect(0, 0, 4, 4));
    EXPECT_EQ(grownRect(QRectF(1, 1, 2, 2), 0.5), QRectF(0.5, 0.5, 3, 3));
    EXPECT_EQ(rectAroundPoint(QPointF(1, 1), 2, 4), QRectF(0, -1, 2, 4));
    EXPECT_TRUE(fuzzyEqualRect(QRectF(0, 0, 1, 1), QRectF(0.000001, 0, 1, 1)));
    EXPECT_FALSE(fuzzyEqualRect(QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1.01)));
}

TEST(MathUtil, TransformBuilders)
{
    const QTransform r = rotationAround(QPointF(1, 1), M_PI / 2);
    const QPointF p = r.map(QPointF(2, 1)); // +x turns toward +y
    EXPECT_NEAR(p.x(), 1, 1e-12);
    EXPECT_NEAR(p.y(), 2, 1e-12);
    // The turn is about the rectangle's centre (2, 1): 4 by 2 becomes 2 by 4, with left 2 - 1 and
    // top 1 - 2.
    const QRectF box = rotatedBoundingRect(QRectF(0, 0, 4, 2), M_PI / 2);
    EXPECT_NEAR(box.left(), 1, 1e-12);
    EXPECT_NEAR(box.top(), -1, 1e-12);
    EXPECT_NEAR(box.width(), 2, 1e-12);
    EXPECT_NEAR(box.height(), 4, 1e-12);
    // Scale by 2 along the 45° diagonal about the origin.
    const QTransform s = scaleAlongAngle(QPointF(0, 0), 2, 1, M_PI / 4);
    const QPointF d = s.map(QPointF(1, 1));
    EXPECT_NEAR(d.x(), 2, 1e-12);
    EXPECT_NEAR(d.y(), 2, 1e-12);
    // This point lies across the diagonal, where the factor is 1, so it stays put.
    const QPointF n = s.map(QPointF(1, -1));
    EXPECT_NEAR(n.x(), 1, 1e-12);
    EXPECT_NEAR(n.y(), -1, 1e-12);
    // The centre given is the fixed point, whatever the factors and angle.
    const QPointF c = scaleAlongAngle(QPointF(5, 5), 3, 3, 0.3).map(QPointF(5, 5));
    EXPECT_NEAR(c.x(), 5, 1e-12);
    EXPECT_NEAR(c.y(), 5, 1e-12);
}
