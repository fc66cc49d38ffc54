/*
 * Declares a two-point guide that users can drag by its ends and snap to; the stored line is
 * local, and mapped brings its points through the node's transform.
 */
#pragma once

#include "common/svg/nodes/snode.h"

#include <QPen>

// The editor's straight guide line; painted only in the editor view.
class ConstructionLineNode : public SNode {
public:
    explicit ConstructionLineNode(const QLineF &line, SNode *parent = nullptr);
    ConstructionLineNode(const QPointF &p1, const QPointF &p2, SNode *parent = nullptr);
    explicit ConstructionLineNode(SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    std::vector<QPointF> grabPoints() const override;
    // The index follows the order of grabPoints, and position is given in mapped coordinates, not
    // in the line's own.
    QPointF moveGrabPoint(int index, const QPointF &position, bool snapToAngle) override;
    std::vector<SnapPoint> snapPoints() const override;
    std::vector<SnapPoint> snapPointsNear(const QPointF &position) const override;
    std::vector<QPointF> lineIntersections(const QLineF &line) const override;
    std::vector<SnapPoint> intersectionSnapPoints(const SNode *other) const override;
    std::vector<AngleSnap> angleSnapsAt(const QPointF &position) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;

    const QLineF &getLine() const { return line; }
    void setLine(const QLineF &l)
    {
        // The line must be replaced before contentChanged is called, so that the call sees the new
        // ends.
        line = l;
        contentChanged();
    }

    // The point that stands for "no point" in snapPointsNear.
    static QPointF noPoint();
    // The four pens are shared by all guide lines; the outline is painted below the dashes, in
    // normal and selected state.
    static const QPen outlinePen;
    static const QPen selectedOutlinePen;
    static const QPen dashPen;
    static const QPen selectedDashPen;

private:
    QPointF mapped(const QPointF &p) const { return localTransform().map(p); }
    QLineF line;
};
