/*
 * Declares a layer that claims presses in its handlers rather than by hit testing, and leaves
 * ending an interaction to the release code of the base class.
 */
#pragma once

#include "common/gui/ui_overrides/zgraphicsbase.h"

#include <QColor>

// Bottom layer: the machine table, the camera image and the high-resolution
// camera buffer; panning by drag and by touch.
class ZGraphicsBackground : public ZGraphicsBase
{
    Q_OBJECT
public:
    ZGraphicsBackground(std::shared_ptr<GraphicsDisplayInfo> displayInfo, QQuickItem *parent);

    QColor backgroundColor() const { return color; }
    bool setBackgroundColor(const QColor &value);

public slots:
    bool handleHoverMoveEvent() override { return false; }
    void handleHoverEnterEvent() override {}
    void handleHoverExitEvent() override {}
    bool handleMousePressEvent() override;
    bool handleMouseMoveEvent() override;
    // Returning false does not keep a pan alive: callMouseReleaseEvent ends it after this call.
    bool handleMouseReleaseEvent() override { return false; }
    bool handleTouchPressEvent() override;
    bool handleTouchMoveEvent() override;
    bool handleTouchReleaseEvent() override { return false; }

protected:
    std::pair<bool, Qt::CursorShape> getInteractionCursor(int interaction, const QVariant &data, bool active) override;
    // 0 means that nothing here can be grabbed, so hovering falls through to the default cursor of
    // getInteractionCursor.
    std::pair<int, QVariant> getInteractionAt(const QPointF &) override { return {0, QVariant()}; }
    void paintLayer(QPainter *painter) override;

private:
    QColor color{238, 238, 238};
};
