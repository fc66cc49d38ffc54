#pragma once

#include "common/svg/nodes/snode.h"

// One run of character data inside a text node.
class TSpanNode : public SNode {
public:
    explicit TSpanNode(const QString &text);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;

    const QString &getText() const { return text; }

private:
    QString text;
};
