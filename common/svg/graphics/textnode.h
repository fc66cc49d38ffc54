#pragma once

#include "common/svg/graphics/graphicsnode.h"

// A text element; its character data lives in text-span children.
class TextNode : public GraphicsNode {
public:
    explicit TextNode(bool vectorCut = false, SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    QPainterPath shape() const override;
    void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) override;
};
