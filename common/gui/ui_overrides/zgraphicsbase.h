/*
 * Declares the split between fixed steps and layer behaviour: callers use the call methods, and
 * these invoke the pure virtual handle methods once hover, pending or selection state is ready.
 * Calling a handle method directly skips that preparation and the clean-up on release. Interaction
 * numbers are shared with displayInfo, and 0 means none throughout.
 */
#pragma once

#include <QQuickPaintedItem>
#include <QTransform>
#include <QVariant>

#include <memory>
#include <utility>

class GraphicsDisplayInfo;

// Base of the three painted layers of a job display: painting in view or
// scene coordinates, a merged repaint queue, and the protocol by which a
// layer claims a press and turns it into an interaction once the pointer
// has moved more than 3 pixels. The display item drives the entry points.
class ZGraphicsBase : public QQuickPaintedItem
{
    Q_OBJECT
public:
    ZGraphicsBase(std::shared_ptr<GraphicsDisplayInfo> displayInfo, QQuickItem *parent);

    void paint(QPainter *painter) override;

    bool isUpdatePending() const { return updatePending; }
    // A null rectangle means the whole item while isUpdatePending is true, and nothing otherwise.
    QRectF pendingUpdate() const { return pendingUpdateRect; }
    int pending() const { return pendingInteraction; }

public slots:
    bool callHoverMoveEvent();
    virtual bool handleHoverMoveEvent() = 0;
    void callHoverEnterEvent();
    virtual void handleHoverEnterEvent() = 0;
    void callHoverExitEvent();
    virtual void handleHoverExitEvent() = 0;
    virtual bool callMousePressEvent();
    virtual bool handleMousePressEvent() = 0;
    virtual bool callMouseMoveEvent();
    virtual bool handleMouseMoveEvent() = 0;
    virtual bool callMouseReleaseEvent();
    virtual bool handleMouseReleaseEvent() = 0;
    virtual bool callTouchPressEvent();
    virtual bool handleTouchPressEvent() = 0;
    virtual bool callTouchMoveEvent();
    virtual bool handleTouchMoveEvent() = 0;
    virtual bool callTouchReleaseEvent();
    virtual bool handleTouchReleaseEvent() = 0;
    void frameUpdateReceived();
    void updateScene(const QRectF &updateArea);
    void updateScene();
    void updateFullScene();
    void updateView(const QRectF &updateArea);
    void updateView();
    void updateFullView();

protected:
    // The first value tells whether to set the returned shape; false removes the item's cursor.
    // The active flag separates a running interaction from a hovered one.
    virtual std::pair<bool, Qt::CursorShape> getInteractionCursor(int interaction, const QVariant &data,
                                                                  bool active) = 0;
    // Reached through interactionUnder, which returns 0 without asking the layer while the artwork
    // cannot be interacted with.
    virtual std::pair<int, QVariant> getInteractionAt(const QPointF &viewPosition) = 0;
    // Called with the painter in view coordinates; a layer switches to scene coordinates itself.
    virtual void paintLayer(QPainter *painter) = 0;

    void transformPainterToViewCoordinates(QPainter *painter);
    void transformPainterToSceneCoordinates(QPainter *painter);
    void startInteraction(int interaction, const QVariant &data, bool pendingOnly);
    void stopInteraction();
    bool updateCursor();
    void setCursorShape(Qt::CursorShape shape);
    QRectF hitRectAround(const QPointF &viewPosition) const;
    std::pair<int, QVariant> interactionUnder(const QPointF &viewPosition);
    void captureStart();

    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
    QRectF startSelectionRect;
    QPointF startSelectionCenter;
    double startSelectionAngle = 0.0;
    QPointF snapCarry;
    // What this layer itself started, compared with the shared interaction on release to decide
    // whether to end it.
    int activeInteraction = 0;
    int pendingInteraction = 0;
    QVariant pendingInteractionData;
    int hoverInteraction = 0;
    QVariant hoverInteractionData;
    // While true, each frameUpdateReceived call requests a repaint of the whole item.
    bool repaintEveryFrame = false;
    bool updatePending = false;
    QRectF pendingUpdateRect;
    // The painter's transform on entry to paint, needed because setTransform replaces the
    // transform rather than adding to it.
    QTransform paintTransform;
};
