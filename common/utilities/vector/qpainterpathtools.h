/*
 * Declares path helpers as static functions of a class without data members, so calls share only
 * what is passed in. For ordering, the signatures form a chain: paths become chunks, chunks become
 * a tree of sort records, the tree becomes a chunk list again and the chunks become paths. The
 * tree and containment records refer to chunks by pointer, so the chunk list must stay alive and
 * in place while they are used. PathPoint is separate from this chain and carries the result of
 * the point analysis.
 */
#pragma once

#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <atomic>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// Static operations on QPainterPath: splitting, cleaning and editing,
// travel order of paths, curve fitting of polylines and the directions in
// which a path meets its points.
class QPainterPathTools : public QObject
{
    Q_OBJECT
public:
    // QPainterPath stores a cubic curve as three consecutive elements, and the values 0 to 2
    // follow their order. In a path that moves to A and then curves to D, element 0 is A, elements
    // 1 and 2 are the control points and element 3 is D.
    enum PointKind { FirstControl = 0, SecondControl = 1, CurveEnd = 2, Vertex = 3 };

    // Both members are implicitly shared Qt values, so moving or copying chunks while they are
    // ordered copies no path elements until one of the paths is changed.
    struct PathChunk
    {
        QPainterPath outline;
        QPainterPath path;
    };

    // A tree node. Copying a node copies its whole subtree, but the copies still point to the same
    // chunks.
    struct PathSortInfo
    {
        bool include = true;
        // Not owned. Growing or reordering the vector that holds the chunk leaves this pointer
        // dangling or aimed at another chunk.
        PathChunk *chunk = nullptr;
        bool reversed = false;
        std::vector<PathSortInfo> children;
    };

    // The rectangle is held by value, while the chunk and both lists are plain pointers that the
    // record never frees.
    struct ContainmentRecord
    {
        PathChunk *chunk = nullptr;
        QRectF rect;
        std::vector<PathChunk *> containers;
        std::vector<PathChunk *> children;
    };

    struct Candidate
    {
        bool reverse = false;
        // Infinity lets the first finite distance compare as smaller, so no separate flag for
        // "nothing found yet" is needed.
        double distance = std::numeric_limits<double>::infinity();
    };

    class PathPoint
    {
    public:
        void setAwayFromNext(const QPointF &v);
        void setFromPrevious(const QPointF &v);

        QPointF point;
        bool hasOut = false;
        bool hasIn = false;
        // Single precision, while the setters take double coordinates: a value kept here has about
        // seven significant digits, so compare it with a tolerance.
        float awayFromNextX = 0, awayFromNextY = 0;
        float fromPreviousX = 0, fromPreviousY = 0;
    };

    // Path editing.
    static QList<QPainterPath> pathDlmByMoveTo(const QPainterPath &path);
    static QPainterPath removeDuplicatePoints(const QPainterPath &path);
    static QPainterPath removeElementAt(const QPainterPath &path, const int index, const bool leaveGap);
    static QPainterPath closeAllSubpaths(const QPainterPath &path);
    static QPainterPath travelMovesPath(const QPainterPath &path, const QPointF &start);
    static std::vector<QPainterPath> pathsNotTouching(const std::vector<QPainterPath> &paths,
                                                      const QPainterPath &reference);
    static bool hasCurves(const QPainterPath &path);
    static QList<QPainterPath> pathsWithoutCurves(const QList<QPainterPath> &paths);
    // Takes the whole path because Qt gives the second control point and the curve end the same
    // element type; only their place after the curve's first element tells them apart.
    static PointKind pointKind(const QPainterPath &path, int index);
    static QVector<QPointF> onCurvePoints(const QPainterPath &path);
    // The samples pair a double with a QPoint, so positions are held in whole units and close
    // samples can share the same point.
    static void samplePathByPercent(const QPainterPath &path, double from, double to, double angleLimit,
                                    double deviationLimit, QList<std::pair<double, QPoint>> &samples);
    static void writePathToFile(const QString &fileName, const QPainterPath &path, QIODevice::OpenMode mode);
    static void writePointsToFile(const QString &fileName, const QVector<QPointF> &points, QIODevice::OpenMode mode);
    static void writePathsToFiles(const QString &fileName, const QList<QPainterPath> &paths, bool filePerPath);
    static void writeTravelDistancesToFile(const QString &fileName, const QList<QPainterPath> &paths,
                                           const QPointF &start);
    static void writeTravelMovesToFile(const QString &fileName, const QList<QPainterPath> &paths);

    // Path sorting. The sorts take time with the square of the number of
    // paths; once `stop` is set (from another thread) they give up part way
    // and return every path, the rest in the order given: a caller that set
    // it gives the work up.
    static std::vector<QPainterPath> sortPathsInsideOut(std::vector<QPainterPath> paths, QPointF start,
                                                        const std::atomic<bool> *stop = nullptr);
    static std::vector<QPainterPath> sortPathsOptimized(std::vector<QPainterPath> paths, QPointF start,
                                                        const std::atomic<bool> *stop = nullptr);
    static std::vector<PathChunk> orderChunksInsideOut(std::vector<PathChunk> chunks, QPointF start,
                                                       const std::atomic<bool> *stop = nullptr);
    static std::vector<PathChunk> orderChunksOptimized(std::vector<PathChunk> chunks, QPointF start,
                                                       const std::atomic<bool> *stop = nullptr);
    static std::vector<PathSortInfo> chunkListToPathInfoTree(const std::vector<PathChunk> &chunks,
                                                             const std::atomic<bool> *stop = nullptr);
    // A multimap, since several records can have the same key; iterating it visits the keys in
    // ascending order.
    static std::multimap<int, ContainmentRecord> containmentByDepth(const std::vector<PathChunk> &chunks,
                                                                    const std::atomic<bool> *stop = nullptr);
    // The position is passed by reference, so a call can carry it on from one list to the next.
    static void orderSortInfos(std::vector<PathSortInfo> &list, QPointF &position,
                               const std::atomic<bool> *stop = nullptr);
    static void nearestEnd(const PathSortInfo &node, const QPointF &position, Candidate &candidate);
    // Takes the nodes by value: the call works on its own copy of the tree, at the cost of copying
    // it.
    static void nearestLeafEnd(std::vector<PathSortInfo> nodes, const QPointF &position, Candidate &candidate);
    static std::vector<PathChunk> pathInfoTreeToChunkList(const std::vector<PathSortInfo> &nodes);
    static QPointF getPathStart(const PathSortInfo &info);
    static QPointF getPathEnd(const PathSortInfo &info);
    static std::vector<PathChunk> pathsToChunks(const std::vector<QPainterPath> &paths);
    static std::vector<QPainterPath> chunksToPaths(const std::vector<PathChunk> &chunks);

    // Curve fitting of polylines.
    static QPainterPath fitCurvesToPath(const QPainterPath &path, const QPointF &unit, double tolerance);
    static QList<QPainterPath> splitAtCorners(const QPainterPath &polyline, const QPointF &unit);

    // Points where a stroke can have a join, a cap or an extent.
    static std::vector<PathPoint> getPathPointInfo(const QPainterPath &path, const bool addExtremePoints);
};
