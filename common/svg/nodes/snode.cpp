/*
 * Keeps a drawing's tree in order and lets caches and the view learn of changes. Structural edits
 * go through setParent, addChild, removeChild and the ordering methods, which stamp the node and
 * its ancestors and ask the root for an update. Changes of a node's own look go through
 * contentChanged, which also renews the stamp guarding the cached bounding rectangle. Ids live in
 * the style and are entered in the document's registry, which a node reaches only through its
 * parents. Geometry methods combine transforms along the tree, and applyDashPattern cuts an
 * outline into the stored dashed path.
 */
#include "common/svg/nodes/snode.h"

#include <unordered_set>

#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/path.h"
#include "common/utilities/vector/pathsection.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cmath>

SNode::SNode(int type, SNode *parent, bool clipEnabled)
    : type(type), clipEnabled(clipEnabled)
{
    // Joins the parent's child list at z value 0, the member's default; another value can only be
    // set afterwards.
    setParent(parent);
}

// The node does not take itself out of its parent's list, so whoever deletes a single node has to
// unlink it first, as removeEmptyChildren does.
SNode::~SNode()
{
    // The subtree is taken apart level by level: every node below is detached
    // from its children before it is deleted, so no destructor recurses into
    // a deep tree.
    std::vector<SNode *> pending;
    pending.swap(children);
    while (!pending.empty()) {
        SNode *node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        pending.insert(pending.end(), node->children.begin(), node->children.end());
        node->children.clear();
        delete node;
    }
}

std::vector<QPointF> SNode::grabPoints() const { return {}; }
QPointF SNode::moveGrabPoint(int, const QPointF &position, bool) { return position; }
std::vector<SnapPoint> SNode::snapPoints() const { return {}; }
std::vector<SnapPoint> SNode::snapPointsNear(const QPointF &) const { return {}; }
std::vector<QPointF> SNode::lineIntersections(const QLineF &) const { return {}; }
std::vector<SnapPoint> SNode::intersectionSnapPoints(const SNode *) const { return {}; }
std::vector<AngleSnap> SNode::angleSnapsAt(const QPointF &) const { return {}; }

QRectF SNode::visibleBoundingRect() const
{
    // The null rectangle of an invisible node adds nothing when totalBoundingRect unites it with
    // others.
    return visible ? boundingRect(false, QTransform()) : QRectF();
}

QRectF SNode::cachedVisibleBoundingRect() const
{
    // The lock lets several threads ask at once. It is not recursive, so an override of
    // visibleBoundingRect must not call this method on the same node. Moving the node keeps the
    // cached value, because placementChanged leaves ownStamp alone.
    std::lock_guard<QBasicMutex> lock(cacheMutex);
    if (visibleRectStamp != ownStamp) {
        visibleRect = visibleBoundingRect();
        visibleRectStamp = ownStamp;
    }
    return visibleRect;
}

QRectF SNode::totalBoundingRect() const
{
    // Post-order with an explicit stack (a deep tree must not exhaust the
    // call stack); children are united in order, as the recursion would.
    struct Frame {
        const SNode *node;
        size_t next;
        QRectF rect;
    };
    std::vector<Frame> stack{{this, 0, visibleBoundingRect()}};
    while (true) {
        // Fetched anew on each pass, since push_back may move the frames and leave an older
        // reference dangling.
        Frame &frame = stack.back();
        if (frame.next < frame.node->children.size()) {
            const SNode *child = frame.node->children[frame.next++];
            stack.push_back({child, 0, child->visibleBoundingRect()});
            continue;
        }
        if (stack.size() == 1)
            return frame.rect;
        // Each child's rectangle is mapped into its parent's coordinates before it is united
        // there; this node's own placement is not applied, so the result is in its own
        // coordinates. The mapping has to come before pop_back, which destroys the frame.
        const QRectF mapped = frame.node->localTransform().mapRect(frame.rect);
        stack.pop_back();
        stack.back().rect |= mapped;
    }
}

void SNode::updateClipState() { clipActive = false; }

quint64 SNode::nextStamp()
{
    static std::atomic<quint64> counter{0};
    // The first stamp is 1, which leaves 0 to mean "nothing cached yet" in visibleRectStamp.
    // Relaxed order is enough because only the uniqueness of the number matters.
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SNode::placementChanged()
{
    // One stamp is shared by the node and its ancestors. ownStamp stays, as a move or a new child
    // list does not alter what the node itself draws.
    const quint64 stamp = nextStamp();
    for (SNode *n = this; n; n = n->parent)
        n->subtreeStamp = stamp;
}

void SNode::contentChanged()
{
    const quint64 stamp = nextStamp();
    ownStamp = stamp;
    for (SNode *n = this; n; n = n->parent)
        n->subtreeStamp = stamp;
}

std::pair<bool, QPainterPath> SNode::getCombinedClipPathInPageCoords(bool includeDisabled) const
{
    std::vector<const SNode *> chain;
    // Collects the nodes from this one up to the nearest page; without a page above, the result is
    // false with an empty path. False is also returned when no clip on the way applies.
    for (const SNode *n = this; n; n = n->parent) {
        chain.push_back(n);
        if (n->type == TypePage)
            break;
    }
    if (chain.empty()) {
        qCritical() << "Unable to find recursive clip path, bad chain.";
        return {false, QPainterPath()};
    }
    if (chain.back()->type != TypePage) {
        qCritical() << "Unable to find recursive clip path, chain doesn't start at page.";
        return {false, QPainterPath()};
    }
    QTransform accumulated;
    bool found = false;
    QPainterPath result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SNode *n = *it;
        if (!n) {
            qCritical() << "Unable to find recursive clip path, invalid graphics object.";
            return {false, QPainterPath()};
        }
        // Walks from the page down, and Qt applies the left factor first: a point goes through the
        // node's own placement, then its ancestors'. With a page offset of 10 and a group offset
        // of 5, the group's origin lands at 15.
        accumulated = n->localTransform() * accumulated;
        if (n->clipPath && (includeDisabled || n->clipEnabled)) {
            const QPainterPath mapped = accumulated.map(n->effectiveClipPath(includeDisabled));
            // The first clip is taken over as it is; intersecting it with the still empty result
            // would leave nothing.
            if (!found) {
                result = mapped;
                found = true;
            } else {
                result = Nodes::clipPaths(result, mapped);
            }
        }
    }
    return {found, result};
}

void SNode::requestUpdate()
{
    // Passed up to the root (only a document answers), without recursing
    // once per level.
    if (!parent)
        return;
    SNode *root = parent;
    while (root->parent)
        root = root->parent;
    root->requestUpdate();
}

void SNode::addChild(SNode *child)
{
    if (!child) {
        qWarning() << "Attempted at add null child to" << this;
        return;
    }
    // Avoids a scan where the counters settle the matter: a count of 0 means no list holds the
    // child, and a single known list is either this one or another. Only when the holder is
    // unknown or there are several lists is the child searched for.
    const bool listedHere = child->listCount > 0
        && (child->listedIn == this
            || (child->listedIn == nullptr || child->listCount > 1
                ? std::find(children.begin(), children.end(), child) != children.end()
                : false));
    if (listedHere) {
        qWarning() << "Child has already been added to node:" << this << child;
        return;
    }
    // Searches from the back for the last sibling whose z is not greater, so equal values keep
    // their order of insertion: adding z 0 to 0, 0, 2 puts the child at index 2. If all siblings
    // lie higher it goes to the front.
    const double z = child->zValue;
    auto pos = children.begin();
    for (auto it = children.end(); it != children.begin();) {
        --it;
        if ((*it)->zValue <= z) {
            pos = it + 1;
            break;
        }
    }
    children.insert(pos, child);
    // The holder is known only when this is the child's first list. The child's parent pointer is
    // not touched here; setParent sets it.
    child->listedIn = child->listCount == 0 ? this : nullptr;
    ++child->listCount;
    placementChanged();
    requestUpdate();
}

void SNode::removeChild(SNode *child)
{
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) {
        children.erase(it);
        --child->listCount;
        // Even if one list still holds the child, which one is not known, so addChild has to scan
        // next time. The child is not deleted: once out of its last list, it belongs to the
        // caller.
        child->listedIn = nullptr;
        placementChanged();
    }
    requestUpdate();
}

void SNode::setParent(SNode *newParent)
{
    // The old parent's list has to be left before the pointer is overwritten. Setting the same
    // parent again moves the node behind its siblings of equal z; a null parent leaves it
    // detached.
    if (parent)
        parent->removeChild(this);
    parent = newParent;
    if (parent)
        parent->addChild(this);
}

void SNode::setZValue(double z)
{
    if (z == zValue)
        return;
    zValue = z;
    if (parent)
        parent->sortChildren();
}

void SNode::orderChildren(const std::vector<SNode *> &order)
{
    if (order.size() != children.size() || order == children)
        return;
    // With equal sizes, erasing each entry exactly once proves that the order holds the same
    // nodes. For children a, b, c and the order a, a, b, the second a erases nothing and the call
    // ends without a change. The z values are not adapted, so a later sortChildren puts differing
    // ones back in sequence.
    std::unordered_set<SNode *> mine(children.begin(), children.end());
    for (SNode *child : order)
        if (mine.erase(child) != 1)
            return;
    children = order;
    placementChanged();
    requestUpdate();
}

void SNode::sortChildren()
{
    // The stable sort keeps siblings of equal z in their present order.
    std::stable_sort(children.begin(), children.end(),
                     [](const SNode *a, const SNode *b) { return a->zValue < b->zValue; });
    placementChanged();
    requestUpdate();
}

SvgDoc *SNode::document() const
{
    for (const SNode *n = this; n; n = n->parent) {
        if (n->type == TypeDocument)
            return static_cast<SvgDoc *>(const_cast<SNode *>(n));
    }
    return nullptr;
}

void SNode::setId(const QString &id)
{
    if (id == getId())
        return;
    // The old id has to be dropped before assignId overwrites it in the style, where getId reads
    // it. assignId itself only registers the new one.
    if (SvgDoc *doc = document())
        doc->unregisterId(getId());
    assignId(id);
}

void SNode::assignId(const QString &id)
{
    if (id == getId())
        return;
    style[Style::Id] = id;
    contentChanged();
    if (SvgDoc *doc = document())
        doc->registerId(id, this);
}

void SNode::setStyle(const Style &s)
{
    setStyle(Style(s));
}

void SNode::setStyle(Style &&s)
{
    style = std::move(s);
    contentChanged();
    // The new style brings its own id, so the lookup table of a defs parent has to name this node
    // under it.
    if (parent && parent->type == TypeDefs && !getId().isEmpty())
        static_cast<DefsNode *>(parent)->idMap[getId()] = this;
}

Style SNode::parentStyle() const
{
    return parent ? parent->style : Style();
}

void SNode::setSelected(bool value)
{
    // Selected nodes are painted dimmed: a change is a change of how the
    // node looks.
    if (selected != value) {
        selected = value;
        contentChanged();
    }
    // Goes on below even if this node already had the value, since a child may have been selected
    // on its own.
    for (SNode *child : children)
        child->setSelected(value);
}

namespace {
// Sets a flag on a node and its subtree; a node that already has the value
// keeps it together with its subtree.
void setFlagRecursive(SNode *root, bool value, bool &(*flag)(SNode *), const std::vector<SNode *> &(*kids)(SNode *))
{
    // The flag and the child list come in through functions because a free function cannot reach
    // SNode's protected members, while lambdas written inside its methods can.
    std::vector<SNode *> pending{root};
    while (!pending.empty()) {
        SNode *n = pending.back();
        pending.pop_back();
        if (flag(n) == value)
            continue;
        flag(n) = value;
        n->contentChanged();
        for (SNode *c : kids(n))
            pending.push_back(c);
    }
}
} // namespace

void SNode::setVisible(bool value)
{
    if (visible == value)
        return;
    setFlagRecursive(this, value, [](SNode *n) -> bool & { return n->visible; },
                     [](SNode *n) -> const std::vector<SNode *> & { return n->children; });
    requestUpdate();
}

void SNode::setHidden(bool value)
{
    if (hidden == value)
        return;
    setFlagRecursive(this, value, [](SNode *n) -> bool & { return n->hidden; },
                     [](SNode *n) -> const std::vector<SNode *> & { return n->children; });
    requestUpdate();
}

void SNode::setHiddenByView(bool value)
{
    // Requests no update, unlike setHidden.
    setFlagRecursive(this, value, [](SNode *n) -> bool & { return n->hiddenByView; },
                     [](SNode *n) -> const std::vector<SNode *> & { return n->children; });
}

bool SNode::hiddenWholeByView() const
{
    bool anyPart = false;
    std::vector<const SNode *> pending{this};
    while (!pending.empty()) {
        const SNode *n = pending.back();
        pending.pop_back();
        if (Nodes::isAssignable(n) && !Nodes::isInvisible(n)) {
            // Both flags must be set: render looks at hidden alone, and hidden without
            // hiddenByView has another cause. One part that fails this decides the answer for the
            // whole tree.
            if (!n->hidden || !n->hiddenByView)
                return false;
            anyPart = true;
        }
        for (const SNode *c : n->children)
            pending.push_back(c);
    }
    return anyPart;
}

void SNode::setDeleted(bool value)
{
    deleted.store(value);
    // Undeleting makes the whole subtree visible, including nodes that were already invisible
    // before the deletion.
    setVisible(!value);
    for (SNode *child : children)
        child->setDeleted(value);
}

QTransform SNode::localTransform() const
{
    // The offset is applied after the transform and so is not scaled by it: with a scale of 2 and
    // an offset of 10, x = 3 becomes 16.
    return transform * QTransform::fromTranslate(offset.x(), offset.y());
}

QPainterPath SNode::effectiveClipPath(bool force) const
{
    if (clipPath && (clipEnabled || force))
        return *clipPath;
    return QPainterPath();
}

void SNode::setClipPath(const QPainterPath &path)
{
    if (!clipPath)
        clipPath = std::make_unique<QPainterPath>();
    *clipPath = path;
    // Must follow the assignment, because an override such as PageNode's reads the stored path.
    updateClipState();
    contentChanged();
}

void SNode::clearClipPath()
{
    clipActive = false;
    clipPath.reset();
    contentChanged();
}

void SNode::setDashedPath(const QPainterPath &path)
{
    // An empty path counts as having none, which clearDashedPath relies on.
    hasDashedPath = !path.isEmpty();
    dashedPath = path;
    contentChanged();
}

void SNode::clearDashedPath()
{
    setDashedPath(QPainterPath());
}

QPainterPath SNode::combinedPath(bool useDashedPath, bool recursive, bool transformed, bool unite) const
{
    if (useDashedPath && hasDashedPath)
        return dashedPath;
    QPainterPath result = shape();
    if (recursive) {
        for (const SNode *child : children) {
            const QPainterPath childPath = child->combinedPath(useDashedPath, recursive, transformed, unite);
            // Without uniting, the outlines are just put side by side, overlaps included. With it
            // they are merged, and the first path that has elements is taken over unaltered.
            if (!unite)
                result.addPath(childPath);
            else if (result.elementCount() == 0)
                result = childPath;
            else
                result = result.united(childPath);
        }
    }
    if (transformed)
        result = transform.map(result);
    return result;
}

namespace {
// Drops the registry entries that name a node of the given subtree.
void unregisterSubtree(SvgDoc *doc, SNode *node)
{
    if (!doc)
        return;
    doc->unregisterNode(node);
    for (SNode *c : node->childList())
        unregisterSubtree(doc, c);
}
} // namespace

void SNode::removeEmptyChildren()
{
    bool removed = false;
    SvgDoc *doc = document();
    // Runs backwards so that erasing an entry does not shift those still to be visited. Each child
    // is cleared out first, so that isEmpty is asked about what remains of it. Erasing directly
    // rather than through removeChild allows one stamp and one update for the whole pass.
    for (int i = int(children.size()) - 1; i >= 0; --i) {
        SNode *child = children[i];
        child->removeEmptyChildren();
        // A page is a page of the job with nothing on it: taken out, its
        // size went with it (it came back as a page of nothing by nothing).
        if (child->isEmpty() && child->getType() != TypePage) {
            children.erase(children.begin() + i);
            // The node is unreachable once taken out: free it and make sure
            // the id registry no longer names it or anything below it.
            unregisterSubtree(doc, child);
            child->parent = nullptr;
            delete child;
            removed = true;
        }
    }
    if (removed) {
        placementChanged();
        requestUpdate();
    }
}

void SNode::render(QPainter *p, int flags, const QTransform &t)
{
    // The lock is not recursive, so paint must not call render on the same node again.
    std::lock_guard<QBasicMutex> lock(mutex);
    // A hidden node is still painted, but at zero opacity. Dimming halves the painter's current
    // opacity, such as 0.8 to 0.4, and the node's clip narrows the one already set. None of this
    // is undone here.
    if (hidden && !(flags & ShowHidden))
        p->setOpacity(0.0);
    else if (selected && (flags & DimSelected))
        p->setOpacity(p->opacity() * 0.5);
    if (clipPath && clipEnabled)
        p->setClipPath(*clipPath, Qt::IntersectClip);
    paint(p, flags, t);
}

void SNode::baseSNodeClone(SNode *destination, const SNode *source)
{
    if (!destination || !source) {
        qCritical() << "Attempted to clone to/from null svg node:" << destination << source;
        return;
    }
    // Copies the node's own state, while its parent and children are left to the caller. The
    // members are written directly, so a single contentChanged at the end stands in for the
    // setters.
    destination->type = source->type;
    destination->style = source->style;
    destination->selected = source->selected;
    destination->deleted.store(source->deleted.load());
    destination->rotation = source->rotation;
    // A path of its own, so that changing the clip of one node leaves the other's alone.
    destination->clipPath = source->clipPath ? std::make_unique<QPainterPath>(*source->clipPath) : nullptr;
    destination->clipActive = source->clipActive;
    destination->hasDashedPath = source->hasDashedPath;
    destination->dashedPath = source->dashedPath;
    destination->clipEnabled = source->clipEnabled;
    destination->transform = source->transform;
    destination->offset = source->offset;
    destination->zValue = source->zValue;
    destination->visible = source->visible;
    destination->hidden = source->hidden;
    destination->hiddenByView = source->hiddenByView;
    destination->opacity = source->opacity;
    destination->contentChanged();
    if (SvgDoc *doc = destination->document())
        doc->registerId(destination->getId(), destination);
}

void SNode::allGraphicsNodes(std::set<SNode *> &normal, std::set<SNode *> &white, bool separateWhite,
                             SNode *node)
{
    if (!node)
        return;
    if (Nodes::isAssignable(node) && !Nodes::isInvisible(node)) {
        if (separateWhite && Nodes::isWhiteNode(node))
            white.insert(node);
        else
            normal.insert(node);
    }
    // Children are visited even if the node itself was passed over. The sets are added to, not
    // cleared, so several trees can be gathered in one pair.
    for (SNode *child : node->children)
        allGraphicsNodes(normal, white, separateWhite, child);
}

void SNode::applyDashPattern(const std::vector<double> &pattern, double dashOffset, double penWidth,
                             double tolerance)
{
    // Join zero-length entries with their neighbours.
    std::vector<double> clean = pattern;
    for (int i = int(clean.size()) - 1; i >= 0; --i) {
        if (i >= int(clean.size()) || std::fabs(clean[i]) >= 1e-5)
            continue;
        if (i > 0 && i + 1 < int(clean.size())) {
            // An inner zero entry is dropped and its two neighbours become one, which keeps dashes
            // and gaps alternating: 3, 0, 2, 4 becomes 5, 4.
            clean[i - 1] += clean[i + 1];
            clean.erase(clean.begin() + i, clean.begin() + i + 2);
        } else {
            clean.erase(clean.begin() + i);
        }
    }
    if (clean.empty()) {
        clearDashedPath();
        return;
    }
    // A pattern that cannot advance along the outline (a negative or
    // non-finite entry or width) or that would cut it into more pieces than
    // any drawing needs would never finish: such a stroke stays undashed.
    constexpr double maxPieces = 1e6;
    double patternLength = 0.0;
    for (double entry : clean) {
        // Written as a negated comparison so that NaN is caught as well.
        if (!(entry > 0) || !std::isfinite(entry)) {
            clearDashedPath();
            return;
        }
        patternLength += entry;
    }
    const QPainterPath outline = shape();
    const double outlineLength = outline.length();
    // Pattern entries and offset count in pen widths. An outline of 100 with the pattern 3, 1 and
    // a width of 0.5 repeats every 2 units, giving 50 repeats of 2 entries, or 100 pieces.
    if (!(penWidth > 0) || !std::isfinite(penWidth) || !std::isfinite(dashOffset)
        || outlineLength / (patternLength * penWidth) * double(clean.size()) > maxPieces) {
        qWarning() << "Dash pattern cannot be applied:" << clean << penWidth;
        clearDashedPath();
        return;
    }

    const BezierTools::Path source = BezierTools::fromPainterPath(outline);
    BezierTools::PathSection pieces;
    for (const BezierTools::PathSection &section : source.allSections()) {
        if (section.isPoint())
            continue;
        // The pattern starts afresh in each section but runs on across its segments. run is the
        // length covered so far, boundary the length at which the current entry ends, and an even
        // index means a dash. An offset of 1, a first entry of 3 and a width of 2 put the first
        // boundary at 8.
        size_t index = 0;
        double run = 0.0;
        double boundary = (dashOffset + clean[0]) * penWidth;
        bool pending = true;
        for (BezierTools::PathSegment *segment : section.segments) {
            const auto points = segment->flattenedPointsWithParameters(tolerance, true, 0);
            if (points.isEmpty())
                continue;
            double pieceStart = 0.0;
            QPointF previous = points[0].second;
            double previousT = points[0].first;
            auto append = [&](double t0, double t1) {
                BezierTools::PathSegment *piece = segment->subSegment(t0, t1);
                // A piece starting at parameter 0 carries on from the previous segment and is not
                // marked as a new subpath, so a dash can run round a corner. The section's first
                // piece is marked in any case.
                piece->startsSubpath = pending || !MathUtil::isFuzzyZero(t0);
                pending = false;
                pieces.segments.push_back(piece);
            };
            for (int k = 1; k < points.size();) {
                const QPointF current = points[k].second;
                const double currentT = points[k].first;
                const double distance = PointComparison::distance(previous, current);
                const double newRun = run + distance;
                if (boundary <= newRun) {
                    // Interpolates the curve parameter along the chord: from 0.2 to 0.4 over a
                    // distance of 5, with run 10 and boundary 12, t is 0.28. A chord of no length
                    // would divide by zero, so the next check falls back to its start.
                    double t = previousT + (currentT - previousT) * (boundary - run) / distance;
                    if (MathUtil::fuzzyEqual(run, newRun) || !std::isfinite(t))
                        t = previousT;
                    if (index % 2 == 0)
                        append(pieceStart, t);
                    index = (index + 1) % clean.size();
                    // Measuring goes on from the cut with k unchanged, since one chord may hold
                    // several boundaries.
                    previous = segment->pointAt(t);
                    previousT = t;
                    run = boundary;
                    pieceStart = t;
                    boundary += penWidth * clean[index];
                } else {
                    previous = current;
                    previousT = currentT;
                    run = newRun;
                    ++k;
                }
            }
            // A dash still open at the segment's end is closed here; its remainder continues from
            // parameter 0 of the next segment.
            if (index % 2 == 0)
                append(pieceStart, 1.0);
        }
    }
    BezierTools::Path result;
    result.openSections.push_back(std::move(pieces));
    setDashedPath(BezierTools::toPainterPath(result));
}
