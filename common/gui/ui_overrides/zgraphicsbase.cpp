/*
 * Runs the input and repaint steps that the layers share. Each call method prepares state, runs
 * the layer's matching handle method and, where needed, settles the interaction and cursor
 * afterwards. An interaction is first held as pending in the layer and becomes visible to others
 * when startInteraction puts it into displayInfo, which the layers consult before accepting a
 * press. Repaint requests are merged by updateView until paint clears them and calls paintLayer.
 */
#include "common/gui/ui_overrides/zgraphicsbase.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/utilities/point/pointcomparison.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QPixmap>

ZGraphicsBase::ZGraphicsBase(std::shared_ptr<GraphicsDisplayInfo> info, QQuickItem *parent)
    : QQuickPaintedItem(parent), displayInfo(std::move(info))
{
    setAntialiasing(true);
    setSmooth(true);
}

void ZGraphicsBase::paint(QPainter *painter)
{
    if (!painter) {
        qCritical() << "Attempted to paint QQuickItem with null painter";
        return;
    }
    // Cleared before paintLayer, so that a request made during painting starts a new pending area
    // instead of merging into the one being drawn.
    updatePending = false;
    pendingUpdateRect = QRectF();
    paintTransform = painter->transform();
    transformPainterToViewCoordinates(painter);
    paintLayer(painter);
}

void ZGraphicsBase::transformPainterToViewCoordinates(QPainter *painter)
{
    if (!painter) {
        qCritical() << "Attempted to set transform of null painter";
        return;
    }
    painter->setTransform(paintTransform);
}

void ZGraphicsBase::transformPainterToSceneCoordinates(QPainter *painter)
{
    if (!painter) {
        qCritical() << "Attempted to set transform of null painter";
        return;
    }
    // Qt applies the left factor first: scene to view, then view to device. With x * 2 + 10
    // followed by a device factor of 1.5, scene x 5 becomes 20 and then 30; the reverse order
    // would give 25.
    painter->setTransform(displayInfo->transform() * paintTransform);
}

// Interaction 0 clears everything, including the shared state. With pendingOnly the request is
// remembered in this layer and displayInfo is left alone.
void ZGraphicsBase::startInteraction(int interaction, const QVariant &data, bool pendingOnly)
{
    if (interaction == 0) {
        activeInteraction = 0;
        pendingInteraction = 0;
        pendingInteractionData = QVariant();
        displayInfo->setInteraction(GraphicsDisplayInfo::INTERACTION_NONE, QVariant());
    } else if (pendingOnly) {
        pendingInteraction = interaction;
        pendingInteractionData = data;
    } else {
        activeInteraction = interaction;
        // The move methods pass pendingInteractionData itself as data, so it must be handed on
        // before that member is cleared below.
        displayInfo->setInteraction(GraphicsDisplayInfo::MouseInteractionMode(interaction), data);
        pendingInteraction = 0;
        pendingInteractionData = QVariant();
    }
}

void ZGraphicsBase::stopInteraction()
{
    // This resets the shared interaction whoever started it, so callers first check that none is
    // running or that it is their own.
    startInteraction(0, QVariant(), false);
}

std::pair<int, QVariant> ZGraphicsBase::interactionUnder(const QPointF &viewPosition)
{
    if (!displayInfo->canInteractWithArtwork())
        return {0, QVariant()};
    return getInteractionAt(viewPosition);
}

void ZGraphicsBase::captureStart()
{
    // Taken before a press can be refused, so these values describe the selection at the latest
    // press even if the layer ignores it.
    startSelectionRect = displayInfo->selectedItemsBoundingRect();
    startSelectionCenter = displayInfo->selectionCenter();
    startSelectionAngle = displayInfo->selectionAngle();
    snapCarry = QPointF();
}

bool ZGraphicsBase::callHoverMoveEvent()
{
    const auto under = interactionUnder(displayInfo->pointer().hoverView);
    hoverInteraction = under.first;
    hoverInteractionData = under.second;
    const bool handled = handleHoverMoveEvent();
    // Kept in its own variable so that the cursor is updated even when the handler returned true.
    // It reads the hover fields set above.
    const bool cursor = updateCursor();
    return handled || cursor;
}

void ZGraphicsBase::callHoverEnterEvent()
{
    handleHoverEnterEvent();
}

void ZGraphicsBase::callHoverExitEvent()
{
    hoverInteraction = 0;
    hoverInteractionData = QVariant();
    handleHoverExitEvent();
}

bool ZGraphicsBase::callMousePressEvent()
{
    captureStart();
    if (displayInfo->userMode() == GraphicsDisplayInfo::MODE_NO_INTERACTION || displayInfo->interaction() != 0)
        return false;
    const auto &s = displayInfo->pointer();
    if (s.pressButtons == Qt::LeftButton && displayInfo->userMode() == GraphicsDisplayInfo::MODE_FULL_EDIT) {
        const auto under = interactionUnder(s.currentView);
        startInteraction(under.first, under.second, true);
    } else {
        stopInteraction();
    }
    const bool handled = handleMousePressEvent();
    updateCursor();
    // A grab found under the pointer claims the press even if the handler declined it.
    return handled || pendingInteraction != 0;
}

bool ZGraphicsBase::callMouseMoveEvent()
{
    const auto &s = displayInfo->pointer();
    // The larger of the x and y distances counts: a move of (3, 3) stays pending, while (4, 0)
    // starts the interaction. The handler below then already sees it as active.
    if (displayInfo->interaction() == 0 && pendingInteraction != 0 && s.pressButtons == Qt::LeftButton
        && PointComparison::chebyshevDistance(s.currentView, s.pressView) > 3)
        startInteraction(pendingInteraction, pendingInteractionData, false);
    const bool handled = handleMouseMoveEvent();
    updateCursor();
    return handled;
}

bool ZGraphicsBase::callMouseReleaseEvent()
{
    const bool handled = handleMouseReleaseEvent();
    // The handler has run with the interaction still active. It is ended here only if this layer
    // started it, so a release cannot cancel one owned by another layer.
    if (displayInfo->interaction() != 0 && displayInfo->interaction() == activeInteraction)
        stopInteraction();
    activeInteraction = 0;
    pendingInteraction = 0;
    pendingInteractionData = QVariant();
    updateCursor();
    return handled;
}

bool ZGraphicsBase::callTouchPressEvent()
{
    captureStart();
    if (displayInfo->userMode() == GraphicsDisplayInfo::MODE_NO_INTERACTION || displayInfo->interaction() != 0)
        return false;
    // Touch does no hit test here, so a pending interaction has to come from the handler.
    stopInteraction();
    const bool handled = handleTouchPressEvent();
    return handled || pendingInteraction != 0;
}

bool ZGraphicsBase::callTouchMoveEvent()
{
    const auto &s = displayInfo->pointer();
    if (displayInfo->interaction() == 0 && pendingInteraction != 0
        && PointComparison::chebyshevDistance(s.touchView, s.touchStartView) > 3)
        startInteraction(pendingInteraction, pendingInteractionData, false);
    return handleTouchMoveEvent();
}

bool ZGraphicsBase::callTouchReleaseEvent()
{
    const bool handled = handleTouchReleaseEvent();
    if (displayInfo->interaction() != 0 && displayInfo->interaction() == activeInteraction)
        stopInteraction();
    activeInteraction = 0;
    pendingInteraction = 0;
    pendingInteractionData = QVariant();
    return handled;
}

bool ZGraphicsBase::updateCursor()
{
    std::pair<bool, Qt::CursorShape> cursor{false, Qt::ArrowCursor};
    // A running interaction decides the cursor ahead of whatever is hovered, even if another layer
    // started it.
    if (displayInfo->interaction() != 0)
        cursor = getInteractionCursor(displayInfo->interaction(), displayInfo->interactionData(), true);
    else if (displayInfo->userMode() == GraphicsDisplayInfo::MODE_FULL_EDIT)
        cursor = getInteractionCursor(hoverInteraction, hoverInteractionData, false);
    else {
        unsetCursor();
        return false;
    }
    if (cursor.first) {
        setCursorShape(cursor.second);
        return true;
    }
    unsetCursor();
    return false;
}

void ZGraphicsBase::setCursorShape(Qt::CursorShape shape)
{
    // BitmapCursor selects the rotate image, with its hot spot in the middle. If the image cannot
    // be loaded, a cross is used.
    if (shape == Qt::BitmapCursor) {
        static const QPixmap pixmap(":/images/RotateCursor.png");
        if (!pixmap.isNull()) {
            setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
            return;
        }
        setCursor(QCursor(Qt::CrossCursor));
        return;
    }
    setCursor(QCursor(shape));
}

QRectF ZGraphicsBase::hitRectAround(const QPointF &p) const
{
    // The square is 12 view pixels wide at any zoom, so at scale 2 it covers 6 scene units.
    return QRectF(displayInfo->mapToScene(p - QPointF(6, 6)), displayInfo->mapToScene(p + QPointF(6, 6)));
}

void ZGraphicsBase::frameUpdateReceived()
{
    if (repaintEveryFrame)
        updateView();
}

void ZGraphicsBase::updateScene(const QRectF &area)
{
    if (area.isNull()) {
        updateView();
        return;
    }
    updateView(displayInfo->transform().mapRect(area));
}

void ZGraphicsBase::updateScene()
{
    updateView();
}

void ZGraphicsBase::updateFullScene()
{
    updateView();
}

void ZGraphicsBase::updateView(const QRectF &areaIn)
{
    QRectF area = areaIn;
    // A null area means the whole item and absorbs any other. Otherwise the bounding rectangle is
    // kept: x ranges 0 to 10 and 20 to 30 merge into 0 to 30.
    if (updatePending)
        area = (pendingUpdateRect.isNull() || area.isNull()) ? QRectF() : pendingUpdateRect.united(area);
    updatePending = true;
    pendingUpdateRect = area;
    // Rounding outwards keeps partly covered edge pixels in the repaint: 1.2 to 3.5 becomes 1 to
    // 4.
    update(area.isNull() ? QRect() : area.toAlignedRect());
}

void ZGraphicsBase::updateView()
{
    updateView(QRectF());
}

void ZGraphicsBase::updateFullView()
{
    updateView(QRectF());
}
