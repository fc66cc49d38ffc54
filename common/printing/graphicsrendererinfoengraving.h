/*
 * Declares a renderer that paints through a borrowed painter. It tracks one transform at a time,
 * either the base mapping or the last one set, and uses it both for the painter and for mapping
 * rectangles.
 */
#pragma once

#include "common/svg/graphicsrendererinfo.h"

#include <QPolygonF>
#include <QTransform>

#include <set>

class QPainter;

// Paints only the nodes of one process onto a tile canvas.
class GraphicsRendererInfoEngraving : public GraphicsRendererInfo
{
public:
    GraphicsRendererInfoEngraving(QPainter *painter, const QRectF &target, const QRectF &source, bool pageClip,
                                  const QPolygonF &pageClipPolygon, const std::set<SNode *> *nodes, int mode);
    // A copy shares the painter and does not repeat the constructor's save and clipping.
    GraphicsRendererInfoEngraving(const GraphicsRendererInfoEngraving &other) = default;

    std::unique_ptr<GraphicsRendererInfo> clone() const override;
    bool isEnabled() const override { return true; }
    int renderMode() const override { return 16; }
    void drawNode(SNode *node, int pageIndex) override;
    void save() override;
    void restore() override;
    void clipToNode(SNode *node) override;
    void applyTransform(bool combine) override;
    void setOpacity(double opacity) override;
    void setNodeTransform(SNode *node) override;
    void setTransform(const QTransform &transform) override;
    QRectF mapRect(const QRectF &rect) const override;

private:
    // Refers to a member, so the result changes with the next setTransform.
    const QTransform &inEffect() const { return m_nodeTransformInEffect ? m_nodeTransform : m_baseTransform; }

    QPainter *m_painter;
    QTransform m_baseTransform;
    // Already multiplied by the base transform; read only while the flag below is set.
    QTransform m_nodeTransform;
    bool m_nodeTransformInEffect = false;
    // Not owned; null means that no node is drawn.
    const std::set<SNode *> *m_nodes;
};
