/*
 * Keeps a closed main path with two open ones, an alternate and a secondary, and derives strokes,
 * section outlines and centres from them. The setters normalise their input, so sections are
 * closed or opened before later methods read them. While alternateShared is set, the alternate is
 * not stored but built from the main path on request. Replacing the main path alone ends that
 * sharing and keeps the old shape as the alternate.
 */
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
    // Has to come last, because setPath() clears the shared flag on its way through
    // detachAlternate().
    resetAlternatePath();
}

Path PathGroup::alternatePath() const
{
    return alternateShared ? openedPath(mainPath) : alternate;
}

void PathGroup::setPath(const Path &p)
{
    // Must run before mainPath is overwritten, or a shared alternate would be frozen from the new
    // shape instead of the old one.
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
    // setAlternatePath() clears the flag, so the flag can only be raised after it.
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
    // Clearing a shared main path first copies it into the alternate, so the alternate has to be
    // emptied afterwards. The group ends up unshared: a main path set later does not show up as
    // the alternate.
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
        // A plain setPath() here would leave the untransformed shape behind as a separate
        // alternate.
        if (alternateShared)
            setSharedPath(transformedPath(mainPath, t));
        else
            setPath(transformedPath(mainPath, t));
    }
    // A shared alternate already follows the transformed main path; storing one here would end the
    // sharing.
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
    // Stroke outlines can overlap themselves, and winding fill keeps those overlaps filled.
    outline.setFillRule(Qt::WindingFill);
    return fromPainterPath(outline);
}

std::vector<QPainterPath> PathGroup::collectSectionPaths(const std::vector<PathGroup> &groups, bool asPolygons)
{
    // The groups' paths are read where they are (a copy of a path copies
    // every segment); only a shared alternate path is made, one group at a
    // time.
    const auto sectionCount = [](const Path &p) { return p.closedSections.size() + p.openSections.size(); };
    const auto append = [asPolygons](std::vector<QPainterPath> &out, const Path &p) {
        for (const PathSection &s : p.closedSections)
            out.push_back(sectionToPainterPath(s, asPolygons, p.windingFill));
        for (const PathSection &s : p.openSections)
            out.push_back(sectionToPainterPath(s, asPolygons, p.windingFill));
    };
    std::vector<QPainterPath> out;
    size_t total = 0;
    // A group sharing a main path of two sections, with one secondary section, adds three.
    for (const PathGroup &g : groups)
        // A shared alternate is the main path with every section open.
        total += sectionCount(g.alternateShared ? g.mainPath : g.alternate) + sectionCount(g.secondary);
    out.reserve(total);
    for (const PathGroup &g : groups) {
        if (g.alternateShared)
            append(out, openedPath(g.mainPath));
        else
            append(out, g.alternate);
        append(out, g.secondary);
    }
    return out;
}

std::vector<QPointF> PathGroup::sectionCenters(const QList<PathGroup> &groups)
{
    std::vector<QPointF> out;
    for (const PathGroup &g : groups) {
        // Groups without either path add nothing, and others add one centre per section, so
        // results cannot be matched to groups by index.
        if (!g.hasAlternatePath() && !g.hasPath())
            continue;
        const Path p = g.hasAlternatePath() ? g.alternatePath() : g.path();
        for (const PathSection &s : p.allSections())
            out.push_back(s.boundingRect().center());
    }
    return out;
}

} // namespace BezierTools
