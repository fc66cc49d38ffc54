#include "common/utilities/vector/pathgroup.h"

#include "common/utilities/vector/beziertools.h"

#include <QPainterPathStroker>

namespace BezierTools {

namespace {
// Wider or higher than zero (Qt's fuzzy size comparison).
bool hasContent(const Path &p)
{
    return p.controlBounds().size() != QSizeF(0, 0);
}
} // namespace

PathGroup::PathGroup(const Path &path, const Path &alt, const Path &sec)
{
    setPath(path);
    setAlternatePath(alt);
    setSecondaryPath(sec);
}

PathGroup::PathGroup(const Path &path, const Path &sec)
{
    setPath(path);
    setSecondaryPath(sec);
    resetAlternatePath();
}

Path PathGroup::alternatePath() const
{
    return alternateShared ? openedPath(mainPath) : alternate;
}

void PathGroup::setPath(const Path &p)
{
    detachAlternate();
    mainPath = p;
    mainPath.closeSections();
}

void PathGroup::detachAlternate()
{
    if (alternateShared)
        setAlternatePath(mainPath);
}

void PathGroup::setAlternatePath(const Path &p)
{
    alternate = openedPath(p);
    alternateShared = false;
}

void PathGroup::setSecondaryPath(const Path &p)
{
    secondary = openedPath(p);
}

void PathGroup::resetAlternatePath()
{
    setAlternatePath(Path());
    alternateShared = true;
}

void PathGroup::setSharedPath(const Path &p)
{
    setPath(p);
    resetAlternatePath();
}

void PathGroup::clearPath() { setPath(Path()); }
void PathGroup::clearSecondaryPath() { setSecondaryPath(Path()); }
void PathGroup::clearAlternatePath() { setAlternatePath(Path()); }

void PathGroup::clear()
{
    clearPath();
    clearSecondaryPath();
    clearAlternatePath();
}

bool PathGroup::hasPath() const { return hasContent(mainPath); }
bool PathGroup::hasAlternatePath() const { return hasContent(alternatePath()); }
bool PathGroup::hasSecondaryPath() const { return hasContent(secondary); }
bool PathGroup::isEmpty() const { return !hasPath() && !hasAlternatePath() && !hasSecondaryPath(); }

void PathGroup::transform(const QTransform &t)
{
    if (hasPath()) {
        if (alternateShared)
            setSharedPath(transformedPath(mainPath, t));
        else
            setPath(transformedPath(mainPath, t));
    }
    if (hasAlternatePath() && !alternateShared)
        setAlternatePath(transformedPath(alternate, t));
    if (hasSecondaryPath())
        setSecondaryPath(transformedPath(secondary, t));
}

Path PathGroup::combinedPath() const
{
    return clipPath(alternatePath(), secondaryPath(), PathOperator::Unite);
}

Path PathGroup::strokedPath(const QPen &pen) const
{
    QPainterPathStroker stroker(pen);
    QPainterPath outline = stroker.createStroke(toPainterPath(combinedPath()));
    outline.setFillRule(Qt::WindingFill);
    return fromPainterPath(outline);
}

std::vector<QPainterPath> PathGroup::collectSectionPaths(const QList<PathGroup> &groups, bool asPolygons)
{
    std::vector<QPainterPath> out;
    size_t total = 0;
    for (const PathGroup &g : groups) {
        const Path a = g.alternatePath();
        total += a.closedSections.size() + a.openSections.size() + g.secondary.closedSections.size()
            + g.secondary.openSections.size();
    }
    out.reserve(total);
    for (const PathGroup &g : groups) {
        const Path a = g.alternatePath();
        for (const PathSection &s : a.allSections())
            out.push_back(sectionToPainterPath(s, asPolygons, a.windingFill));
        const Path sec = g.secondaryPath();
        for (const PathSection &s : sec.allSections())
            out.push_back(sectionToPainterPath(s, asPolygons, sec.windingFill));
    }
    return out;
}

std::vector<QPointF> PathGroup::sectionCenters(const QList<PathGroup> &groups)
{
    std::vector<QPointF> out;
    for (const PathGroup &g : groups) {
        if (!g.hasAlternatePath() && !g.hasPath())
            continue;
        const Path p = g.hasAlternatePath() ? g.alternatePath() : g.path();
        for (const PathSection &s : p.allSections())
            out.push_back(s.boundingRect().center());
    }
    return out;
}

} // namespace BezierTools
