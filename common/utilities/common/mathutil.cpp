#include "common/utilities/common/mathutil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MathUtil {

namespace {
constexpr double twoPi = 2.0 * M_PI;

int toInt(double v)
{
    // Values outside the int range saturate instead of invoking undefined behaviour.
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
} // namespace

double fuzzyClamp(double value, double low, double high)
{
    if (fuzzyLessOrEqual(value, low))
        return low;
    if (fuzzyGreaterOrEqual(value, high))
        return high;
    return value;
}

double clamp(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

int fuzzyFloor(double x)
{
    const int i = toInt(std::floor(x));
    if (i < std::numeric_limits<int>::max() && fuzzyEqual(x, static_cast<double>(i) + 1.0))
        return i + 1;
    return i;
}

int fuzzyCeil(double x)
{
    const int i = toInt(std::ceil(x));
    if (i > std::numeric_limits<int>::min() && fuzzyEqual(x, static_cast<double>(i) - 1.0))
        return i - 1;
    return i;
}

int fuzzyRoundAwayFromZero(double x) { return x < 0 ? fuzzyFloor(x) : fuzzyCeil(x); }
int fuzzyTruncate(double x) { return x < 0 ? fuzzyCeil(x) : fuzzyFloor(x); }

int positiveModulo(int a, int b)
{
    if (b == 0)
        return 0; // undefined for callers; avoid the division fault
    return (b + a % b) % b;
}

double normalizeAngle2Pi(double x)
{
    return x - std::floor(x / twoPi) * twoPi;
}

double normalizeAnglePi(double x)
{
    if (!std::isfinite(x))
        return x;
    // Far from the range, one fold first so that the stepping below ends.
    if (std::abs(x) > 64.0 * twoPi) {
        x = std::fmod(x, twoPi);
    }
    while (x > M_PI)
        x -= twoPi;
    while (x <= -M_PI)
        x += twoPi;
    return x;
}

QRect grownRect(const QRect &rect, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

QRectF grownRect(const QRectF &rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

QRect extendRect(const QRect &rect, const QPoint &point)
{
    if (rect.isNull())
        return QRect(point, point);
    return QRect(QPoint(std::min(rect.left(), point.x()), std::min(rect.top(), point.y())),
                 QPoint(std::max(rect.right(), point.x()), std::max(rect.bottom(), point.y())));
}

QRectF extendRect(const QRectF &rect, const QPointF &point)
{
    if (rect.isNull())
        return QRectF(point, point);
    return QRectF(QPointF(std::min(rect.left(), point.x()), std::min(rect.top(), point.y())),
                  QPointF(std::max(rect.right(), point.x()), std::max(rect.bottom(), point.y())));
}

static bool sameRect(const QRect &a, const QRect &b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right() && a.bottom() == b.bottom();
}

QRect intersectRects(const QRect &a, const QRect &b, const QRect &invalid)
{
    if (sameRect(a, invalid) || sameRect(b, invalid))
        return invalid;
    const QRect na = a.normalized();
    const QRect nb = b.normalized();
    const QRect candidate(QPoint(std::max(na.left(), nb.left()), std::max(na.top(), nb.top())),
                          QPoint(std::min(na.right(), nb.right()), std::min(na.bottom(), nb.bottom())));
    if (candidate.width() >= 0 && candidate.height() >= 0)
        return candidate;
    return invalid;
}

QRectF intersectRects(const QRectF &a, const QRectF &b, const QRectF &invalid)
{
    if (a == invalid || b == invalid)
        return invalid;
    const QRectF na = a.normalized();
    const QRectF nb = b.normalized();
    const QRectF candidate(QPointF(std::max(na.left(), nb.left()), std::max(na.top(), nb.top())),
                           QPointF(std::min(na.right(), nb.right()), std::min(na.bottom(), nb.bottom())));
    if (candidate.width() >= 0 && candidate.height() >= 0)
        return candidate;
    return invalid;
}

QRect uniteRects(const QRect &a, const QRect &b, const QRect &invalid)
{
    if (sameRect(a, invalid))
        return b;
    if (sameRect(b, invalid))
        return a;
    const QRect na = a.normalized();
    const QRect nb = b.normalized();
    return QRect(QPoint(std::min(na.left(), nb.left()), std::min(na.top(), nb.top())),
                 QPoint(std::max(na.right(), nb.right()), std::max(na.bottom(), nb.bottom())));
}

QRectF uniteRects(const QRectF &a, const QRectF &b, const QRectF &invalid)
{
    if (a == invalid)
        return b;
    if (b == invalid)
        return a;
    const QRectF na = a.normalized();
    const QRectF nb = b.normalized();
    return QRectF(QPointF(std::min(na.left(), nb.left()), std::min(na.top(), nb.top())),
                  QPointF(std::max(na.right(), nb.right()), std::max(na.bottom(), nb.bottom())));
}

QRectF rectAroundPoint(const QPointF &center, double width, double height)
{
    return QRectF(QPointF(center.x() - width / 2, center.y() - height / 2),
                  QPointF(center.x() + width / 2, center.y() + height / 2));
}

bool fuzzyEqualRect(const QRectF &a, const QRectF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()) && fuzzyEqual(a.width(), b.width())
        && fuzzyEqual(a.height(), b.height());
}

QTransform rotationAround(const QPointF &center, double radians)
{
    QTransform t;
    t.translate(center.x(), center.y());
    t.rotateRadians(radians);
    t.translate(-center.x(), -center.y());
    return t;
}

QTransform rotationAround(const QRectF &rect, double radians)
{
    return rotationAround(rect.center(), radians);
}

QRectF rotatedBoundingRect(const QRectF &rect, double radians)
{
    return rotationAround(rect, radians).mapRect(rect);
}

QTransform scaleAlongAngle(const QPointF &center, double sx, double sy, double radians)
{
    QTransform t;
    t.translate(center.x(), center.y());
    t.rotateRadians(radians);
    t.scale(sx, sy);
    t.rotateRadians(-radians);
    t.translate(-center.x(), -center.y());
    return t;
}

} // namespace MathUtil
