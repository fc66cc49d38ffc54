/*
 * Paints selection frames, guide lines, snap markers and registration marks, and decides what a
 * pointer press would grab. getInteractionAt turns a view position into an interaction kind plus
 * its data; the press handler then prepares selection and snaps for the pending one, and the move
 * handler turns drag steps into undo commands or a new pivot position. Shared state sits in
 * displayInfo: handlers write to it, its change signals request repaints, and the paint methods
 * read it back. Hit testing and painting work in view pixels, while the commands take scene
 * coordinates. Flash indicators are kept in the overlay itself and are aged and dropped while
 * painting.
 */
#include "common/gui/ui_overrides/zgraphicsoverlay.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/graphicsrendererinfopreview.h"
#include "common/gui/undo-commands/createconstructioncommand.h"
#include "common/gui/undo-commands/movecommand.h"
#include "common/gui/undo-commands/referencecommand.h"
#include "common/gui/undo-commands/resizecommand.h"
#include "common/gui/undo-commands/rotatecommand.h"
#include "common/gui/undo-commands/setgrabnodecommand.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/colorutil.h"
#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <algorithm>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// A cosmetic pen keeps its width in device pixels whatever transform the painter has. Dash lengths
// count in pen widths, and the square caps lengthen a dash by half a width at both ends, so {2, 2}
// at width 1 shows about 3 pixels drawn and 1 left open.
QPen cosmeticPen(const QColor &color, double width, bool dashed = false)
{
    QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (dashed)
        pen.setDashPattern({2, 2});
    pen.setCosmetic(true);
    return pen;
}

// The pen getters build their pen once, on first use, and hand out a shared const reference. Code
// that needs another colour has to copy the pen first, as paintReferences does.
const QPen &underlayPen()
{
    static const QPen pen = cosmeticPen(Qt::white, 1);
    return pen;
}
const QPen &referencePen()
{
    static const QPen pen = cosmeticPen(Qt::black, 1, true);
    return pen;
}
const QPen &selectionPen()
{
    static const QPen pen = cosmeticPen(Qt::darkGray, 1, true);
    return pen;
}
const QPen &handlePen()
{
    static const QPen pen = cosmeticPen(Qt::gray, 2);
    return pen;
}
const QPen &centeringPen()
{
    static const QPen pen = [] {
        QColor c(Qt::green);
        c.setAlphaF(0.25);
        return cosmeticPen(c, 3, true);
    }();
    return pen;
}

// The first corner is repeated as the fifth point because paintSnaps draws the shape with
// drawPolyline, which doesn't close it.
QPolygonF diamond(const QPointF &c, double s)
{
    return QPolygonF({c + QPointF(0, s), c + QPointF(s, 0), c + QPointF(0, -s), c + QPointF(-s, 0), c + QPointF(0, s)});
}

// Fading formulas run past both ends of their range, while a painter's opacity has to lie between
// 0 and 1.
double clamp01(double x)
{
    return MathUtil::fuzzyClamp(x, 0.0, 1.0);
}
} // namespace

ZGraphicsOverlay::ZGraphicsOverlay(std::shared_ptr<GraphicsDisplayInfo> info, QQuickItem *parent)
    : ZGraphicsBase(std::move(info), parent)
{
    // The constructor's info argument has already been moved into the base class, so the
    // connections must go through displayInfo. Using `this` as the context object makes Qt drop
    // them when the overlay is destroyed, so the lambda can't run on a dead object.
    auto repaint = [this] { updateView(); };
    auto *i = displayInfo.get();
    connect(i, &GraphicsDisplayInfo::machineTableOriginChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::referencesUpdated, this, repaint);
    connect(i, &GraphicsDisplayInfo::toolChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::transformChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::selectionRectChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::selectionCenterChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::centeringModeChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::centeringCustomPosChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::centeringOffsetChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::interactionChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::hasBackgroundImageChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::registrationMarksChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::selectedRegistrationMarkChanged, this, repaint);
    connect(i, &GraphicsDisplayInfo::previousRegistrationMarksChanged, this, repaint);
    // This signal carries a rectangle, which goes straight to the updateView overload taking one;
    // the connections above call updateView without an area.
    connect(i, &GraphicsDisplayInfo::requestOverlayUpdate, this, qOverload<const QRectF &>(&ZGraphicsBase::updateView));
}

// Returns true when the colour really changed, so a caller can tell whether there is anything to
// announce or redraw. No repaint is requested here.
bool ZGraphicsOverlay::setBorderColor(const QColor &value)
{
    if (value == border)
        return false;
    border = value;
    return true;
}

// ---------------------------------------------------------------- geometry and hit test

QRectF ZGraphicsOverlay::viewSelectionRect() const
{
    const QRectF r = displayInfo->selectionRect();
    return r.isNull() ? QRectF() : displayInfo->mapRectToView(r);
}

// Handle index equals position in this list, clockwise from the top left: 0 is the top left
// corner, 1 the top side, 4 the bottom right corner, 7 the left side. getInteractionAt returns
// that index and getHandleCursor and the resize code rely on it, so the order must not change. The
// list is empty without a selection rectangle.
std::vector<QPolygonF> ZGraphicsOverlay::handleSquares() const
{
    std::vector<QPolygonF> squares;
    const QRectF r = viewSelectionRect();
    if (r.isNull())
        return squares;
    // Handles are centred 10 pixels outside the frame and are 10 pixels wide, which leaves a gap
    // of 5. For a frame from (100, 100) to (140, 120), handle 0 is centred on (90, 90) and covers
    // 85 to 95 in both directions.
    const QRectF r10 = r.adjusted(-10, -10, 10, 10);
    // The rotation centre is the middle of the frame, not the movable pivot from selectionCenter.
    const QTransform rot = MathUtil::rotationAround(r.center(), displayInfo->selectionAngle());
    const QPointF anchors[8] = {r10.topLeft(),
                                QPointF(r10.center().x(), r10.top()),
                                r10.topRight(),
                                QPointF(r10.right(), r10.center().y()),
                                r10.bottomRight(),
                                QPointF(r10.center().x(), r10.bottom()),
                                r10.bottomLeft(),
                                QPointF(r10.left(), r10.center().y())};
    for (const QPointF &a : anchors)
        squares.push_back(rot.map(QPolygonF(QRectF(a - QPointF(5, 5), QSizeF(10, 10)))));
    return squares;
}

// Builds a ring 30 pixels wide around the rotated frame, as one polygon holding both outlines.
QPolygonF ZGraphicsOverlay::rotationBand() const
{
    const QRectF r = viewSelectionRect();
    if (r.isNull())
        return QPolygonF();
    const QTransform rot = MathUtil::rotationAround(r.center(), displayInfo->selectionAngle());
    QPolygonF inner = rot.map(QPolygonF(r));
    const QPolygonF outer = rot.map(QPolygonF(r.adjusted(-30, -30, 30, 30)));
    // Both outlines are closed and run the same way, so the joining line is crossed there and back
    // and cancels out. Points within the inner frame are enclosed twice and points in the ring
    // once, hence the ring must be tested with Qt::OddEvenFill; a winding fill would count the
    // inside of the frame too.
    inner << outer;
    return inner;
}

// Looks at the first node the document reports near p, and at no other: if that one is not
// selected the answer is false, even when a selected item is also within reach. Without a document
// the answer is false as well.
bool ZGraphicsOverlay::onSelectedItem(const QPointF &p) const
{
    const auto doc = displayInfo->svgDoc();
    SNode *node = doc ? doc->firstChildTouchingRect(hitRectAround(p), -1) : nullptr;
    return node && displayInfo->selectedSet().count(node);
}

// Tests targets in a fixed order and returns the first hit, so the order is the priority wherever
// targets overlap. For the selection tool it is resize handles, pivot, rotation band, then
// reference lines. The type held in the QVariant depends on the interaction kind, and the press
// and move handlers must unpack exactly that type.
std::pair<int, QVariant> ZGraphicsOverlay::getInteractionAt(const QPointF &p)
{
    const auto tool = displayInfo->tool();
    if (tool == PreviewTypes::ToolSelection) {
        if (displayInfo->hasSelectedItems()) {
            const auto squares = handleSquares();
            for (size_t i = 0; i < squares.size(); ++i)
                if (squares[i].containsPoint(p, Qt::OddEvenFill))
                    return {GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE, int(i)};
            if (!squares.empty()) {
                // The pivot's reach is ten pixels square: on a chosen item a
                // few pixels across, or thinner than twice that reach (a bar,
                // a line of text), with the pivot in its middle, it covers
                // all of the item there (or all but a rim), and a press on
                // the item's middle would only ever move the pivot, never the
                // item. On so small or thin a frame a press on the item
                // (within the pointer's reach of it) is the item's; the pivot
                // is taken there after zooming in, and wherever it lies off
                // the item.
                const QRectF frame = viewSelectionRect();
                // Sizes are measured on the unrotated frame, so a turned bar still counts by its
                // own thickness. A 25 by 25 frame is small because both sides are under 30, and a
                // 200 by 15 one because its shorter side is under 20; a 25 by 40 frame is neither.
                const bool smallFrame = (frame.width() < 3 * 10 && frame.height() < 3 * 10)
                                        || std::min(frame.width(), frame.height()) < 2 * 10;
                if (PointComparison::chebyshevDistance(p, displayInfo->mapToView(displayInfo->selectionCenter())) < 5
                    && !(smallFrame && onSelectedItem(p)))
                    return {GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE,
                            int(GraphicsDisplayInfo::HANDLE_CENTER)};
                // The band is the empty space around the frame: a press on a
                // chosen item is the item's, which the content layer moves. A
                // chosen line or outline is taken within the pointer's reach
                // (a few pixels), which reaches out of its frame (all of it, for
                // a straight hairline, whose frame is thinner than a pixel):
                // the band took those presses and turned the item.
                if (rotationBand().containsPoint(p, Qt::OddEvenFill) && !onSelectedItem(p))
                    return {GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE,
                            int(GraphicsDisplayInfo::HANDLE_ROTATE)};
            }
        }
        const auto refs = displayInfo->references();
        // A reference line has a single coordinate, so it is mapped as (pos, pos) and just the
        // component across the line is compared. The grab zone reaches almost 5 pixels to both
        // sides along the line's whole length. Null entries are skipped here and in
        // paintReferences.
        for (auto it = refs.cbegin(); it != refs.cend(); ++it) {
            if (!it.value())
                continue;
            const double pos = it.value()->position;
            const QPointF v = displayInfo->mapToView(QPointF(pos, pos));
            if ((it.value()->axis == ZReferenceLine::XPosition && std::abs(p.x() - v.x()) < 5)
                || (it.value()->axis == ZReferenceLine::YPosition && std::abs(p.y() - v.y()) < 5))
                return {GraphicsDisplayInfo::INTERACTION_MOVE_REFERENCE, it.key()};
        }
        return {GraphicsDisplayInfo::INTERACTION_NONE, QVariant()};
    }
    if (tool == PreviewTypes::ToolConstructionLines) {
        const auto &s = displayInfo->pointer();
        // The same code serves hovering and pressing, so the point comes from the press while a
        // button is down and from the hover position otherwise.
        const QPointF scenePoint = s.pressed ? s.pressScene : s.hoverScene;
        // Alt starts a new line even on top of an existing one, because it is tested before grab
        // points and nodes. The start point is moved onto a snap if one is near.
        if (s.modifiers & Qt::AltModifier) {
            const QPointF offset = displayInfo->pointSnapOffset({scenePoint}, displayInfo->allSnaps(), 10);
            // The null node in ConstructionStart means that no line exists yet.
            // handleMouseMoveEvent creates it on the first drag step, so a plain click leaves no
            // line behind.
            return {GraphicsDisplayInfo::INTERACTION_CREATE_CONSTRUCTION_LINE,
                    QVariant::fromValue(ConstructionStart(nullptr, scenePoint + offset))};
        }
        const auto lines = displayInfo->constructionLineNodes();
        // Walks the list backwards, so where grab points of several lines coincide the later line
        // in the list wins. Deleted nodes can still be in the list and must not be grabbed.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if ((*it)->isDeleted())
                continue;
            const auto points = (*it)->grabPoints();
            for (size_t g = 0; g < points.size(); ++g)
                if (MathUtil::fuzzyLessOrEqual(
                        PointComparison::chebyshevDistance(displayInfo->mapToView(points[g]), p), 5.0))
                    return {GraphicsDisplayInfo::INTERACTION_MOVE_GRAB_POINT,
                            QVariant::fromValue(GrabPointRef(*it, int(g)))};
        }
        // Grab points were tried first, since they lie on the line and a test of the whole node
        // would otherwise swallow them. What remains is a press on the body of a line, which moves
        // it as a whole.
        if (auto doc = displayInfo->svgDoc())
            if (doc->hasConstructionGroup())
                if (SNode *node = doc->firstChildTouchingRect(hitRectAround(p), -2))
                    return {GraphicsDisplayInfo::INTERACTION_MOVE_CONSTRUCTION_NODE, QVariant::fromValue(node)};
        return {GraphicsDisplayInfo::INTERACTION_CREATE_CONSTRUCTION_LINE,
                QVariant::fromValue(ConstructionStart(nullptr, s.pressScene))};
    }
    return {GraphicsDisplayInfo::INTERACTION_NONE, QVariant()};
}

// Picks a resize arrow that follows the rotated frame. CrossCursor serves as the "no cursor"
// result, which getInteractionCursor turns into false.
Qt::CursorShape ZGraphicsOverlay::getHandleCursor(int handle, bool active) const
{
    if (handle >= 0 && handle < 8) {
        // The divisor is a quarter of pi, so the angle in radians is counted in steps of 45
        // degrees, the spacing between neighbouring handles. At 90 degrees handle 0 gives k = 2
        // and takes the cursor of the top right corner. The positive modulo matters for negative
        // angles: handle 0 at -45 degrees gives 7, not -1, which would index before the array.
        const double steps = displayInfo->selectionAngle() / 0.7853981633974483;
        const int k = MathUtil::positiveModulo(handle + int(std::lround(steps)), 8);
        static const Qt::CursorShape shapes[4] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                                  Qt::SizeHorCursor};
        // Opposite handles lie 4 apart and use the same double arrow, so four shapes are enough
        // for eight handles.
        return shapes[k % 4];
    }
    if (handle == GraphicsDisplayInfo::HANDLE_CENTER)
        return active ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    if (handle == GraphicsDisplayInfo::HANDLE_ROTATE)
        return Qt::BitmapCursor;
    qWarning() << "Cannot determine cursor shape for unknown handle type:" << handle;
    return Qt::CrossCursor;
}

// The first member says whether the overlay wants a cursor at all; when it is false the shape has
// no meaning.
std::pair<bool, Qt::CursorShape> ZGraphicsOverlay::getInteractionCursor(int interaction, const QVariant &data,
                                                                        bool active)
{
    switch (interaction) {
    case GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE: {
        const Qt::CursorShape shape = getHandleCursor(data.toInt(), active);
        return {shape != Qt::CrossCursor, shape};
    }
    case GraphicsDisplayInfo::INTERACTION_MOVE_REFERENCE:
        return {true, displayInfo->getReferenceAxis(data.toInt()) == ZReferenceLine::YPosition ? Qt::SizeVerCursor
                                                                                               : Qt::SizeHorCursor};
    case GraphicsDisplayInfo::INTERACTION_MOVE_GRAB_POINT:
        return {true, active ? Qt::ClosedHandCursor : Qt::OpenHandCursor};
    case GraphicsDisplayInfo::INTERACTION_MOVE_CONSTRUCTION_NODE:
        return {true, Qt::SizeAllCursor};
    default:
        return {false, Qt::ArrowCursor};
    }
}

// ---------------------------------------------------------------- pointer handlers

QPointF ZGraphicsOverlay::snappedOffset(const std::vector<QPointF> &points, const std::unordered_set<SNode *> &exclude)
{
    displayInfo->setTempSnaps(displayInfo->constructionSnapsNear(points, exclude));
    return displayInfo->pointSnapOffset(points, displayInfo->allSnaps(), 10);
}

// Previews snapping before a press, for the case where Alt would start a new line. The other
// branch empties both snap lists so that markers from an earlier position don't linger. It returns
// false on all paths, even after updating the snaps.
bool ZGraphicsOverlay::handleHoverMoveEvent()
{
    if (displayInfo->tool() != PreviewTypes::ToolConstructionLines)
        return false;
    const auto &s = displayInfo->pointer();
    if (hoverInteraction == GraphicsDisplayInfo::INTERACTION_CREATE_CONSTRUCTION_LINE && (s.modifiers & Qt::AltModifier)) {
        displayInfo->setSnaps(displayInfo->constructionSnaps({}));
        displayInfo->setTempSnaps(displayInfo->constructionSnapsNear({s.hoverScene}, {}));
    } else {
        displayInfo->setSnaps({});
        displayInfo->setTempSnaps({});
    }
    updateView();
    return false;
}

void ZGraphicsOverlay::handleHoverExitEvent()
{
    displayInfo->clearSnapInformation();
}

// Prepares the drag described by pendingInteraction and returns true if there is one. Selection is
// changed before constructionSnaps is called, because the selected set is passed to it; in the
// other order the previous selection would be used.
bool ZGraphicsOverlay::handleMousePressEvent()
{
    const auto &s = displayInfo->pointer();
    switch (pendingInteraction) {
    // Resize handles get no snaps here: theirs depend on the direction of the drag and are looked
    // up on each move.
    case GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE: {
        const int handle = pendingInteractionData.toInt();
        if (handle == GraphicsDisplayInfo::HANDLE_CENTER)
            displayInfo->setSnaps(displayInfo->selectionLocationSnaps());
        else if (handle == GraphicsDisplayInfo::HANDLE_ROTATE)
            displayInfo->setAngleSnaps(displayInfo->constructionAngleSnaps({}));
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_CREATE_CONSTRUCTION_LINE:
        displayInfo->setSelectedItems(std::unordered_set<SNode *>{pendingInteractionData.value<ConstructionStart>().first});
        displayInfo->setSnaps(displayInfo->constructionSnaps(displayInfo->selectedItemSet()));
        return true;
    case GraphicsDisplayInfo::INTERACTION_MOVE_GRAB_POINT:
        displayInfo->setSelectedItem(pendingInteractionData.value<GrabPointRef>().first);
        displayInfo->setSnaps(displayInfo->constructionSnaps(displayInfo->selectedItemSet()));
        return true;
    case GraphicsDisplayInfo::INTERACTION_MOVE_CONSTRUCTION_NODE:
        // The comparison is exact, so Shift together with another modifier does not count as Shift
        // here.
        displayInfo->standardItemSelection(pendingInteractionData.value<SNode *>(), s.modifiers == Qt::ShiftModifier);
        displayInfo->setSnaps(displayInfo->constructionSnaps(displayInfo->selectedItemSet()));
        return true;
    default:
        return false;
    }
}

// Performs one step of a left-button drag. The equality test on pressButtons rejects drags with
// additional buttons held. Steps that change the document go to the undo manager as commands
// tagged with the interaction id; moving the pivot writes to displayInfo directly and creates no
// command.
bool ZGraphicsOverlay::handleMouseMoveEvent()
{
    const auto &s = displayInfo->pointer();
    if (s.pressButtons != Qt::LeftButton)
        return false;
    auto &undo = UndoRedoManager::inst();
    const auto id = displayInfo->interactionId();
    // This is a copy of the selection taken before the switch, so it doesn't see selection changes
    // made further down.
    const auto selected = displayInfo->selectedItemSet();
    const bool ctrl = s.modifiers & Qt::ControlModifier;
    switch (displayInfo->interaction()) {
    case GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE: {
        const int h = displayInfo->interactionData().toInt();
        if (h < 0 || h > 9) {
            qWarning() << "Tried to move invalid handle";
            return false;
        }
        if (h == GraphicsDisplayInfo::HANDLE_CENTER) {
            const QPointF offset = displayInfo->pointSnapOffset({s.currentScene}, displayInfo->allSnaps(), 10);
            displayInfo->setSelectionCenter(s.currentScene + offset);
            return true;
        }
        if (h == GraphicsDisplayInfo::HANDLE_ROTATE) {
            undo.addUndoCommand(new RotateCommand(id, selected, s.modifiers, s.pressScene, s.currentScene, displayInfo));
            return true;
        }
        // Resizing is worked out from the start rectangle, centre and angle and from the press
        // point, not from the previous step, so rounding and snapping don't build up during the
        // drag.
        const QPointF anchor = ResizeCommand::anchorPoint(startSelectionRect, startSelectionCenter,
                                                          startSelectionAngle, h, s.modifiers);
        const QPointF handlePoint = ResizeCommand::handlePoint(startSelectionRect, startSelectionAngle, h);
        const QPointF scale = ResizeCommand::getUvScaling(startSelectionRect, startSelectionAngle, h, s.modifiers,
                                                          s.pressScene, s.currentScene);
        // v runs from the fixed anchor to where the dragged handle would now be. Snaps are
        // collected along that ray, and f is the factor that stretches v to reach one.
        const QPointF v = ResizeCommand::scaledHandleOffset(anchor, handlePoint, scale, startSelectionAngle);
        displayInfo->setTempSnaps(displayInfo->constructionSnapsAlong(anchor, anchor + v));
        const double f = displayInfo->scaleSnapFactor(anchor, v, displayInfo->allSnaps(), 10);
        // The snap carries the handle along its way: sized apart (Shift), a
        // side handle sizes its own side alone, and so does its snap (the
        // other side stays as the drag leaves it).
        const QPointF way = ResizeCommand::handleDirection(h);
        const bool apart = s.modifiers & Qt::ShiftModifier;
        // For a handle whose way has x = 0, take a scale of (1, 1.5) and f = 1.1. With Shift the
        // result is (1, 1.65), leaving the width alone; without Shift both components are
        // multiplied and it is (1.1, 1.65).
        const QPointF snapped(apart && way.x() == 0 ? scale.x() : scale.x() * f,
                              apart && way.y() == 0 ? scale.y() : scale.y() * f);
        undo.addUndoCommand(new ResizeCommand(id, selected, anchor, snapped, displayInfo));
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_MOVE_REFERENCE: {
        const int ref = displayInfo->interactionData().toInt();
        // The line may no longer exist by the time of the move. The event still counts as handled,
        // so the drag isn't passed on as something else.
        if (displayInfo->reference(ref))
            undo.addUndoCommand(new ReferenceCommand(id, ref, s.currentScene, displayInfo));
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_CREATE_CONSTRUCTION_LINE: {
        auto data = displayInfo->interactionData().value<ConstructionStart>();
        // First drag step: the node is created and written back into the interaction data. Without
        // that write-back the next step would again find a null node and create another line.
        if (!data.first) {
            auto doc = displayInfo->svgDoc();
            if (!doc)
                return true;
            data.first = new ConstructionLineNode(data.second, s.currentScene, doc->constructionGroup().get());
            displayInfo->updateInteractionData(QVariant::fromValue(data));
            displayInfo->setSelectedItem(data.first);
        }
        // The selection is read afresh because `selected` was copied before the new line became
        // the selected item. Using the old copy would leave the line out of the exclusion set on
        // this first step.
        QPointF offset = snappedOffset({s.currentScene}, displayInfo->selectedItemSet());
        // Ctrl discards the snap shift and is also handed to the command. The snap lookup above
        // still runs, so the temporary snaps stay up to date.
        if (ctrl)
            offset = QPointF();
        undo.addUndoCommand(new CreateConstructionCommand(displayInfo->interactionId(), data.first, 1,
                                                          s.currentScene + offset, ctrl, displayInfo));
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_MOVE_GRAB_POINT: {
        const auto data = displayInfo->interactionData().value<GrabPointRef>();
        QPointF offset = snappedOffset({s.currentScene}, selected);
        if (ctrl)
            offset = QPointF();
        undo.addUndoCommand(new SetGrabNodeCommand(id, data.first, data.second, s.currentScene + offset, ctrl, displayInfo));
        return true;
    }
    case GraphicsDisplayInfo::INTERACTION_MOVE_CONSTRUCTION_NODE: {
        // Unlike the other drags this one works in increments, from the previous pointer position
        // to the current one, because the nodes have already been moved by earlier steps.
        const QPointF delta = s.currentScene - s.previousScene;
        std::vector<QPointF> points;
        for (SNode *node : selected)
            for (const QPointF &p : node->grabPoints())
                points.push_back(p + delta + snapCarry);
        const QPointF offset = snappedOffset(points, selected);
        undo.addUndoCommand(new MoveCommand(id, selected, s.modifiers, delta + snapCarry + offset, displayInfo));
        // Remembers how far snapping pulled the nodes away from the pointer, so the next step can
        // undo it. Along one axis: a pointer step of 3 with a snap shift of 2 moves the nodes by 5
        // and carries -2. If the next step is 1 and nothing snaps, they move by 1 - 2 = -1, for a
        // total of 4, exactly the pointer's way. Without the carry, nodes would drift off the
        // pointer after a snap.
        snapCarry = -offset;
        return true;
    }
    default:
        return false;
    }
}

// Treats a release as a click on registration marks, provided no interaction is running, marks may
// be selected and the pointer stayed within 3 view pixels of the press. It returns false on all
// paths, also after changing the marks.
bool ZGraphicsOverlay::handleMouseReleaseEvent()
{
    const auto &s = displayInfo->pointer();
    if (displayInfo->interaction() != GraphicsDisplayInfo::INTERACTION_NONE || !displayInfo->canSelectRegistrationMarks()
        || PointComparison::chebyshevDistance(s.pressView, s.currentView) >= 3)
        return false;
    const QPointF p = s.currentScene;
    const auto &marks = displayInfo->registrationMarks();
    if (!marks.empty()) {
        // Finds the mark nearest to the click, then accepts it if it is less than 10 view pixels
        // away on both axes. The reach is measured in the view, so it is the same at any zoom.
        size_t best = 0;
        for (size_t i = 1; i < marks.size(); ++i)
            if (PointComparison::distanceSquared(marks[i], p) < PointComparison::distanceSquared(marks[best], p))
                best = i;
        if (PointComparison::chebyshevDistance(displayInfo->mapToView(marks[best]), s.currentView) < 10) {
            displayInfo->setSelectedRegistrationMark(int(best));
            return false;
        }
    }
    // A click away from the existing marks replaces the whole list with one new mark. The list has
    // to be set before the selection, since index 0 refers to the new list.
    displayInfo->setRegistrationMarks({p});
    displayInfo->setSelectedRegistrationMark(0);
    return false;
}

// ---------------------------------------------------------------- flashing indicators

void ZGraphicsOverlay::flashPendingHighResolutionImageIndicator(const QRectF &rect, bool isGeneratedRoi)
{
    flashIndicators.push_back({QDateTime::currentDateTime(), rect, isGeneratedRoi ? 2 : 1});
    // The animation advances by repainting, so this flag must stay set while indicators are left.
    // resetPendingHighResolutionIndicators clears it.
    repaintEveryFrame = true;
    updateView();
}

// center is in inches like the other indicator areas. Kind 0 is the growing double pulse in
// paintFlashes.
void ZGraphicsOverlay::flashPulsingHighResolutionIndicator(const QPointF &center)
{
    flashIndicators.push_back({QDateTime::currentDateTime(), MathUtil::rectAroundPoint(center, 0.5, 0.5), 0});
    repaintEveryFrame = true;
    updateView();
}

void ZGraphicsOverlay::resetPendingHighResolutionIndicators()
{
    flashIndicators.clear();
    repaintEveryFrame = false;
    updateView();
}

// ---------------------------------------------------------------- painting

void ZGraphicsOverlay::paintLayer(QPainter *painter)
{
    paintOrigin(painter);
    const auto doc = displayInfo->svgDoc();
    if (doc && displayInfo->canInteractWithArtwork()
        && displayInfo->userMode() != GraphicsDisplayInfo::MODE_NO_INTERACTION) {
        GraphicsRendererInfoPreview::paintConstructionLines(painter, *displayInfo);
        if (displayInfo->tool() == PreviewTypes::ToolConstructionLines) {
            // These markers show the same points that getInteractionAt offers for grabbing, again
            // leaving out deleted nodes.
            std::vector<QPointF> points;
            for (SNode *node : displayInfo->constructionLineNodes())
                if (!node->isDeleted())
                    for (const QPointF &p : node->grabPoints())
                        points.push_back(displayInfo->mapToView(p));
            GraphicsRendererInfoPreview::paintMarkers(painter, points, 10, handlePen(), QBrush(Qt::black));
        }
        paintCentering(painter);
        paintHatching(painter);
        paintReferences(painter);
        paintSelection(painter);
        paintSnaps(painter);
    }
    paintFlashes(painter);
    paintMarks(painter);
    const QPen pen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
}

void ZGraphicsOverlay::paintOrigin(QPainter *painter)
{
    const QRectF t = displayInfo->machineTableRect();
    const QPointF o = displayInfo->machineTableOrigin();
    // With the origin in the table's top left corner there is nothing to point out, so no marker
    // is drawn.
    if (PointComparison::ptEqual(o, t.topLeft()))
        return;
    painter->save();
    transformPainterToSceneCoordinates(painter);
    const double scale = displayInfo->sceneScale();
    // Half the length of a stroke in scene units, limited by both the table and the screen. For a
    // 1000 by 600 table at scale 2 it is min(300, 25) * 0.5 = 12.5, which is 25 view pixels either
    // side; on a very small table the first limit applies.
    const double g = std::min(std::min(t.height(), t.width()) * 0.5, 50 / scale) * 0.5;
    QPainterPath path;
    path.moveTo(o.x() - g, t.center().y());
    path.lineTo(o.x() + g, t.center().y());
    path.moveTo(t.center().x(), o.y() - g);
    path.lineTo(t.center().x(), o.y() + g);
    painter->setPen(Qt::NoPen);
    // A wide white stroke goes under a narrow coloured one, so the marker shows on dark and light
    // artwork alike. The painter is in scene coordinates here, hence the widths are divided by the
    // scale to stay constant on screen.
    for (const auto &[color, width] : {std::pair<QColor, double>{Qt::white, 3.0}, {Qt::darkCyan, 1.0}}) {
        QColor c = color;
        c.setAlphaF(0.35);
        QPainterPathStroker stroker;
        stroker.setWidth(width / scale);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        painter->setBrush(c);
        painter->drawPath(stroker.createStroke(path));
    }
    painter->restore();
    // The remaining paint methods draw in view coordinates, so the painter is switched back
    // explicitly after the restore.
    transformPainterToViewCoordinates(painter);
}

// Mode 0 draws nothing. Mode 1 shows the marker at the custom position even during a drag, while
// the other modes show the content outline and the marker just when idle; panning, zooming and
// rubber band selection count as idle. The caller must make sure a document exists.
void ZGraphicsOverlay::paintCentering(QPainter *painter)
{
    const int mode = displayInfo->centeringMode();
    if (mode == 0)
        return;
    const auto doc = displayInfo->svgDoc();
    const QRectF c = doc->getContentRect(doc->getCurrentPage(), true, false, false);
    const int interaction = displayInfo->interaction();
    const bool idle = interaction == GraphicsDisplayInfo::INTERACTION_NONE
                      || interaction == GraphicsDisplayInfo::INTERACTION_RUBBER_BAND
                      || interaction == GraphicsDisplayInfo::INTERACTION_PAN
                      || interaction == GraphicsDisplayInfo::INTERACTION_TOUCH_PAN_ZOOM;
    if (mode != 1 && idle) {
        painter->setPen(centeringPen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(displayInfo->mapToView(QPolygonF(c)));
    }
    if (mode != 1 && !idle)
        return;
    // Indexed by mode - 2, so the order is tied to the mode numbers: mode 2 is CenterCenter and
    // mode 7 is entry 5, TopLeft. Entries must not be reordered on their own.
    static const OriginCorners::Origin_Corners corners[] = {
        OriginCorners::Origin_Corners::CenterCenter, OriginCorners::Origin_Corners::CenterLeft,
        OriginCorners::Origin_Corners::CenterRight, OriginCorners::Origin_Corners::TopCenter,
        OriginCorners::Origin_Corners::BottomCenter, OriginCorners::Origin_Corners::TopLeft,
        OriginCorners::Origin_Corners::TopRight, OriginCorners::Origin_Corners::BottomLeft,
        OriginCorners::Origin_Corners::BottomRight};
    QPointF point;
    // The range check keeps the index within the nine entries; any other mode reaching this point
    // uses the custom position. Offset and custom position are multiplied by the resolution to
    // bring them to scene units.
    if (mode >= 2 && mode <= 10)
        point = GraphicsDisplayInfo::locationOfRectCorner(corners[mode - 2], c, QPointF(), 0)
                + displayInfo->centeringOffset() * displayInfo->resolution();
    else
        point = displayInfo->centeringCustomPos() * displayInfo->resolution();
    // Loaded once and shared by all overlays, so painting doesn't parse the picture again each
    // frame. If it can't be loaded, the branch below draws a circle with a cross in the same 26
    // pixel square.
    static QSvgRenderer marker(QStringLiteral(":/images/center-reference.svg"));
    const QPointF v = displayInfo->mapToView(point);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(v - QPointF(13, 13), QSizeF(26, 26));
    if (marker.isValid()) {
        marker.render(painter, target);
    } else {
        painter->setPen(cosmeticPen(Qt::darkGreen, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(target.adjusted(6, 6, -6, -6));
        painter->drawLine(QLineF(target.left(), v.y(), target.right(), v.y()));
        painter->drawLine(QLineF(v.x(), target.top(), v.x(), target.bottom()));
    }
    painter->restore();
}

// Hatches the part of the machine table outside the rectangle given by referencesRect, by
// subtracting one path from the other. Nothing is hatched when that rectangle has zero size.
void ZGraphicsOverlay::paintHatching(QPainter *painter)
{
    const QRectF w = displayInfo->referencesRect();
    if (w.size() == QSizeF(0, 0))
        return;
    QPainterPath table;
    table.addPolygon(displayInfo->mapToView(QPolygonF(displayInfo->machineTableRect())));
    table.closeSubpath();
    QPainterPath work;
    work.addPolygon(displayInfo->mapToView(QPolygonF(w)));
    work.closeSubpath();
    QBrush brush(QColor(displayInfo->showBackgroundImage() ? "#FF60FF" : "#A0A0A0"), Qt::Dense6Pattern);
    // Doubles the size of the pattern's dots; the brush transform affects the pattern and not the
    // outline of the area.
    brush.setTransform(QTransform::fromScale(2, 2));
    painter->save();
    painter->setOpacity(0.75);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(table.subtracted(work));
    painter->restore();
}

void ZGraphicsOverlay::paintReferences(QPainter *painter)
{
    const auto refs = displayInfo->references();
    painter->setBrush(Qt::NoBrush);
    for (auto it = refs.cbegin(); it != refs.cend(); ++it) {
        if (!it.value())
            continue;
        const double pos = it.value()->position;
        const QPointF v = displayInfo->mapToView(QPointF(pos, pos));
        // An X line runs over the full height of the item and a Y line over its full width,
        // whatever part of the scene is in view.
        const QLineF line = it.value()->axis == ZReferenceLine::XPosition ? QLineF(v.x(), 0, v.x(), height())
                                                                           : QLineF(0, v.y(), width(), v.y());
        // The solid white line fills the gaps of the dashed coloured one, which keeps the line
        // readable on artwork of any colour.
        painter->setPen(underlayPen());
        painter->drawLine(line);
        QPen pen = referencePen();
        pen.setColor(it.value()->color);
        painter->setPen(pen);
        painter->drawLine(line);
    }
}

// Draws the frame, and for a lasting selection also the handles and pivot. A selection without
// extent in both directions is skipped, but a straight line with one zero side is still framed.
void ZGraphicsOverlay::paintSelection(QPainter *painter)
{
    const QRectF stored = displayInfo->storedSelectionRect();
    const bool temporary = displayInfo->isSelectionTemporary();
    if (!(displayInfo->hasSelectedItems() || temporary) || stored.isNull()
        || (MathUtil::isFuzzyZero(stored.width()) && MathUtil::isFuzzyZero(stored.height()))
        || displayInfo->tool() != PreviewTypes::ToolSelection)
        return;
    const QPolygonF polygon = displayInfo->mapToView(displayInfo->selectionPolygon());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(underlayPen());
    painter->drawPolygon(polygon);
    painter->setPen(selectionPen());
    painter->drawPolygon(polygon);
    // A temporary selection can't be grabbed yet, so it gets the outline without handles or pivot.
    if (temporary)
        return;
    painter->setBrush(Qt::black);
    painter->setPen(handlePen());
    // Uses the very polygons that getInteractionAt tests, so what is seen is what can be grabbed.
    // The pivot circle's radius of 5 likewise matches its reach there; a change to one side needs
    // the same change on the other.
    for (const QPolygonF &square : handleSquares())
        painter->drawPolygon(square);
    const QPointF pivot = displayInfo->mapToView(displayInfo->selectionCenter());
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(pivot, 5, 5);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawEllipse(pivot, 2.5, 2.5);
}

void ZGraphicsOverlay::paintSnaps(QPainter *painter)
{
    if (!displayInfo->snaps().empty() || !displayInfo->tempSnaps().empty()) {
        // Searches with a limit of 20, twice the 10 that drags pass for actual snapping, so a
        // marker shows up before the snap takes hold.
        const auto snap = displayInfo->findPointSnap(displayInfo->lastKnownPointsOfInterest(), displayInfo->allSnaps(), 20);
        if (snap.found) {
            const QPointF v = displayInfo->mapToView(snap.entry.point);
            const double d = PointComparison::distance(displayInfo->mapToView(snap.candidate), v);
            // Distance in pixels relative to the entry's own radius. Up to 10 the marker is opaque
            // and drawn as two large diamonds; beyond that it is one small diamond fading out
            // towards 20. With radius 1, a distance of 15 pixels gives 1 - (15 - 10) / 10 = 0.5
            // opacity.
            const double ratio = d / snap.entry.radius;
            painter->save();
            painter->setOpacity(clamp01(1 - (ratio - 10) / 10));
            painter->setPen(cosmeticPen(Qt::green, 2));
            painter->setBrush(Qt::NoBrush);
            if (MathUtil::fuzzyLessOrEqual(ratio, 10)) {
                painter->drawPolyline(diamond(v, 10));
                painter->drawPolyline(diamond(v, 15));
            } else {
                painter->drawPolyline(diamond(v, 5));
            }
            painter->restore();
        }
    }
    if (!displayInfo->angleSnaps().empty()) {
        // The limit is 20 degrees in radians. The line is opaque while the correction is within 10
        // degrees and fades from there: at 15 degrees the opacity is 0.5.
        const auto snap = displayInfo->findAngleSnap(displayInfo->selectionAngle(), displayInfo->angleSnaps(),
                                                     0.3490658503988659);
        if (snap.found) {
            painter->save();
            painter->setOpacity(clamp01(1 - (std::abs(snap.correction) - 0.17453292519943295) / 0.17453292519943295));
            painter->setPen(cosmeticPen(Qt::green, 2));
            painter->drawLine(displayInfo->mapToView(snap.line));
            painter->restore();
        }
    }
}

// Draws each indicator according to its age and keeps those not yet finished. Because ageing
// happens here, indicators expire through repaints and not through a timer of their own.
void ZGraphicsOverlay::paintFlashes(QPainter *painter)
{
    if (flashIndicators.empty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const double res = displayInfo->resolution();
    // The areas are in inches from the machine's origin.
    const QPointF origin = displayInfo->machineTableOrigin();
    // Takes an area in inches, scales it by the resolution and shifts it by the machine origin to
    // get scene coordinates, then maps it to the view. The line width is in view pixels.
    auto square = [&](const QRectF &inches, const QColor &color, double opacity, double width) {
        painter->save();
        painter->setOpacity(opacity);
        painter->setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::transparent);
        painter->drawPolygon(displayInfo->mapToView(
            QPolygonF(QRectF(inches.topLeft() * res + origin, inches.bottomRight() * res + origin))));
        painter->restore();
    };
    std::vector<FlashIndicator> kept;
    for (const FlashIndicator &f : flashIndicators) {
        const double t = f.start.msecsTo(now) / 1000.0;
        bool expired = false;
        if (f.kind == 0) {
            // Two squares, the second a quarter of a second behind, so the pulse ends after 1.25
            // seconds. At t = 0.5 the progress values are 0.5 and 0.25: size factors 2.5 and 1.75,
            // opacities 0.5 and 0.75.
            const double u = clamp01(t), v = clamp01(t - 0.25);
            expired = u >= 1 && v >= 1;
            for (const auto &[value, width] : {std::pair<double, double>{u, 3.0}, {v, 2.0}})
                if (value > 0 && value < 1)
                    square(MathUtil::rectAroundPoint(f.rect.center(), f.rect.width() * (1 + 3 * value),
                                                     f.rect.width() * (1 + 3 * value)),
                           QColor("#93D8F4"), 1 - value, width);
        } else if (f.kind == 1) {
            // Full opacity for the first second, then a linear fade that ends at two seconds.
            const double d = clamp01(t - 1);
            expired = d >= 1;
            if (!expired)
                square(f.rect, Qt::cyan, 1 - d, 3);
        } else {
            // Fades at once, from 0.6 down to nothing within one second.
            const double d = clamp01(t);
            expired = d >= 1;
            if (!expired)
                square(f.rect, ColorUtil::inst().blendColorF(Qt::blue, Qt::cyan, 0.5), (1 - d) * 0.6, 2);
        }
        if (!expired)
            kept.push_back(f);
    }
    flashIndicators = std::move(kept);
    // Once the last indicator has gone this stops the continuous repainting and requests one more
    // update. That next pass returns early at the top of this method.
    if (flashIndicators.empty())
        resetPendingHighResolutionIndicators();
}

void ZGraphicsOverlay::paintMarks(QPainter *painter)
{
    // Draws a circle with a cross around a scene point, first in broad white and then in the given
    // colour, so the thin lines have a light edge. Sizes are in view pixels and don't change with
    // zoom.
    auto symbol = [&](const QPointF &sceneMark, const QColor &color) {
        const QPointF p = displayInfo->mapToView(sceneMark);
        for (const auto &[c, w] : {std::pair<QColor, double>{Qt::white, 3.0}, {color, 1.0}}) {
            painter->setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(p, 6, 6);
            painter->drawLine(QLineF(p - QPointF(0, 10), p + QPointF(0, 10)));
            painter->drawLine(QLineF(p - QPointF(10, 0), p + QPointF(10, 0)));
        }
    };
    for (const QPointF &m : displayInfo->registrationMarks())
        symbol(m, QColor("#3F3FFF"));
    QFont font = painter->font();
    font.setPointSize(9);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const auto &previous = displayInfo->previousRegistrationMarks();
    for (size_t i = 0; i < previous.size(); ++i) {
        const QPointF p = displayInfo->mapToView(previous[i]);
        // Labels count from 1 while the list counts from 0.
        const QString label = QString::number(i + 1);
        const QPen pen(QColor("#22B14C"));
        painter->setPen(pen);
        painter->setBrush(Qt::white);
        const double r = (metrics.height() + 6) * 0.5;
        painter->drawEllipse(p, r, r);
        painter->setBrush(Qt::NoBrush);
        const QRectF tight = metrics.tightBoundingRect(label);
        // drawText places the baseline, not the middle, at the given y. Digits stand on the
        // baseline, so moving it down by half the height of the tight rectangle centres the number
        // in the circle.
        painter->drawText(QPointF(p.x() - tight.width() * 0.5, p.y() + tight.height() * 0.5), label);
    }
    // Drawn last with the same symbol, so the highlight colour covers the normal one of the
    // selected mark and stays above the numbered circles.
    if (displayInfo->hasSelectedRegistrationMark())
        symbol(displayInfo->selectedRegistrationMarkPoint(), QColor("#FF3FFF"));
}
