#include "common/svg/graphicsrendererinfo.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/utilities/common/mathutil.h"

#include <algorithm>

void GraphicsRendererInfo::renderTree(SNode *root, std::unique_ptr<GraphicsRendererInfo> &info)
{
    if (!root || !info)
        return;
    std::unique_ptr<GraphicsRendererInfo> copy = info->clone();
    renderNode(root, copy, Nodes::sceneTransform(root), 1.0);
    info->restore();
}

void GraphicsRendererInfo::renderNode(SNode *node, std::unique_ptr<GraphicsRendererInfo> &info,
                                      const QTransform &transform, double parentOpacity)
{
    if (!node || !info->isEnabled())
        return;
    const bool hasChildren = !node->childList().empty();
    const double opacity = effectiveOpacity(node, parentOpacity);
    if (opacity < 0.001)
        return;
    const QRectF rect = nodeRect(node);
    info->setTransform(transform);
    // In floating point: a page-sized or unbounded node maps beyond the
    // range of integer device coordinates.
    const QRectF device = info->mapRect(rect).adjusted(-2, -2, 2, 2).normalized();
    const bool drawSelf = !device.isEmpty();
    if (!drawSelf && !hasChildren)
        return;
    // The caller hands each node its own copy of the renderer state.
    renderNodeContent(node, info, transform, opacity, drawSelf);
}

void GraphicsRendererInfo::renderNodeContent(SNode *node, std::unique_ptr<GraphicsRendererInfo> &info,
                                             const QTransform &transform, double opacity, bool drawSelf)
{
    const bool hasChildren = !node->childList().empty();
    const bool clips = node->hasClipPath() && node->isClipActive();
    if (drawSelf || (hasChildren && clips))
        info->applyTransform(false);
    if (drawSelf) {
        info->save();
        info->setOpacity(opacity);
        if (!node->isDeleted())
            info->drawNode(node, info->pageIndex);
        info->restore();
    }
    if (hasChildren) {
        if (clips)
            info->clipToNode(node);
        for (SNode *child : node->getChildren()) {
            if (child->getType() == SNode::TypePage)
                ++info->pageIndex;
            const QTransform childTransform = child->getTransform()
                * QTransform::fromTranslate(child->getOffset().x(), child->getOffset().y()) * transform;
            std::unique_ptr<GraphicsRendererInfo> copy = info->clone();
            renderNode(child, copy, childTransform, opacity);
        }
        if (clips)
            info->restore();
    }
}

QTransform GraphicsRendererInfo::rectToRectTransform(const QRectF &target, const QRectF &source, int mode)
{
    double sx = target.width() / source.width();
    double sy = target.height() / source.height();
    if (mode == 1)
        sx = sy = std::min(sx, sy);
    else if (mode == 2)
        sx = sy = std::max(sx, sy);
    QTransform t;
    t.translate(target.left(), target.top());
    t.scale(sx, sy);
    t.translate(-source.left(), -source.top());
    return t;
}

double GraphicsRendererInfo::effectiveOpacity(const SNode *node, double parentOpacity)
{
    return node->getParent() ? node->getOpacity() * parentOpacity : node->getOpacity();
}

QRectF GraphicsRendererInfo::nodeRect(const SNode *node)
{
    QRectF r = node->cachedVisibleBoundingRect();
    adjustEmptyRect(r);
    return r;
}

void GraphicsRendererInfo::adjustEmptyRect(QRectF &rect)
{
    if (MathUtil::isFuzzyZero(rect.width()))
        rect.adjust(-1e-5, 0, 1e-5, 0);
    if (MathUtil::isFuzzyZero(rect.height()))
        rect.adjust(0, -1e-5, 0, 1e-5);
}
