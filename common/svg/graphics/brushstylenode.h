/*
 * Stores a brush as a tree node that other code reads through getBrush.
 */
#pragma once

#include "common/svg/nodes/snode.h"

#include <QBrush>

// A paint server of the document's definitions: holds a brush.
class BrushStyleNode : public SNode {
public:
    explicit BrushStyleNode(SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;

    const QBrush &getBrush() const { return brush; }
    void setBrush(const QBrush &b)
    {
        // The brush is stored before contentChanged runs, so whatever that call reaches finds the
        // new value.
        brush = b;
        contentChanged();
    }

protected:
    // Lets a derived class pass its own node type and first brush.
    BrushStyleNode(int type, const QBrush &brush, SNode *parent);
    QBrush brush;
};
