#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

// Free numeric helpers shared by the geometry code: tolerant comparisons of
// doubles, rounding that forgives floating-point noise, angle normalisation
// and small rectangle and transform builders. Stateless and thread-safe.
namespace MathUtil {

constexpr double absoluteEpsilon = 1e-5;
constexpr double relativeFactor = 1e-10;

double relativeEpsilon(double x);

bool fuzzyEqual(double a, double b, double eps);
bool fuzzyEqual(double a, double b);
bool isFuzzyZero(double x);

bool fuzzyLessOrEqual(double a, double b);
bool fuzzyLessOrEqual(double a, double b, double eps);
bool fuzzyGreaterOrEqual(double a, double b);
bool fuzzyGreaterOrEqual(double a, double b, double eps);
bool fuzzyLess(double a, double b);
bool fuzzyLess(double a, double b, double eps);
bool fuzzyGreater(double a, double b);
bool fuzzyGreater(double a, double b, double eps);
bool fuzzyInRange(double x, double low, double high);
bool fuzzyInRange(double x, double low, double high, double eps);

double fuzzyClamp(double value, double low, double high);
double clamp(double value, double low, double high);

int fuzzyFloor(double x);
int fuzzyCeil(double x);
int fuzzyRoundAwayFromZero(double x);
int fuzzyTruncate(double x);
int fuzzySign(double x);
int fuzzySign(double x, double eps);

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
