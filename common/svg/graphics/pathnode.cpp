#include "common/svg/graphics/pathnode.h"

#include "common/svg/nodes/nodebasics.h"

#include <QPainter>

PathNode::PathNode(const QPainterPath &path, bool vectorCut, SNode *parent)
    : GraphicsNode(TypePath, vectorCut, parent)
{
    engraveVisible = true;
    vectorVisible = true;
    setVectorCut(vectorCut);
    setPath(path);
}

PathNode::PathNode(bool vectorCut, SNode *parent)
    : PathNode(QPainterPath(), vectorCut, parent)
{
}

SNode *PathNode::clone(SNode *newParent) const
{
    auto *copy = new PathNode(path, vectorCut, newParent);
    copy->outline = outline;
    baseSNodeClone(copy, this);
    copy->copyGraphicsState(this);
    return copy;
}

QRectF PathNode::boundingRect(bool asRead, const QTransform &t) const
{
    return styledRect(path.boundingRect(), asRead, t, true, path);
}

bool PathNode::isEmpty() const
{
    return path.isEmpty();
}

QPainterPath PathNode::shape() const
{
    return path;
}

void PathNode::drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    setupPainter(p, pen, brush, minimumWidth);
    drawKeptPath(p, path);
}

void PathNode::setPath(const QPainterPath &p)
{
    path = Nodes::withoutTrailingMoves(p);
    outline.reset();
    contentChanged();
}

void PathNode::setSharedOutline(const std::shared_ptr<const QPainterPath> &shared)
{
    if (!shared) {
        outline.reset();
        return;
    }
    // The outline is kept as read, without trailing moves: the path shares
    // its elements.
    path = *shared;
    outline = shared;
    contentChanged();
}
