#pragma once

#include "common/svg/graphics/graphicsnode.h"

class RectNode : public GraphicsNode {
public:
    RectNode(const QRectF &rect, bool vectorCut, SNode *parent = nullptr);
    RectNode(double x, double y, double width, double height, bool vectorCut, SNode *parent = nullptr);
    explicit RectNode(SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    QPainterPath shape() const override;
    void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) override;

    const QRectF &getRect() const { return rect; }
    void setRect(const QRectF &r)
    {
        rect = r;
        contentChanged();
    }

protected:
    QRectF rect;
};
