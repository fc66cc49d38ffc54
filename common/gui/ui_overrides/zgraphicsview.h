#pragma once

#include "common/gui/ui_overrides/zcontentrendercache.h"
#include "common/gui/ui_overrides/zgraphicsbase.h"

// Content layer: the job's drawing; selecting, moving items, rubber-band
// selection, and wheel zoom and scroll.
class ZGraphicsView : public ZGraphicsBase
{
    Q_OBJECT
public:
    ZGraphicsView(std::shared_ptr<GraphicsDisplayInfo> displayInfo, QQuickItem *parent);

    QRectF paddedViewport(double left, double right, double top, double bottom) const;
    void centerOnScenePoint(const QPointF &scenePoint, double left, double right, double top, double bottom);
    void fitSceneRect(const QRectF &sceneRect, double left, double right, double top, double bottom, double margin);

    // Zoom factor of a wheel turn: 1.2 per notch in or out; 1 (no zoom) for
    // a turn whose deltas cancel out.
    static double wheelZoomFactor(const QPoint &angleDelta);

    // The next paint draws the whole drawing again instead of reusing or
    // mending the kept picture.
    void dropCachedContent();
    // How the last paint was made.
    ZContentRenderCache::Last lastContentPaint() const { return contentCache.last(); }
    // What the layer's picture depends on besides the nodes, as of the last paint.
    ZContentRenderCache::Scene contentScene() const;

signals:
    void geometryHasChanged(QRectF newGeometry, QRectF oldGeometry);

public slots:
    void handleGeometryChange();
    bool handleHoverMoveEvent() override { return false; }
    void handleHoverEnterEvent() override {}
    void handleHoverExitEvent() override {}
    bool handleMousePressEvent() override;
    bool handleMouseMoveEvent() override;
    bool handleMouseReleaseEvent() override;
    bool handleTouchPressEvent() override { return false; }
    bool handleTouchMoveEvent() override { return false; }
    bool handleTouchReleaseEvent() override { return false; }

protected:
    void wheelEvent(QWheelEvent *event) override;
    std::pair<bool, Qt::CursorShape> getInteractionCursor(int interaction, const QVariant &data, bool active) override;
    std::pair<int, QVariant> getInteractionAt(const QPointF &viewPosition) override;
    void paintLayer(QPainter *painter) override;

private:
    QRectF lastGeometry;
    ZContentRenderCache contentCache;
};
