/*
 * Answers questions about drawing nodes and acts on them by their type tag, so that callers need
 * not know the class. The tests and casts at the top read the tag, and the code below goes through
 * them to reach pens, brushes and flags. Bounds, outlines, visibility and white colours are worked
 * out by walking down the tree, scene transforms by walking up it. Stroke bounds are measured
 * point by point along the path. The helpers at the end clip or rebuild painter paths, and nothing
 * is kept between calls.
 */
#include "common/svg/nodes/nodebasics.h"

#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/roundedrectnode.h"
#include "common/svg/graphics/textnode.h"
#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QDebug>
#include <QPainterPathStroker>

#include <cmath>

namespace Nodes {

namespace {
// A null node matches no type, which lets the tests below, and the casts built on them, take null.
bool hasType(const SNode *node, int type)
{
    return node && node->getType() == type;
}

// The cast itself is unchecked: ok must come from a test of the type tag that fits T.
template <typename T>
T *castIf(SNode *node, bool ok)
{
    return ok ? static_cast<T *>(node) : nullptr;
}
} // namespace

// Only these four types may be cast to GraphicsNode. A shape type missing here would have no pen
// or brush for getPen, setBrush and the others, which ask through asGraphicsNode.
bool isGraphicsNode(const SNode *node)
{
    if (!node)
        return false;
    switch (node->getType()) {
    case SNode::TypeEllipse: case SNode::TypePath: case SNode::TypeRect: case SNode::TypeRoundedRect:
        return true;
    default:
        return false;
    }
}

bool isAssignable(const SNode *node)
{
    return isGraphicsNode(node) || hasType(node, SNode::TypeImage) || hasType(node, SNode::TypeConstructionLine);
}

bool isConstructionLine(const SNode *node) { return hasType(node, SNode::TypeConstructionLine); }
bool isEllipse(const SNode *node) { return hasType(node, SNode::TypeEllipse); }
// Matches the group tag alone: a DefsNode derives from GroupNode but carries TypeDefs, so isGroup
// is false and asGroup null for it.
bool isGroup(const SNode *node) { return hasType(node, SNode::TypeGroup); }
bool isPage(const SNode *node) { return hasType(node, SNode::TypePage); }
bool isPath(const SNode *node) { return hasType(node, SNode::TypePath); }
bool isImage(const SNode *node) { return hasType(node, SNode::TypeImage); }
bool isRect(const SNode *node) { return hasType(node, SNode::TypeRect); }
bool isRoundedRect(const SNode *node) { return hasType(node, SNode::TypeRoundedRect); }
bool isText(const SNode *node) { return hasType(node, SNode::TypeText); }

GraphicsNode *asGraphicsNode(SNode *node) { return castIf<GraphicsNode>(node, isGraphicsNode(node)); }
const GraphicsNode *asGraphicsNode(const SNode *node)
{
    return isGraphicsNode(node) ? static_cast<const GraphicsNode *>(node) : nullptr;
}
ConstructionLineNode *asConstructionLine(SNode *node)
{
    return castIf<ConstructionLineNode>(node, isConstructionLine(node));
}
EllipseNode *asEllipse(SNode *node) { return castIf<EllipseNode>(node, isEllipse(node)); }
GroupNode *asGroup(SNode *node) { return castIf<GroupNode>(node, isGroup(node)); }
PageNode *asPage(SNode *node) { return castIf<PageNode>(node, isPage(node)); }
PathNode *asPath(SNode *node) { return castIf<PathNode>(node, isPath(node)); }
ImageNode *asImageNode(SNode *node) { return castIf<ImageNode>(node, isImage(node)); }
const ImageNode *asImageNode(const SNode *node)
{
    return isImage(node) ? static_cast<const ImageNode *>(node) : nullptr;
}
// Takes rounded rectangles as well, so a non-null result does not mean that isRect holds.
RectNode *asRect(SNode *node) { return castIf<RectNode>(node, isRect(node) || isRoundedRect(node)); }
RoundedRectNode *asRoundedRect(SNode *node) { return castIf<RoundedRectNode>(node, isRoundedRect(node)); }
TextNode *asText(SNode *node) { return castIf<TextNode>(node, isText(node)); }

// A pen of width 0, which Qt would draw as a hairline, counts as not visible here, just like one
// without style or alpha.
bool penIsVisible(const QPen &pen)
{
    return pen.style() != Qt::NoPen && pen.color().alpha() != 0 && !MathUtil::isFuzzyZero(pen.widthF());
}

bool hasCutOutline(const SNode *node)
{
    return penIsVisible(getPen(node, QPen(Qt::NoPen)));
}

// A gradient counts as visible whatever the alpha of the brush colour, because its colours are in
// its stops; those are not examined.
bool brushIsVisible(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush && (brush.color().alpha() != 0 || brush.gradient() != nullptr);
}

// Near-white passes: (250, 252, 255) is white and (249, 255, 255) is not. A fully transparent
// colour is not white, whatever its other channels hold.
bool isWhiteColor(const QColor &color)
{
    return color.red() >= 250 && color.green() >= 250 && color.blue() >= 250 && color.alpha() > 0;
}

QColor invertedColor(const QColor &color)
{
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), color.alpha());
}

bool isWhiteNode(const SNode *node)
{
    const GraphicsNode *g = asGraphicsNode(node);
    if (!g)
        return false;
    return (brushIsVisible(g->getBrush()) && isWhiteColor(g->getBrush().color()))
        || (penIsVisible(g->getPen()) && isWhiteColor(g->getPen().color()));
}

QPen getPen(const SNode *node, const QPen &defaultPen)
{
    const GraphicsNode *g = asGraphicsNode(node);
    return g ? g->getPen() : defaultPen;
}

QBrush getBrush(const SNode *node, const QBrush &defaultBrush)
{
    const GraphicsNode *g = asGraphicsNode(node);
    return g ? g->getBrush() : defaultBrush;
}

void setPen(SNode *node, const QPen &pen)
{
    if (GraphicsNode *g = asGraphicsNode(node))
        g->setPen(pen);
}

void setBrush(SNode *node, const QBrush &brush)
{
    if (GraphicsNode *g = asGraphicsNode(node))
        g->setBrush(brush);
}

void setVectorCut(SNode *node, bool cut)
{
    if (GraphicsNode *g = asGraphicsNode(node))
        g->setVectorCut(cut);
}

bool isVectorCut(const SNode *node)
{
    const GraphicsNode *g = asGraphicsNode(node);
    return g && g->isVectorCut();
}

// The stroke test comes first and covers groups too: a group or page with no visible stroke below
// it is left without a walk. Only shapes get the flag; with recursive false, a group or page
// changes nothing.
void setGraphicsNodeVectorCut(SNode *node, bool cut, bool recursive)
{
    if (!node || !hasVisibleStroke(node, true))
        return;
    if (GraphicsNode *g = asGraphicsNode(node)) {
        g->setVectorCut(cut);
    } else if ((isGroup(node) || isPage(node)) && recursive) {
        for (SNode *child : node->getChildren())
            setGraphicsNodeVectorCut(child, cut, recursive);
    }
}

// For a shape, ignoreAlpha lets a fully transparent pen count as long as it has width. A group or
// page answers true at the first child whose stroke shows.
bool hasVisibleStroke(const SNode *node, bool ignoreAlpha)
{
    if (!node)
        return false;
    if (const GraphicsNode *g = asGraphicsNode(node)) {
        const QPen &p = g->getDisplayPen();
        return !MathUtil::isFuzzyZero(p.widthF()) && (ignoreAlpha || p.color().alpha() != 0);
    }
    if (isGroup(node) || isPage(node)) {
        for (const SNode *child : node->childList())
            if (hasVisibleStroke(child, false))
                return true;
    }
    return false;
}

// A shape is empty when neither stroke nor fill would show, or when it has no extent. A group or
// page is empty only without children; children that are themselves empty still count.
bool graphicsNodeIsEmpty(const SNode *node)
{
    if (!node)
        return true;
    if (const GraphicsNode *g = asGraphicsNode(node)) {
        const QPen &p = g->getDisplayPen();
        const QBrush &b = g->getDisplayBrush();
        const bool strokeShows = p.color().alpha() != 0 && !MathUtil::isFuzzyZero(p.widthF());
        const bool fillShows = b.color().alpha() != 0 || b.gradient() != nullptr;
        if (!strokeShows && !fillShows)
            return true;
    }
    auto rectEmpty = [](const QRectF &r) {
        return MathUtil::isFuzzyZero(r.width()) && MathUtil::isFuzzyZero(r.height());
    };
    switch (node->getType()) {
    case SNode::TypeGroup:
    case SNode::TypePage:
        return node->childList().empty();
    case SNode::TypeEllipse:
        return rectEmpty(static_cast<const EllipseNode *>(node)->getRect());
    case SNode::TypeRect:
    case SNode::TypeRoundedRect:
        return rectEmpty(static_cast<const RectNode *>(node)->getRect());
    case SNode::TypePath:
        return rectEmpty(static_cast<const PathNode *>(node)->getPath().controlPointRect());
    case SNode::TypeImage:
        return static_cast<const ImageNode *>(node)->pixelSize().isEmpty();
    default:
        qCritical() << "Invalid node type. Cannot determine if empty.";
        return true;
    }
}

bool isInvisible(const SNode *node)
{
    if (!node)
        return true;
    if (const GraphicsNode *g = asGraphicsNode(node)) {
        if (!g->getBrush().gradient() && g->getBrush().color().alpha() == 0 && g->getPen().color().alpha() == 0)
            return true;
    }
    const QRectF r = getBoundingRect(node, false, false, QTransform());
    return r.width() == 0 && r.height() == 0;
}

// Qt maps points as row vectors, so the leftmost transform acts first: the node's own, then each
// parent's outwards. A node moved by (5, 0) inside a parent scaled by 2 has its origin at (10, 0).
QTransform sceneTransform(const SNode *node)
{
    QTransform t;
    int levels = 0;
    // The level limit ends the walk should the parent links ever form a loop.
    for (const SNode *n = node; n && levels < 10000; n = n->getParent(), ++levels)
        t = t * n->localTransform();
    return t;
}

QTransform getTransform(const SNode *node, const QTransform &transform)
{
    return sceneTransform(node) * transform;
}

namespace {
// Dereferences the node, so callers test for null first. Definitions are not in the list: a
// DefsNode is measured as a leaf, through visibleBoundingRect.
bool isContainerForBounds(const SNode *node)
{
    const int type = node->getType();
    return type == SNode::TypeDocument || type == SNode::TypeGroup || type == SNode::TypePage;
}

QRectF leafBoundingRect(const SNode *node, const QTransform &t);

// The recursive form of getBoundingRect, walked with an explicit stack so that
// a deep tree cannot exhaust the call stack; children are united in order.
QRectF containerBoundingRect(const SNode *root, bool applyOwnTransform, const QTransform &rootTransform)
{
    // One level of the walk. Here t maps the node's coordinates to those of the result, so the
    // boxes gathered in rect pass up to the parent without further mapping.
    struct Frame {
        const SNode *node;
        QTransform t;
        size_t next;
        QRectF rect;
    };
    std::vector<Frame> stack{{root, rootTransform, 0, QRectF()}};
    while (true) {
        // Taken anew each round, since the push below may move the stack's storage. For the same
        // reason next is advanced before the push and frame is not touched after it.
        Frame &frame = stack.back();
        const auto &kids = frame.node->childList();
        if (frame.next < kids.size()) {
            const SNode *child = kids[frame.next++];
            if (!child)
                continue;
            // With applyOwnTransform false, the local transforms are left out at every level, not
            // just at the root.
            const QTransform t = (applyOwnTransform ? child->localTransform() : QTransform()) * frame.t;
            if (isContainerForBounds(child)) {
                stack.push_back({child, t, 0, QRectF()});
                continue;
            }
            // QRectF's union ignores a null rectangle, so a leaf without extent adds nothing, not
            // even the origin.
            frame.rect |= leafBoundingRect(child, t);
            continue;
        }
        if (stack.size() == 1)
            return frame.rect;
        const QRectF done = frame.rect;
        stack.pop_back();
        stack.back().rect |= done;
    }
}
} // namespace

// Without recursive a container gives a null box. The node's own transform acts first, the given
// one after it.
QRectF getBoundingRect(const SNode *node, bool applyOwnTransform, bool recursive, const QTransform &transform)
{
    if (!node)
        return QRectF();
    const QTransform t = (applyOwnTransform ? node->localTransform() : QTransform()) * transform;
    if (isContainerForBounds(node))
        return recursive ? containerBoundingRect(node, applyOwnTransform, t) : QRectF();
    return leafBoundingRect(node, t);
}

namespace {
QRectF leafBoundingRect(const SNode *node, const QTransform &t)
{
    switch (node->getType()) {
    case SNode::TypeEllipse:
    case SNode::TypeImage:
    case SNode::TypePath:
    case SNode::TypeRect:
    case SNode::TypeRoundedRect:
        return node->boundingRect(true, t);
    default: {
        // A node without extent (a text anchor, for example) marks no point
        // of the drawing: it stays null wherever it is placed.
        const QRectF r = node->visibleBoundingRect();
        return r.isNull() ? QRectF() : t.mapRect(r);
    }
    }
}
} // namespace

// Starts from the loose box and tries to tighten it, returning the loose box wherever there is
// nothing better to measure: no turn, a perspective transform, a type with square corners or an
// empty outline.
QRectF inkBoundingRect(const SNode *node, const QTransform &t)
{
    const QRectF loose = getBoundingRect(node, false, false, t);
    // Moved, scaled or mirrored, the box round the part's box is its own.
    // A rectangle or a picture turned has its corners at its box's corners.
    if (loose.isNull() || t.type() < QTransform::TxRotate || t.type() == QTransform::TxProject)
        return loose;
    if (!isEllipse(node) && !isPath(node) && !isRoundedRect(node))
        return loose;
    const GraphicsNode *g = asGraphicsNode(node);
    const QPainterPath outline = g ? node->shape() : QPainterPath();
    if (outline.isEmpty())
        return loose;
    const QPainterPath placed = t.map(outline);
    QRectF ink = placed.boundingRect();
    // g cannot be null here: without it the outline is empty and the loose box has been returned.
    const QPen &pen = g->getPen();
    // Turned (and moved, mirrored or scaled alike in both directions), the
    // part's stroke is the stroke of its placed outline by a pen scaled
    // alike: its reach is measured at each corner, end and outermost point
    // of a curve as an unturned part's is, not by the farthest any corner
    // could reach.
    const double lengthX = std::hypot(t.m11(), t.m12());
    const double lengthY = std::hypot(t.m21(), t.m22());
    // True when both axes are scaled alike and stay at right angles, within a relative 1e-9 for
    // rounding. A quarter turn with a scale of 2 has rows (0, 2) and (-2, 0): both lengths are 2
    // and the product is 0, so a pen 3 wide becomes 6 wide.
    const bool similar = lengthX > 0 && std::abs(lengthX - lengthY) <= 1e-9 * lengthX
                         && std::abs(t.m11() * t.m21() + t.m12() * t.m22()) <= 1e-9 * lengthX * lengthY;
    if (similar && penIsVisible(pen) && !pen.isCosmetic() && pen.style() != Qt::NoPen) {
        QPen scaled = pen;
        scaled.setWidthF(pen.widthF() * lengthX);
        // The outline is already placed, so the identity goes in here; passing t would turn it
        // twice.
        ink = strokedBoundingRect(ink, QTransform(), scaled, g->getBrush(), true, placed);
    } else if (penIsVisible(pen) && !pen.isCosmetic() && pen.style() != Qt::NoPen) {
        // Stretched unevenly or skewed, the pen is stretched and skewed with
        // the part: the stroke is the part's own stroke, placed. Its dashes
        // are left out, so that the reach is that of the whole line.
        QPainterPathStroker stroker(pen);
        stroker.setDashPattern(Qt::SolidLine);
        ink = MathUtil::uniteRects(ink, t.map(stroker.createStroke(outline)).boundingRect());
    }
    // The measured box may only tighten the loose one, never reach past it; if they share nothing,
    // the loose box stands.
    const QRectF within = MathUtil::intersectRects(ink, loose);
    return within.isNull() ? loose : within;
}

// Gives a node's area in its parent's coordinates: the outline where a fill counts, united with
// the stroke's area where a stroke counts. The recursion has already put child paths into the
// group's coordinates.
QPainterPath pathForGraphicsNode(const SNode *node, bool includeImages, bool recursive, bool simplify)
{
    if (!node)
        return QPainterPath();
    QPainterPath outline;
    bool fellBack = false;
    switch (node->getType()) {
    case SNode::TypeGroup:
    case SNode::TypePage:
        if (recursive) {
            const auto &kids = node->childList();
            // Uniting paths is costly, so with simplify a group of 50 or more children becomes its
            // bounding rectangle before any child is worked out.
            if (simplify && kids.size() >= 50) {
                fellBack = true;
            } else {
                for (const SNode *child : kids) {
                    const QPainterPath childPath = pathForGraphicsNode(child, includeImages, recursive, simplify);
                    // Counted before the union is made, to spare that step: 3000 elements so far
                    // and a child of 2000 reach 5000, and the bounding rectangle replaces what was
                    // gathered.
                    if (simplify && outline.elementCount() + childPath.elementCount() >= 5000) {
                        fellBack = true;
                        break;
                    }
                    outline = outline.united(childPath);
                }
            }
            if (fellBack) {
                outline = QPainterPath();
                outline.addRect(getBoundingRect(node, true, true, QTransform()));
            }
        }
        break;
    case SNode::TypeEllipse:
        outline.addEllipse(static_cast<const EllipseNode *>(node)->getRect());
        break;
    case SNode::TypeRect:
        outline.addRect(static_cast<const RectNode *>(node)->getRect());
        break;
    case SNode::TypeRoundedRect: {
        const auto *rr = static_cast<const RoundedRectNode *>(node);
        outline.addRoundedRect(rr->getRect(), rr->getRx(), rr->getRy(), Qt::AbsoluteSize);
        break;
    }
    case SNode::TypePath:
        outline = static_cast<const PathNode *>(node)->getPath();
        break;
    case SNode::TypeConstructionLine: {
        const QLineF line = static_cast<const ConstructionLineNode *>(node)->getLine();
        outline.moveTo(line.p1());
        outline.lineTo(line.p2());
        break;
    }
    case SNode::TypeImage:
        // With includeImages false the outline stays empty. Otherwise it is one unit per pixel
        // from the origin, and the local transform below gives it its size in the parent.
        if (includeImages) {
            const QSize pixels = static_cast<const ImageNode *>(node)->pixelSize();
            outline.addRect(QRectF(0, 0, pixels.width(), pixels.height()));
        }
        break;
    default:
        qCritical() << "Invalid node type. Cannot get path.";
        return QPainterPath();
    }

    bool strokeCounts = false;
    bool fillCounts = false;
    QPen strokePen;
    if (const GraphicsNode *g = asGraphicsNode(node)) {
        const QPen &p = g->getDisplayPen();
        const QBrush &b = g->getDisplayBrush();
        strokeCounts = p.color().alpha() != 0 && !MathUtil::isFuzzyZero(p.widthF());
        fillCounts = b.color().alpha() != 0 || b.gradient() != nullptr;
        strokePen = p;
        // A cosmetic width is in device pixels and has no size in the drawing, so the stroke is
        // taken as 1 unit wide to give it an area.
        if (strokePen.isCosmetic()) {
            strokePen.setCosmetic(false);
            strokePen.setWidthF(1.0);
        }
    } else if (isGroup(node) || isImage(node) || isConstructionLine(node)) {
        fillCounts = true;
    }

    QPainterPath strokeArea;
    if (strokeCounts) {
        QPainterPathStroker stroker(strokePen);
        // Stroked before the local transform is applied, so that a scaled node has its stroke
        // scaled with it.
        strokeArea = stroker.createStroke(outline);
    }
    // The fallback rectangle was measured with the node's own transform applied; mapping it again
    // would move it twice.
    if (!fellBack) {
        const QTransform local = node->localTransform();
        strokeArea = local.map(strokeArea);
        outline = local.map(outline);
    }
    QPainterPath result = fillCounts ? outline : QPainterPath();
    return result.united(strokeArea);
}

namespace {
// Calls exactly one of the three handlers for each node, parents first. A deleted node stops the
// walk, so nothing below it changes either.
template <typename Graphics, typename Image, typename Other>
void showRecursive(SNode *node, Graphics g, Image i, Other o)
{
    if (!node || node->isDeleted())
        return;
    if (GraphicsNode *gn = asGraphicsNode(node))
        g(gn);
    else if (ImageNode *in = asImageNode(node))
        i(in);
    else
        o(node);
    for (SNode *child : node->getChildren())
        showRecursive(child, g, i, o);
}
} // namespace

void showAsUnassigned(SNode *node)
{
    showRecursive(node, [](GraphicsNode *g) { g->showAll(); }, [](ImageNode *i) { i->showAll(); },
                  [](SNode *n) { n->setVisible(true); });
}

void showAsEngrave(SNode *node)
{
    showRecursive(node, [](GraphicsNode *g) { g->showEngraveOnly(); }, [](ImageNode *i) { i->showEngraveOnly(); },
                  [](SNode *n) { n->setVisible(true); });
}

void showAsVector(SNode *node)
{
    showRecursive(node, [](GraphicsNode *g) { g->showVectorOnly(); }, [](ImageNode *i) { i->showVectorOnly(); },
                  [](SNode *n) { n->setVisible(true); });
}

// Only shapes change, each shown or hidden by whether its brush has a gradient. Images, text and
// groups keep the visibility they had.
void showOnlyGradientFills(SNode *node)
{
    showRecursive(node, [](GraphicsNode *g) { g->setVisible(g->getBrush().gradient() != nullptr); },
                  [](ImageNode *) {}, [](SNode *) {});
}

// Turns near-white fills and strokes pure white and keeps their alpha: (252, 251, 255, 128)
// becomes (255, 255, 255, 128). The document's definitions are skipped with all below them; with a
// null document no such node is recognised.
void normalizeWhiteColors(SNode *node, SvgDoc *document)
{
    if (!node || (document && static_cast<SNode *>(document->defsNode()) == node))
        return;
    for (SNode *child : node->getChildren())
        normalizeWhiteColors(child, document);
    if (GraphicsNode *g = asGraphicsNode(node)) {
        QBrush b = g->getBrush();
        if (brushIsVisible(b) && isWhiteColor(b.color())) {
            QColor c(255, 255, 255, b.color().alpha());
            b.setColor(c);
            g->setBrush(b);
        }
        QPen p = g->getPen();
        if (penIsVisible(p) && isWhiteColor(p.color())) {
            p.setColor(QColor(255, 255, 255, p.color().alpha()));
            g->setPen(p);
        }
    }
}

QPen minimumWidthPen(const QTransform &transform, const QPen &pen, double minimumWidth)
{
    // The offset is left out because a width is a length, which a translation would falsify.
    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QPointF v = linear.map(QPointF(pen.widthF(), 0));
    const double length = std::hypot(v.x(), v.y());
    if (MathUtil::fuzzyGreater(length, minimumWidth))
        return pen;
    QPen copy = pen;
    // The width grows by the shortfall: 0.5 under a scale of 0.1 shows as 0.05, so for a minimum
    // of 0.2 it becomes 0.5 * 4 = 2, which shows as 0.2.
    copy.setWidthF(pen.widthF() * (minimumWidth / length));
    return copy;
}

QBrush highlightBrush(const QBrush &brush, const QTransform &first, const QTransform &second)
{
    QBrush copy = brush;
    QColor c = invertedColor(brush.color());
    c.setAlphaF(c.alphaF() * 0.35);
    copy.setColor(c);
    copy.setStyle(Qt::Dense5Pattern);
    // The inverse cancels both transforms for the pattern, so its dots keep their size however the
    // shape is scaled. For a product without an inverse Qt returns the identity.
    copy.setTransform((second * first).inverted());
    return copy;
}

QPen highlightPen(const QPen &pen, const QTransform &first, const QTransform &second)
{
    QPen copy = pen;
    copy.setBrush(highlightBrush(QBrush(pen.color(), Qt::SolidPattern), first, second));
    return copy;
}

// Dash lengths are in pen widths: a pen 2 wide draws 2 and skips 6. Setting the pattern also
// replaces the pen's former style.
QPen vectorMarkerPen(const QPen &pen)
{
    QPen copy = pen;
    copy.setColor(invertedColor(pen.color()));
    copy.setDashPattern({1, 3});
    return copy;
}

namespace {

// One point of a path with the directions of the segments at it: u points
// from the following point towards it, v from the preceding point towards it.
struct PathPoint {
    QPointF p;
    // Unset where no segment follows, as at the end of an open path; with hasV unset as well, the
    // point stands alone.
    bool hasU = false;
    QPointF u;
    bool hasV = false;
    QPointF v;
};

QPointF unit(const QPointF &d)
{
    const double len = std::hypot(d.x(), d.y());
    return len > 0 ? d / len : QPointF();
}

// The path's points with closed sub-paths joined at their start.
std::vector<PathPoint> pathPointInfo(const QPainterPath &path)
{
    std::vector<PathPoint> out;
    for (const auto &info : QPainterPathTools::getPathPointInfo(path, false)) {
        PathPoint pp;
        pp.p = info.point;
        pp.hasU = info.hasOut;
        pp.u = QPointF(info.awayFromNextX, info.awayFromNextY);
        pp.hasV = info.hasIn;
        pp.v = QPointF(info.fromPreviousX, info.fromPreviousY);
        out.push_back(pp);
    }
    return out;
}

// Between its ends a curve's stroke reaches farthest where the curve is
// outermost: half the width across it, left and right where it runs upright,
// up and down where it runs level.
void addCurveReach(QRectF &r, const QPainterPath &path, double d)
{
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = path.elementAt(i), c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            const BezierTools::Bezier cubic(previous, c1, c2, end);
            for (const double t : cubic.extremaParameters(false)) {
                // The ends are left to the joins and caps, which strokedBoundingRect measures.
                if (t <= 0 || t >= 1)
                    continue;
                const QPointF p = cubic.pointAt(t);
                const QPointF along = cubic.derivativeAt(t);
                // For the curve (0, 0), (0, 4), (6, 4), (6, 0) the outermost point at t = 0.5 is
                // (3, 3) and runs level, so with d = 1 the box must take in (3, 4) and (3, 2).
                const bool upright = std::abs(along.x()) <= std::abs(along.y());
                const QPointF across = upright ? QPointF(d, 0) : QPointF(0, d);
                r = MathUtil::extendRect(r, p + across);
                r = MathUtil::extendRect(r, p - across);
            }
            previous = end;
            i += 2;
            continue;
        }
        previous = e;
    }
}

// Two opposite corners take in the whole square, and with it a round cap or join of radius d.
void addSquare(QRectF &r, const QPointF &p, double d)
{
    r = MathUtil::extendRect(r, p + QPointF(d, d));
    r = MathUtil::extendRect(r, p - QPointF(d, d));
}

// Takes both sides of both segments, as the outer side of the turn is not worked out here.
void addBevel(QRectF &r, const PathPoint &pp, double d)
{
    const QPointF pu = PointComparison::perpendicular(pp.u * d);
    const QPointF pv = PointComparison::perpendicular(pp.v * d);
    r = MathUtil::extendRect(r, pp.p + pu);
    r = MathUtil::extendRect(r, pp.p - pu);
    r = MathUtil::extendRect(r, pp.p + pv);
    r = MathUtil::extendRect(r, pp.p - pv);
}

} // namespace

QRectF strokedBoundingRect(const QRectF &rect, const QTransform &t, const QPen &pen, const QBrush &brush,
                           bool exact, const QPainterPath &path)
{
    const bool penVisible = penIsVisible(pen);
    // A rectangle is null only if both its sides are 0, so a level line still gets its stroke's
    // reach.
    if ((!penVisible && !brushIsVisible(brush)) || rect.isNull())
        return QRectF();
    QRectF r = rect;
    if (penVisible && !pen.isCosmetic()) {
        const double d = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2.0;
        // Round joins and caps reach d in every direction, so growing the box by d on each side,
        // as below, covers them without measuring any point.
        if (exact && !(pen.joinStyle() == Qt::RoundJoin && pen.capStyle() == Qt::RoundCap)) {
            addCurveReach(r, path, d);
            for (const PathPoint &pp : pathPointInfo(path)) {
                if (!pp.hasU && !pp.hasV) {
                    addSquare(r, pp.p, d);
                } else if (pp.hasU && pp.hasV) {
                    const Qt::PenJoinStyle join = pen.joinStyle();
                    if (join == Qt::MiterJoin || join == Qt::SvgMiterJoin) {
                        const double theta =
                            PointComparison::signedAngleBetweenPoints(pp.p - pp.u, pp.p, pp.p - pp.v);
                        // The distance from the corner to the miter's tip. With d = 1 and a right
                        // angle it is 1 / sin(45°), about 1.414; the sharper the angle, the longer
                        // the tip.
                        const double m = std::fabs(d / std::sin(theta / 2.0));
                        // MiterJoin's limit is counted in pen widths, SvgMiterJoin's in half
                        // widths: a pen 2 wide with a miter limit of 2 allows 4 and 2.
                        const double limit = join == Qt::MiterJoin ? std::max(d, pen.widthF() * pen.miterLimit())
                                                                   : pen.miterLimit() * d;
                        // Written as a negation so that a length that is not a number takes the
                        // bevel, as a tip over the limit does.
                        if (!(limit > m)) {
                            addBevel(r, pp, d);
                        } else {
                            // Both directions point towards the corner, so their sum points out of
                            // it: for (0, 0), (10, 0), (10, 10) they are (1, 0) and (0, -1), and
                            // with d = 1 the tip is at (11, -1). On a straight run they cancel and
                            // nothing is added.
                            const QPointF dir = unit(unit(pp.v) + unit(pp.u));
                            if (!dir.isNull() && std::isfinite(dir.x()) && std::isfinite(dir.y()))
                                r = MathUtil::extendRect(r, pp.p + dir * m);
                        }
                    } else if (join == Qt::BevelJoin) {
                        addBevel(r, pp, d);
                    } else {
                        addSquare(r, pp.p, d);
                    }
                } else {
                    // At an open end w points out of the path. For an end at (10, 0) reached from
                    // the left with d = 1, a flat cap adds (10, 1) and (10, -1), a square one (11,
                    // 1) and (11, -1).
                    const QPointF w = pp.hasU ? pp.u : pp.v;
                    const QPointF perp = PointComparison::perpendicular(w * d);
                    switch (pen.capStyle()) {
                    case Qt::FlatCap:
                        r = MathUtil::extendRect(r, pp.p + perp);
                        r = MathUtil::extendRect(r, pp.p - perp);
                        break;
                    case Qt::SquareCap:
                        r = MathUtil::extendRect(r, pp.p + w * d + perp);
                        r = MathUtil::extendRect(r, pp.p + w * d - perp);
                        break;
                    default:
                        addSquare(r, pp.p, d);
                        break;
                    }
                }
            }
            return t.mapRect(r);
        }
        r.adjust(-d, -d, d, d);
    }
    return t.mapRect(r);
}

QPainterPath clipPaths(const QPainterPath &a, const QPainterPath &b)
{
    const int intersection = 2;
    return BezierTools::clipPainterPath(a, b, &intersection);
}

QPainterPath forPainter(const QPainterPath &path)
{
    if (path.isEmpty())
        return path;
    QPainterPath own;
    // addPath does not bring over the fill rule; without this line a path with winding fill would
    // be painted odd-even.
    own.setFillRule(path.fillRule());
    own.addPath(path);
    return own;
}

QPainterPath withoutTrailingMoves(const QPainterPath &path)
{
    int end = path.elementCount();
    while (end > 0 && path.elementAt(end - 1).type == QPainterPath::MoveToElement)
        --end;
    if (end == path.elementCount())
        return path;
    // Built again through moveTo/lineTo/cubicTo in one pass, into storage
    // reserved once: most drawings end every path with a move (a closed
    // figure followed by the move back to its start).
    QPainterPath result;
    result.setFillRule(path.fillRule());
    // The path held nothing but moves, so it comes back empty, with its fill rule kept.
    if (end == 0)
        return result;
    result.reserve(end);
    result.moveTo(path.elementAt(0).x, path.elementAt(0).y);
    QPointF run[3];
    int runLength = 0;
    auto flushRun = [&]() {
        if (runLength == 2)
            result.quadTo(run[0], run[1]);
        else if (runLength == 3)
            result.cubicTo(run[0], run[1], run[2]);
        else
            qWarning() << "withoutTrailingMoves: curve with" << runLength << "points dropped";
        runLength = 0;
    };
    QPainterPath::ElementType previous = path.elementAt(0).type;
    for (int i = 1; i < end; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A curve's points are complete once an element other than curve data follows. The start
        // of another curve counts as one, which keeps two curves in a row apart.
        if (previous == QPainterPath::CurveToDataElement && e.type != QPainterPath::CurveToDataElement)
            flushRun();
        if (e.type == QPainterPath::MoveToElement) {
            result.moveTo(e.x, e.y);
        } else if (e.type == QPainterPath::LineToElement) {
            result.lineTo(e.x, e.y);
        } else {
            if (runLength < 3)
                run[runLength] = QPointF(e.x, e.y);
            // Counted past 3 without storing, so an overlong run stays inside the array and
            // flushRun can report and drop it.
            ++runLength;
        }
        previous = e.type;
    }
    // The loop hands over a curve only when the next element arrives, so one at the very end is
    // still waiting here.
    if (runLength > 0)
        flushRun();
    return result;
}

} // namespace Nodes
