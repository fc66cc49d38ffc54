#pragma once

#include "common/svg/graphics/graphicsnode.h"

#include <memory>

class PathNode : public GraphicsNode {
public:
    PathNode(const QPainterPath &path, bool vectorCut, SNode *parent = nullptr);
    explicit PathNode(bool vectorCut = false, SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    QPainterPath shape() const override;
    void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) override;

    const QPainterPath &getPath() const { return path; }
    // Stores the path without its trailing move-to elements.
    void setPath(const QPainterPath &p);

    // An outline defined once and shared by every node that draws it (a
    // glyph of text): the node's path is that outline, in the node's own
    // coordinates, until the path is set otherwise. Writers write such a
    // node as a use of the one definition.
    const std::shared_ptr<const QPainterPath> &sharedOutline() const { return outline; }
    void setSharedOutline(const std::shared_ptr<const QPainterPath> &shared);

private:
    QPainterPath path;
    std::shared_ptr<const QPainterPath> outline;
};
