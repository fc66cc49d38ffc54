#pragma once

#include <QLineF>
#include <QPointF>
#include <QTransform>
#include <QVector2D>

#include <vector>

// Stateless point and vector helpers of the geometry toolkit.
namespace PointComparison {

bool isFinite(double x);
double length(const QPointF &v);
double lengthSquared(const QPointF &v);
bool lengthLess(const QPointF &v, const QPointF &w);
QPointF normalized(const QPointF &v);
double distance(const QPointF &p, const QPointF &q);
double distanceSquared(const QPointF &p, const QPointF &q);
double chebyshevDistance(const QPointF &p, const QPointF &q);
bool withinChebyshevDistance(const QPointF &p, const QPointF &q, double limit);
QPointF perpendicular(const QPointF &v);
QVector2D perpendicular(const QVector2D &v);
QPointF perpendicularCcw(const QPointF &v);
QVector2D perpendicularCcw(const QVector2D &v);
QPointF ptMultiply(const QPointF &p, const QPointF &q);
QPointF ptDivide(const QPointF &p, const QPointF &q);
bool ptEqual(const QPointF &p, const QPointF &q);
bool ptEqual(const QPointF &p, const QPointF &q, double eps);
double distanceToLine(const QPointF &p1, const QPointF &p2, const QPointF &point);
double distanceToLineSquared(const QPointF &point, const QLineF &line);
double distanceToLineF(const QPointF &point, const QLineF &line);
QPointF closestPointOnSegment(const QPointF &p1, const QPointF &p2, const QPointF &point);
double distanceToSegmentSquared(const QPointF &point, const QLineF &segment);
double distanceToSegment(const QPointF &point, const QLineF &segment);
double angleBetweenPoints(const QPointF &p1, const QPointF &vertex, const QPointF &p3);
double signedAngleBetweenPoints(const QPointF &p1, const QPointF &vertex, const QPointF &p3);
// Similarity transform (translation, uniform scale, rotation) carrying the
// points of plane1 onto the corresponding points of plane2.
// Degenerate input (empty lists, coincident points) cannot give a finite
// transform: then *ok (when given) is false and the identity is returned.
QTransform transformPlane1ToPlane2(const std::vector<QPointF> &plane1, const std::vector<QPointF> &plane2,
                                   bool *ok = nullptr);
QTransform transformFromTwoPointPairs(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2,
                                      bool *ok = nullptr);
// True when every entry of the transform's matrix is finite.
bool isFiniteTransform(const QTransform &t);

} // namespace PointComparison
