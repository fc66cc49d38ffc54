/*
 * Declares a value type whose setters keep the main path closed, the other two open, and the
 * sharing between main and alternate consistent.
 */
#pragma once

#include "common/utilities/vector/path.h"

#include <QList>
#include <QPainterPath>
#include <QPen>

#include <vector>

namespace BezierTools {

// The path of one drawing object with its alternate and secondary paths.
class PathGroup
{
public:
    PathGroup() = default;
    PathGroup(const Path &path, const Path &alternate, const Path &secondary);
    PathGroup(const Path &path, const Path &secondary);

    Path path() const { return mainPath; }
    Path secondaryPath() const { return secondary; }
    Path alternatePath() const;
    void setPath(const Path &p);
    void detachAlternate();
    void setAlternatePath(const Path &p);
    void setSecondaryPath(const Path &p);
    void resetAlternatePath();
    void setSharedPath(const Path &p);
    void clearPath();
    void clearSecondaryPath();
    void clearAlternatePath();
    void clear();
    bool hasPath() const;
    bool hasAlternatePath() const;
    bool hasSecondaryPath() const;
    bool isEmpty() const;
    void transform(const QTransform &t);
    Path combinedPath() const;
    Path strokedPath(const QPen &pen) const;

    static std::vector<QPainterPath> collectSectionPaths(const std::vector<PathGroup> &groups, bool asPolygons);
    static std::vector<QPointF> sectionCenters(const QList<PathGroup> &groups);

    // Writing this field directly skips the closing of sections and the detaching of a shared
    // alternate that setPath() does.
    Path mainPath;
    Path alternate;
    Path secondary;
    // While true, alternatePath() ignores the stored alternate and opens a copy of mainPath. It
    // starts true, so a default group shares; setPath() and setAlternatePath() turn it off.
    bool alternateShared = true;
};

} // namespace BezierTools
