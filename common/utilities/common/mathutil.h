#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

// Free numeric helpers shared by the geometry code: tolerant comparisons of
// doubles, rounding that forgives floating-point noise, angle normalisation
// and small rectangle and transform builders. Stateless and thread-safe.
namespace MathUtil {

constexpr double absoluteEpsilon = 1e-5;
constexpr double relativeFactor = 1e-10;

// Hot comparisons are inline: the geometry code calls them in its inner loops.
inline double relativeEpsilon(double x)
{
    return x * relativeFactor;
}

inline bool fuzzyEqual(double a, double b, double eps)
{
    if (a == b)
        return true;
    if (std::isinf(a) || std::isinf(b))
        return false;
    return std::abs(a - b) <= std::max(absoluteEpsilon, eps);
}

inline bool fuzzyEqual(double a, double b)
{
    return fuzzyEqual(a, b, relativeEpsilon(std::max(a, b)));
}

inline bool isFuzzyZero(double x)
{
    return std::abs(x) < absoluteEpsilon;
}

inline bool fuzzyLessOrEqual(double a, double b) { return a <= b || fuzzyEqual(a, b); }
inline bool fuzzyLessOrEqual(double a, double b, double eps) { return a <= b || fuzzyEqual(a, b, eps); }
inline bool fuzzyGreaterOrEqual(double a, double b) { return a >= b || fuzzyEqual(a, b); }
inline bool fuzzyGreaterOrEqual(double a, double b, double eps) { return a >= b || fuzzyEqual(a, b, eps); }
inline bool fuzzyLess(double a, double b) { return !fuzzyGreaterOrEqual(a, b); }
inline bool fuzzyLess(double a, double b, double eps) { return !fuzzyGreaterOrEqual(a, b, eps); }
inline bool fuzzyGreater(double a, double b) { return !fuzzyLessOrEqual(a, b); }
inline bool fuzzyGreater(double a, double b, double eps) { return !fuzzyLessOrEqual(a, b, eps); }

inline bool fuzzyInRange(double x, double low, double high)
{
    return !std::isinf(x) && fuzzyGreaterOrEqual(x, low) && fuzzyLessOrEqual(x, high);
}

inline bool fuzzyInRange(double x, double low, double high, double eps)
{
    return !std::isinf(x) && fuzzyGreaterOrEqual(x, low, eps) && fuzzyLessOrEqual(x, high, eps);
}

inline int fuzzySign(double x)
{
    if (isFuzzyZero(x))
        return 0;
    return x < 0 ? -1 : 1;
}

inline int fuzzySign(double x, double eps)
{
    if (fuzzyEqual(x, 0.0, eps))
        return 0;
    return x < 0 ? -1 : 1;
}

double fuzzyClamp(double value, double low, double high);
double clamp(double value, double low, double high);

int fuzzyFloor(double x);
int fuzzyCeil(double x);
int fuzzyRoundAwayFromZero(double x);
int fuzzyTruncate(double x);

int positiveModulo(int a, int b);
double normalizeAngle2Pi(double x);
double normalizeAnglePi(double x);

QRect grownRect(const QRect &rect, int margin);
QRectF grownRect(const QRectF &rect, double margin);
QRect extendRect(const QRect &rect, const QPoint &point);
QRectF extendRect(const QRectF &rect, const QPointF &point);
QRect intersectRects(const QRect &a, const QRect &b, const QRect &invalid = QRect());
QRectF intersectRects(const QRectF &a, const QRectF &b, const QRectF &invalid = QRectF());
QRect uniteRects(const QRect &a, const QRect &b, const QRect &invalid = QRect());
QRectF uniteRects(const QRectF &a, const QRectF &b, const QRectF &invalid = QRectF());
QRectF rectAroundPoint(const QPointF &center, double width, double height);
bool fuzzyEqualRect(const QRectF &a, const QRectF &b);

QTransform rotationAround(const QPointF &center, double radians);
QTransform rotationAround(const QRectF &rect, double radians);
QRectF rotatedBoundingRect(const QRectF &rect, double radians);
QTransform scaleAlongAngle(const QPointF &center, double sx, double sy, double radians);

} // namespace MathUtil
