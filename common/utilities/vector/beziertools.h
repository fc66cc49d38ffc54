/*
 * Declares the toolbox for outlines made of lines and cubic curves, held either as Qt painter
 * paths or as Path objects with separate closed and open sections. Callers usually convert with
 * fromPainterPath, work on the Path, and go back with toPainterPath. Intersections are reported as
 * pairs of curve parameters, first argument first, which segmentIntersections turns into records
 * with a point and the caller's two indexes. Functions taking a const reference return their
 * result as a new value, so calls can be chained freely.
 */
#pragma once

#include "common/utilities/vector/bezier.h"
#include "common/utilities/vector/line.h"
#include "common/utilities/vector/path.h"
#include "common/utilities/vector/pathgroup.h"
#include "common/utilities/vector/pathsection.h"
#include "common/utilities/vector/pathsegment.h"
#include "common/utilities/vector/segmentintersection.h"

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

// Bézier and line outlines: conversion, flattening, intersection, boolean
// operations and curvature. Stateless functions on values.
namespace BezierTools {

// The values are written out, so reordering the list does not change the number of an operator;
// clipPainterPath takes its operator as a pointer to int.
enum PathOperator {
    OutlinesInside = 0,
    Intersect = 1,
    IntersectAreas = 2,
    SubtractAreas = 3,
    OutlinesOutside = 4,
    Unite = 5,
};

using ParameterPairs = std::vector<std::pair<double, double>>;

// Convex hull (Graham scan), starting at the lowest point.
QVector<QPointF> convexHull(const QVector<QPointF> &points);

// Sections and paths.
std::vector<SegmentIntersection> segmentIntersections(quint64 indexA, quint64 indexB, const PathSegment &a,
                                                      const PathSegment &b);
// Moves every section to the open list, keeping them all; openSectionsOnly instead drops the
// closed ones.
Path openedPath(const Path &path);
// Not symmetric: only start points of b are tested against areas of a, so outlines can cross and
// still give false. includeOpen concerns the open sections of b; those of a never count as areas.
bool anySectionStartInside(const Path &a, const Path &b, bool includeOpen);

// Conversion and transforms.
Path fromPainterPath(const QPainterPath &path);
// The sections fromPainterPath makes of a path, handed over one at a time in
// the path's order with whether each is closed: a reader that needs each
// section once holds one at a time instead of the whole converted path.
void forEachSection(const QPainterPath &path, const std::function<void(PathSection &&section, bool closed)> &take);
// Writes closed sections before open ones, so a path converted to Path and back can have its
// subpaths in another order.
QPainterPath toPainterPath(const Path &path);
QList<Path> fromPainterPaths(const QList<QPainterPath> &paths);
QList<QPainterPath> toPainterPaths(const QList<Path> &paths);
// A section has no fill rule of its own, so the caller supplies it as winding. With flattened set
// the result is a polyline instead of the exact segments.
QPainterPath sectionToPainterPath(const PathSection &section, bool flattened, bool winding);
QPainterPath bezierToPainterPath(const Bezier &bezier);
QPainterPath lineToPainterPath(const Line &line);
// Returns one run of points across all sections with nothing to mark where a section ends; use
// toPolygons to keep them apart.
QVector<QPointF> flattenPath(const QPainterPath &path, double tolerance, int subdivisions);
QVector<QPointF> flattenPath(const Path &path, double tolerance, int subdivisions);
// One polygon for each section, closed ones first. The fill rule is not part of the result, so
// take it from the path if it matters.
QList<QPolygonF> toPolygons(const Path &path, double tolerance);
Path transformedPath(const Path &path, const QTransform &transform);
Path translatedPath(const Path &path, const QPointF &offset);
// Changes the list a section is in, not its shape: ends that lie apart stay apart. Code that fills
// the result must close such sections itself, as toPolygons does.
Path closedPath(const Path &path);
// Filters where closedPath regroups: open sections are left out of the result.
Path closedSectionsOnly(const Path &path);
Path openSectionsOnly(const Path &path);
// Exact, not an approximation, so a line can be passed to code that only handles cubics.
Bezier lineToBezier(const Line &line);

// Curve intersection.
ParameterPairs intersectionSegmentToSegment(const PathSegment &a, const PathSegment &b);
ParameterPairs intersectionLineToLine(const Line &a, const Line &b);
ParameterPairs intersectionBezierToBezier(const Bezier &a, const Bezier &b);
ParameterPairs intersectionBezierToLine(const Bezier &c, const Line &l);
ParameterPairs intersectionLineToBezier(const Line &l, const Bezier &c);
ParameterPairs findBezierIntersections(const QVector<QPointF> &a, const QVector<QPointF> &b, double tolerance);
double chordParameter(const QPointF &x, const QPointF &p, const QPointF &q);
double chordParameter(const QPointF &x, const PathSegment &segment);
double parameterNearPoint(const QPointF &x, const QVector<QPointF> &polygon, double stepDistance);
QVector<QPointF> subCurvePolygon(const QVector<QPointF> &polygon, std::pair<double, double> interval);
QPointF pointOnControlPolygon(const QVector<QPointF> &polygon, double t);
double polylineLength(const QVector<QPointF> &points);
QPointF pointAtLengthFraction(const QVector<QPointF> &points, double fraction);
bool controlPolygonCollapsed(const QVector<QPointF> &polygon, double distance);

// Section intersections and overlap.
std::vector<SegmentIntersection> intersectSections(const PathSection &a, const PathSection &b);
std::vector<SegmentIntersection> sectionSelfIntersections(const PathSection &s);
ParameterPairs bezierSelfIntersections(const Bezier &c);
double loopSplitParameter(const Bezier &c);
std::vector<double> derivativeRoots(const Bezier &c, int mode);
std::vector<double> secondDerivativeRoot(const Bezier &c, int mode);
Bezier chordAlignedBezier(const Bezier &c);
bool outlinesIntersect(const Path &a, const Path &b);
bool outlinesIntersect(const QPainterPath &a, const QPainterPath &b);
bool pathsOverlap(const Path &a, const Path &b, bool includeOpen);

// Boolean operations.
Path clipPath(Path a, Path b, PathOperator op);
QPainterPath clipPainterPath(const QPainterPath &a, const QPainterPath &b, const int *op);
Path resolvedPath(const Path &path);
QPainterPath resolvedPainterPath(const QPainterPath &path);

// Curvature and speed limits.
double curvatureAt(const PathSegment &segment, double t, bool *infinite = nullptr);
// Takes the value of curvatureAt directly, including its 0 for straight and its largest double for
// infinite curvature. minimumSpeed is a floor, so the result can lie above what the acceleration
// limit alone would allow.
double speedLimitForCurvature(double curvature, double accelerationLimit, double minimumSpeed);

} // namespace BezierTools
