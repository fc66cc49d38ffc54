/*
 * Implements the root node of a drawing: it finds pages by index, hands out object ids, copies the
 * tree and answers questions about bounds, hits and colours. Page operations resolve their index
 * through page(), which looks in the first page set among the root's children, so an index counts
 * page nodes and not other children. Bounds come from one tree walk, walkContent(), whose callers
 * differ in the root, clip and filter they pass. Hit tests share one index of a page's children,
 * which is updated and read under a mutex. The id registry holds plain node pointers, so nodes
 * have to be taken out of it before they go.
 */
#include "common/svg/svgdoc.h"

#include "common/messages/messagedialog.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/rectnode.h"
#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/utilities/common/mathutil.h"

#include <QDebug>

#include <algorithm>
#include <cstdio>

namespace {
// "obj" and the number, made in one allocation.
QString objectIdText(int number)
{
    // With a 32-bit int the longest text is "obj" plus 11 characters and the terminator, 15 bytes,
    // so nothing is cut and length is the exact number of characters.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "obj%d", number);
    return QString::fromLatin1(text, length);
}
} // namespace

// Both bases get a null parent: the document is the root of its tree, and whoever creates it owns
// it.
SvgDoc::SvgDoc(bool clipEnabled)
    : QObject(nullptr), GroupNode(TypeDocument, nullptr, clipEnabled)
{
}

SvgDoc::~SvgDoc()
{
    // The registry goes first, so that no entry points at a node of the construction group while
    // that group is being released.
    idRegistry.clear();
    constructionGroupNode.reset();
    sourceData.clear();
    styleSheet.clear();
}

// Fills an empty copy. A negative onlyPage copies every page in full; otherwise the other pages
// become shells without content, so that page indexes and pageCount mean the same in the copy. The
// id registry is not carried over here.
void SvgDoc::cloneInto(SvgDoc *copy, int onlyPage) const
{
    baseSNodeClone(copy, this);
    for (const SNode *child : SNode::children) {
        if (onlyPage < 0 || child->getType() != TypePageSet) {
            child->clone(copy);
            continue;
        }
        const auto *set = static_cast<const PageSetNode *>(child);
        auto *setCopy = new PageSetNode(copy);
        baseSNodeClone(setCopy, set);
        // Counts page nodes only, since page++ is reached just for them. With the children defs,
        // page, page and onlyPage 1, the defs node is cloned, the first page becomes a shell and
        // the second is cloned whole.
        int page = 0;
        for (const SNode *item : set->childList()) {
            if (item->getType() != TypePage)
                item->clone(setCopy);
            else if (page++ == onlyPage)
                item->clone(setCopy);
            else
                static_cast<const PageNode *>(item)->cloneWithoutContent(setCopy);
        }
        setCopy->sortChildren();
    }
    // The construction group hangs outside the child list, so the loop above does not reach it and
    // it is cloned separately, without a parent.
    if (constructionGroupNode)
        copy->constructionGroupNode.reset(static_cast<GroupNode *>(constructionGroupNode->clone(nullptr)));
    else // most documents have none
        qDebug() << "Construction group was null and therefore not cloned.";
    copy->viewBox = viewBox;
    copy->size = size;
    copy->currentPage = currentPage;
    copy->pageCount = pageCount;
    copy->drawingModified = drawingModified;
    copy->hasOriginalJobData = hasOriginalJobData;
    // The copy goes on numbering where this document stands: if obj12 was the last id handed out
    // here, the copy's next candidate is obj13.
    copy->idCounter = idCounter;
    copy->idStart = idStart;
    copy->idRegistrationEnabled = idRegistrationEnabled;
}

std::shared_ptr<SvgDoc> SvgDoc::clone() const
{
    auto copy = std::make_shared<SvgDoc>(clipEnabled);
    cloneInto(copy.get());
    return copy;
}

// Any negative index means the current page. If there is no current page either (currentPage is
// -1), cloneInto() receives a negative number and copies every page in full.
std::shared_ptr<SvgDoc> SvgDoc::cloneWithOnlyPage(int index) const
{
    auto copy = std::make_shared<SvgDoc>(clipEnabled);
    cloneInto(copy.get(), index < 0 ? currentPage : index);
    return copy;
}

// The node interface's form of cloning: the caller owns the returned pointer. A document has no
// place under another node, so a parent only brings a warning.
SNode *SvgDoc::clone(SNode *newParent) const
{
    if (newParent)
        qWarning() << "SvgDoc::clone() does not use parent";
    auto *copy = new SvgDoc(clipEnabled);
    cloneInto(copy);
    return copy;
}

void SvgDoc::requestUpdate()
{
    emit requestUpateSignal(QRectF());
}

// Searched anew on each call and null when there is none; if there were several, the first one
// counts.
PageSetNode *SvgDoc::pageSet() const
{
    for (SNode *child : SNode::children)
        if (child->getType() == TypePageSet)
            return static_cast<PageSetNode *>(child);
    return nullptr;
}

// Index -2 gives the construction group (null until one has been made), -1 the current page, and 0
// and up the page nodes in order, with other children of the page set passed over. The result is
// null when there is no such page, so callers have to check it.
SNode *SvgDoc::page(int index) const
{
    if (index == -2)
        return constructionGroupNode.get();
    if (index == -1)
        index = currentPage;
    // Still negative when no page is current, as after a showPage() that found nothing, and for
    // values below -2.
    if (index < 0)
        return nullptr;
    const PageSetNode *set = pageSet();
    if (!set)
        return nullptr;
    int count = 0;
    for (SNode *child : set->childList()) {
        if (child->getType() != TypePage)
            continue;
        if (count == index)
            return child;
        ++count;
    }
    return nullptr;
}

// Makes one page visible and hides the others. The special indexes of page() do not apply here: an
// index that matches no page, -1 included, hides every page and leaves currentPage at -1.
void SvgDoc::showPage(int index)
{
    currentPage = -1;
    PageSetNode *set = pageSet();
    if (!set) {
        qWarning() << "Page set not found";
        return;
    }
    int count = 0;
    for (SNode *child : set->getChildren()) {
        if (child->getType() != TypePage)
            continue;
        child->setVisible(count == index);
        if (count == index)
            currentPage = index;
        ++count;
    }
    if (currentPage == -1)
        qWarning() << "Page item not found:" << index << "of" << pageCount;
}

// Counts the pages whose ignore flag is off, so the result can be smaller than pageCount.
int SvgDoc::activePageCount() const
{
    const PageSetNode *set = pageSet();
    if (!set) {
        qWarning() << "Page set not found";
        return 0;
    }
    int count = 0;
    for (const SNode *child : set->childList())
        if (child->getType() == TypePage && !static_cast<const PageNode *>(child)->ignore)
            ++count;
    return count;
}

namespace {
// page(-2) returns the construction group, which is not a page, so the type is checked before the
// cast.
PageNode *asPageNode(SNode *node)
{
    return node && node->getType() == SNode::TypePage ? static_cast<PageNode *>(node) : nullptr;
}
} // namespace

// A document without pages answers false silently; a wrong index in one that has pages also
// answers false, but with a warning.
bool SvgDoc::ignorePage(const int &index) const
{
    if (pageCount == 0)
        return false;
    if (PageNode *p = asPageNode(page(index)))
        return p->ignore;
    qWarning() << "Could not get ignore flag:" << index << "of" << pageCount;
    return false;
}

void SvgDoc::setIgnorePage(const int &index, const bool &value)
{
    if (PageNode *p = asPageNode(page(index)))
        p->ignore = value;
    else
        qWarning() << "Could not set ignore flag:" << index << "of" << pageCount;
}

// Gives the direct children only, in no particular order; groups are not opened. A missing page is
// logged by selectedPage() and gives an empty set.
std::unordered_set<SNode *> SvgDoc::allChildrenOnPage(int index) const
{
    SNode *p = selectedPage(index);
    if (!p)
        return {};
    const auto &kids = p->childList();
    return std::unordered_set<SNode *>(kids.begin(), kids.end());
}

std::pair<std::set<SNode *>, std::set<SNode *>> SvgDoc::graphicsNodesOnPage(int index, bool separateWhite) const
{
    std::pair<std::set<SNode *>, std::set<SNode *>> result;
    if (SNode *p = page(index))
        allGraphicsNodes(result.first, result.second, separateWhite, p);
    return result;
}

void SvgDoc::showCurrentPageAsUnassigned()
{
    Nodes::showAsUnassigned(page(currentPage));
}

void SvgDoc::showCurrentPageAsEngrave()
{
    Nodes::showAsEngrave(page(currentPage));
}

// Gives the box round the clip path, not its shape. An empty rectangle comes back both for a
// missing page and for a page without a clip; hasPageClip() tells whether there is one.
QRectF SvgDoc::getPageClip(int index) const
{
    SNode *p = page(index);
    if (!p) {
        qCritical() << "Get page clip, page is invalid:" << index << pageCount;
        return QRectF();
    }
    return p->getClipPath() ? p->getClipPath()->boundingRect() : QRectF();
}

QRectF SvgDoc::getCurrentPageClip() const
{
    return getPageClip(currentPage);
}

bool SvgDoc::hasPageClip(int index) const
{
    SNode *p = page(index);
    if (!p) {
        qCritical() << "Get has page clip, page is invalid:" << index << pageCount;
        return false;
    }
    return p->hasClipPath();
}

// Replaces whatever clip the page had with a plain rectangle, in the same coordinates that
// getPageClip() returns.
void SvgDoc::setPageClip(int index, const QRectF &rect)
{
    SNode *p = page(index);
    if (!p) {
        qCritical() << "Set page clip, page is invalid:" << index << pageCount;
        return;
    }
    QPainterPath path;
    path.addRect(rect);
    p->setClipPath(path);
}

void SvgDoc::setCurrentPageClip(const QRectF &rect)
{
    setPageClip(currentPage, rect);
}

void SvgDoc::clearPageClip(int index)
{
    SNode *p = page(index);
    if (!p) {
        qCritical() << "Clear page clip, page is invalid:" << index << pageCount;
        return;
    }
    p->clearClipPath();
}

void SvgDoc::clearAllPageClips()
{
    for (int i = 0; i < pageCount; ++i)
        clearPageClip(i);
}

// A polygon rather than a rectangle, so that a document transform that turns the drawing keeps the
// clip's corners instead of widening it to an upright box.
QPolygonF SvgDoc::pageClipPolygon(int index) const
{
    return transform.map(QPolygonF(getPageClip(index)));
}

namespace {
// The one-off move of the editor's move command (not put on any undo stack):
// every node's offset moves by the shift.
void moveNodes(const std::unordered_set<SNode *> &nodes, const QPointF &shift)
{
    for (SNode *node : nodes) {
        if (!node)
            continue;
        node->setOffset(node->getOffset() + shift);
        node->requestUpdate();
    }
}
} // namespace

// Moves the page's direct children and its clip by the same shift, so that the clip keeps its
// place relative to the content. The clip is carried along as its bounding rectangle.
void SvgDoc::shiftPage(int index, const QPointF &shift)
{
    SNode *p = page(index);
    if (!p) {
        qCritical() << "Shift page, page is invalid:" << index << pageCount;
        return;
    }
    const auto &kids = p->childList();
    const std::unordered_set<SNode *> nodes(kids.begin(), kids.end());
    const QRectF clip = getPageClip(index);
    moveNodes(nodes, shift);
    setPageClip(index, clip.translated(shift));
}

void SvgDoc::shiftAllPages(const QPointF &shift)
{
    for (int i = 0; i < pageCount; ++i)
        shiftPage(i, shift);
}

// Returns a free id without registering it. The counter moves on at each try, so a second call
// gives another id even if the first was never registered. With the counter at 5 and obj5 and obj6
// taken, the result is obj7 and the counter ends at 8.
QString SvgDoc::getNewObjectId()
{
    QString id;
    do
        id = objectIdText(idCounter++);
    while (idRegistry.contains(id));
    return id;
}

// Finds a free id as getNewObjectId() does, but registers it with the same search, the lower bound
// serving as the insertion point. With registration switched off or a null node the id is still
// used up and returned, just not entered.
QString SvgDoc::registerNewObjectId(SNode *node)
{
    while (true) {
        QString id = objectIdText(idCounter++);
        const auto at = idRegistry.lowerBound(id);
        if (at != idRegistry.end() && at.key() == id)
            continue;
        if (idRegistrationEnabled && node)
            idRegistry.insert(at, id, node);
        return id;
    }
}

// The first node to register an id keeps it; a later node with the same id is left out silently.
void SvgDoc::registerId(const QString &id, SNode *node)
{
    if (!idRegistrationEnabled || id.isEmpty() || !node)
        return;
    // One search: the first entry not before the id is the insertion point.
    const auto at = idRegistry.lowerBound(id);
    if (at == idRegistry.end() || at.key() != id)
        idRegistry.insert(at, id, node);
}

void SvgDoc::unregisterId(const QString &id)
{
    idRegistry.remove(id);
}

void SvgDoc::unregisterNode(const SNode *node)
{
    // Nodes are registered under their own id.
    auto it = idRegistry.find(node->getId());
    // Another node may hold the entry, since a duplicate id is not registered for the second node.
    // Comparing the pointer keeps that second node from removing the first one's entry.
    if (it != idRegistry.end() && it.value() == node)
        idRegistry.erase(it);
}

// Also switches registration on, whatever it was before. Nodes keep the ids they carry, but new
// ids avoid these only once they are registered again.
void SvgDoc::resetIds()
{
    idCounter = idStart;
    idRegistrationEnabled = true;
    idRegistry.clear();
}

// For "obj7" this gives "obj7-stroke" and "obj7-fill".
std::pair<QString, QString> SvgDoc::getStrokeAndFillIds(const QString &id)
{
    return {id + QStringLiteral("-stroke"), id + QStringLiteral("-fill")};
}

// The node found is remembered, but a miss is not, so a defs node added later is still found.
DefsNode *SvgDoc::defsNode() const
{
    if (cachedDefsNode)
        return cachedDefsNode;
    for (SNode *child : SNode::children) {
        if (child->getType() == TypeDefs) {
            cachedDefsNode = static_cast<DefsNode *>(child);
            return cachedDefsNode;
        }
    }
    return nullptr;
}

// Created on first use and shared with the caller. It has no parent and is not among the
// document's children, so walks from the root, such as getBoundingRect(), do not include it.
std::shared_ptr<GroupNode> SvgDoc::constructionGroup()
{
    if (!constructionGroupNode)
        constructionGroupNode = std::make_shared<GroupNode>(nullptr, true);
    return constructionGroupNode;
}

// View box units for each 96 units of size: a view box 200 wide with a size 192 wide gives 200 / 2
// = 100. The size must not be zero.
double SvgDoc::scaleX() const
{
    return viewBox.width() / (size.width() / 96.0);
}

double SvgDoc::scaleY() const
{
    return viewBox.height() / (size.height() / 96.0);
}

QPointF SvgDoc::scale() const
{
    return QPointF(scaleX(), scaleY());
}

// Returns the box of what is drawn under root, in the coordinates rootTransform leads to, or in
// those of the placement if one is given. The filter is applied to leaves only; containers are
// entered whether or not they are in it.
QRectF SvgDoc::walkContent(const SNode *root, QTransform rootTransform, bool includeHidden, bool clipToRect,
                           const QRectF &clipRect, bool useFilter, const std::set<SNode *> &filter,
                           const QTransform *placement) const
{
    // Depth first with an explicit stack, so that a deep tree cannot exhaust
    // the call stack. A container's frame gathers the rectangles of its
    // children in order, each intersected with the container's own clip.
    // With a placement, each frame also gathers its children's rectangles
    // where the placement puts them: each leaf's own box once placed (a
    // turned part's box turned with the part, not the turned box round its
    // box), never beyond the placed box of what the frame gathers unplaced.
    struct Frame {
        const SNode *node;
        QTransform accumulated;
        bool clips;
        QRectF ownClip;
        // Index of the child to visit next, so that the walk can resume here after a nested
        // container is done.
        size_t next;
        QRectF result;
        QRectF placed;
    };
    std::vector<Frame> stack;
    // An empty rectangle has to stay exactly QRectF(), the mark for "nothing drawn". Mapped by a
    // shift of (10, 20) it would become a point at (10, 20).
    const auto place = [&](const QRectF &r) { return r == QRectF() ? QRectF() : placement->mapRect(r); };
    // Visits one node: a leaf's rectangle is returned through `leaf` (and
    // `leafPlaced`); a container gets a frame and answers later.
    auto visit = [&](const SNode *node, const QTransform &parentTransform, QRectF &leaf, QRectF &leafPlaced) -> bool {
        leaf = QRectF();
        leafPlaced = QRectF();
        if (!node)
            return false;
        // In Qt's order of multiplication the left transform acts first: the node's own, then
        // those of its ancestors.
        const QTransform accumulated = node->localTransform() * parentTransform;
        // A hidden container drops its whole subtree here. includeHidden brings hidden nodes back,
        // but not deleted ones.
        if ((!node->isVisible() && !includeHidden) || node->isDeleted())
            return false;
        // The clip is reduced to its bounding box, so a round clip cuts the result no tighter than
        // its square.
        const QRectF ownClip = accumulated.mapRect(node->effectiveClipPath(false).boundingRect());
        const bool clips = node->hasClipPath() && node->isClipEnabled();
        switch (node->getType()) {
        case TypeDocument:
        case TypeGroup:
        case TypePageSet:
        case TypePage:
            stack.push_back({node, accumulated, clips, ownClip, 0, QRectF(), QRectF()});
            return true;
        default: {
            if (useFilter && filter.find(const_cast<SNode *>(node)) == filter.end())
                return false;
            QRectF r = (node->isVisible() || includeHidden)
                ? Nodes::inkBoundingRect(node, accumulated)
                : QRectF();
            if (clips)
                r = MathUtil::intersectRects(r, ownClip);
            if (clipToRect)
                r = MathUtil::intersectRects(r, clipRect);
            leaf = r;
            // Example: an unstroked square of side 10, turned by 45 degrees, has a box of side
            // 14.1. A placement turning it by another 45 degrees makes that box 20 wide, while the
            // square's own box is 10 again; the intersection keeps 10. Starting from r also
            // carries the clips applied above into the placed box.
            if (placement && r != QRectF())
                leafPlaced = MathUtil::intersectRects(
                    place(r), Nodes::inkBoundingRect(node, accumulated * *placement));
            return false;
        }
        }
    };
    // A child's rectangle, clipped by the container, joins the container's.
    auto addToParent = [&](QRectF r, QRectF placed) {
        // The receiver is whatever frame is on top, so a finished container must be popped before
        // its result is added.
        Frame &parent = stack.back();
        if (parent.clips) {
            r = MathUtil::intersectRects(r, parent.ownClip);
            if (placement)
                placed = MathUtil::intersectRects(MathUtil::intersectRects(placed, place(parent.ownClip)), place(r));
        }
        parent.result = MathUtil::uniteRects(parent.result, r);
        if (placement)
            parent.placed = MathUtil::uniteRects(parent.placed, placed);
    };
    QRectF leaf;
    QRectF leafPlaced;
    // No frame was made: the root is a leaf, null, hidden or deleted, and the answer is already in
    // leaf.
    if (!visit(root, rootTransform, leaf, leafPlaced))
        return placement ? leafPlaced : leaf;
    while (true) {
        Frame &frame = stack.back();
        const auto &kids = frame.node->childList();
        if (frame.next < kids.size()) {
            const SNode *child = kids[frame.next++];
            // Copied, because visit() may push a frame and so move the stack's storage; the
            // reference frame must not be used after that call. For the same reason next is
            // advanced before it.
            const QTransform parentTransform = frame.accumulated;
            if (!visit(child, parentTransform, leaf, leafPlaced))
                addToParent(leaf, leafPlaced);
            continue;
        }
        // Taken out before pop_back() destroys the frame.
        const QRectF done = frame.result;
        const QRectF donePlaced = frame.placed;
        stack.pop_back();
        if (stack.empty())
            return placement ? donePlaced : done;
        addToParent(done, donePlaced);
    }
}

// Starts at the document itself, so its own transform is included. Pages hidden by showPage()
// count only with includeHidden.
QRectF SvgDoc::getBoundingRect(bool includeHidden) const
{
    return walkContent(this, QTransform(), includeHidden, false, QRectF(), false, {});
}

QRectF SvgDoc::getContentRect(int pageIndex, bool includeHidden, bool clipToPageClip, bool useFilter,
                              const std::set<SNode *> &filter) const
{
    SNode *p = page(pageIndex);
    if (!p)
        return QRectF();
    bool clipToRect = false;
    QRectF clipRect;
    // This rectangle cuts every leaf even if clipping is switched off on the page; the walk itself
    // applies a node's clip only when it is enabled.
    if (clipToPageClip && p->hasClipPath()) {
        clipRect = p->getClipPath()->boundingRect();
        clipToRect = true;
    }
    // A placement that only moves or scales the drawing maps the box of the
    // content exactly; one that turns it is applied to each part, so that
    // parts lying apart do not take the turned box round all of them.
    if (transform.type() <= QTransform::TxScale)
        return transform.mapRect(walkContent(p, QTransform(), includeHidden, clipToRect, clipRect, useFilter, filter));
    return walkContent(p, QTransform(), includeHidden, clipToRect, clipRect, useFilter, filter, &transform);
}

// Walks the page's children rather than the page, which leaves out the page's clip but keeps the
// children's own; the page's transform is therefore passed in as the starting one. Hidden content
// counts, an empty filter gives an empty rectangle, and the document transform is not applied,
// unlike in getContentRect().
QRectF SvgDoc::getContentRectBeyondPageClip(int pageIndex, const std::set<SNode *> &filter) const
{
    SNode *p = page(pageIndex);
    if (!p)
        return QRectF();
    QRectF r;
    for (const SNode *child : p->childList())
        r = MathUtil::uniteRects(r, walkContent(child, p->localTransform(), true, false, QRectF(), true, filter));
    return r;
}

// Measures the nodes in axes turned by angle and returns that box upright, centred where its
// centre lies in the unturned drawing. Turning the result by angle about its own centre gives the
// tilted frame. A box 10 by 4 centred at (20, 0) with an angle of 90 comes back as 4 by 10, still
// centred at (20, 0).
QRectF SvgDoc::childrenBoundingRect(const std::unordered_set<SNode *> &nodes, double angle)
{
    if (nodes.empty())
        return QRectF();
    const QTransform r = MathUtil::rotationAround(QPointF(0, 0), -angle);
    QRectF total;
    for (const SNode *node : nodes) {
        if (!node)
            continue;
        const QTransform t = node->localTransform() * r;
        QRectF a = node->totalBoundingRect();
        QRectF b = node->visibleBoundingRect();
        const bool any = !a.isNull() || !b.isNull();
        if (!a.isNull())
            a = MathUtil::grownRect(t.mapRect(a), 1e-6);
        if (!b.isNull())
            b = MathUtil::grownRect(t.mapRect(b), 1e-6);
        QRectF u = MathUtil::uniteRects(a, b);
        // Takes off the margin that was added to the boxes before uniting. If neither box held
        // anything there is no margin to remove, and shrinking would turn a null rectangle into
        // one that the test below lets through.
        if (any)
            u = MathUtil::grownRect(u, -1e-6);
        if (!u.isNull())
            total = MathUtil::uniteRects(total, u);
    }
    // So far the centre is in the turned axes; the inverse rotation finds it in the drawing, and
    // the box is moved there without being turned.
    const QPointF c = total.center();
    const QPointF c2 = r.inverted().map(c);
    return total.translated(c2 - c);
}

SNode *SvgDoc::selectedPage(int index) const
{
    SNode *p = page(index);
    if (!p)
        qCritical() << "No page is selected:" << currentPage << pageCount;
    return p;
}

std::vector<SNode *> SvgDoc::childrenTouchingRect(const QRectF &rect, int pageIndex, bool firstOnly) const
{
    std::vector<SNode *> result;
    SNode *p = selectedPage(pageIndex);
    if (!p)
        return result;
    // The index and the candidate list are members reused between calls, even from const methods,
    // so the lock covers updating and reading them. The mutex is not recursive: nothing called
    // while it is held may call this method or childrenWithinRect().
    std::lock_guard<std::mutex> lock(hitIndexMutex);
    hitIndex.update(p);
    // Topmost first; children whose bounds miss the rectangle cannot touch it.
    hitIndex.candidates(rect, hitCandidates);
    for (int i : hitCandidates) {
        SNode *child = hitIndex.child(i);
        if (!child || !child->isVisible())
            continue;
        const QRectF &grown = hitIndex.grownBounds(i);
        const QRectF inter = rect.intersected(grown);
        // A part the view of processes hides is not there to take.
        if (inter.isNull() || child->hiddenWholeByView())
            continue;
        // The child's bounds lie wholly inside the rectangle, so it is hit without building its
        // outline, the costly step.
        if (inter == grown) {
            result.push_back(child);
            continue;
        }
        // Overlapping bounds are not enough here: a rectangle in the empty corner of an L-shaped
        // part overlaps its bounds but not the part, so the outline decides.
        const QPainterPath outline = Nodes::pathForGraphicsNode(child, true, true, true);
        if (outline.contains(rect.center()) || outline.intersects(rect)) {
            result.push_back(child);
            if (firstOnly)
                break;
        }
    }
    return result;
}

// Candidates come topmost first, so the front entry is the wanted one. The list can hold more than
// one even so, since children wholly inside the rectangle do not end the search.
SNode *SvgDoc::firstChildTouchingRect(const QRectF &rect, int pageIndex) const
{
    const auto found = childrenTouchingRect(rect, pageIndex, true);
    return found.empty() ? nullptr : found.front();
}

// Works on the current page only, and takes a child only if its grown bounds fit inside the
// rectangle; the outline plays no part.
std::vector<SNode *> SvgDoc::childrenWithinRect(const QRectF &rect) const
{
    std::vector<SNode *> result;
    SNode *p = selectedPage(currentPage);
    if (!p)
        return result;
    std::lock_guard<std::mutex> lock(hitIndexMutex);
    hitIndex.update(p);
    for (int i = hitIndex.count() - 1; i >= 0; --i) {
        SNode *child = hitIndex.child(i);
        // Deleted children are not there to choose: their empty bounds lie
        // at their place, where a band took them in; nor are parts the view
        // of processes hides.
        if (!child || !child->isVisible())
            continue;
        const QRectF &grown = hitIndex.grownBounds(i);
        // Compared with a tolerance, so that rounding does not drop a child whose bounds end right
        // at the rectangle's edge.
        if (MathUtil::fuzzyEqualRect(rect.intersected(grown), grown) && !child->hiddenWholeByView())
            result.push_back(child);
    }
    return result;
}

// The two flags stand in the opposite order to those of the overload with nodes. Both are bool, so
// a mix-up compiles without complaint.
std::pair<bool, std::vector<QColor>> SvgDoc::collectColors(const std::shared_ptr<SvgDoc> &doc, bool ignoreWhite,
                                                           bool warnWhenTooMany)
{
    return collect(doc, nullptr, warnWhenTooMany, ignoreWhite);
}

std::pair<bool, std::vector<QColor>> SvgDoc::collectColors(const std::shared_ptr<SvgDoc> &doc,
                                                           const std::set<SNode *> &nodes, bool warnWhenTooMany,
                                                           bool ignoreWhite)
{
    return collect(doc, &nodes, warnWhenTooMany, ignoreWhite);
}

// Lists the distinct fill and stroke colours in document order. The flag is false only when the
// user chose not to continue, and the list is then empty; a null document gives true and no
// colours. Null nodes means no restriction, whereas an empty set accepts nothing. Visibility is
// not looked at.
std::pair<bool, std::vector<QColor>> SvgDoc::collect(const std::shared_ptr<SvgDoc> &doc,
                                                     const std::set<SNode *> *nodes, bool warnWhenTooMany,
                                                     bool ignoreWhite)
{
    std::vector<QColor> colors;
    if (!doc)
        return {true, colors};
    bool abort = false;
    auto offer = [&](const QColor &color, bool accepted) {
        if (!accepted)
            return;
        // Asked when a 17th colour is about to join 16. After a yes the list grows to 17, so the
        // test for exactly 16 does not match again and the question comes once.
        if (warnWhenTooMany && colors.size() == 16) {
            const QString text = tr("There are more than %1 colors in this job.").arg(16)
                + tr("Would you like to continue?");
            const auto answer = MessageDialog::inst()->showSynchronousMessage(
                QMessageBox::Warning, tr("Continue?"), text, false, QDialogButtonBox::Yes | QDialogButtonBox::No,
                QDialogButtonBox::No);
            if (answer.button != QDialogButtonBox::Yes) {
                abort = true;
                return;
            }
        }
        colors.push_back(color);
    };
    std::vector<SNode *> pending{doc.get()};
    while (!pending.empty() && !abort) {
        SNode *node = pending.back();
        pending.pop_back();
        const auto &kids = node->childList();
        // Pushed in reverse, so that the first child is popped first and colours appear in
        // document order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            pending.push_back(*it);
        const int type = node->getType();
        // Other node types add no colour themselves, but their children are already on the stack.
        if (type != TypeEllipse && type != TypePath && type != TypeRect && type != TypeRoundedRect)
            continue;
        QRectF geometry;
        if (type == TypePath)
            geometry = static_cast<PathNode *>(node)->getPath().boundingRect();
        else if (type == TypeEllipse)
            geometry = static_cast<EllipseNode *>(node)->getRect();
        else
            geometry = static_cast<RectNode *>(node)->getRect();
        // Null means that both width and height are zero, so a horizontal line of 10 by 0 still
        // counts.
        if (geometry.isNull())
            continue;
        const bool accepted = !nodes || nodes->count(node) > 0;
        const QBrush brush = Nodes::getBrush(node, QBrush());
        const QPen pen = Nodes::getPen(node, QPen());
        const QColor candidates[2] = {brush.color(), pen.color()};
        // A brush equal to the default one or a pen equal to the no-pen one counts as unstyled;
        // its colour says nothing about the drawing.
        const bool styled[2] = {brush != QBrush(), pen != QPen(Qt::NoPen)};
        for (int i = 0; i < 2 && !abort; ++i) {
            const QColor &c = candidates[i];
            if (!styled[i] || c.alpha() == 0 || (ignoreWhite && Nodes::isWhiteColor(c)))
                continue;
            // Known colours are dropped before offer(), so a repeated one cannot bring up the
            // question.
            if (std::find(colors.begin(), colors.end(), c) != colors.end())
                continue;
            offer(c, accepted);
        }
    }
    if (abort)
        return {false, {}};
    return {true, colors};
}
