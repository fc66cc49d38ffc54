#pragma once

#include "common/gui/ui_overrides/zgraphicsbase.h"

#include <QColor>
#include <QDateTime>
#include <QPolygonF>

class SNode;

#include <unordered_set>
#include <vector>

// Top layer: origin marker, construction lines, reference lines, the
// selection frame with its handles and pivot, snap indicators, camera
// request indicators and registration marks; its drags create the undo
// commands of resizing, rotating, moving references and construction lines.
class ZGraphicsOverlay : public ZGraphicsBase
{
    Q_OBJECT
public:
    struct FlashIndicator {
        QDateTime start;
        QRectF rect; // inches of the machine table
        int kind = 0; // 0 pulsing, 1 pending region, 2 generated region
    };

    ZGraphicsOverlay(std::shared_ptr<GraphicsDisplayInfo> displayInfo, QQuickItem *parent);

    QColor borderColor() const { return border; }
    bool setBorderColor(const QColor &value);
    Qt::CursorShape getHandleCursor(int handle, bool active) const;
    const std::vector<FlashIndicator> &flashes() const { return flashIndicators; }
    bool repaintsEveryFrame() const { return repaintEveryFrame; }

    // Hit test in view coordinates (public for tests and tools).
    std::pair<int, QVariant> interactionAt(const QPointF &viewPosition) { return getInteractionAt(viewPosition); }

public slots:
    void flashPendingHighResolutionImageIndicator(const QRectF &rect, bool isGeneratedRoi);
    void flashPulsingHighResolutionIndicator(const QPointF &center);
    void resetPendingHighResolutionIndicators();
    bool handleHoverMoveEvent() override;
    void handleHoverEnterEvent() override {}
    void handleHoverExitEvent() override;
    bool handleMousePressEvent() override;
    bool handleMouseMoveEvent() override;
    bool handleMouseReleaseEvent() override;
    bool handleTouchPressEvent() override { return false; }
    bool handleTouchMoveEvent() override { return false; }
    bool handleTouchReleaseEvent() override { return false; }

protected:
    std::pair<bool, Qt::CursorShape> getInteractionCursor(int interaction, const QVariant &data, bool active) override;
    std::pair<int, QVariant> getInteractionAt(const QPointF &viewPosition) override;
    void paintLayer(QPainter *painter) override;

private:
    QRectF viewSelectionRect() const;
    std::vector<QPolygonF> handleSquares() const;
    QPolygonF rotationBand() const;
    // Whether the topmost item within the pointer's reach of view point p is
    // one of the chosen items.
    bool onSelectedItem(const QPointF &p) const;
    QPointF snappedOffset(const std::vector<QPointF> &points, const std::unordered_set<SNode *> &exclude);
    void paintOrigin(QPainter *painter);
    void paintSelection(QPainter *painter);
    void paintSnaps(QPainter *painter);
    void paintFlashes(QPainter *painter);
    void paintMarks(QPainter *painter);
    void paintCentering(QPainter *painter);
    void paintHatching(QPainter *painter);
    void paintReferences(QPainter *painter);

    std::vector<FlashIndicator> flashIndicators;
    QColor border = Qt::lightGray;
};
