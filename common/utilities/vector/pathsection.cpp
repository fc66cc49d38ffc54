/*
 * Manages a chain of raw segment pointers with a single owner: copying clones the segments, moving
 * empties the source, and clear() deletes what is held. Bounds, polygons and flattened points are
 * gathered by walking the segments in order, relying on each one starting where the previous one
 * ended. Comparison goes segment by segment and ignores ids, flags and intersections.
 */
#include "common/utilities/vector/pathsection.h"

#include <QDebug>
#include <algorithm>
#include <atomic>

namespace BezierTools {

namespace {
// Atomic, so sections created on different threads still draw different numbers.
std::atomic<int> sectionCounter{0};
} // namespace

int PathSection::generateId()
{
    return sectionCounter.fetch_add(1);
}

PathSection::PathSection()
    : id(generateId())
{
}

PathSection::PathSection(const PathSection &other)
    : segments(other.clonedSegments())
    , intersections(other.intersections)
    , splitFlag(other.splitFlag)
    , id(generateId())
{
}

PathSection::PathSection(PathSection &&other) noexcept
    : segments(std::move(other.segments))
    , intersections(std::move(other.intersections))
    , splitFlag(other.splitFlag)
    , id(generateId())
{
    // The source's destructor deletes whatever pointers it still holds, so it must be left with
    // none.
    other.segments.clear();
}

PathSection &PathSection::operator=(PathSection &&other) noexcept
{
    // On self-assignment clear() would delete the very segments about to be taken over.
    if (this != &other) {
        clear();
        segments = std::move(other.segments);
        other.segments.clear();
        intersections = std::move(other.intersections);
        splitFlag = other.splitFlag;
    }
    id = generateId();
    return *this;
}

// Takes ownership: the pointers must come from new and must not be deleted or held by another
// section.
PathSection::PathSection(std::vector<PathSegment *> segs)
    : segments(std::move(segs))
    , id(generateId())
{
}

PathSection &PathSection::operator=(const PathSection &other)
{
    if (this != &other) {
        // Cloning comes before clear(), so an exception while cloning leaves the current segments
        // in place.
        std::vector<PathSegment *> copies = other.clonedSegments();
        clear();
        segments = std::move(copies);
        intersections = other.intersections;
        splitFlag = other.splitFlag;
    }
    id = generateId();
    return *this;
}

PathSection::~PathSection()
{
    clear();
}

QPointF PathSection::start() const
{
    // An empty section yields the origin, which callers cannot tell from a real point at (0, 0).
    if (segments.empty()) {
        qCritical() << "Cannot find start point of section";
        return QPointF(0, 0);
    }
    return segments.front()->start();
}

QPointF PathSection::end() const
{
    if (segments.empty()) {
        qCritical() << "Cannot find end point of section";
        return QPointF(0, 0);
    }
    return segments.back()->end();
}

bool PathSection::isPoint() const
{
    // True for an empty section too, since all_of holds on an empty range.
    return std::all_of(segments.begin(), segments.end(), [](const PathSegment *s) { return s->isPoint(); });
}

QRectF PathSection::boundingRect() const
{
    QRectF r;
    for (const PathSegment *s : segments)
        r = unitedRect(r, s->boundingRect());
    return r;
}

QRectF PathSection::controlBounds() const
{
    QRectF r;
    for (const PathSegment *s : segments)
        r = unitedRect(r, s->controlBounds);
    return r;
}

QPolygonF PathSection::controlPolygon() const
{
    QPolygonF poly;
    for (size_t i = 0; i < segments.size(); ++i) {
        const QPolygonF p = segments[i]->controlPolygon();
        // Neighbours share their joint, so later segments drop their first point: two segments of
        // four control points give 4 + 3 = 7 points.
        poly += i == 0 ? QVector<QPointF>(p) : p.mid(1);
    }
    return poly;
}

void PathSection::clear()
{
    for (PathSegment *s : segments)
        delete s;
    segments.clear();
}

// The caller owns the returned clones and has to delete them or hand them to a section.
std::vector<PathSegment *> PathSection::clonedSegments() const
{
    std::vector<PathSegment *> out;
    out.reserve(segments.size());
    for (const PathSegment *s : segments)
        out.push_back(s->clone());
    return out;
}

bool PathSection::isSameAs(const PathSection &other) const
{
    if (segments.size() != other.segments.size())
        return false;
    for (size_t i = 0; i < segments.size(); ++i)
        if (!segments[i]->equals(*other.segments[i]))
            return false;
    return true;
}

bool PathSection::isSameAsReversed(const PathSection &other) const
{
    // Works on a copy, so other stays unchanged. A to B to C matches C to B to A.
    PathSection reversed(other);
    reversed.reverse();
    return isSameAs(reversed);
}

void PathSection::removePointSegments()
{
    std::vector<PathSegment *> kept;
    kept.reserve(segments.size());
    // Dropped segments are deleted here because nothing else owns them. The section may end up
    // empty.
    for (PathSegment *s : segments) {
        if (s->isPoint())
            delete s;
        else
            kept.push_back(s);
    }
    segments = std::move(kept);
}

void PathSection::reverse()
{
    // Both steps are needed: this one reverses the order of the segments, the loop the direction
    // of each.
    std::reverse(segments.begin(), segments.end());
    for (PathSegment *s : segments)
        s->reverse();
}

QVector<QPointF> PathSection::toPoints(double tolerance, bool includeStart, int subdivisions) const
{
    QVector<QPointF> points;
    if (segments.empty())
        return points;
    // Counts first so the vector is allocated once. Lines (0,0) to (5,0) to (5,5) give three
    // points, or two without the start.
    int count = includeStart ? 1 : 0;
    for (PathSegment *s : segments)
        count += s->flattenedPointCount(tolerance, false, subdivisions);
    points.reserve(count);
    if (includeStart)
        points.append(segments.front()->start());
    for (PathSegment *s : segments) {
        // A line flattens to its end point (nothing when it is a point).
        if (s->type() == PathSegment::LineType) {
            if (!s->isPoint())
                points.append(s->end());
            continue;
        }
        points.append(s->flattenedPoints(tolerance, false, subdivisions));
    }
    return points;
}

} // namespace BezierTools
