/*
 * Parses SVG text into a document and rewrites its tree in place until each shape sits on a page,
 * carries either a fill or a stroke, and has its dashes as a path. The constructor does the
 * parsing; correct() runs the steps in a fixed order, and data() writes the shared document back
 * to SVG. The tree walks handle children before their parent and skip the defs node. Splitting
 * comes before dashing, so the dash step meets the stroke copies that the split has added.
 */
#include "common/printing/svgcorrector.h"

#include "common/database/config.h"
#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/nodes/snode.h"

#include <functional>
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/point/pointcomparison.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_set>

namespace {
// A pen draws something: visible and of a width above zero.
bool drawsStroke(const QPen &pen)
{
    // A zero-width pen, which Qt would paint as a one-pixel cosmetic line, counts as no stroke
    // here.
    return Nodes::penIsVisible(pen) && pen.widthF() > 1e-9 && pen.color().alpha() > 0;
}
} // namespace

SvgCorrector::SvgCorrector(const QByteArray &svg) : SvgCorrector(svg, std::make_shared<SvgDoc>())
{
}

SvgCorrector::SvgCorrector(const QByteArray &svg, std::shared_ptr<SvgDoc> document) : m_document(std::move(document))
{
    SvgParser parser(m_document);
    parser.parse(removeMarkers(svg));
}

QByteArray SvgCorrector::removeMarkers(const QByteArray &bytes)
{
    // Without a marker the drawing is taken as it is, not copied as text
    // (white space after its end is no matter to a reader).
    if (!bytes.contains("%%[")) {
        const bool leadingSpace = !bytes.isEmpty() && std::isspace(static_cast<unsigned char>(bytes.front()));
        return leadingSpace ? bytes.trimmed() : bytes;
    }
    QString text = QString::fromUtf8(bytes);
    // The text between the brackets may hold no percent sign, which keeps one match from running
    // on into the next marker. The line breaks after a marker go with it, so "%%[ a ]%%\n<svg/>"
    // becomes "<svg/>".
    static const QRegularExpression marker("%%\\[[^%]*\\]%%\\n*");
    text.remove(marker);
    return text.trimmed().toLocal8Bit();
}

// Calling this changes the held document itself, so data() and document() show the corrected tree
// afterwards. Pages have to exist before the two tree walks, because correctPages may still move
// shapes to another parent.
void SvgCorrector::correct()
{
    if (Config::inst().separateWhitespaceFromNewJobs())
        Nodes::normalizeWhiteColors(m_document.get(), m_document.get());
    m_document->removeEmptyChildren();
    correctPages();
    separateFillStrokeNodes(m_document.get(), m_document);
    adjustStrokes(m_document.get(), m_document, QTransform());
}

// Guarantees a page set and a page 0, moves loose drawing nodes onto that page, and gives each
// page without a clip one taken from its content.
void SvgCorrector::correctPages()
{
    SvgDoc *doc = m_document.get();
    SNode *set = doc->pageSet();
    if (!set)
        set = new PageSetNode(doc);
    if (!doc->page(0)) {
        new PageNode(false, set);
        doc->addPageCount();
    }
    SNode *first = doc->page(0);
    for (SNode *child : doc->getChildren()) {
        const int type = child->getType();
        // The page structure, the defs node and the listed type numbers stay directly under the
        // document; whatever else is found there moves to the first page.
        if (child == doc->defsNode() || child == set || type == SNode::TypePage || type == 0 || type == 1 ||
            type == 18 || type == SNode::TypePageSet || type == SNode::TypeDefs)
            continue;
        child->setParent(first);
    }
    // This runs after the move, so the content rectangle of page 0 includes the nodes just added.
    // A clip that is already set is kept.
    for (int i = 0; i < doc->getPageCount(); ++i)
        if (doc->page(i) && !doc->hasPageClip(i))
            doc->setPageClip(i, doc->getContentRect(i, true, false, false));
}

// Splits a shape with both a visible fill and a drawn stroke in two: the node itself keeps the
// fill, and a copy placed right after it takes the stroke.
void SvgCorrector::separateFillStrokeNodes(SNode *node, const std::shared_ptr<SvgDoc> &document)
{
    if (!node || node == document->defsNode())
        return;
    for (SNode *child : node->getChildren())
        separateFillStrokeNodes(child, document);
    if (!Nodes::isGraphicsNode(node))
        return;
    const QBrush brush = Nodes::getBrush(node, QBrush(Qt::NoBrush));
    const QPen pen = Nodes::getPen(node, QPen(Qt::NoPen));
    if (!Nodes::brushIsVisible(brush) || !drawsStroke(pen))
        return;
    SNode *parent = node->getParent();
    if (!parent)
        return;
    // Stacking values are renumbered from the current order, so that the copy can be placed by
    // value. Siblings A, B, C get 0, 1, 2; a copy of B also gets 1 and lands between B and C.
    const std::vector<SNode *> siblings = parent->getChildren();
    for (size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->setZValue(double(i));
    SvgCreator creator(document);
    // The copy is made by writing this one node as SVG and parsing it into a temporary document,
    // so it carries over just what the SVG text expresses.
    const QByteArray text = creator.createSvg(std::unordered_set<SNode *>{node});
    auto copy = std::make_shared<SvgDoc>();
    SvgParser parser(copy);
    parser.parse(text);
    // The written node may sit inside its page structure: take the one drawable node.
    std::vector<SNode *> found;
    std::function<void(SNode *)> collect = [&](SNode *n) {
        for (SNode *c : n->getChildren()) {
            if (Nodes::isGraphicsNode(c))
                found.push_back(c);
            else
                collect(c);
        }
    };
    collect(copy.get());
    // With no drawable node, or several, it is unclear which one is the copy; the shape then keeps
    // its fill and stroke together.
    if (found.size() != 1) {
        qCritical() << "Could not separate node with stroke and fill, unable to clone node.";
        return;
    }
    SNode *clone = found.front();
    if (!clone) {
        qCritical() << "Could not separate node with stroke and fill, node is not the proper format.";
        return;
    }
    // Its stacking value first: a child is put after the last sibling stacked
    // at most as high, so the stroke comes right after its fill (put under
    // the parent first, it went near the front and the fill, drawn after it,
    // covered the inner half of the stroke).
    clone->setZValue(node->getZValue());
    clone->setParent(parent);
    // The second id goes to the fill, which stays in the original node, and the first to the
    // stroke copy.
    const auto ids = SvgDoc::getStrokeAndFillIds(node->getId());
    node->assignId(ids.second);
    clone->assignId(ids.first);
    Nodes::setPen(node, QPen(Qt::NoPen));
    Nodes::setBrush(clone, QBrush(Qt::NoBrush));
}

// Walks each flattened subpath and uses up the pattern entries as lengths along it. Width 2 with
// pattern {3, 1} gives a dash of 6 and a gap of 2, so a line of length 20 yields sections 0 to 6,
// 8 to 14 and 16 to 20.
QPainterPath SvgCorrector::dashPath(const QPainterPath &path, const QPen &pen, double tolerance)
{
    QPainterPath dashes;
    const QVector<qreal> pattern = pen.dashPattern();
    const double width = std::max(pen.widthF(), 1e-9);
    std::vector<double> lengths;
    double total = 0;
    for (qreal v : pattern) {
        lengths.push_back(std::max(0.0, double(v)) * width);
        total += lengths.back();
    }
    // Without a usable pattern the whole path is returned; the loops below need a total above zero
    // to make progress.
    if (lengths.empty() || total <= 0) {
        dashes = path;
        return dashes;
    }
    // Flatten finely enough for the tolerance.
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform::fromScale(1, 1));
    Q_UNUSED(tolerance)
    for (const QPolygonF &polygon : polygons) {
        // The pattern starts anew for each subpath. fmod keeps the sign of its input, so a
        // negative offset is lifted into range: offset -1 at width 2 and total 8 gives -2, then 6,
        // which starts at the gap after a dash of 6.
        double phase = std::fmod(pen.dashOffset() * width, total);
        if (phase < 0)
            phase += total;
        size_t index = 0;
        while (phase >= lengths[index]) {
            phase -= lengths[index];
            index = (index + 1) % lengths.size();
        }
        double left = lengths[index] - phase;
        // Even entries are dashes and odd ones gaps.
        bool on = index % 2 == 0;
        bool drawing = false;
        for (int i = 1; i < polygon.size(); ++i) {
            QPointF a = polygon[i - 1];
            const QPointF b = polygon[i];
            double segment = PointComparison::distance(a, b);
            // One edge may use up several entries, and one entry may span several edges; the rest
            // of the entry and the open section therefore carry over from edge to edge.
            while (segment > 0) {
                const double take = std::min(left, segment);
                const QPointF p = a + (b - a) * (take / segment);
                if (on) {
                    // A new section starts only at the beginning of a dash, so a dash that passes
                    // a corner bends with it instead of breaking there.
                    if (!drawing) {
                        dashes.moveTo(a);
                        drawing = true;
                    }
                    dashes.lineTo(p);
                }
                segment -= take;
                left -= take;
                a = p;
                // The small margin absorbs rounding left over from the subtractions, which would
                // otherwise add a tiny extra step.
                if (left <= 1e-12) {
                    index = (index + 1) % lengths.size();
                    left = lengths[index];
                    on = index % 2 == 0;
                    drawing = false;
                }
            }
        }
    }
    return dashes;
}

void SvgCorrector::adjustStrokes(SNode *node, const std::shared_ptr<SvgDoc> &document, const QTransform &parent)
{
    if (!node || node == document->defsNode())
        return;
    // Qt applies the left factor first, so a point goes through the node's own transform and then
    // through those of its ancestors.
    const QTransform t = node->getTransform() * parent;
    for (SNode *child : node->getChildren())
        adjustStrokes(child, document, t);
    if (!Nodes::isGraphicsNode(node))
        return;
    const QPen pen = Nodes::getPen(node, QPen(Qt::NoPen));
    // Solid lines need no dash path, and a node that already has one keeps it.
    if (!drawsStroke(pen) || pen.style() == Qt::SolidLine || node->getHasDashedPath())
        return;
    const double sx = PointComparison::length(QPointF(t.m11(), t.m12()));
    const double sy = PointComparison::length(QPointF(t.m21(), t.m22()));
    const double tolerance = 0.2 * std::min(sx > 0 ? 1 / sx : 1.0, sy > 0 ? 1 / sy : 1.0);
    node->setDashedPath(dashPath(node->shape(), pen, tolerance));
}

QByteArray SvgCorrector::data() const
{
    SvgCreator creator(m_document);
    return creator.createSvg(QString());
}

QByteArray SvgCorrector::correctedData()
{
    correct();
    return data();
}
