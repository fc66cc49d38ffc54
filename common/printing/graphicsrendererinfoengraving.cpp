/*
 * Drives a painter for a document walk, letting through only the nodes in a given set. The
 * constructor sets up the clips and the mapping from source to target. After that, setTransform
 * and setNodeTransform only record which transform is in effect, and the painter follows at the
 * next applyTransform. Painter and node set are borrowed and must outlive this object and its
 * clones.
 */
#include "common/printing/graphicsrendererinfoengraving.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"

#include <QPainter>
#include <QPainterPath>

GraphicsRendererInfoEngraving::GraphicsRendererInfoEngraving(QPainter *painter, const QRectF &target,
                                                             const QRectF &source, bool pageClip,
                                                             const QPolygonF &pageClipPolygon,
                                                             const std::set<SNode *> *nodes, int mode)
    : m_painter(painter), m_baseTransform(rectToRectTransform(target, source, mode)), m_nodes(nodes)
{
    m_painter->save();
    // Set before the base transform, so target is read in the painter's incoming coordinates; the
    // page polygon below comes after it and is read in source coordinates.
    m_painter->setClipRect(target, Qt::IntersectClip);
    m_painter->setWorldTransform(m_baseTransform, true);
    if (pageClip) {
        QPainterPath clip;
        clip.addPolygon(pageClipPolygon);
        clip.closeSubpath();
        m_painter->setClipPath(clip, Qt::IntersectClip);
    }
}

std::unique_ptr<GraphicsRendererInfo> GraphicsRendererInfoEngraving::clone() const
{
    return std::make_unique<GraphicsRendererInfoEngraving>(*this);
}

void GraphicsRendererInfoEngraving::drawNode(SNode *node, int)
{
    // A null set draws nothing, rather than everything.
    if (m_nodes && m_nodes->count(node))
        node->render(m_painter, 16, QTransform());
}

void GraphicsRendererInfoEngraving::save()
{
    m_painter->save();
}

void GraphicsRendererInfoEngraving::restore()
{
    m_painter->restore();
}

void GraphicsRendererInfoEngraving::clipToNode(SNode *node)
{
    // Saved before the test, so the caller can pair each call with a restore whether or not the
    // node has a clip path.
    m_painter->save();
    if (!node->hasClipPath())
        return;
    m_painter->setClipPath(node->isClipActive() ? Nodes::forPainter(node->effectiveClipPath(false)) : QPainterPath(),
                           Qt::IntersectClip);
}

void GraphicsRendererInfoEngraving::applyTransform(bool combine)
{
    // The recorded transform already includes the base one, so with combine false it can replace
    // the painter's transform outright.
    m_painter->setWorldTransform(inEffect(), combine);
}

void GraphicsRendererInfoEngraving::setOpacity(double opacity)
{
    m_painter->setOpacity(opacity);
}

void GraphicsRendererInfoEngraving::setNodeTransform(SNode *)
{
    // The node is not consulted: this goes back to the base transform until the next setTransform.
    m_nodeTransformInEffect = false;
}

void GraphicsRendererInfoEngraving::setTransform(const QTransform &transform)
{
    // Qt applies the left factor first: the given transform, then source to target.
    m_nodeTransform = transform * m_baseTransform;
    m_nodeTransformInEffect = true;
}

QRectF GraphicsRendererInfoEngraving::mapRect(const QRectF &rect) const
{
    return inEffect().mapRect(rect);
}
