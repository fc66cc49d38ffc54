#pragma once

#include "common/svg/graphics/graphicsnode.h"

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

private:
    QPainterPath path;
};
