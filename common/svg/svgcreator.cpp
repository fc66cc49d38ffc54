#include "common/svg/svgcreator.h"

#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/roundedrectnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgwriter.h"

#include <QBuffer>
#include <QDebug>
#include <QGraphicsItem>
#include <QPen>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

const QString strokeKey = QStringLiteral("stroke");

QString number(double v)
{
    return TagWriter::numberText(v);
}

// An attribute whose value is made as Latin-1 text by fill, in a buffer
// kept between calls.
template <typename Fill>
void writeLatin1(TagWriter &writer, const QString &name, Fill fill)
{
    // Numbers, letters, spaces, commas and brackets only: no escaping needed.
    if (QByteArray *text = writer.plainAttributeText(name)) {
        fill(*text);
        return;
    }
    thread_local QByteArray buffer;
    buffer.resize(0);
    fill(buffer);
    writer.writeAttribute(name, QLatin1String(buffer.constData(), buffer.size()));
}

// The colour string and opacity of translateColor, written directly.
void writeColor(SvgWriter &writer, const QString &colorKey, const QString &opacityKey, const QColor &color)
{
    static const char hex[] = "0123456789abcdef";
    const QRgb rgb = color.rgba();
    const char text[7] = {'#', hex[qRed(rgb) >> 4], hex[qRed(rgb) & 15], hex[qGreen(rgb) >> 4],
                          hex[qGreen(rgb) & 15], hex[qBlue(rgb) >> 4], hex[qBlue(rgb) & 15]};
    writer.writeAttribute(colorKey, QLatin1String(text, 7));
    writer.writeAttribute(opacityKey, color.alphaF());
}

const QString strokeOpacityKey = QStringLiteral("stroke-opacity");
const QString fillKey = QStringLiteral("fill");
const QString fillOpacityKey = QStringLiteral("fill-opacity");

// The stroke's paint: its gradient, or its colour.
void writeStrokePaint(SvgWriter &writer, const QPen &pen);

void processPen(SNode *node, SvgWriter &writer)
{
    if (!Nodes::isGraphicsNode(node))
        return;
    static const QPen noPen(Qt::NoPen);
    const QPen pen = Nodes::getPen(node, noPen);
    switch (pen.style()) {
    case Qt::NoPen:
        writer.writeAttribute(strokeKey, QLatin1String("none"));
        return;
    case Qt::SolidLine:
        writeStrokePaint(writer, pen);
        break;
    case Qt::DashLine:
    case Qt::DotLine:
    case Qt::DashDotLine:
    case Qt::DashDotDotLine:
    case Qt::CustomDashLine: {
        // The pattern is held in pen widths and read back divided by the
        // written width ("1" for a width of 0): multiply by the same width.
        const double factor = pen.widthF() != 0.0 ? pen.widthF() : 1.0;
        writeStrokePaint(writer, pen);
        writer.writeAttribute(QStringLiteral("stroke-dasharray"), SvgCreator::translateDashPattern(pen, factor));
        writer.writeAttribute(QStringLiteral("stroke-dashoffset"), pen.dashOffset() * factor);
        writer.writeAttribute(QStringLiteral("hasDashedPath"), node->getHasDashedPath() ? 1 : 0);
        if (node->getHasDashedPath())
            writeLatin1(writer, QStringLiteral("dashedPath"),
                        [&](QByteArray &out) { SvgCreator::appendPathData(out, node->getDashedPath()); });
        break;
    }
    default:
        qWarning() << "Unsupported pen style";
        break;
    }
    if (pen.widthF() == 0.0)
        writer.writeAttribute(QStringLiteral("stroke-width"), QLatin1String("1"));
    else
        writer.writeAttribute(QStringLiteral("stroke-width"), pen.widthF());
    switch (pen.capStyle()) {
    case Qt::FlatCap: writer.writeAttribute(QStringLiteral("stroke-linecap"), QLatin1String("butt")); break;
    case Qt::SquareCap: writer.writeAttribute(QStringLiteral("stroke-linecap"), QLatin1String("square")); break;
    case Qt::RoundCap: writer.writeAttribute(QStringLiteral("stroke-linecap"), QLatin1String("round")); break;
    default: qWarning() << "Unhandled cap style"; break;
    }
    switch (pen.joinStyle()) {
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        writer.writeAttribute(QStringLiteral("stroke-linejoin"), QLatin1String("miter"));
        writer.writeAttribute(QStringLiteral("stroke-miterlimit"), pen.miterLimit());
        break;
    case Qt::BevelJoin: writer.writeAttribute(QStringLiteral("stroke-linejoin"), QLatin1String("bevel")); break;
    case Qt::RoundJoin: writer.writeAttribute(QStringLiteral("stroke-linejoin"), QLatin1String("round")); break;
    default: qWarning() << "Unhandled join style"; break;
    }
}

// The units, the paint's own transform and the spread of the brush's
// gradient (a gradient read with a transform or a spread other than pad would
// otherwise be written, and printed, as one without), then its stops.
void writeStops(TagWriter &w, const QBrush &brush, const QGradient &gradient)
{
    const bool ofTheBox = gradient.coordinateMode() == QGradient::ObjectBoundingMode
                          || gradient.coordinateMode() == QGradient::ObjectMode;
    w.writeAttribute(QStringLiteral("gradientUnits"),
                     ofTheBox ? QStringLiteral("objectBoundingBox") : QStringLiteral("userSpaceOnUse"));
    if (!brush.transform().isIdentity())
        w.writeAttribute(QStringLiteral("gradientTransform"), SvgCreator::getTransformString(brush.transform()));
    if (gradient.spread() == QGradient::ReflectSpread)
        w.writeAttribute(QStringLiteral("spreadMethod"), QLatin1String("reflect"));
    else if (gradient.spread() == QGradient::RepeatSpread)
        w.writeAttribute(QStringLiteral("spreadMethod"), QLatin1String("repeat"));
    for (const QGradientStop &stop : gradient.stops()) {
        w.writeStartElement(QStringLiteral("stop"));
        const auto color = SvgCreator::translateColor(stop.second);
        w.writeAttribute(QStringLiteral("offset"), stop.first);
        w.writeAttribute(QStringLiteral("stop-color"), color.first);
        w.writeAttribute(QStringLiteral("stop-opacity"), color.second);
        w.writeEndElement();
    }
}

QString saveLinearGradientBrush(const QBrush &brush, SvgWriter &writer)
{
    const auto *g = static_cast<const QLinearGradient *>(brush.gradient());
    if (!g)
        return QString();
    TagWriter w(QStringLiteral("linearGradient"));
    w.writeAttribute(QStringLiteral("x1"), g->start().x());
    w.writeAttribute(QStringLiteral("y1"), g->start().y());
    w.writeAttribute(QStringLiteral("x2"), g->finalStop().x());
    w.writeAttribute(QStringLiteral("y2"), g->finalStop().y());
    writeStops(w, brush, *g);
    return writer.addDef(w.rootTag());
}

QString saveRadialGradientBrush(const QBrush &brush, SvgWriter &writer)
{
    const auto *g = static_cast<const QRadialGradient *>(brush.gradient());
    if (!g)
        return QString();
    TagWriter w(QStringLiteral("radialGradient"));
    w.writeAttribute(QStringLiteral("cx"), g->center().x());
    w.writeAttribute(QStringLiteral("cy"), g->center().y());
    w.writeAttribute(QStringLiteral("r"), g->radius());
    w.writeAttribute(QStringLiteral("fx"), g->focalPoint().x());
    w.writeAttribute(QStringLiteral("fy"), g->focalPoint().y());
    writeStops(w, brush, *g);
    return writer.addDef(w.rootTag());
}

QString saveConicalGradientBrush(const QBrush &, SvgWriter &)
{
    qWarning() << "svg's don't support conical gradients!";
    return QString();
}

// The gradient of a brush written among the definitions: its id (empty for
// a brush of no gradient).
QString saveGradientBrush(const QBrush &brush, SvgWriter &writer)
{
    switch (brush.style()) {
    case Qt::LinearGradientPattern: return saveLinearGradientBrush(brush, writer);
    case Qt::RadialGradientPattern: return saveRadialGradientBrush(brush, writer);
    case Qt::ConicalGradientPattern: return saveConicalGradientBrush(brush, writer);
    default: return QString();
    }
}

void writeStrokePaint(SvgWriter &writer, const QPen &pen)
{
    const QString id = pen.brush().gradient() ? saveGradientBrush(pen.brush(), writer) : QString();
    if (!id.isEmpty())
        writer.writeAttribute(strokeKey, QStringLiteral("url(#%1)").arg(id));
    else
        writeColor(writer, strokeKey, strokeOpacityKey, pen.color());
}

void processBrush(SNode *node, SvgWriter &writer)
{
    if (!Nodes::isGraphicsNode(node))
        return;
    const QBrush brush = Nodes::getBrush(node, QBrush(Qt::NoBrush));
    switch (brush.style()) {
    case Qt::NoBrush:
        writer.writeAttribute(QStringLiteral("fill"), QLatin1String("none"));
        return;
    case Qt::SolidPattern:
        writeColor(writer, fillKey, fillOpacityKey, brush.color());
        return;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        break;
    default:
        qWarning() << "Unsupported brush style";
        return;
    }
    const QString id = saveGradientBrush(brush, writer);
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(id));
}

void writePathAttributes(TagWriter &w, const QPainterPath &path, const QPointF &offset, bool vector,
                         const QString &ruleKey)
{
    w.writeAttribute(QStringLiteral("x"), offset.x());
    w.writeAttribute(QStringLiteral("y"), offset.y());
    w.writeAttribute(ruleKey, path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                 : QStringLiteral("evenodd"));
    w.writeAttribute(QStringLiteral("isVector"), vector ? 1 : 0);
    writeLatin1(w, QStringLiteral("d"), [&](QByteArray &out) { SvgCreator::appendPathData(out, path); });
}

void processClipPath(SNode *node, SvgWriter &writer)
{
    const QPainterPath *clip = node->getClipPath();
    if (!clip)
        return;
    TagWriter w(QStringLiteral("clipPath"));
    w.writeStartElement(QStringLiteral("path"));
    writePathAttributes(w, Nodes::withoutTrailingMoves(*clip), QPointF(0, 0), true, QStringLiteral("clip-rule"));
    w.writeEndElement();
    const QString id = writer.addDef(w.rootTag());
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(id));
}

QString elementName(int type)
{
    switch (type) {
    case SNode::TypeGroup: return QStringLiteral("g");
    case SNode::TypeDefs: return QStringLiteral("defs");
    case SNode::TypeSwitch: return QStringLiteral("switch");
    case SNode::TypePageSet: return QStringLiteral("pageSet");
    case SNode::TypePage: return QStringLiteral("page");
    case SNode::TypeArc: return QStringLiteral("arc");
    case SNode::TypeEllipse: return QStringLiteral("ellipse");
    case SNode::TypeImage: return QStringLiteral("image");
    case SNode::TypeLine: return QStringLiteral("line");
    case SNode::TypePath: return QStringLiteral("path");
    case SNode::TypePolygon: return QStringLiteral("polygon");
    case SNode::TypePolyline: return QStringLiteral("polyline");
    case SNode::TypeRect:
    case SNode::TypeRoundedRect: return QStringLiteral("rect");
    case SNode::TypeConstructionLine: return QStringLiteral("constructionLine");
    default: return QString();
    }
}

// A path node that draws a shared outline is written as a use of the
// outline's one definition, when its placement can be told as a use's x and
// y (a use's position is moved by its transform, a node's offset is not).
bool writtenAsUse(const SNode *node, QPointF *position = nullptr)
{
    if (node->getType() != SNode::TypePath || !static_cast<const PathNode *>(node)->sharedOutline())
        return false;
    const QTransform &t = node->getTransform();
    if (t.type() == QTransform::TxProject)
        return false;
    bool invertible = false;
    const QTransform linear = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0).inverted(&invertible);
    if (!invertible)
        return false;
    if (position) {
        *position = linear.map(node->getOffset());
        // Undoing the turn leaves rounding noise where the element's x or y
        // was 0; written in six digits it would read back as another offset.
        const double noise = (std::abs(position->x()) + std::abs(position->y())) * 1e-12;
        if (std::abs(position->x()) < noise)
            position->setX(0);
        if (std::abs(position->y()) < noise)
            position->setY(0);
    }
    return true;
}

// The pen a reader gives a shape whose element sets no stroke.
bool readsAsUnstroked(const QPen &pen)
{
    static const QPen unstroked = [] {
        QPen p(QBrush(Qt::transparent, Qt::SolidPattern), 1, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
        p.setMiterLimit(4);
        return p;
    }();
    return pen == unstroked;
}

} // namespace

SvgCreator::SvgCreator(std::shared_ptr<SvgDoc> doc)
    : doc(std::move(doc))
{
}

namespace {
// The transform string into a Latin-1 buffer.
void appendTransform(QByteArray &out, const QTransform &t)
{
    if (t.isIdentity())
        return;
    if (t.type() == QTransform::TxProject)
        qWarning() << "Saved non-affine transform to svg:" << t;
    out += "matrix(";
    const double values[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            out += ',';
        TagWriter::appendNumber(out, values[i]);
    }
    out += ')';
}
} // namespace

QString SvgCreator::getTransformString(const QTransform &t)
{
    QByteArray out;
    appendTransform(out, t);
    return QString::fromLatin1(out);
}

namespace {
// A point as written.
struct WrittenPoint {
    char x[32];
    char y[32];
    int xSize = 0;
    int ySize = 0;
};

WrittenPoint written(const QPainterPath::Element &e)
{
    WrittenPoint p;
    p.xSize = TagWriter::formatNumber(p.x, e.x);
    p.ySize = TagWriter::formatNumber(p.y, e.y);
    return p;
}

// Whether a reader gets the same value from two written numbers, as its path
// compares points: distinct six-digit texts differ by far more than the
// relative tolerance, except that any value within 1e-12 of 0 equals 0.
bool sameNumber(const char *a, int aSize, const char *b, int bSize)
{
    if (aSize == bSize && std::memcmp(a, b, size_t(aSize)) == 0)
        return true;
    const bool aZero = aSize == 1 && a[0] == '0';
    const bool bZero = bSize == 1 && b[0] == '0';
    if (aZero == bZero)
        return false;
    const char *other = aZero ? b : a;
    const int otherSize = aZero ? bSize : aSize;
    double v = 1.0;
    std::from_chars(other, other + otherSize, v);
    return qFuzzyIsNull(v);
}

bool samePoint(const WrittenPoint &a, const WrittenPoint &b)
{
    return sameNumber(a.x, a.xSize, b.x, b.xSize) && sameNumber(a.y, a.ySize, b.y, b.ySize);
}

// Appends to a byte array through a raw cursor: the array is grown ahead
// (its size standing for the room) and cut to the written length at the end.
class RawAppender {
public:
    RawAppender(QByteArray &out, int room)
        : out(out), length(out.size())
    {
        out.resize(length + room);
        data = out.data();
    }
    ~RawAppender() { out.resize(length); }
    void ensure(int more)
    {
        if (length + more > out.size()) {
            out.resize(std::max(length + more, out.size() * 2));
            data = out.data();
        }
    }
    void put(char c) { data[length++] = c; }
    void put(const char *text, int size)
    {
        std::memcpy(data + length, text, size_t(size));
        length += size;
    }
    void point(const WrittenPoint &p)
    {
        put(p.x, p.xSize);
        put(',');
        put(p.y, p.ySize);
    }
    int size() const { return length; }
    void truncate(int size) { length = size; }

private:
    QByteArray &out;
    char *data = nullptr;
    int length;
};

// The most one point takes: a separator or letter, two numbers and a comma.
constexpr int maxPointText = 2 + 2 * 31 + 1;
} // namespace

QString SvgCreator::pathToString(const QPainterPath &path)
{
    QByteArray out;
    appendPathData(out, path);
    return QString::fromLatin1(out);
}

void SvgCreator::appendPathData(QByteArray &out, const QPainterPath &path)
{
    // The path is written as a reader will rebuild it, so that reading and
    // writing again changes nothing: a segment that becomes a point once its
    // coordinates are rounded to the written digits is left out (the reader's
    // path drops it), a move directly followed by another move gives way to
    // the later one, and a trailing move is dropped.
    const int n = path.elementCount();
    RawAppender text(out, n * 16 + maxPointText);
    bool havePrevious = false;
    WrittenPoint previous;
    int pendingMove = -1; // where the last written move starts, while nothing follows it
    // One command: a separator, its letter and its point.
    auto command = [&](char letter, const WrittenPoint &p) {
        text.ensure(maxPointText + 1);
        if (text.size() > 0)
            text.put(' ');
        text.put(letter);
        text.point(p);
        previous = p;
        havePrevious = true;
    };
    for (int i = 0; i < n;) {
        const QPainterPath::Element &e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: {
            if (pendingMove >= 0)
                text.truncate(pendingMove);
            pendingMove = text.size();
            command('M', written(e));
            ++i;
            break;
        }
        case QPainterPath::LineToElement: {
            const WrittenPoint p = written(e);
            if (!havePrevious || !samePoint(p, previous)) {
                command('L', p);
                pendingMove = -1;
            }
            ++i;
            break;
        }
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement: {
            int end = i + 1;
            while (end < n && path.elementAt(end).type == QPainterPath::CurveToDataElement)
                ++end;
            // Kept between calls: a drawing of many small paths would
            // otherwise allocate once per curve.
            thread_local std::vector<WrittenPoint> points;
            points.clear();
            for (int k = i; k < end; ++k)
                points.push_back(written(path.elementAt(k)));
            bool degenerate = havePrevious && points.size() == 3;
            for (const WrittenPoint &p : points)
                degenerate = degenerate && samePoint(p, previous);
            if (!degenerate) {
                text.ensure(int(points.size()) * maxPointText + 2);
                if (text.size() > 0)
                    text.put(' ');
                if (e.type == QPainterPath::CurveToElement)
                    text.put('C');
                for (size_t k = 0; k < points.size(); ++k) {
                    if (k > 0)
                        text.put(' ');
                    text.point(points[k]);
                }
                previous = points.back();
                havePrevious = true;
                pendingMove = -1;
            }
            i = end;
            break;
        }
        }
    }
    if (pendingMove >= 0)
        text.truncate(pendingMove);
}

std::pair<QString, QString> SvgCreator::translateColor(const QColor &color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    return {QString::fromLatin1(text), number(color.alphaF())};
}

QString SvgCreator::translateDashPattern(const QPen &pen, double factor)
{
    QString out;
    for (double entry : pen.dashPattern()) {
        out += number(entry * factor);
        out += QLatin1Char(',');
    }
    if (!out.isEmpty())
        out.chop(1);
    return out;
}

QByteArray SvgCreator::createSvg(const QString &id)
{
    groupContent.clear();
    outlineIds.clear();
    nestingReported = false;
    SvgWriter writer;
    writer.setStreaming(true);
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("id"), id);
    createSvgElement(doc.get(), writer, true);
    return writer.takeByteArray();
}

QByteArray SvgCreator::createSvg(const std::unordered_set<SNode *> &nodes, const QString &id)
{
    groupContent.clear();
    outlineIds.clear();
    nestingReported = false;
    SvgWriter writer;
    writer.setStreaming(true);
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("id"), id);
    createSvgElement(doc.get(), writer, false);
    // Written as they are stacked among their siblings (a set holds them in
    // no order): copies pasted from the text stack as the originals do.
    std::vector<SNode *> ordered(nodes.begin(), nodes.end());
    std::unordered_map<const SNode *, size_t> place;
    for (SNode *node : ordered)
        if (SNode *parent = node ? node->getParent() : nullptr; parent && !place.count(node)) {
            const auto &siblings = parent->childList();
            for (size_t i = 0; i < siblings.size(); ++i)
                place.emplace(siblings[i], i);
        }
    const auto at = [&](const SNode *node) {
        const auto it = place.find(node);
        return it == place.end() ? size_t(-1) : it->second;
    };
    std::sort(ordered.begin(), ordered.end(), [&](const SNode *a, const SNode *b) {
        const SNode *pa = a ? a->getParent() : nullptr, *pb = b ? b->getParent() : nullptr;
        if (pa != pb)
            return std::less<const SNode *>()(pa, pb);
        return at(a) != at(b) ? at(a) < at(b) : std::less<const SNode *>()(a, b);
    });
    for (SNode *node : ordered)
        createSvgElement(node, writer, true);
    return writer.takeByteArray();
}

QByteArray SvgCreator::createSvg(const QList<QGraphicsItem *> &items, const QString &id)
{
    groupContent.clear();
    outlineIds.clear();
    nestingReported = false;
    SvgWriter writer;
    writer.setStreaming(true);
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("id"), id);
    createSvgElement(doc.get(), writer, false);
    for (QGraphicsItem *item : items)
        if (auto *node = dynamic_cast<SNode *>(item))
            createSvgElement(node, writer, true);
    return writer.takeByteArray();
}

QByteArray SvgCreator::createSvg(SNode *node, const QString &id)
{
    return createSvg(std::unordered_set<SNode *>{node}, id);
}

QByteArray SvgCreator::createSvgOfPages(const std::function<std::shared_ptr<SvgDoc>()> &nextDocument)
{
    const std::shared_ptr<SvgDoc> own = doc;
    nestingReported = false;
    outlineIdsByData.clear();
    outlinesByData = true;
    SvgWriter writer;
    writer.setStreaming(true);
    // The first document is kept until the end: what it holds after its
    // page set is written after all pages, as a single document's would be.
    std::shared_ptr<SvgDoc> first;
    std::vector<SNode *> trailing;
    bool pageSetOpen = false;
    for (;;) {
        // The last document goes before the next one is read.
        doc = first;
        std::shared_ptr<SvgDoc> part = nextDocument();
        if (!part)
            break;
        doc = part;
        // Answers and outlines by address belong to one document: a later
        // one may reuse an address.
        groupContent.clear();
        outlineIds.clear();
        const bool isFirst = !first;
        if (isFirst) {
            first = part;
            // As a whole document is written: the construction lines, the
            // document's own attributes, then its children.
            createSvgElement(doc->constructionGroup().get(), writer, true);
            processNode(doc.get(), writer);
        }
        for (SNode *child : doc->childList()) {
            if (!child || child->isDeleted())
                continue;
            if (child->getType() == SNode::TypePageSet) {
                if (!pageSetOpen) {
                    if (!writer.writeStartElement(QStringLiteral("pageSet"))) {
                        writer.writeEndElement();
                        continue;
                    }
                    processNode(child, writer);
                    pageSetOpen = true;
                }
                for (SNode *page : child->childList())
                    createSvgElement(page, writer, true);
            } else if (isFirst) {
                if (pageSetOpen)
                    trailing.push_back(child);
                else
                    createSvgElement(child, writer, true);
            }
        }
    }
    if (pageSetOpen)
        writer.writeEndElement();
    if (first) {
        doc = first;
        groupContent.clear();
        outlineIds.clear();
        for (SNode *child : trailing)
            createSvgElement(child, writer, true);
    }
    outlinesByData = false;
    outlineIdsByData.clear();
    groupContent.clear();
    outlineIds.clear();
    doc = own;
    return writer.takeByteArray();
}

namespace {
bool hasElement(int type)
{
    switch (type) {
    case SNode::TypeDocument:
    case SNode::TypeText:
    case SNode::TypeBrushStyle:
    case SNode::TypeFillStyle:
    case SNode::TypeTSpan:
        return false;
    default:
        return type >= SNode::TypeGroup && type <= SNode::TypeConstructionLine && type != 8 && type != 18;
    }
}
} // namespace

bool SvgCreator::groupHasContent(const SNode *group)
{
    // A group is written when something below it is: a group whose subtree
    // holds only what is not written (text, deleted nodes, empty groups)
    // would come back from a reader as a group without children, which is
    // not written, so it is left out at once. Answers are kept per write, and
    // the subtree is walked with an explicit stack.
    if (const auto it = groupContent.find(group); it != groupContent.end())
        return it->second;
    struct Frame {
        const SNode *group;
        size_t next;
        bool found;
    };
    std::vector<Frame> stack{{group, 0, false}};
    while (!stack.empty()) {
        Frame &frame = stack.back();
        const auto &kids = frame.group->childList();
        bool descended = false;
        while (!frame.found && frame.next < kids.size()) {
            const SNode *child = kids[frame.next++];
            if (!child || child->isDeleted())
                continue;
            if (child->getType() != SNode::TypeGroup) {
                // Definitions are written with the document's own, not here.
                frame.found = child->getType() != SNode::TypeDefs && hasElement(child->getType());
                continue;
            }
            if (const auto it = groupContent.find(child); it != groupContent.end()) {
                frame.found = it->second;
                continue;
            }
            stack.push_back({child, 0, false});
            descended = true;
            break;
        }
        if (descended)
            continue;
        const Frame done = stack.back();
        stack.pop_back();
        groupContent[done.group] = done.found;
        if (!stack.empty())
            stack.back().found = stack.back().found || done.found;
    }
    return groupContent[group];
}

void SvgCreator::createSvgElement(SNode *top, SvgWriter &writer, bool withChildren)
{
    // Depth first with an explicit stack, so that a deep tree cannot exhaust
    // the call stack.
    struct Frame {
        SNode *node;
        bool withChildren;
        int stage;
        bool opens;
        bool isDefs;
        size_t next;
    };
    std::vector<Frame> stack{{top, withChildren, 0, false, false, 0}};
    while (!stack.empty()) {
        Frame &frame = stack.back();
        SNode *node = frame.node;
        if (frame.stage == 0) {
            if (!node || node->isDeleted() || (node->getType() == SNode::TypeDefs && writer.hasDefs())) {
                stack.pop_back();
                continue;
            }
            frame.stage = 1;
            if (node->getType() == SNode::TypeDocument && doc) {
                // The construction lines come first.
                SNode *group = doc->constructionGroup().get();
                stack.push_back({group, true, 0, false, false, 0});
                continue;
            }
        }
        if (frame.stage == 1) {
            const bool isDocument = node->getType() == SNode::TypeDocument;
            if (node->getType() == SNode::TypeGroup && !groupHasContent(node)) {
                stack.pop_back();
                continue;
            }
            const QString name = isDocument ? QString()
                                 : writtenAsUse(node) ? QStringLiteral("use")
                                                      : elementName(node->getType());
            frame.opens = !name.isEmpty();
            if (frame.opens && writer.depth() >= SvgParser::maxNestingDepth) {
                // A reader would not read it back.
                if (!nestingReported) {
                    nestingReported = true;
                    qWarning().noquote() << QStringLiteral(
                        "SvgCreator: content nested deeper than %1 levels is not written").arg(SvgParser::maxNestingDepth);
                }
                stack.pop_back();
                continue;
            }
            frame.isDefs = name == QLatin1String("defs");
            if (frame.opens && !writer.writeStartElement(name)) {
                writer.writeEndElement();
                stack.pop_back();
                continue;
            }
            if ((frame.opens || isDocument) && !frame.isDefs)
                processNode(node, writer);
            frame.stage = 2;
        }
        const auto &kids = node->childList();
        if (frame.withChildren && !frame.isDefs && frame.next < kids.size()) {
            SNode *child = kids[frame.next++];
            stack.push_back({child, true, 0, false, false, 0});
            continue;
        }
        if (frame.opens)
            writer.writeEndElement();
        stack.pop_back();
    }
}

// The id of the definition of a shared outline, written into the
// definitions the first time: a symbol with the bare path, so that the
// uses' own style is what draws it.
QString SvgCreator::outlineReference(const QPainterPath *outline, const QPainterPath &path, SvgWriter &writer)
{
    const auto known = outlineIds.find(outline);
    if (known != outlineIds.end())
        return known->second;
    QByteArray data;
    SvgCreator::appendPathData(data, path);
    if (const auto same = outlineIdsByData.constFind(data); outlinesByData && same != outlineIdsByData.cend()) {
        outlineIds.emplace(outline, *same);
        return *same;
    }
    TagWriter w(QStringLiteral("symbol"));
    w.writeAttribute(QStringLiteral("overflow"), QStringLiteral("visible"));
    w.writeStartElement(QStringLiteral("path"));
    writeLatin1(w, QStringLiteral("d"), [&](QByteArray &out) { out += data; });
    w.writeEndElement();
    const QString id = writer.addDef(w.rootTag());
    outlineIds.emplace(outline, id);
    if (outlinesByData)
        outlineIdsByData.insert(std::move(data), id);
    return id;
}

void SvgCreator::processNode(SNode *node, SvgWriter &writer)
{
    if (!node->getId().isEmpty())
        writer.writeAttribute(QStringLiteral("id"), node->getId());
    // A use (a letter of text, of which a page holds thousands) leaves out
    // what a reader takes anyway when it is not given: no transform, no
    // rotation, the pen of a shape without a stroke.
    const bool use = writtenAsUse(node);
    // A picture's place is written into its transform (its "x" and "y" 0),
    // which every reader takes alike: here and in viewers, whose "x" and
    // "y" a transform would move.
    const bool picture = node->getType() == SNode::TypeImage;
    if (!use || !node->getTransform().isIdentity())
        writeLatin1(writer, QStringLiteral("transform"), [&](QByteArray &out) {
            appendTransform(out, picture ? node->localTransform() : node->getTransform());
        });
    if (!use || node->getRotation() != 0)
        writer.writeAttribute(QStringLiteral("rotation"), node->getRotation());
    if (!use || !readsAsUnstroked(static_cast<PathNode *>(node)->getPen()))
        processPen(node, writer);
    processBrush(node, writer);
    processClipPath(node, writer);
    const QPointF offset = node->getOffset();
    switch (node->getType()) {
    case SNode::TypeDocument: {
        auto *d = static_cast<SvgDoc *>(node);
        writer.writeAttribute(QStringLiteral("width"), number(d->getSize().width() / 96.0) + QStringLiteral("in"));
        writer.writeAttribute(QStringLiteral("height"), number(d->getSize().height() / 96.0) + QStringLiteral("in"));
        const QRectF vb = d->getViewBox();
        writer.writeAttribute(QStringLiteral("viewBox"), number(vb.x()) + QLatin1Char(' ') + number(vb.y())
                                                              + QLatin1Char(' ') + number(vb.width())
                                                              + QLatin1Char(' ') + number(vb.height()));
        // A view box stretched over the drawing's size unevenly is read back
        // stretched, not fitted into it.
        const double sx = d->scaleX(), sy = d->scaleY();
        if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0 && std::abs(sx - sy) > 1e-4 * std::max(sx, sy))
            writer.writeAttribute(QStringLiteral("preserveAspectRatio"), QLatin1String("none"));
        break;
    }
    case SNode::TypeGroup:
        writer.writeAttribute(QStringLiteral("x"), offset.x());
        writer.writeAttribute(QStringLiteral("y"), offset.y());
        break;
    case SNode::TypePage:
        writer.writeAttribute(QStringLiteral("x"), offset.x());
        writer.writeAttribute(QStringLiteral("y"), offset.y());
        writer.writeAttribute(QStringLiteral("ignore"), static_cast<PageNode *>(node)->ignore ? 1 : 0);
        break;
    case SNode::TypeEllipse: {
        auto *e = static_cast<EllipseNode *>(node);
        const QRectF r = e->getRect();
        writer.writeAttribute(QStringLiteral("cx"), r.center().x());
        writer.writeAttribute(QStringLiteral("cy"), r.center().y());
        writer.writeAttribute(QStringLiteral("rx"), r.width() / 2.0);
        writer.writeAttribute(QStringLiteral("ry"), r.height() / 2.0);
        writer.writeAttribute(QStringLiteral("isVector"), e->isVectorCut() ? 1 : 0);
        break;
    }
    case SNode::TypeImage: {
        auto *img = static_cast<ImageNode *>(node);
        writer.writeAttribute(QStringLiteral("x"), 0.0);
        writer.writeAttribute(QStringLiteral("y"), 0.0);
        writer.writeAttribute(QStringLiteral("width"), img->pixelSize().width());
        writer.writeAttribute(QStringLiteral("height"), img->pixelSize().height());
        writer.writeAttribute(QStringLiteral("preserveAspectRatio"), QLatin1String("none"));
        writer.writeAttribute(QStringLiteral("predithered"), img->isPredithered() ? 1 : 0);
        if (const QByteArray jpeg = img->jpegData(); !jpeg.isEmpty()) {
            writer.writeAttribute(QStringLiteral("xlink:href"), QStringLiteral("data:image/jpeg;base64,")
                                                                    + QString::fromLatin1(jpeg.toBase64()));
            break;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img->getImage().save(&buffer, "PNG");
        writer.writeAttribute(QStringLiteral("xlink:href"),
                              QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
        break;
    }
    case SNode::TypePath: {
        auto *p = static_cast<PathNode *>(node);
        QPointF position;
        if (writtenAsUse(node, &position)) {
            writer.writeAttribute(QStringLiteral("xlink:href"),
                                  QLatin1Char('#') + outlineReference(p->sharedOutline().get(), p->getPath(), writer));
            writer.writeAttribute(QStringLiteral("x"), position.x());
            writer.writeAttribute(QStringLiteral("y"), position.y());
            if (p->getPath().fillRule() != Qt::WindingFill)
                writer.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
            if (p->isVectorCut())
                writer.writeAttribute(QStringLiteral("isVector"), 1);
            break;
        }
        writePathAttributes(writer, p->getPath(), offset, p->isVectorCut(), QStringLiteral("fill-rule"));
        break;
    }
    case SNode::TypeRect:
    case SNode::TypeRoundedRect: {
        auto *r = static_cast<RectNode *>(node);
        writer.writeAttribute(QStringLiteral("x"), r->getRect().x() + offset.x());
        writer.writeAttribute(QStringLiteral("y"), r->getRect().y() + offset.y());
        writer.writeAttribute(QStringLiteral("width"), r->getRect().width());
        writer.writeAttribute(QStringLiteral("height"), r->getRect().height());
        writer.writeAttribute(QStringLiteral("isVector"), r->isVectorCut() ? 1 : 0);
        if (node->getType() == SNode::TypeRoundedRect) {
            auto *rr = static_cast<RoundedRectNode *>(node);
            writer.writeAttribute(QStringLiteral("rx"), rr->getRx());
            writer.writeAttribute(QStringLiteral("ry"), rr->getRy());
        }
        break;
    }
    case SNode::TypeConstructionLine: {
        const QLineF line = static_cast<ConstructionLineNode *>(node)->getLine();
        writer.writeAttribute(QStringLiteral("x1"), line.x1());
        writer.writeAttribute(QStringLiteral("y1"), line.y1());
        writer.writeAttribute(QStringLiteral("x2"), line.x2());
        writer.writeAttribute(QStringLiteral("y2"), line.y2());
        break;
    }
    default:
        break;
    }
}
