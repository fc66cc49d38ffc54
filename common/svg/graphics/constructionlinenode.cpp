/*
 * Holds a guide line in local coordinates and offers its points for grabbing and snapping. The
 * grab, snap and intersection methods map the ends through the local transform first, while shape
 * and paint use the stored line directly. moveGrabPoint goes the opposite way and maps the given
 * position back before changing an end.
 */
#include "common/svg/graphics/constructionlinenode.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpolygontools.h"

#include <QBrush>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
QPen makePen(const QColor &color, bool dashed)
{
    QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width of 1 on screen at any zoom. The dash pattern counts in pen
    // widths: a dash of 4, a gap of 1, a dot of 1, a gap of 1.
    pen.setCosmetic(true);
    if (dashed)
        pen.setDashPattern({4, 1, 1, 1});
    return pen;
}

} // namespace

const QPen ConstructionLineNode::outlinePen = makePen(Qt::white, false);
const QPen ConstructionLineNode::selectedOutlinePen = makePen(Qt::white, false);
const QPen ConstructionLineNode::dashPen = makePen(Qt::darkGreen, true);
const QPen ConstructionLineNode::selectedDashPen = makePen(Qt::red, true);

ConstructionLineNode::ConstructionLineNode(const QLineF &line, SNode *parent)
    : SNode(TypeConstructionLine, parent, true), line(line)
{
}

ConstructionLineNode::ConstructionLineNode(const QPointF &p1, const QPointF &p2, SNode *parent)
    : ConstructionLineNode(QLineF(p1, p2), parent)
{
}

ConstructionLineNode::ConstructionLineNode(SNode *parent)
    : ConstructionLineNode(QLineF(), parent)
{
}

QPointF ConstructionLineNode::noPoint()
{
    // The lowest double lies far outside any usable drawing position, so it can't be mistaken for
    // a real point.
    const double low = std::numeric_limits<double>::lowest();
    return QPointF(low, low);
}

SNode *ConstructionLineNode::clone(SNode *newParent) const
{
    auto *copy = new ConstructionLineNode(line, newParent);
    baseSNodeClone(copy, this);
    copy->line = line;
    return copy;
}

// The order sets the indices that moveGrabPoint expects: 0 for p1 and 1 for p2.
std::vector<QPointF> ConstructionLineNode::grabPoints() const
{
    return {mapped(line.p1()), mapped(line.p2())};
}

// Moves one end while the other stays as the anchor. The result is the offset from the requested
// position to where the point landed, about zero without angle snapping. Another index leaves the
// line as it is.
QPointF ConstructionLineNode::moveGrabPoint(int index, const QPointF &position, bool snapToAngle)
{
    const QTransform m = localTransform();
    QPointF local = m.inverted().map(position);
    QPointF anchor;
    if (index == 0)
        anchor = line.p2();
    else if (index == 1)
        anchor = line.p1();
    // Rounds the direction from the anchor to steps of 15 degrees and keeps the distance: 40 / 15
    // = 2.67 rounds to 3, which gives 45 degrees. This happens in local coordinates, so the angles
    // refer to the line's own axes.
    if (snapToAngle && (index == 0 || index == 1)) {
        const QPointF ref = anchor + QPointF(1, 0);
        double a = MathUtil::normalizeAngle2Pi(PointComparison::signedAngleBetweenPoints(local, anchor, ref));
        constexpr double step = 0.2617993877991494;
        a = std::round(a / step) * step;
        const double r = PointComparison::distance(local, anchor);
        local = anchor + QPointF(r * std::cos(a), r * std::sin(a));
    }
    if (index == 0)
        line.setP1(local);
    else if (index == 1)
        line.setP2(local);
    return m.map(local) - position;
}

std::vector<SnapPoint> ConstructionLineNode::snapPoints() const
{
    if (isDeleted())
        return {};
    return {{mapped(line.center()), 2.0}, {mapped(line.p1()), 2.0}, {mapped(line.p2()), 2.0}};
}

std::vector<SnapPoint> ConstructionLineNode::snapPointsNear(const QPointF &position) const
{
    if (position == noPoint())
        return {};
    return {{PointComparison::closestPointOnSegment(mapped(line.p1()), mapped(line.p2()), position), 1.0}};
}

std::vector<QPointF> ConstructionLineNode::lineIntersections(const QLineF &other) const
{
    const QPointF a = mapped(line.p1()), b = mapped(line.p2());
    const auto [found, x] = QPolygonTools::intersectLines(a, b, other.p1(), other.p2());
    if (!found)
        return {};
    // The crossing must lie on this line's own segment. For one from 0 0 to 10 0, a crossing at 12
    // 0 is 2 away from the closest point 10 0 and is dropped.
    const QPointF closest = PointComparison::closestPointOnSegment(a, b, x);
    if (MathUtil::isFuzzyZero(PointComparison::distance(closest, x)))
        return {x};
    return {};
}

std::vector<SnapPoint> ConstructionLineNode::intersectionSnapPoints(const SNode *other) const
{
    if (!other || isDeleted() || other->isDeleted() || other->getType() != TypeConstructionLine)
        return {};
    // The cast is valid only because the type was checked above. The other line's ends go through
    // its own transform, not this one's.
    const auto *o = static_cast<const ConstructionLineNode *>(other);
    const auto [found, x] = QPolygonTools::intersectSegments(mapped(line.p1()), mapped(line.p2()),
                                                             o->mapped(o->line.p1()), o->mapped(o->line.p2()), false);
    if (!found)
        return {};
    return {{x, 2.5}};
}

std::vector<AngleSnap> ConstructionLineNode::angleSnapsAt(const QPointF &position) const
{
    if (isDeleted())
        return {};
    const QPointF a = mapped(line.p1()), b = mapped(line.p2());
    if (!PointComparison::ptEqual(PointComparison::closestPointOnSegment(a, b, position), position))
        return {};
    // The point one unit to the right of a gives the horizontal direction against which the angle
    // is measured.
    return {{b, a, PointComparison::signedAngleBetweenPoints(b, a, a + QPointF(1, 0))}};
}

QRectF ConstructionLineNode::boundingRect(bool, const QTransform &t) const
{
    // Ends may come in any order, so the rectangle needs normalizing: 10 5 to 2 1 has a size of -8
    // by -4 and becomes 2 1 with 8 by 4. dashPen can stand for all four pens, as they share one
    // width.
    return Nodes::strokedBoundingRect(QRectF(line.p1(), line.p2()).normalized(), t, dashPen, QBrush(Qt::NoBrush),
                                      false, QPainterPath());
}

// A default-constructed line has both ends at 0 0 and counts as empty.
bool ConstructionLineNode::isEmpty() const
{
    return line.p1() == line.p2();
}

void ConstructionLineNode::paint(QPainter *p, int flags, const QTransform &)
{
    if (!(flags & EditorView))
        return;
    p->setBrush(Qt::NoBrush);
    // The solid white line goes first, so that it shows through the gaps of the dashes and keeps
    // the guide visible on dark content.
    p->setPen(selected ? selectedOutlinePen : outlinePen);
    p->drawLine(line);
    p->setPen(selected ? selectedDashPen : dashPen);
    p->drawLine(line);
}

QPainterPath ConstructionLineNode::shape() const
{
    QPainterPath p;
    p.moveTo(line.p1());
    p.lineTo(line.p2());
    return p;
}
