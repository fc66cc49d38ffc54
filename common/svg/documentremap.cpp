/*
 * Maps a drawing's placement, view box and construction lines by one transform, so that they keep
 * their relative positions.
 */
#include "common/svg/documentremap.h"

#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/svgdoc.h"

#include <cmath>

namespace DocumentRemap {

void remap(SvgDoc *doc, const QTransform &t)
{
    // In Qt's order of multiplication the existing placement applies first, then t.
    doc->setPlacement(doc->localTransform() * t, QPointF());
    const QRectF box = t.mapRect(doc->getViewBox());
    doc->setViewBox(box.x(), box.y(), box.width(), box.height());
    if (doc->hasConstructionGroup())
        for (SNode *node : doc->constructionGroup()->childList())
            if (node && node->getType() == SNode::TypeConstructionLine) {
                auto *line = static_cast<ConstructionLineNode *>(node);
                line->setLine(t.map(line->getLine()));
            }
}

void moveViewBoxToOrigin(SvgDoc *doc)
{
    if (!doc)
        return;
    const QRectF box = doc->getViewBox();
    if (!std::isfinite(box.x()) || !std::isfinite(box.y()) || (box.x() == 0 && box.y() == 0))
        return;
    // A view box of 10 20 100 50 is shifted by -10 and -20 and becomes 0 0 100 50.
    remap(doc, QTransform::fromTranslate(-box.x(), -box.y()));
}

} // namespace DocumentRemap
