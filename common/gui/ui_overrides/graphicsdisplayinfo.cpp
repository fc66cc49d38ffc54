/*
 * Keeps the working state of an interactive drawing view, such as the selection, snap targets,
 * marks, reference lines, zoom and pointer, and reports changes through Qt signals. Setters
 * typically compare with the stored value first and stay silent when nothing changed, which also
 * lets the signal chains wired up in construct() come to rest. Positions are held in scene units:
 * dividing by the resolution gives inches, and the transform built from scale and top-left gives
 * view positions. The helpers that add, remove or toggle items all funnel into setSelectedItems,
 * which filters the set before storing it. A new document sets the resolution, and a new
 * resolution rescales the table, its origin and the reference lines.
 */
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"

#include "common/svg/nodes/pagenode.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <QDebug>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Margin in inches that updateItemBounds adds on all four sides of the table. At a resolution of
// 72 it comes to 3600 scene units.
constexpr double kItemBoundsInches = 50.0;

// qFuzzyCompare works relative to the size of its arguments, so it breaks down when one of them is
// zero. Adding 1.0 to both sides moves values near zero to where the comparison works.
bool rectsFuzzyEqual(const QRectF &a, const QRectF &b)
{
    // A null rectangle never equals a non-null one, even if their sizes differ by less than the
    // tolerance, so gaining or losing a selection is still reported.
    if (a.isNull() != b.isNull())
        return false;
    return qFuzzyCompare(a.x() + 1.0, b.x() + 1.0) && qFuzzyCompare(a.y() + 1.0, b.y() + 1.0)
           && qFuzzyCompare(a.width() + 1.0, b.width() + 1.0) && qFuzzyCompare(a.height() + 1.0, b.height() + 1.0);
}

// The == of QPointF already allows for tiny rounding differences, so a point that moved by mere
// floating-point noise counts as unchanged.
bool qtPointsEqual(const QPointF &a, const QPointF &b)
{
    return a == b;
}

QPointF centroid(const QList<QPointF> &points)
{
    QPointF sum;
    for (const auto &p : points)
        sum += p;
    // An empty list gives (0, 0) instead of a division by zero. For (10, 0) and (30, 20) the
    // result is (20, 10).
    return points.isEmpty() ? QPointF() : sum / points.size();
}

double span(const QList<QPointF> &points)
{
    // A single touch point has no extent. Reporting 1.0 instead of 0 keeps the ratio of two such
    // spans at 1.
    if (points.size() < 2)
        return 1.0;
    return PointComparison::distance(points.first(), points.last());
}
} // namespace

// Needed for comparing whole snap lists in setSnaps and setTempSnaps. The radius must match
// exactly, while the point gets the small tolerance of QPointF.
bool GraphicsDisplayInfo::Snap::operator==(const Snap &o) const
{
    return point == o.point && radius == o.radius;
}

GraphicsDisplayInfo::GraphicsDisplayInfo(QObject *parent)
    : GraphicsDisplayInfo(false, false, parent)
{
}

// The stored mode is derived from the flag just once, here. Enabling interaction later through
// setCanInteractWithArtwork does not raise it, so an object built with false keeps reporting
// pan-only until setUserMode is called.
GraphicsDisplayInfo::GraphicsDisplayInfo(bool canInteractWithArtwork, bool constructionLines, QObject *parent)
    : QObject(parent), canInteract(canInteractWithArtwork), constructionLines(constructionLines),
      storedUserMode(canInteractWithArtwork ? MODE_FULL_EDIT : MODE_PAN_ONLY)
{
    // Starts at the marker for "no position", so that readers don't take (0, 0) for a real pointer
    // location before the first move.
    mouseInches = invalidPoint();
    construct();
}

// Wires derived values to their sources: when a source changes, the signal of the value computed
// from it is sent too, so listeners need not know what it depends on.
void GraphicsDisplayInfo::construct()
{
    connect(this, &GraphicsDisplayInfo::canInteractWithArtworkChanged, this, &GraphicsDisplayInfo::userModeChanged);
    connect(this, &GraphicsDisplayInfo::isPanOnlyModeChanged, this, &GraphicsDisplayInfo::userModeChanged);
    connect(this, &GraphicsDisplayInfo::selectionRectChanged, this, &GraphicsDisplayInfo::selectionCenterChanged);
    // The item bounds depend on both the resolution and the table rectangle, hence this connection
    // and the one from machineTableRectChanged.
    connect(this, &GraphicsDisplayInfo::resolutionChanged, this, &GraphicsDisplayInfo::updateItemBounds);
    connect(this, &GraphicsDisplayInfo::machineTableRectChanged, this,
            &GraphicsDisplayInfo::machineTableOriginOffsetChanged);
    connect(this, &GraphicsDisplayInfo::machineTableRectChanged, this, &GraphicsDisplayInfo::updateItemBounds);
    connect(this, &GraphicsDisplayInfo::machineTableOriginChanged, this,
            &GraphicsDisplayInfo::machineTableOriginOffsetChanged);
    connect(this, &GraphicsDisplayInfo::allowHighContrastChanged, this, [this] { emit showHighContrastChanged(showHighContrast()); });
    // An image appearing or vanishing runs through a chain: this signal triggers
    // showBackgroundImageChanged, which in turn triggers showHighContrastChanged.
    // setShowBackgroundImage enters the same chain at its second link.
    connect(this, &GraphicsDisplayInfo::hasBackgroundImageChanged, this, [this] { emit showBackgroundImageChanged(showBackgroundImage()); });
    connect(this, &GraphicsDisplayInfo::showBackgroundImageChanged, this, [this] { emit showHighContrastChanged(showHighContrast()); });
    // Switching tools drops the selection, so any code that wants to keep items selected across a
    // tool change must select them again afterwards.
    connect(this, &GraphicsDisplayInfo::toolChanged, this, &GraphicsDisplayInfo::clearSelectedItems);
    updateTransform();
}

// lowest() is the most negative finite double, not the smallest positive one. Being finite it
// equals itself, which NaN would not, and setMousePosFromScene relies on that for its != tests.
double GraphicsDisplayInfo::invalidCoordinate()
{
    return std::numeric_limits<double>::lowest();
}

QPointF GraphicsDisplayInfo::invalidPoint()
{
    return QPointF(invalidCoordinate(), invalidCoordinate());
}

// Both axes are compared on their own, so a large x does not hide a difference in y.
bool GraphicsDisplayInfo::pointsFuzzyEqual(const QPointF &a, const QPointF &b)
{
    return MathUtil::fuzzyEqual(a.x(), b.x()) && MathUtil::fuzzyEqual(a.y(), b.y());
}

// ---------------------------------------------------------------- modes

bool GraphicsDisplayInfo::canInteractWithArtwork() const
{
    // Permission alone is not enough, a document must be present too. setSelectedItems uses this
    // test and so ignores requests while no document is loaded.
    return canInteract && doc != nullptr;
}

// No-interaction wins over everything else. Otherwise a temporary pan or a missing permission
// masks the stored mode without overwriting it, so the earlier mode returns by itself once the
// mask is lifted.
GraphicsDisplayInfo::UserMode GraphicsDisplayInfo::userMode() const
{
    if (storedUserMode == MODE_NO_INTERACTION)
        return storedUserMode;
    if (!panOnlyTemp && canInteract)
        return storedUserMode;
    return MODE_PAN_ONLY;
}

void GraphicsDisplayInfo::setCanInteractWithArtwork(bool value)
{
    // Must happen while canInteract is still true. Once the flag is down, setSelectedItems refuses
    // all changes and the items would stay selected.
    if (!value)
        clearSelectedItems();
    if (canInteract == value)
        return;
    canInteract = value;
    emit canInteractWithArtworkChanged(value);
}

// Starts a new interaction with a fresh command id. updateInteractionData changes the data but
// keeps the id, so the id stays the same for as long as one interaction lasts.
void GraphicsDisplayInfo::setInteraction(MouseInteractionMode mode, const QVariant &data)
{
    if (mode == interactionMode && data == interactionValue)
        return;
    // Assigned before the signal goes out, so that listeners reading the id in their handler
    // already get the new one.
    interactionCommandId = ZUndo::CommandId::unique();
    interactionMode = mode;
    interactionValue = data;
    emit interactionChanged(mode);
}

void GraphicsDisplayInfo::updateInteractionData(const QVariant &data)
{
    if (data == interactionValue)
        return;
    interactionValue = data;
    emit interactionChanged(interactionMode);
}

// The signal follows the stored mode, not the effective one. During a temporary pan it is sent
// although userMode() still answers pan-only.
void GraphicsDisplayInfo::setUserMode(UserMode mode)
{
    if (storedUserMode == mode)
        return;
    storedUserMode = mode;
    emit userModeChanged();
}

void GraphicsDisplayInfo::setIsPanOnlyTemp(bool value)
{
    if (panOnlyTemp == value)
        return;
    // Only the mask changes, the stored mode is untouched. construct() forwards the signal below
    // to userModeChanged.
    panOnlyTemp = value;
    emit isPanOnlyModeChanged(value);
}

void GraphicsDisplayInfo::setTool(PreviewTypes::Preview_Tools value)
{
    // The construction line tool is refused without a signal when construction lines are switched
    // off, so the current tool stays. A caller must not assume that the request took effect.
    if (value == PreviewTypes::ToolConstructionLines && !constructionLines)
        return;
    if (currentTool == value)
        return;
    currentTool = value;
    emit toolChanged(value);
}

// ---------------------------------------------------------------- selection geometry

QRectF GraphicsDisplayInfo::selectionRectInInches() const
{
    const QRectF r = selectionRect();
    // Without a resolution there are no inches, and dividing would give infinities, so the result
    // is an empty rectangle.
    if (res <= 0)
        return QRectF();
    // Both corners are divided, which scales position and size alike. At 72 units per inch,
    // corners (72, 144) and (216, 288) become (1, 2) and (3, 4).
    return QRectF(r.topLeft() / res, r.bottomRight() / res);
}

double GraphicsDisplayInfo::negativeWrappedSelectionAngle() const
{
    return -MathUtil::normalizeAngle2Pi(selectionAngle());
}

// The centre is stored as a fraction of the unrotated rectangle, then turned around the
// rectangle's middle. For a rectangle of 100 by 50 at the origin, (0.5, 0.5) gives (50, 25) at any
// angle, while (1, 0.5) gives (100, 25) only when the angle is zero.
QPointF GraphicsDisplayInfo::selectionCenter() const
{
    const QPointF p(selRect.left() + relativeCenter.x() * selRect.width(),
                    selRect.top() + relativeCenter.y() * selRect.height());
    return MathUtil::rotationAround(selRect.center(), selAngle).map(p);
}

void GraphicsDisplayInfo::setSelectionRect(const QRectF &rect, double angle, bool isTemporary)
{
    // The temporary flag is part of the comparison: turning a temporary rectangle into a final one
    // with the same geometry still has to be announced.
    if (rectsFuzzyEqual(rect, selRect) && MathUtil::fuzzyEqual(angle, selAngle) && isTemporary == selectionTemporary)
        return;
    selRect = rect;
    selAngle = angle;
    selectionTemporary = isTemporary;
    emit selectionRectChanged();
}

// Uses the rotation that the selected nodes share, so the frame sits tight around them. Rotations
// of 0.5 and 0.5 give a frame at 0.5, whereas 0.5 and 0.2 fall back to an upright frame at 0.
void GraphicsDisplayInfo::updateSelectionRectAndAngle()
{
    double angle = 0.0;
    if (!selected.empty()) {
        angle = (*selected.begin())->getRotation();
        for (SNode *node : selected) {
            if (!MathUtil::fuzzyEqual(node->getRotation(), angle)) {
                angle = 0.0;
                break;
            }
        }
    }
    // The angle has to be stored before the rectangle is measured, because
    // selectedItemsBoundingRect works with selAngle. If both change, selectionRectChanged is sent
    // twice, the first time with the new angle over the old rectangle.
    setSelectionAngle(angle);
    updateSelectionRect();
}

void GraphicsDisplayInfo::updateSelectionRect()
{
    setSelectionRect(selectedItemsBoundingRect(), selAngle, false);
}

void GraphicsDisplayInfo::setSelectionAngle(double angle)
{
    if (MathUtil::fuzzyEqual(angle, selAngle))
        return;
    selAngle = angle;
    emit selectionRectChanged();
}

void GraphicsDisplayInfo::setRelativeSelectionCenter(const QPointF &center)
{
    if (center == relativeCenter)
        return;
    relativeCenter = center;
    emit selectionCenterChanged();
}

// Inverse of selectionCenter: the point is turned back by the selection angle, then expressed as a
// fraction of width and height. With an unrotated rectangle of 100 by 50 at the origin, (75, 25)
// is stored as (0.75, 0.5).
void GraphicsDisplayInfo::setSelectionCenter(const QPointF &center)
{
    const QPointF unrotated = MathUtil::rotationAround(selRect.center(), -selAngle).map(center);
    setRelativeSelectionCenter(
        PointComparison::ptDivide(unrotated - selRect.topLeft(), QPointF(selRect.width(), selRect.height())));
}

QPolygonF GraphicsDisplayInfo::selectionPolygon() const
{
    // Returns no points at all for a missing selection. Otherwise the polygon is closed, with the
    // first corner repeated at the end.
    if (selRect.isNull())
        return QPolygonF();
    return MathUtil::rotationAround(selRect.center(), selAngle).map(QPolygonF(selRect));
}

QRectF GraphicsDisplayInfo::selectedItemsBoundingRect() const
{
    return SvgDoc::childrenBoundingRect(selected, selAngle);
}

// Construction lines contribute their points whether or not they are selected. The points of a
// selected construction line therefore appear twice in the result.
std::vector<QPointF> GraphicsDisplayInfo::selectedGrabPoints() const
{
    std::vector<QPointF> points;
    for (SNode *node : selected)
        for (const QPointF &p : node->grabPoints())
            points.push_back(p);
    for (SNode *node : constructionLineNodes())
        for (const QPointF &p : node->grabPoints())
            points.push_back(p);
    return points;
}

// Gives an empty list when the feature is off, the document is missing or it has no construction
// group, so the snap methods can loop over the result without checks of their own.
std::vector<SNode *> GraphicsDisplayInfo::constructionLineNodes() const
{
    if (!constructionLines || !doc || !doc->hasConstructionGroup())
        return {};
    return doc->constructionGroup()->getChildren();
}

// The corner is taken from the upright rectangle, turned around its centre and shifted last, so
// the offset itself is not rotated. TopCenter of a rectangle of 100 by 50 at the origin, unrotated
// with offset (5, 5), gives (55, 5).
QPointF GraphicsDisplayInfo::locationOfRectCorner(OriginCorners::Origin_Corners corner, const QRectF &rect,
                                                  const QPointF &originOffset, double rotationRadians)
{
    QPointF p;
    switch (corner) {
    case OriginCorners::Origin_Corners::TopLeft: p = rect.topLeft(); break;
    case OriginCorners::Origin_Corners::TopCenter: p = QPointF(rect.center().x(), rect.top()); break;
    case OriginCorners::Origin_Corners::TopRight: p = rect.topRight(); break;
    case OriginCorners::Origin_Corners::CenterLeft: p = QPointF(rect.left(), rect.center().y()); break;
    case OriginCorners::Origin_Corners::CenterCenter: p = rect.center(); break;
    case OriginCorners::Origin_Corners::CenterRight: p = QPointF(rect.right(), rect.center().y()); break;
    case OriginCorners::Origin_Corners::BottomLeft: p = rect.bottomLeft(); break;
    case OriginCorners::Origin_Corners::BottomCenter: p = QPointF(rect.center().x(), rect.bottom()); break;
    case OriginCorners::Origin_Corners::BottomRight: p = rect.bottomRight(); break;
    // An unknown value gives (0, 0) without the offset, which a caller cannot tell from a real
    // corner, hence the log entry.
    default:
        qCritical() << "Unrecognized corner. Cannot compute corner location of rectangle.";
        return QPointF();
    }
    return MathUtil::rotationAround(rect.center(), rotationRadians).map(p) + originOffset;
}

std::vector<QPointF> GraphicsDisplayInfo::selectionLocations() const
{
    std::vector<QPointF> points;
    const QRectF rect = selectionRect();
    if (rect.isNull())
        return points;
    // Walks the enum by number, so the nine corners have to keep the values 0 to 8. A value
    // outside the known corners would end in the default branch of locationOfRectCorner.
    for (int c = 0; c < 9; ++c)
        points.push_back(locationOfRectCorner(OriginCorners::Origin_Corners(c), rect, QPointF(), selectionAngle()));
    return points;
}

GraphicsDisplayInfo::SnapList GraphicsDisplayInfo::selectionLocationSnaps() const
{
    SnapList list;
    // The radius works as a weight: findPointSnap divides the distance by it, so these points
    // attract from 2.5 times as far as points with radius 1.
    for (const QPointF &p : selectionLocations())
        list.push_back({p, 2.5});
    return list;
}

// ---------------------------------------------------------------- selection set

bool GraphicsDisplayInfo::canUngroup() const
{
    // One group among the selected items is enough, the others may be of any type.
    for (SNode *node : selected)
        if (node->getType() == SNode::TypeGroup)
            return true;
    return false;
}

// Nodes travel as plain void pointers, so the receiver must unpack them as void * before casting.
// The order is that of an unordered set and carries no meaning, and the list does not keep the
// nodes alive.
QVariant GraphicsDisplayInfo::selectedItems() const
{
    QVariantList list;
    for (SNode *node : selected)
        list.append(QVariant::fromValue(static_cast<void *>(node)));
    return list;
}

// White nodes are gathered in a set of their own and merged in only on request. Using sets means
// that a node reached through two selected items is still returned once.
std::set<SNode *> GraphicsDisplayInfo::selectedItemChildren(bool includeWhiteNodes) const
{
    std::set<SNode *> normal, white;
    for (SNode *node : selected)
        SNode::allGraphicsNodes(normal, white, true, node);
    if (includeWhiteNodes)
        normal.insert(white.begin(), white.end());
    return normal;
}

// Central route for selection changes: filter the request, compare, store, measure the frame,
// update the flags on the nodes, then send one signal. Requests are dropped silently while
// interaction is not possible, and that includes requests to clear.
void GraphicsDisplayInfo::setSelectedItems(const std::unordered_set<SNode *> &items)
{
    if (!canInteractWithArtwork())
        return;
    std::unordered_set<SNode *> newSet = items;
    // Null entries are dropped, so setSelectedItem(nullptr) ends up as an empty set and clears the
    // selection.
    newSet.erase(nullptr);
    // Only what the shown page (or the construction lines) holds is chosen:
    // an undo or redo of an edit on another page would else leave that
    // page's items chosen, out of sight, for the next key to move or delete.
    SNode *shown = doc ? doc->page(-1) : nullptr;
    SNode *construction = doc ? doc->page(-2) : nullptr;
    // If the document has no page to show, this filter is skipped and items are accepted wherever
    // they sit.
    if (shown) {
        const auto within = [](const SNode *node, const SNode *root) {
            // The walk starts at the node itself, so the root counts as being within itself.
            for (const SNode *n = node; n; n = n->getParent())
                if (n == root)
                    return true;
            return false;
        };
        for (auto it = newSet.begin(); it != newSet.end();)
            it = within(*it, shown) || (construction && within(*it, construction)) ? std::next(it) : newSet.erase(it);
    }
    // Nor is what the view of processes hides: a paste, an undo or an
    // ungrouping in the engrave or vector view would else choose parts of
    // the other kind, unseen, for the next key to delete, move or turn.
    for (auto it = newSet.begin(); it != newSet.end();)
        it = (*it)->hiddenWholeByView() ? newSet.erase(it) : std::next(it);
    // Compared after the filters, so a request that boils down to the present selection causes no
    // signals and keeps a moved rotation centre.
    if (newSet == selected)
        return;
    // Collected before the old set is overwritten, since afterwards there is no record of which
    // nodes lost their selection.
    std::unordered_set<SNode *> removed;
    for (SNode *node : selected)
        if (!newSet.count(node))
            removed.insert(node);
    selected = std::move(newSet);
    updateSelectionRectAndAngle();
    // A new selection turns around its middle again; a centre placed for the previous items would
    // make no sense for these.
    setRelativeSelectionCenter(QPointF(0.5, 0.5));
    for (SNode *node : removed)
        node->setSelected(false);
    // All nodes of the new set are told, including those that were selected before. The signal
    // follows last, when flags, frame and set agree.
    for (SNode *node : selected)
        node->setSelected(true);
    emit selectedItemsChanged();
}

void GraphicsDisplayInfo::setSelectedItem(SNode *item)
{
    setSelectedItems({item});
}

void GraphicsDisplayInfo::addToSelectedItems(SNode *item)
{
    addToSelectedItems(std::unordered_set<SNode *>{item});
}

// Builds the complete new set on a copy and hands it over at once, so a batch causes a single
// round of filtering and one signal.
void GraphicsDisplayInfo::addToSelectedItems(const std::unordered_set<SNode *> &items)
{
    auto set = selected;
    set.insert(items.begin(), items.end());
    setSelectedItems(set);
}

void GraphicsDisplayInfo::removeFromSelectedItems(SNode *item)
{
    removeFromSelectedItems(std::unordered_set<SNode *>{item});
}

void GraphicsDisplayInfo::removeFromSelectedItems(const std::unordered_set<SNode *> &items)
{
    auto set = selected;
    // Items that are not selected are ignored by erase, so callers need not check first.
    for (SNode *node : items)
        set.erase(node);
    setSelectedItems(set);
}

void GraphicsDisplayInfo::toggleInSelectedItems(SNode *item)
{
    if (selected.count(item))
        removeFromSelectedItems(item);
    else
        addToSelectedItems(item);
}

// Without the toggle, picking an item that is already selected changes nothing, which keeps a
// selection of several items together. Picking an unselected item replaces the whole selection.
void GraphicsDisplayInfo::standardItemSelection(SNode *item, bool toggleAndCombine)
{
    if (toggleAndCombine)
        toggleInSelectedItems(item);
    else if (!selected.count(item))
        setSelectedItem(item);
}

// Subject to the same permission check as any other change: with interaction off or no document it
// leaves the set as it is. setSvgDoc therefore empties the set by hand as well.
void GraphicsDisplayInfo::clearSelectedItems()
{
    setSelectedItems({});
}

// ---------------------------------------------------------------- snapping

GraphicsDisplayInfo::SnapList GraphicsDisplayInfo::allSnaps() const
{
    // Permanent entries come first. findPointSnap keeps the earlier of two equally good entries,
    // so they win ties against temporary ones.
    SnapList all = snapList;
    all.insert(all.end(), tempSnapList.begin(), tempSnapList.end());
    return all;
}

void GraphicsDisplayInfo::setSnappingEnabled(bool value)
{
    if (snapping == value)
        return;
    // The snap lists stay stored when snapping is turned off; the find methods simply report no
    // match until it is on again.
    snapping = value;
    emit snappingEnabledChanged(value);
}

void GraphicsDisplayInfo::setSnaps(const SnapList &list)
{
    // The comparison depends on order, so the same snaps in another order count as a change.
    if (list == snapList)
        return;
    snapList = list;
    emit snapsChanged();
}

void GraphicsDisplayInfo::clearSnaps()
{
    setSnaps({});
}

void GraphicsDisplayInfo::setTempSnaps(const SnapList &list)
{
    if (list == tempSnapList)
        return;
    tempSnapList = list;
    emit tempSnapsChanged();
}

void GraphicsDisplayInfo::clearTempSnaps()
{
    setTempSnaps({});
}

void GraphicsDisplayInfo::clearAllSnaps()
{
    clearSnaps();
    clearTempSnaps();
}

// Angles must match exactly while the line ends may differ by rounding. The size check comes first
// and ends the loop before it starts, which keeps the index inside both lists.
void GraphicsDisplayInfo::setAngleSnaps(const SnapAngleList &list)
{
    bool same = list.size() == angleSnapList.size();
    for (size_t i = 0; same && i < list.size(); ++i)
        same = list[i].angle == angleSnapList[i].angle && pointsFuzzyEqual(list[i].line.p1(), angleSnapList[i].line.p1())
               && pointsFuzzyEqual(list[i].line.p2(), angleSnapList[i].line.p2());
    if (same)
        return;
    angleSnapList = list;
    emit angleSnapsChanged();
}

void GraphicsDisplayInfo::clearLastKnownPointsOfInterest()
{
    pointsOfInterest.clear();
}

void GraphicsDisplayInfo::clearSnapInformation()
{
    pointsOfInterest.clear();
    // A redraw of the overlay is requested only if there were snaps to remove, so calling this
    // repeatedly costs nothing.
    if (!snapList.empty() || !tempSnapList.empty()) {
        clearAllSnaps();
        emit requestOverlayUpdate(QRectF());
    }
}

// Finds the pair of candidate and entry with the lowest score, which is the distance in view
// coordinates divided by the entry's radius. Measuring in the view keeps the reach the same on
// screen at any zoom. With a tolerance of 10, an entry 20 away passes with radius 2.5 (score 8)
// but not with radius 1 (score 20).
GraphicsDisplayInfo::PointSnapResult GraphicsDisplayInfo::findPointSnap(const std::vector<QPointF> &points,
                                                                        const SnapList &entries,
                                                                        double tolerance) const
{
    PointSnapResult result;
    if (!snapping)
        return result;
    double best = std::numeric_limits<double>::max();
    for (const QPointF &candidate : points) {
        const QPointF candidateView = mapToView(candidate);
        for (const Snap &entry : entries) {
            // A radius of zero or less switches an entry off and would otherwise break the
            // division below.
            if (entry.radius <= 0)
                continue;
            const double score = PointComparison::distance(candidateView, mapToView(entry.point)) / entry.radius;
            // The tolerance itself still counts as a hit. On equal scores the pair found first
            // stays.
            if (MathUtil::fuzzyGreater(score, tolerance) || score >= best)
                continue;
            best = score;
            result = {entry, candidate, true};
        }
    }
    return result;
}

// Returns the scene offset that moves the best candidate onto its target: candidate (98, 50) and
// entry (100, 50) give (2, 0). A zero offset can mean no match or an exact hit; findPointSnap
// tells them apart.
QPointF GraphicsDisplayInfo::pointSnapOffset(const std::vector<QPointF> &points, const SnapList &entries,
                                             double tolerance)
{
    if (!snapping)
        return QPointF();
    // Remembered even when nothing is close enough, which is why this method is not const. With
    // snapping off the earlier points are kept.
    pointsOfInterest = points;
    const PointSnapResult r = findPointSnap(points, entries, tolerance);
    return r.found ? r.entry.point - r.candidate : QPointF();
}

// Looks for the smallest turn that makes the angle parallel or perpendicular to an entry. With
// entry 0, angle 1.5 and tolerance 0.1, the quarter-turn variant leaves about 0.071, so the
// correction turns 1.5 into 1.571, a right angle.
GraphicsDisplayInfo::AngleSnapResult GraphicsDisplayInfo::findAngleSnap(double angle, const SnapAngleList &entries,
                                                                        double tolerance) const
{
    AngleSnapResult result;
    if (!snapping)
        return result;
    double best = std::numeric_limits<double>::max();
    for (const SnapAngle &entry : entries) {
        const double d = entry.angle - angle;
        double smallest = 0;
        // smallest starts at 0, which no candidate could beat, so the first one has to be accepted
        // unconditionally.
        bool first = true;
        for (double c : {d, d - kPi / 2, d + kPi / 2, d - kPi}) {
            c = MathUtil::normalizeAnglePi(c);
            if (first || std::abs(c) < std::abs(smallest)) {
                smallest = c;
                first = false;
            }
        }
        // The tolerance is exclusive here, unlike in findPointSnap, so a tolerance of 0 never
        // snaps.
        if (std::abs(smallest) < best && std::abs(smallest) < tolerance) {
            best = std::abs(smallest);
            result = {entry.line, entry.angle, smallest, true};
        }
    }
    return result;
}

// The result is meant to be added to the angle; 0 means there was no match or the angle already
// fits.
double GraphicsDisplayInfo::angleSnapCorrection(double angle, const SnapAngleList &entries, double tolerance) const
{
    const AngleSnapResult r = findAngleSnap(angle, entries, tolerance);
    return r.found ? r.correction : 0.0;
}

// Turns a snap into a scale factor along the direction of point. For point (100, 0) and a snap
// offset of (5, 3), only the 5 along the direction counts, giving 105 / 100 = 1.05; the sideways 3
// is ignored.
double GraphicsDisplayInfo::scaleSnapFactor(const QPointF &delta, const QPointF &point, const SnapList &entries,
                                            double tolerance)
{
    if (!snapping)
        return 1.0;
    const QPointF offset = pointSnapOffset({point + delta}, entries, tolerance);
    const double length = PointComparison::length(point);
    // A point at zero length has no direction to scale along, so the factor stays neutral.
    if (MathUtil::isFuzzyZero(length))
        return 1.0;
    const QPointF unit = point / length;
    return (QPointF::dotProduct(unit, offset) + length) / length;
}

// Gathers the snap points of the construction lines and the points where they cross. The inner
// loop starts after the outer index, so a pair of lines is tested once and no line is tested
// against itself.
GraphicsDisplayInfo::SnapList GraphicsDisplayInfo::constructionSnaps(const std::unordered_set<SNode *> &exclude) const
{
    SnapList list;
    const auto lines = constructionLineNodes();
    for (size_t i = 0; i < lines.size(); ++i) {
        SNode *line = lines[i];
        if (exclude.count(line) || line->isDeleted())
            continue;
        // Weights become the radius of the snap. One that is not positive is replaced by 1.0,
        // because findPointSnap would skip the entry otherwise.
        for (const SnapPoint &p : line->snapPoints())
            list.push_back({p.point, p.weight > 0 ? p.weight : 1.0});
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (exclude.count(lines[j]) || lines[j]->isDeleted())
                continue;
            for (const SnapPoint &p : line->intersectionSnapPoints(lines[j]))
                list.push_back({p.point, p.weight > 0 ? p.weight : 1.0});
        }
    }
    return list;
}

GraphicsDisplayInfo::SnapAngleList GraphicsDisplayInfo::constructionAngleSnaps(
    const std::unordered_set<SNode *> &exclude) const
{
    SnapAngleList list;
    // The angles are asked for at the selection centre, which means nothing without a selection.
    if (selected.empty())
        return list;
    const QPointF center = selectionCenter();
    for (SNode *line : constructionLineNodes()) {
        if (exclude.count(line) || line->isDeleted())
            continue;
        for (const AngleSnap &a : line->angleSnapsAt(center))
            list.push_back({QLineF(a.p1, a.p2), a.angle});
    }
    return list;
}

// Adds one target per line and point: the spot on the line's segment nearest to that point. This
// lets a dragged point catch a line anywhere along its length, not just at its ends.
GraphicsDisplayInfo::SnapList GraphicsDisplayInfo::constructionSnapsNear(const std::vector<QPointF> &points,
                                                                        const std::unordered_set<SNode *> &exclude,
                                                                        double radius) const
{
    SnapList list;
    for (SNode *line : constructionLineNodes()) {
        if (exclude.count(line) || line->isDeleted())
            continue;
        const auto ends = line->grabPoints();
        // The first two grab points are taken as the ends of the segment, so a node with fewer
        // cannot be used.
        if (ends.size() < 2)
            continue;
        for (const QPointF &p : points)
            list.push_back({PointComparison::closestPointOnSegment(ends[0], ends[1], p), radius});
    }
    return list;
}

GraphicsDisplayInfo::SnapList GraphicsDisplayInfo::constructionSnapsAlong(const QPointF &from, const QPointF &to) const
{
    SnapList list;
    const QPointF d = to - from;
    for (SNode *line : constructionLineNodes()) {
        if (line->isDeleted())
            continue;
        const auto ends = line->grabPoints();
        if (ends.size() < 2)
            continue;
        const QPointF e = ends[1] - ends[0];
        const double cross = d.x() * e.y() - d.y() * e.x();
        // A zero cross product means that the lines are parallel, or that from and to coincide, so
        // there is no single crossing.
        if (MathUtil::isFuzzyZero(cross))
            continue;
        // Example: from (0, 0) to (10, 0) against a segment from (5, -5) to (5, 5) gives cross =
        // 100 and w = (5, -5), so s = 50 / 100 = 0.5 and the crossing lies at (5, 0).
        const QPointF w = ends[0] - from;
        // Parameter of the crossing along the construction line's segment.
        const double s = (w.x() * d.y() - w.y() * d.x()) / cross;
        // Only the construction line is limited to its segment. The path from - to counts as
        // endless, so a crossing beyond either of its ends is offered too.
        if (MathUtil::fuzzyInRange(s, 0.0, 1.0))
            list.push_back({ends[0] + e * s, 2.0});
    }
    return list;
}

// ---------------------------------------------------------------- registration marks

std::vector<QPointF> GraphicsDisplayInfo::registrationMarksInInches() const
{
    std::vector<QPointF> out;
    // Without a resolution a mark becomes (0, 0) instead of being left out, so the indexes still
    // match those of the scene marks.
    for (const QPointF &p : marks)
        out.push_back(res > 0 ? p / res : QPointF());
    return out;
}

QVariantList GraphicsDisplayInfo::registrationMarksInInchesVariant() const
{
    QVariantList list;
    for (const QPointF &p : registrationMarksInInches())
        list.append(p);
    return list;
}

QPointF GraphicsDisplayInfo::selectedRegistrationMarkPoint() const
{
    // (0, 0) is also a possible mark position, so callers should ask hasSelectedRegistrationMark()
    // to tell the two apart.
    return hasSelectedRegistrationMark() ? marks[size_t(selectedMark)] : QPointF();
}

QPointF GraphicsDisplayInfo::selectedRegistrationMarkInInches() const
{
    return hasSelectedRegistrationMark() && res > 0 ? marks[size_t(selectedMark)] / res : QPointF();
}

void GraphicsDisplayInfo::clearRegistrationMarkInfo()
{
    clearPreviousRegistrationMarks();
    clearRegistrationMarks();
}

void GraphicsDisplayInfo::setCanSelectRegistrationMarks(bool value)
{
    if (canSelectMarks == value)
        return;
    canSelectMarks = value;
    emit canSelectRegistrationMarksChanged(value);
}

// The marks in the order the guide offers them: from the one farthest from
// their centre onwards, nearest first.
std::vector<QPointF> GraphicsDisplayInfo::orderedRegistrationMarks(const std::vector<QPointF> &list)
{
    // For (0, 0), (10, 0) and (10, 30) the centre is about (6.7, 10) and the farthest mark is (10,
    // 30). Sorting by distance from that one gives (10, 30), (10, 0), (0, 0).
    std::vector<QPointF> sorted = list;
    if (!sorted.empty()) {
        QPointF c;
        for (const QPointF &p : sorted)
            c += p;
        c /= double(sorted.size());
        QPointF reference = sorted.front();
        // Starts below zero so that the first mark is accepted even if it sits exactly on the
        // centre, as a single mark does.
        double farthest = -1;
        for (const QPointF &p : sorted) {
            const double d = PointComparison::distance(p, c);
            // With equally distant marks, as in a square, the first one listed becomes the
            // reference. The order of the input then still influences the result.
            if (d > farthest) {
                farthest = d;
                reference = p;
            }
        }
        std::stable_sort(sorted.begin(), sorted.end(), [&](const QPointF &a, const QPointF &b) {
            return PointComparison::distance(a, reference) < PointComparison::distance(b, reference);
        });
    }
    return sorted;
}

// The stored marks are already ordered, so the incoming list is ordered the same way before
// comparing. Setting it directly against marks would report a difference for a mere change of
// sequence.
bool GraphicsDisplayInfo::showsRegistrationMarks(const std::vector<QPointF> &list) const
{
    const std::vector<QPointF> sorted = orderedRegistrationMarks(list);
    bool same = sorted.size() == marks.size();
    for (size_t i = 0; same && i < sorted.size(); ++i)
        same = pointsFuzzyEqual(sorted[i], marks[i]);
    return same;
}

void GraphicsDisplayInfo::setRegistrationMarks(const std::vector<QPointF> &list)
{
    if (showsRegistrationMarks(list))
        return;
    // Done while the old marks are still in place, so the index never refers to a list that has
    // been replaced by a shorter or different one.
    setSelectedRegistrationMark(-1);
    marks = orderedRegistrationMarks(list);
    emit registrationMarksChanged();
}

void GraphicsDisplayInfo::clearRegistrationMarks()
{
    setRegistrationMarks({});
}

void GraphicsDisplayInfo::setSelectedRegistrationMark(int index)
{
    if (selectedMark == index)
        return;
    // The index is stored as given, with -1 standing for no selection.
    selectedMark = index;
    emit selectedRegistrationMarkChanged(index);
}

void GraphicsDisplayInfo::clearSelectedRegistrationMark()
{
    setSelectedRegistrationMark(-1);
}

// Also sets the direction, so that selectNextRegistrationMark moves on from the first mark to the
// second. selectLastRegistrationMark does the same in reverse.
void GraphicsDisplayInfo::selectFirstRegistrationMark()
{
    setSelectedRegistrationMark(0);
    setRegistrationMarkSelectionIncrements(true);
}

void GraphicsDisplayInfo::selectLastRegistrationMark()
{
    // With no marks this evaluates to -1, which is the value for no selection.
    setSelectedRegistrationMark(int(marks.size()) - 1);
    setRegistrationMarkSelectionIncrements(false);
}

// Steps in the current direction and wraps around. With three marks, going forward from index 2
// leads to 0 and going backward from 0 leads to 2. From -1 it starts at the first or last mark,
// depending on the direction.
void GraphicsDisplayInfo::selectNextRegistrationMark()
{
    const int count = int(marks.size());
    int next = selectedMark + (markIncrements ? 1 : -1);
    if (next < 0)
        next = count - 1;
    else if (next >= count)
        next = 0;
    setSelectedRegistrationMark(next);
}

void GraphicsDisplayInfo::setRegistrationMarkSelectionIncrements(bool value)
{
    if (markIncrements == value)
        return;
    markIncrements = value;
    emit registrationMarkSelectionIncrementsChanged(value);
}

// These marks keep the order they are given in, unlike those of setRegistrationMarks, because push
// and pop treat the list as a stack.
void GraphicsDisplayInfo::setPreviousRegistrationMarks(const std::vector<QPointF> &list)
{
    if (list == previousMarks)
        return;
    previousMarks = list;
    emit previousRegistrationMarksChanged();
}

void GraphicsDisplayInfo::clearPreviousRegistrationMarks()
{
    setPreviousRegistrationMarks({});
}

void GraphicsDisplayInfo::pushPreviousRegistrationMark(const QPointF &mark)
{
    previousMarks.push_back(mark);
    emit previousRegistrationMarksChanged();
}

void GraphicsDisplayInfo::pushPreviousRegistrationMarkInInches(const QPointF &mark)
{
    // Converts to scene units, so (2, 1) at a resolution of 72 is stored as (144, 72).
    pushPreviousRegistrationMark(mark * res);
}

void GraphicsDisplayInfo::popPreviousRegistrationMark()
{
    if (previousMarks.empty())
        return;
    previousMarks.pop_back();
    emit previousRegistrationMarksChanged();
}

// ---------------------------------------------------------------- reference lines

std::shared_ptr<ZReferenceLine> GraphicsDisplayInfo::reference(int id) const
{
    // Looks up without inserting: an unknown id yields a null pointer, which callers have to
    // check.
    return referenceLines.value(id);
}

void GraphicsDisplayInfo::setReferences(const ReferenceMap &map)
{
    // The map shares its line objects with the caller, so later changes to a line show on both
    // sides. The signal is sent even if the map is the same as before.
    referenceLines = map;
    emit referencesUpdated();
}

int GraphicsDisplayInfo::getReferenceAxis(int id) const
{
    const auto line = reference(id);
    if (!line) {
        qWarning() << "Unable to get reference poisiton:" << id;
        // -1 tells the caller that the line is missing. getReferencePos has no such marker, as its
        // fallback of 0.0 can be a real position.
        return -1;
    }
    return line->axis;
}

double GraphicsDisplayInfo::getReferencePos(int id) const
{
    const auto line = reference(id);
    if (!line) {
        qWarning() << "Unable to get reference poisiton:" << id;
        return 0.0;
    }
    return line->position;
}

void GraphicsDisplayInfo::setReferencePos(int id, double value)
{
    if (!referenceLines.contains(id))
        return;
    const auto line = referenceLines.value(id);
    if (!line) {
        qDebug() << "Can not set reference position, invalid reference id:" << id;
        return;
    }
    // Clamped to the limits of the line itself, which keep it inside the table and clear of the
    // opposite line.
    line->position = std::max(line->minimum, std::min(line->maximum, value));
    // Ids 0 to 3 are the four borders. Moving one changes how far its opposite may go: with the
    // left line at 20, the minimum of the right one becomes 21. Listeners can get
    // referencesUpdated twice for such a move.
    if (id >= 0 && id <= 3)
        updateReferences(referencesRect());
    emit referencesUpdated();
}

// Takes just the coordinate along the line's axis and clamps it to the given bounds. The overload
// by value then clamps it again to the line's own limits, so the tighter of the two applies.
void GraphicsDisplayInfo::setReferencePos(int id, const QPointF &pos, const QRectF &bnds)
{
    const auto line = reference(id);
    if (!line) {
        setReferencePos(id, 0.0);
        return;
    }
    if (line->axis == ZReferenceLine::XPosition)
        setReferencePos(id, std::max(bnds.left(), std::min(bnds.right(), pos.x())));
    else
        setReferencePos(id, std::max(bnds.top(), std::min(bnds.bottom(), pos.y())));
}

bool GraphicsDisplayInfo::hasAllReferences() const
{
    for (int id = 0; id < 4; ++id)
        if (!reference(id))
            return false;
    return true;
}

QRectF GraphicsDisplayInfo::referencesRect() const
{
    if (!hasAllReferences())
        return tableRect;
    const double x1 = reference(3)->position, x2 = reference(1)->position;
    const double y1 = reference(2)->position, y2 = reference(0)->position;
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

// Places the four border lines on the edges of a rectangle and renews their limits. The rectangle
// is first cut to the table, so the lines cannot land outside it.
void GraphicsDisplayInfo::updateReferences(QRectF rect)
{
    rect = rect.normalized().intersected(tableRect).normalized();
    // A rectangle that is empty or misses the table leaves the present lines alone and sends no
    // signal.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const std::pair<int, ZReferenceLine::Axis> ids[] = {{3, ZReferenceLine::XPosition},
                                                        {1, ZReferenceLine::XPosition},
                                                        {2, ZReferenceLine::YPosition},
                                                        {0, ZReferenceLine::YPosition}};
    // Missing lines are created, existing ones are changed in place, so code that holds a pointer
    // to a line sees its new position.
    for (const auto &[id, axis] : ids)
        if (!reference(id))
            referenceLines.insert(id, std::make_shared<ZReferenceLine>(axis));
    // The limits given below keep opposite lines at least one unit apart. On a table from 0 to
    // 1000 with borders at 100 and 500, the left line may move between 0 and 499 and the right one
    // between 101 and 1000.
    auto set = [](const std::shared_ptr<ZReferenceLine> &l, double pos, double min, double max) {
        l->position = pos;
        l->minimum = min;
        l->maximum = max;
    };
    set(reference(3), rect.left(), tableRect.left(), rect.right() - 1);
    set(reference(1), rect.right(), rect.left() + 1, tableRect.right());
    set(reference(2), rect.top(), tableRect.top(), rect.bottom() - 1);
    set(reference(0), rect.bottom(), rect.top() + 1, tableRect.bottom());
    emit referencesUpdated();
}

void GraphicsDisplayInfo::updatePageReferences()
{
    if (!doc || doc->getPageCount() <= 0) {
        // The empty rectangle is turned away by updateReferences, so the lines stay where they are
        // while there is no page.
        updateReferences(QRectF());
        return;
    }
    updateReferences(doc->getCurrentPageClip());
}

void GraphicsDisplayInfo::adjustMarginsToExtents()
{
    updateReferences(tableRect);
}

// ---------------------------------------------------------------- view

void GraphicsDisplayInfo::setSceneScale(double value)
{
    // Clamped before the comparison, so zooming further at either limit is recognised as no
    // change.
    value = std::max(minimumScale, std::min(maximumScale, value));
    if (MathUtil::fuzzyEqual(value, scale))
        return;
    scale = value;
    // The transform is renewed before the signal, so a listener that maps points in its handler
    // gets results for the new scale.
    updateTransform();
    emit sceneScaleChanged(scale);
}

void GraphicsDisplayInfo::setSceneTopLeft(const QPointF &point)
{
    if (qtPointsEqual(point, topLeft))
        return;
    topLeft = point;
    updateTransform();
    emit sceneTopLeftChanged(topLeft);
}

void GraphicsDisplayInfo::translateSceneTopLeft(const QPointF &delta)
{
    setSceneTopLeft(topLeft + delta);
}

// Changes both values with a single transform update, which spares listeners a state with the new
// scale at the old position. Both signals are sent even if only one of the values changed.
void GraphicsDisplayInfo::setSceneScaleAndTopLeft(double value, const QPointF &point)
{
    value = std::max(minimumScale, std::min(maximumScale, value));
    const bool scaleChanged = !MathUtil::fuzzyEqual(value, scale);
    const bool pointChanged = !qtPointsEqual(point, topLeft);
    if (!scaleChanged && !pointChanged)
        return;
    scale = value;
    topLeft = point;
    updateTransform();
    emit sceneScaleChanged(scale);
    emit sceneTopLeftChanged(topLeft);
}

// Zooms while the scene point under the anchor stays in place. At scale 2, top-left (10, 10) and
// anchor (100, 100), that point is (60, 60). At scale 4 the same anchor would show (35, 35), so
// the top-left moves by (25, 25) to (35, 35).
void GraphicsDisplayInfo::setSceneScaleAnchored(double value, const QPointF &viewAnchor)
{
    if (!std::isfinite(value))
        return;
    // The limit is applied before the offset is worked out; computing with an unclamped scale
    // would make the view drift when zooming at the limit.
    value = std::max(minimumScale, std::min(maximumScale, value));
    const QPointF before = viewAnchor / scale + topLeft;
    const QPointF after = viewAnchor / value + topLeft;
    setSceneScaleAndTopLeft(value, topLeft + (before - after));
}

// Scene units change their size in inches here, so what is stored in them is rescaled. Going from
// 72 to 144 gives a factor of 2, and a table 720 units wide becomes 1440, still 10 inches.
void GraphicsDisplayInfo::setResolution(double value)
{
    if (MathUtil::fuzzyEqual(value, res))
        return;
    // The factor is 0 if the old or the new resolution is 0. The table then keeps its numbers
    // instead of collapsing to nothing.
    const double factor = res != 0.0 ? value / res : 0.0;
    const bool hadReferences = hasAllReferences();
    // Captured before the table changes, since updating the table may alter what the lines are
    // measured against.
    const QRectF oldReferences = referencesRect();
    res = value;
    if (factor != 0.0) {
        setMachineTableOrigin(tableOrigin * factor);
        // The false stops the table setter from adjusting the reference lines, which are scaled
        // just below. That has to come after the table, because updateReferences cuts them to it.
        setMachineTableRect(QRectF(tableRect.topLeft() * factor, tableRect.bottomRight() * factor), false);
        if (hadReferences)
            updateReferences(QRectF(oldReferences.topLeft() * factor, oldReferences.bottomRight() * factor));
    }
    emit resolutionChanged(res);
}

void GraphicsDisplayInfo::clearResolution()
{
    setResolution(0.0);
}

// QTransform applies the step added last first, so a point is shifted by the top-left and then
// scaled. With top-left (10, 10) and scale 2, (15, 10) maps to (10, 0).
void GraphicsDisplayInfo::updateTransform()
{
    QTransform t;
    t.scale(scale, scale);
    t.translate(-topLeft.x(), -topLeft.y());
    // The setters rely on this check to keep transformChanged silent when the outcome is the same.
    if (t == viewTransform)
        return;
    viewTransform = t;
    emit transformChanged(viewTransform);
}

// ---------------------------------------------------------------- mapping

QPointF GraphicsDisplayInfo::mapToView(const QPointF &p) const
{
    return viewTransform.isIdentity() ? p : viewTransform.map(p);
}
QLineF GraphicsDisplayInfo::mapToView(const QLineF &l) const
{
    return viewTransform.isIdentity() ? l : viewTransform.map(l);
}
QPainterPath GraphicsDisplayInfo::mapToView(const QPainterPath &p) const
{
    return viewTransform.isIdentity() ? p : viewTransform.map(p);
}
QPolygonF GraphicsDisplayInfo::mapToView(const QPolygonF &p) const
{
    return viewTransform.isIdentity() ? p : viewTransform.map(p);
}
QRectF GraphicsDisplayInfo::mapRectToView(const QRectF &r) const
{
    // mapRect returns the upright bounding box. As the transform just scales and shifts, that is
    // the exact image of the rectangle.
    return viewTransform.isIdentity() ? r : viewTransform.mapRect(r);
}
QPointF GraphicsDisplayInfo::mapToScene(const QPointF &p) const
{
    // The inverse is taken from the current transform at the time of the call. Scene points
    // obtained earlier are not corrected when the view scrolls or zooms later.
    return viewTransform.isIdentity() ? p : viewTransform.inverted().map(p);
}
QLineF GraphicsDisplayInfo::mapToScene(const QLineF &l) const
{
    return viewTransform.isIdentity() ? l : viewTransform.inverted().map(l);
}
QPolygonF GraphicsDisplayInfo::mapToScene(const QPolygonF &p) const
{
    return viewTransform.isIdentity() ? p : viewTransform.inverted().map(p);
}
QRectF GraphicsDisplayInfo::mapRectToScene(const QRectF &r) const
{
    return viewTransform.isIdentity() ? r : viewTransform.inverted().mapRect(r);
}

// ---------------------------------------------------------------- pointer

bool GraphicsDisplayInfo::startHover(const QPointF &view)
{
    // A repeated enter is ignored, so the recorded entry point stays. The return value tells
    // whether a hover really began.
    if (pointerState.hovering)
        return false;
    auto &s = pointerState;
    s.hovering = true;
    // Entry, current and previous position start out equal, so the first movement computed from
    // them is zero.
    s.hoverEnterView = s.hoverView = s.previousHoverView = view;
    s.hoverEnterScene = s.hoverScene = s.previousHoverScene = mapToScene(view);
    return true;
}

// The previous position is left alone on purpose: it marks the last commitHover, and the
// difference to it is what has not been handled yet.
void GraphicsDisplayInfo::updateHover(const QPointF &view)
{
    pointerState.hoverView = view;
    pointerState.hoverScene = mapToScene(view);
}

bool GraphicsDisplayInfo::stopHover()
{
    if (!pointerState.hovering)
        return false;
    pointerState.hovering = false;
    return true;
}

void GraphicsDisplayInfo::commitHover()
{
    pointerState.previousHoverView = pointerState.hoverView;
    pointerState.previousHoverScene = pointerState.hoverScene;
}

void GraphicsDisplayInfo::startMousePress(const QPointF &view, Qt::MouseButtons buttons,
                                          Qt::KeyboardModifiers modifiers)
{
    auto &s = pointerState;
    // Further presses while one is under way are ignored, so the press keeps its starting point
    // and its original buttons.
    if (s.pressed)
        return;
    s.pressed = true;
    s.pressButtons = buttons;
    s.modifiers = modifiers;
    s.pressView = s.currentView = s.previousView = view;
    s.pressScene = s.currentScene = s.previousScene = mapToScene(view);
}

void GraphicsDisplayInfo::updateMouseMove(const QPointF &view, Qt::KeyboardModifiers modifiers)
{
    pointerState.modifiers = modifiers;
    pointerState.currentView = view;
    pointerState.currentScene = mapToScene(view);
}

void GraphicsDisplayInfo::stopMousePress(const QPointF &view, Qt::KeyboardModifiers modifiers)
{
    if (!pointerState.pressed)
        return;
    // The release position is recorded before the press ends, so the last stretch of a drag is not
    // lost.
    updateMouseMove(view, modifiers);
    pointerState.pressed = false;
}

void GraphicsDisplayInfo::commitMouseMove()
{
    pointerState.previousView = pointerState.currentView;
    // Mapped anew instead of copying currentScene: if handling the move scrolled the view, the
    // same view position now lies over another scene point, and the next difference would jump.
    pointerState.previousScene = mapToScene(pointerState.currentView);
}

bool GraphicsDisplayInfo::startTouch(const QList<QPointF> &points, Qt::KeyboardModifiers modifiers)
{
    auto &s = pointerState;
    // Recorded even if the gesture is refused below, because updateTouch compares against it to
    // notice a change in the number of fingers.
    s.touchPoints = points.size();
    // Gestures use one or two fingers. Any other number ends the running one.
    if (points.size() != 1 && points.size() != 2) {
        s.touchActive = false;
        return false;
    }
    if (s.touchActive)
        return false;
    s.touchActive = true;
    s.modifiers = modifiers;
    s.touchStartView = s.touchView = s.touchPreviousView = centroid(points);
    s.touchStartScene = s.touchScene = s.touchPreviousScene = mapToScene(s.touchView);
    s.touchStartSpan = s.touchSpan = s.touchPreviousSpan = span(points);
    return true;
}

// A changed finger count restarts the gesture. Otherwise adding a finger at (100, 0) to one at (0,
// 0) would move the centroid to (50, 0) and look like a sudden drag.
void GraphicsDisplayInfo::updateTouch(const QList<QPointF> &points, Qt::KeyboardModifiers modifiers)
{
    auto &s = pointerState;
    if (points.size() != s.touchPoints) {
        stopTouch(points);
        startTouch(points, modifiers);
    }
    s.modifiers = modifiers;
    s.touchView = centroid(points);
    s.touchScene = mapToScene(s.touchView);
    s.touchSpan = span(points);
}

bool GraphicsDisplayInfo::stopTouch(const QList<QPointF> &points)
{
    auto &s = pointerState;
    if (!s.touchActive)
        return false;
    s.touchActive = false;
    // The list may be empty once the last finger lifts; the last known position and span are then
    // kept.
    if (!points.isEmpty()) {
        s.touchView = centroid(points);
        s.touchScene = mapToScene(s.touchView);
        s.touchSpan = span(points);
    }
    return true;
}

void GraphicsDisplayInfo::commitTouch()
{
    auto &s = pointerState;
    s.touchPreviousView = s.touchView;
    s.touchPreviousSpan = s.touchSpan;
    // Mapped with the transform as it is now, for the same reason as in commitMouseMove.
    s.touchPreviousScene = mapToScene(s.touchPreviousView);
}

void GraphicsDisplayInfo::setMousePosOnScene(const QPointF &pos)
{
    if (pointsFuzzyEqual(pos, mouseScene))
        return;
    mouseScene = pos;
    emit mousePosOnSceneChanged(pos);
}

void GraphicsDisplayInfo::setMousePosInInches(const QPointF &pos)
{
    if (pointsFuzzyEqual(pos, mouseInches))
        return;
    mouseInches = pos;
    emit mousePosInInchesChanged(pos);
}

void GraphicsDisplayInfo::setMousePosFromScene(const QPointF &scenePos)
{
    // Either coordinate being the marker makes the position invalid. Without a resolution both
    // positions are cleared, so the scene and inch values are either both set or both unset.
    if (scenePos.x() != invalidCoordinate() && scenePos.y() != invalidCoordinate() && res > 0) {
        setMousePosOnScene(scenePos);
        // Inches count from the table origin, not from the scene's. With origin (720, 720) and
        // resolution 72, scene point (792, 720) reads as (1, 0).
        setMousePosInInches((scenePos - tableOrigin) / res);
    } else {
        clearMousePos();
    }
}

void GraphicsDisplayInfo::clearMousePos()
{
    setMousePosOnScene(invalidPoint());
    setMousePosInInches(invalidPoint());
}

// ---------------------------------------------------------------- table

void GraphicsDisplayInfo::setMachineTableRect(const QRectF &rectIn, bool updatePageReferences)
{
    const QRectF rect = rectIn.normalized();
    if (rect == tableRect)
        return;
    const QRectF oldTable = tableRect;
    const bool hadReferences = hasAllReferences();
    // Must be read before tableRect is replaced: with a line missing, referencesRect falls back to
    // the table itself.
    const QRectF oldReferences = referencesRect();
    tableRect = rect;
    emit machineTableRectChanged(rect);
    if (updatePageReferences && hadReferences) {
        // Right and bottom borders that sat on the old table edge follow the new one, others stay.
        // When a table grows from 1000 to 1200 wide, a border at 1000 moves to 1200 while one at
        // 800 is kept.
        QRectF r = oldReferences;
        if (oldTable.width() > 0 && MathUtil::fuzzyEqual(r.right(), oldTable.right()))
            r.setRight(rect.right());
        if (oldTable.height() > 0 && MathUtil::fuzzyEqual(r.bottom(), oldTable.bottom()))
            r.setBottom(rect.bottom());
        // Called even if no border moved, since the limits of the lines depend on the table and
        // need renewing.
        updateReferences(r);
    }
}

void GraphicsDisplayInfo::setMachineTableOrigin(const QPointF &origin)
{
    if (qtPointsEqual(origin, tableOrigin))
        return;
    tableOrigin = origin;
    emit machineTableOriginChanged(origin);
}

void GraphicsDisplayInfo::updateItemBounds()
{
    // With no resolution the margin is 0 and the bounds equal the table.
    const double margin = kItemBoundsInches * res;
    const QRectF b = tableRect.adjusted(-margin, -margin, margin, margin);
    if (b == bounds)
        return;
    bounds = b;
    emit itemBoundsChanged();
}

// ---------------------------------------------------------------- images

void GraphicsDisplayInfo::setBackgroundImage(const QImage &image)
{
    if (image == bgImage)
        return;
    const bool wasEmpty = bgImage.size().isEmpty();
    // A deep copy, so the stored picture does not change if the caller goes on drawing into the
    // memory behind its image.
    bgImage = image.copy();
    emit backgroundImageChanged(bgImage);
    // Sent just when an image appears or vanishes, not when one picture replaces another.
    if (wasEmpty != bgImage.size().isEmpty())
        emit hasBackgroundImageChanged(!bgImage.size().isEmpty());
}

void GraphicsDisplayInfo::clearBackgroundImage()
{
    setBackgroundImage(QImage());
}

void GraphicsDisplayInfo::setShowBackgroundImage(bool value)
{
    if (showBg == value)
        return;
    showBg = value;
    // Passes the effective state from the getter instead of the raw flag, as construct() does for
    // the same signal.
    emit showBackgroundImageChanged(showBackgroundImage());
}

bool GraphicsDisplayInfo::hasHighResolutionImage() const
{
    // Both parts are needed: clearing the buffer resets the flag but leaves the last dpi in place.
    return highResHasImage && !MathUtil::isFuzzyZero(highResDpi);
}

// Collects tiles in one buffer that grows to the rectangle around all of them. A tile at (0, 0)
// and one at (100, 0), both 100 by 100, lead to a buffer of 200 by 100 with the second drawn at x
// = 100.
void GraphicsDisplayInfo::pushHighResolutionImage(const QRect &rect, const QImage &image, double dpi)
{
    if (MathUtil::isFuzzyZero(dpi)) {
        qWarning() << "Tried to push high-resolution image with zero dpi.";
        return;
    }
    // Tile positions are pixels at a certain dpi, so tiles of different dpi cannot share a buffer
    // and the old content is dropped first.
    if (!MathUtil::fuzzyEqual(dpi, highResDpi))
        clearHighResolutionImageBuffer(0);
    highResDpi = dpi;
    highResHasImage = true;
    emit hasHighResolutionImageChanged(true);
    const QRect united = highResRect.isNull() ? rect : highResRect.united(rect);
    if (united != highResRect || highResImage.isNull()) {
        QImage buffer(united.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds arbitrary memory. Clearing it makes the gaps between tiles
        // transparent.
        buffer.fill(Qt::transparent);
        // Earlier content is carried over, shifted by how far the buffer grew to the left and top.
        if (!highResRect.isNull() && !highResImage.isNull()) {
            QPainter p(&buffer);
            p.drawImage(highResRect.topLeft() - united.topLeft(), highResImage);
        }
        highResImage = buffer;
        highResRect = united;
    }
    {
        // The block ends the painter before the image is handed out in the signal below.
        QPainter p(&highResImage);
        // The tile is scaled if its size differs from rect. Its transparent pixels let earlier
        // content show through.
        p.drawImage(QRect(rect.topLeft() - highResRect.topLeft(), rect.size()), image);
    }
    emit highResolutionImageBufferChanged(highResImage);
}

void GraphicsDisplayInfo::clearHighResolutionImageBuffer(int type, const QRect &roi)
{
    if (highResImage.isNull() && !highResHasImage)
        return;
    auto clearAll = [this] {
        highResImage = QImage();
        highResRect = QRect();
        highResHasImage = false;
    };
    // Type 0 drops everything, 1 keeps just the part inside roi, and 2 erases the part inside it.
    switch (type) {
    case 0:
        clearAll();
        break;
    case 1:
        if (roi.contains(highResRect))
            break;
        if (roi.intersects(highResRect)) {
            const QRect cut = roi.intersected(highResRect);
            // The cut is in tile coordinates, the image starts at its own (0, 0), so the offset is
            // taken off. A buffer at (100, 0) cut to (150, 0) is copied from x = 50.
            highResImage = highResImage.copy(cut.translated(-highResRect.topLeft()));
            highResRect = cut;
        } else {
            clearAll();
        }
        break;
    case 2:
        if (roi.contains(highResRect)) {
            clearAll();
        } else if (roi.intersects(highResRect)) {
            QPainter p(&highResImage);
            // In the default mode, painting with a transparent colour changes nothing. Source mode
            // writes the transparent pixels over the old ones.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(roi.intersected(highResRect).translated(-highResRect.topLeft()), Qt::transparent);
        }
        break;
    default:
        break;
    }
    emit hasHighResolutionImageChanged(highResHasImage);
    emit highResolutionImageBufferChanged(highResImage);
}

QRectF GraphicsDisplayInfo::highResolutionImageRect() const
{
    if (MathUtil::isFuzzyZero(highResDpi))
        return QRectF();
    // The tiles' pixels are counted from the machine's origin (the table's
    // middle on a centre-origin machine), as the areas asked for are.
    const double f = res / highResDpi;
    // The factor turns tile pixels into scene units: at resolution 72 and 288 dpi it is 0.25, so
    // 400 pixels cover 100 units.
    return QRectF(highResRect.x() * f, highResRect.y() * f, highResRect.width() * f, highResRect.height() * f)
        .translated(tableOrigin);
}

void GraphicsDisplayInfo::setAllowHighContrast(bool value)
{
    if (highContrast == value)
        return;
    highContrast = value;
    emit allowHighContrastChanged(value);
}

// ---------------------------------------------------------------- document

QPointF GraphicsDisplayInfo::svgResolution() const
{
    // The fallback of 72 matches the resolution that setSvgDoc sets when there is no document.
    return doc ? doc->scale() : QPointF(72, 72);
}

double GraphicsDisplayInfo::svgResolutionAverage() const
{
    const QPointF r = svgResolution();
    // Can differ from the resolution in use, because setSvgDoc takes the smaller axis. Scales of
    // 72 and 96 average 84 while the resolution is 72.
    return (r.x() + r.y()) / 2.0;
}

void GraphicsDisplayInfo::setSvgDoc(std::shared_ptr<SvgDoc> document)
{
    if (document == doc)
        return;
    // Tried first so that listeners are told through selectedItemsChanged. It does nothing while
    // interaction is off, hence the loop that follows, which must run before the old document is
    // let go.
    clearSelectedItems();
    // The selection holds plain node pointers of the old document.
    for (SNode *node : selected)
        node->setSelected(false);
    selected.clear();
    if (!document) {
        setResolution(72.0);
    } else {
        const double r = std::min(document->scaleX(), document->scaleY());
        // A scale that is zero, negative or not finite would spoil all conversions to inches, so
        // 72 takes its place.
        setResolution(r > 0 && std::isfinite(r) ? r : 72.0);
    }
    emit requestViewUpdate(QRectF());
    // Resolution signals and the view update request above go out while the previous document is
    // still set. Listeners that need the new one should wait for svgDocChanged.
    doc = std::move(document);
    emit svgDocChanged(doc);
}

void GraphicsDisplayInfo::clearSvgDoc()
{
    setSvgDoc(nullptr);
    updatePageReferences();
}

// ---------------------------------------------------------------- centering

void GraphicsDisplayInfo::setCenteringMode(int mode)
{
    // The centring setters store and announce their value without touching the scale or the
    // top-left, so the view moves only if a listener acts on the signal.
    if (centerMode == mode)
        return;
    centerMode = mode;
    emit centeringModeChanged(mode);
}

void GraphicsDisplayInfo::setCenteringCustomPos(const QPointF &pos)
{
    if (pos == centerCustom)
        return;
    centerCustom = pos;
    emit centeringCustomPosChanged(pos);
}

void GraphicsDisplayInfo::setCenteringOffset(const QPointF &offset)
{
    if (offset == centerOffset)
        return;
    centerOffset = offset;
    emit centeringOffsetChanged(offset);
}
