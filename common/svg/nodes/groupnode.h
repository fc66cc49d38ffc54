#pragma once

#include "common/svg/nodes/snode.h"

// A container node. Its own bounds are those of its clip path; its children
// are painted one by one by the renderer.
class GroupNode : public SNode {
public:
    GroupNode(SNode *parent = nullptr, bool clipEnabled = true);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;
    void updateClipState() override;

protected:
    GroupNode(int type, SNode *parent, bool clipEnabled);
    // Clones every child under the given node, then sorts its children.
    void cloneChildrenInto(SNode *target) const;
};
