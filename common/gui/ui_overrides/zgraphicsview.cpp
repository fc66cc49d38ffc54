/*
 * Draws the drawing layer and turns pointer and wheel input into selecting, moving, zooming and
 * scrolling. The state is shared through GraphicsDisplayInfo: the handlers change it, its signals
 * lead back to repaints, and paintLayer() passes a snapshot of it to the render cache. A press
 * works on the pending interaction, in the form getInteractionAt() returns; move and release work
 * on displayInfo->interaction(). Moves go through the undo manager, with snapCarry linking one
 * drag step to the next.
 */
#include "common/gui/ui_overrides/zgraphicsview.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/movecommand.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"

#include <QDebug>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {
bool relativeEqual(double a, double b)
{
    // The allowed difference shrinks with the values: 800 against 800.5 would need 800 >= 5e11 and
    // counts as different. Zero equals only zero, and two zeros pass because the comparison is >=.
    return std::min(std::abs(a), std::abs(b)) >= std::abs(a - b) * 1e12;
}
} // namespace

// The base is constructed before lastGeometry, so x() to height() can already be read for the
// starting rectangle. As info is moved into the base, the body has to use displayInfo.
ZGraphicsView::ZGraphicsView(std::shared_ptr<GraphicsDisplayInfo> info, QQuickItem *parent)
    : ZGraphicsBase(std::move(info), parent), lastGeometry(x(), y(), width(), height())
{
    auto repaint = [this] { updateView(); };
    // This signal carries a rectangle, so it goes to the updateView() overload that takes one; the
    // connections below call the one without arguments and repaint for any change.
    connect(displayInfo.get(), &GraphicsDisplayInfo::requestViewUpdate, this,
            qOverload<const QRectF &>(&ZGraphicsBase::updateView));
    connect(displayInfo.get(), &GraphicsDisplayInfo::transformChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::selectedItemsChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::itemBoundsChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::showHighContrastChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::highResolutionImageBufferChanged, this, repaint);
    connect(this, &QQuickItem::widthChanged, this, &ZGraphicsView::handleGeometryChange);
    connect(this, &QQuickItem::heightChanged, this, &ZGraphicsView::handleGeometryChange);
}

QRectF ZGraphicsView::paddedViewport(double left, double right, double top, double bottom) const
{
    // adjusted() takes left, top, right, bottom, unlike this parameter list. In an 800 by 600
    // view, paddings of 100 left and 50 top leave 700 by 550 starting at (100, 50).
    return boundingRect().adjusted(left, top, -right, -bottom);
}

void ZGraphicsView::centerOnScenePoint(const QPointF &scenePoint, double left, double right, double top,
                                       double bottom)
{
    // The scene point now shown in the middle of the padded area; its distance to the wanted point
    // is how far the view's corner has to travel.
    const QPointF center = displayInfo->mapToScene(paddedViewport(left, right, top, bottom).center());
    displayInfo->translateSceneTopLeft(scenePoint - center);
}

void ZGraphicsView::fitSceneRect(const QRectF &sceneRect, double left, double right, double top, double bottom,
                                 double margin)
{
    if (sceneRect.isNull())
        return;
    // The scale is set to 1 before measuring, so that the size ratio found below is itself the new
    // scale and not a factor on the old one.
    displayInfo->setSceneScale(1.0);
    const QRectF target = paddedViewport(left, right, top, bottom).adjusted(margin, margin, -margin, -margin);
    if (target.isNull() || target.width() <= 0 || target.height() <= 0)
        return;
    const QRectF mapped = displayInfo->transform().mapRect(sceneRect);
    // A rectangle that is flat in one direction passes the isNull() test at the top, which needs
    // both sides to be zero, and is stopped here before its zero side becomes a divisor.
    if (mapped.isNull() || mapped.width() <= 0 || mapped.height() <= 0)
        return;
    // The smaller ratio makes both sides fit: a target of 700 by 500 and a mapped size of 350 by
    // 100 give 2 and 5, so the scale is 2.
    const double s = std::min(target.height() / mapped.height(), target.width() / mapped.width());
    QTransform t;
    t.scale(s, s);
    t.translate(-displayInfo->sceneTopLeft().x(), -displayInfo->sceneTopLeft().y());
    // The scene top-left is what the view's own corner shows: the rectangle's
    // centre goes to the middle of the padded area once the top-left is the
    // rectangle's centre less the distance from that corner to the middle.
    // (Taken from the margin's corner instead, it lay a margin up and to the
    // left of the middle, its top or left edge against the view's.)
    const QTransform inv = t.inverted();
    const QPointF topLeft = inv.map(boundingRect().topLeft());
    const QPointF center = inv.map(target.center());
    displayInfo->setSceneScaleAndTopLeft(s, sceneRect.center() - center + topLeft);
}

void ZGraphicsView::handleGeometryChange()
{
    const QRectF g(x(), y(), width(), height());
    if (relativeEqual(g.x(), lastGeometry.x()) && relativeEqual(g.y(), lastGeometry.y())
        && relativeEqual(g.width(), lastGeometry.width()) && relativeEqual(g.height(), lastGeometry.height()))
        return;
    const QRectF old = lastGeometry;
    // Stored before the signal goes out, so a slot that leads back here with the same geometry
    // finds nothing changed and the signal does not repeat.
    lastGeometry = g;
    emit geometryHasChanged(g, old);
}

std::pair<int, QVariant> ZGraphicsView::getInteractionAt(const QPointF &viewPosition)
{
    if (displayInfo->tool() == PreviewTypes::ToolSelection) {
        if (auto doc = displayInfo->svgDoc()) {
            // The node travels in the QVariant as an SNode pointer; handleMousePressEvent() takes
            // it out as the same type. With another tool, no document or no node hit, the result
            // is the rubber band.
            if (SNode *node = doc->firstChildTouchingRect(hitRectAround(viewPosition), -1))
                return {GraphicsDisplayInfo::INTERACTION_MOVE_ITEMS, QVariant::fromValue(node)};
        }
    }
    return {GraphicsDisplayInfo::INTERACTION_RUBBER_BAND, QVariant()};
}

std::pair<bool, Qt::CursorShape> ZGraphicsView::getInteractionCursor(int interaction, const QVariant &, bool)
{
    if (interaction == GraphicsDisplayInfo::INTERACTION_MOVE_ITEMS)
        return {true, Qt::SizeAllCursor};
    if (interaction == GraphicsDisplayInfo::INTERACTION_RUBBER_BAND)
        return {true, Qt::CrossCursor};
    return {false, Qt::ArrowCursor};
}

bool ZGraphicsView::handleMousePressEvent()
{
    const auto modifiers = displayInfo->pointer().modifiers;
    if (pendingInteraction == GraphicsDisplayInfo::INTERACTION_MOVE_ITEMS) {
        SNode *node = pendingInteractionData.value<SNode *>();
        if (!node) {
            qCritical() << "Attempted to drag null item";
            return false;
        }
        // The modifiers are compared exactly, so Shift held together with another modifier does
        // not count as Shift, here or in the rubber-band branch. The snaps come second because
        // they are computed from the selection this call leaves.
        displayInfo->standardItemSelection(node, modifiers == Qt::ShiftModifier);
        displayInfo->setSnaps(displayInfo->constructionSnaps(displayInfo->selectedItemSet()));
        return true;
    }
    if (pendingInteraction == GraphicsDisplayInfo::INTERACTION_RUBBER_BAND) {
        if (modifiers != Qt::ShiftModifier)
            displayInfo->clearSelectedItems();
        return false;
    }
    return false;
}

bool ZGraphicsView::handleMouseMoveEvent()
{
    const auto &s = displayInfo->pointer();
    switch (displayInfo->interaction()) {
    case GraphicsDisplayInfo::INTERACTION_MOVE_ITEMS: {
        const QPointF delta = s.currentScene - s.previousScene;
        std::vector<QPointF> points = displayInfo->selectionLocations();
        // The points are tested where the pointer alone would have taken them: snapCarry takes
        // back the previous step's snap, otherwise a snapped item could not follow the pointer
        // away again.
        for (QPointF &p : points)
            p += delta + snapCarry;
        const auto selected = displayInfo->selectedItemSet();
        displayInfo->setTempSnaps(displayInfo->constructionSnapsNear(points, selected));
        const QPointF offset = displayInfo->pointSnapOffset(points, displayInfo->allSnaps(), 10);
        // With an item at 100 and a snap at 108, a pointer step of 6 tests 106, gets offset 2,
        // moves the item by 8 and carries -2. A further step of 1 tests 107, gets offset 1 and
        // moves it by 0, so it stays on the snap.
        const QPointF step = delta + snapCarry + offset;
        UndoRedoManager::inst().addUndoCommand(
            new MoveCommand(displayInfo->interactionId(), selected, s.modifiers, step, displayInfo));
        snapCarry = -offset;
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_RUBBER_BAND:
        displayInfo->setSelectionRect(QRectF(s.pressScene, s.currentScene).normalized(), 0.0, true);
        return true;
    default:
        return false;
    }
}

bool ZGraphicsView::handleMouseReleaseEvent()
{
    switch (displayInfo->interaction()) {
    case GraphicsDisplayInfo::INTERACTION_MOVE_ITEMS: {
        // Uses the same reach of 10 as the move steps.
        const auto snap = displayInfo->findPointSnap(displayInfo->lastKnownPointsOfInterest(),
                                                     displayInfo->allSnaps(), 10);
        if (snap.found)
            displayInfo->setSelectionCenter(snap.entry.point);
        break;
    }
    case GraphicsDisplayInfo::INTERACTION_RUBBER_BAND: {
        // Read before the next line empties the stored rectangle. If it is not a temporary one, it
        // does not come from a rubber band, and an empty rectangle is used instead.
        const QRectF rect = displayInfo->isSelectionTemporary() ? displayInfo->storedSelectionRect() : QRectF();
        displayInfo->setSelectionRect(QRectF(), 0.0, true);
        if (auto doc = displayInfo->svgDoc()) {
            // Alt also takes nodes the rectangle merely touches; without it they have to lie
            // within it.
            const auto nodes = (displayInfo->pointer().modifiers & Qt::AltModifier)
                                   ? doc->childrenTouchingRect(rect, -1, false)
                                   : doc->childrenWithinRect(rect);
            displayInfo->setSelectedItems(std::unordered_set<SNode *>(nodes.begin(), nodes.end()));
        }
        break;
    }
    default:
        break;
    }
    return false;
}

double ZGraphicsView::wheelZoomFactor(const QPoint &angleDelta)
{
    const int sum = angleDelta.x() + angleDelta.y();
    // Without this exit a zero sum would reach the division below with s at 0.
    if (sum == 0)
        return 1.0;
    const double s = std::abs(sum) / 100.0;
    return sum > 0 ? s : 1.0 / s;
}

void ZGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (!event) {
        qCritical() << "Cannot handle null wheel event";
        return;
    }
    if (displayInfo->userMode() == GraphicsDisplayInfo::MODE_NO_INTERACTION)
        return;
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const double scale = displayInfo->sceneScale();
        // Dividing by the scale keeps the scroll distance on screen about the same at different
        // zooms: a delta of 120 gives 30 scene units at scale 1 and 15 at scale 2. Shift swaps the
        // axes, so an upright wheel scrolls sideways.
        QPointF d(qRound(qRound(delta.x() / scale) / 4.0), qRound(qRound(delta.y() / scale) / 4.0));
        if (event->modifiers() & Qt::ShiftModifier)
            d = QPointF(d.y(), d.x());
        displayInfo->translateSceneTopLeft(-d);
    } else {
        const double factor = wheelZoomFactor(delta);
        if (factor != 1.0)
            displayInfo->setSceneScaleAnchored(factor * displayInfo->sceneScale(), event->position());
    }
    event->accept();
}

void ZGraphicsView::dropCachedContent()
{
    contentCache.invalidate();
}

ZContentRenderCache::Scene ZGraphicsView::contentScene() const
{
    ZContentRenderCache::Scene scene;
    scene.doc = displayInfo->svgDoc();
    scene.sceneTransform = displayInfo->transform();
    scene.paintTransform = paintTransform;
    scene.itemBounds = displayInfo->itemBounds();
    scene.resolution = displayInfo->resolution();
    scene.highContrast = displayInfo->showHighContrast();
    return scene;
}

void ZGraphicsView::paintLayer(QPainter *painter)
{
    contentCache.paint(painter, contentScene());
    // In centering mode each paint of this layer also asks the overlay to update, so that what it
    // draws for centering follows the content.
    if (displayInfo->centeringModeOn())
        emit displayInfo->requestOverlayUpdate(QRectF());
}
