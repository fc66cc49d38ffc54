/*
 * Groups stateless polygon helpers as static functions, so no object is needed to call them and no
 * order of calls binds them. Shape::merge relies on containsPolygon and merged, and the SubPath
 * constructor that takes a path relies on closedPolygons. Results come back by value, except that
 * the Clipper conversions and setOrientation write through a reference argument. Where a pair is
 * returned, its flag comes first and has to be read before the second part.
 */
#pragma once

#include "common/utilities/vector/shape.h"
#include "common/utilities/vector/subpath.h"

#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QVector>

#include <polyclipping/clipper.hpp>

#include <utility>
#include <vector>

// Polygon operations: closing, containment, segment intersection,
// orientation, hole pairing and merging, and booleans, simplification and
// offsetting through Clipper on integer coordinates at scale 100 (results on
// a 0.01 grid). Coordinates that do not fit Clipper's range give empty results.
class QPolygonTools : public QObject
{
    Q_OBJECT
public:
    // Sets both the grid and the usable range: 12.34 becomes the integer 1234, so a larger scale
    // gives a finer grid but lets fewer large coordinates fit Clipper.
    static constexpr double clipperScale = 100.0;

    // Takes its polygon by value, so the caller's own points stay as they were.
    static QPolygonF closedPolygon(QPolygonF polygon);
    static QList<QPolygonF> closedPolygons(QList<QPolygonF> polygons);
    static std::vector<QPolygonF> closedPolygons(std::vector<QPolygonF> polygons);

    static std::pair<bool, bool> containsPointWithBoundary(const QVector<const QPolygonF *> &polygons,
                                                           const QPointF &point, bool winding, bool boundaryValue);
    static std::pair<bool, bool> containsPointWithBoundary(const QPolygonF &polygon, const QPointF &point,
                                                           bool winding, bool boundaryValue);
    static bool containsPoint(const QVector<const QPolygonF *> &polygons, const QPointF &point, bool winding,
                              bool boundaryValue);
    static bool containsPoint(const QPolygonF &polygon, const QPointF &point, bool winding, bool boundaryValue);
    // Shape::merge asks this with a hole as container, odd-even filling and boundaryValue true.
    static bool containsPolygon(const QPolygonF &container, const QPolygonF &polygon, bool winding,
                                bool boundaryValue);
    static std::pair<bool, QPointF> intersectSegments(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                                      const QPointF &p4, bool clampToEnds);
    static std::pair<bool, QPointF> intersectLines(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                                   const QPointF &p4);
    static bool isClockwise(const QPolygonF &polygon);

    // Clipper bridge. The conversions return false when a coordinate does
    // not fit Clipper's range.
    static bool toClipperPolygon(const QPolygonF &polygon, ClipperLib::Path &target);
    static void fromClipperPolygon(const ClipperLib::Path &polygon, QPolygonF &target);
    // Check the result before using target.
    static bool toClipperPolygons(const QList<QPolygonF> &polygons, ClipperLib::Paths &target);
    static void fromClipperPolygons(const ClipperLib::Paths &polygons, QList<QPolygonF> &target);
    // Qt has more join styles than Clipper's three (square, round, miter), so different pen styles
    // must share a join type and a round trip through penJoinFromJoinType cannot restore each one.
    static ClipperLib::JoinType joinTypeFromPenJoin(Qt::PenJoinStyle style);
    static Qt::PenJoinStyle penJoinFromJoinType(ClipperLib::JoinType type);

    static QList<QPolygonF> united(const QList<QPolygonF> &polygons, int fillType);
    static QList<QPolygonF> intersected(const QList<QPolygonF> &a, const QList<QPolygonF> &b, int fillType);
    static QList<QPolygonF> intersected(const QPolygonF &a, const QPolygonF &b, int fillType);
    static QList<QPolygonF> subtracted(const QList<QPolygonF> &a, const QList<QPolygonF> &b, int fillType);
    static QList<QPolygonF> subtracted(const QPolygonF &a, const QPolygonF &b, int fillType);
    static QList<QPolygonF> simplifyPolygons(const QList<QPolygonF> &polygons, bool winding);
    // Returns a list because one self-crossing outline can fall apart, as a figure eight does into
    // two loops.
    static QList<QPolygonF> simplifyPolygon(const QPolygonF &polygon);
    static bool isSelfIntersecting(const QPolygonF &polygon);
    static QList<QPolygonF> offsetPolygons(const QList<QPolygonF> &polygons, double delta, Qt::PenJoinStyle join,
                                           double limit);
    static QPolygonF offsetPolygon(const QPolygonF &polygon, double delta, Qt::PenJoinStyle join, double limit);
    static QPolygonF reversedPolygon(const QPolygonF &polygon);
    static QList<QPolygonF> reversedPolygons(const QList<QPolygonF> &polygons);
    // Changes the polygon in place, unlike reversedPolygon, which returns a new one.
    static void setOrientation(QPolygonF &polygon, bool clockwise);
    static bool isClockwiseOnGrid(const QPolygonF &polygon);

    // Merging and simplification.
    static QVector<Shape> shapesFromPolygons(const QList<QPolygonF> &polygons);
    static SubPath simplifyAllSubpaths(QList<SubPath> subPaths);
    // Shape::merge reads the flag as "they joined" and then takes the first shape of the list as
    // the whole result.
    static std::pair<bool, QList<Shape>> merged(const Shape &a, const Shape &b);
};
