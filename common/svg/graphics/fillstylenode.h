/*
 * Adds a paint transform to a brush style; replacing the transform through its setter reports the
 * change with contentChanged().
 */
#pragma once

#include "common/svg/graphics/brushstylenode.h"

// A solid colour or gradient paint with its own transform.
class FillStyleNode : public BrushStyleNode {
public:
    FillStyleNode(const QBrush &brush, const QTransform &transform, SNode *parent);

    SNode *clone(SNode *parent) const override;

    const QTransform &getPaintTransform() const { return paintTransform; }
    void setPaintTransform(const QTransform &t)
    {
        paintTransform = t;
        contentChanged();
    }
    // A plain field: writing it reports no change, and clones take it over.
    bool stopsSet = false;

private:
    QTransform paintTransform;
};
