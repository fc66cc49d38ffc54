/*
 * Puts a job's drawing on a QPainter supplied by the caller. The constructor saves the painter's
 * state, takes its world transform as the base and clips to the shown page; node drawing then goes
 * through the instance, which lets only nodes of that page through. Clones point at the same
 * painter, so its state, the save stack included, is common to them. The static helpers for
 * construction lines and markers put the painter back as they found it.
 */
#include "common/gui/ui_overrides/graphicsrendererinfopreview.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"

#include <QPainter>
#include <QPainterPath>

GraphicsRendererInfoPreview::GraphicsRendererInfoPreview(QPainter *p, const std::shared_ptr<SvgDoc> &document,
                                                         const QTransform &sceneTransform, bool highContrast)
    : painter(p), scene(sceneTransform), mode(renderModeFor(highContrast)),
      shownPage(document ? document->getCurrentPage() : 0)
{
    painter->save();
    // Read before any other change to the painter, so that later transforms build on what the
    // caller had set up.
    base = painter->worldTransform();
    current = base;
    clipToShownPage(painter, document.get());
}

int GraphicsRendererInfoPreview::renderModeFor(bool highContrast)
{
    // Gives 3 normally and 7 in high contrast: the contrast flag adds the bit of value 4 to the
    // two bits set in both cases.
    return 4 * int(highContrast) + 3;
}

void GraphicsRendererInfoPreview::clipToShownPage(QPainter *painter, const SvgDoc *document)
{
    // With no document, or no clip on the page, the painter's clip stays as it is. Otherwise
    // IntersectClip can only narrow a clip that is already set.
    if (document && document->isClipEnabled() && document->hasPageClip(document->getCurrentPage())) {
        QPainterPath clip;
        clip.addPolygon(QPolygonF(document->getCurrentPageClip()));
        clip.closeSubpath();
        painter->setClipPath(clip, Qt::IntersectClip);
    }
}

std::unique_ptr<GraphicsRendererInfo> GraphicsRendererInfoPreview::clone() const
{
    return std::make_unique<GraphicsRendererInfoPreview>(*this);
}

void GraphicsRendererInfoPreview::drawNode(SNode *node, int pageIndex)
{
    // shownPage is taken once, at construction, so a later page change in the document is not
    // followed.
    if (pageIndex == shownPage)
        node->render(painter, mode, scene);
}

void GraphicsRendererInfoPreview::save()
{
    painter->save();
}

void GraphicsRendererInfoPreview::restore()
{
    painter->restore();
}

void GraphicsRendererInfoPreview::clipToNode(SNode *node)
{
    // Saves even when the node is null or has no clip path, so each call needs exactly one
    // matching restore().
    painter->save();
    if (node && node->hasClipPath())
        painter->setClipPath(Nodes::forPainter(node->effectiveClipPath(false)), Qt::IntersectClip);
}

void GraphicsRendererInfoPreview::applyTransform(bool combine)
{
    painter->setWorldTransform(active(), combine);
}

void GraphicsRendererInfoPreview::setOpacity(double opacity)
{
    painter->setOpacity(opacity);
}

void GraphicsRendererInfoPreview::setNodeTransform(SNode *node)
{
    current = Nodes::getTransform(node, base);
    useCurrent = false;
}

void GraphicsRendererInfoPreview::setTransform(const QTransform &transform)
{
    // The given transform acts first and the base after it, so callers work in coordinates below
    // the base.
    current = transform * base;
    useCurrent = true;
}

QRectF GraphicsRendererInfoPreview::mapRect(const QRectF &rect) const
{
    return active().mapRect(rect);
}

void GraphicsRendererInfoPreview::paintConstructionLines(QPainter *painter, const GraphicsDisplayInfo &info)
{
    const auto lines = info.constructionLineNodes();
    if (!painter || lines.empty())
        return;
    painter->save();
    painter->setTransform(info.transform(), true);
    const QTransform remembered = painter->transform();
    for (SNode *node : lines) {
        if (!node->isVisible() || node->isDeleted())
            continue;
        painter->setTransform(node->getTransform() * QTransform::fromTranslate(node->getOffset().x(), node->getOffset().y()),
                              true);
        node->render(painter, 18, info.transform());
        // Sets the remembered transform outright instead of combining; otherwise each line would
        // inherit the transforms of the lines before it.
        painter->setTransform(remembered, false);
    }
    painter->restore();
}

void GraphicsRendererInfoPreview::paintMarkers(QPainter *painter, const std::vector<QPointF> &points, double size,
                                               const QPen &pen, const QBrush &brush)
{
    if (!painter)
        return;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    // Size 6 at point (10, 20) gives the rectangle from (7, 17) to (13, 23).
    for (const QPointF &p : points)
        painter->drawRect(QRectF(p.x() - size / 2, p.y() - size / 2, size, size));
    painter->restore();
}
