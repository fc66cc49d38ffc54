#pragma once

#include "common/utilities/vector/pathsegment.h"
#include "common/utilities/vector/segmentintersection.h"

#include <vector>

namespace BezierTools {

// A connected chain of segments that it owns. Every construction and
// assignment draws a new id from the process-wide counter.
class PathSection
{
public:
    PathSection();
    PathSection(const PathSection &other);
    // A move takes the segments over without cloning them; it still draws a
    // new id, like every construction and assignment.
    PathSection(PathSection &&other) noexcept;
    explicit PathSection(std::vector<PathSegment *> segments);
    PathSection &operator=(const PathSection &other);
    PathSection &operator=(PathSection &&other) noexcept;
    ~PathSection();

    QPointF start() const;
    QPointF end() const;
    bool isPoint() const;
    QRectF boundingRect() const;
    QRectF controlBounds() const;
    QPolygonF controlPolygon() const;
    void clear();
    std::vector<PathSegment *> clonedSegments() const;
    bool isSameAs(const PathSection &other) const;
    bool isSameAsReversed(const PathSection &other) const;
    void removePointSegments();
    void reverse();
    QVector<QPointF> toPoints(double tolerance, bool includeStart, int subdivisions) const;

    static int generateId();

    std::vector<PathSegment *> segments;
    std::vector<SegmentIntersection> intersections;
    bool splitFlag = false;
    int id;
};

} // namespace BezierTools
