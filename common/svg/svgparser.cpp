#include "common/svg/svgparser.h"

#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/fillstylenode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/roundedrectnode.h"
#include "common/svg/graphics/textnode.h"
#include "common/svg/graphics/tspannode.h"
#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/tag/tagwriter.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <QImageReader>
#include <QLinearGradient>
#include <QLocale>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <QVarLengthArray>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace {

using Factory = SNode *(*)(SNode *, const QXmlStreamAttributes &, SvgParser *);

struct FactoryEntry {
    const char *name;
    Factory factory;
};

// The node's id in the document: its own where it has one, else a new one.
void registerNodeId(SvgDoc *doc, SNode *node, Style &style)
{
    if (style[Style::Id].isEmpty())
        style[Style::Id] = doc->registerNewObjectId(node);
    else
        doc->registerId(style[Style::Id], node);
}

// The node whose style an element nested in `parent` inherits: a shape
// holds no elements, and what a malformed file nests in one inherits from the
// shape's own container (the writer writes a shape's style only for itself).
const SNode *styleParent(const SNode *parent)
{
    while (parent && Nodes::isGraphicsNode(parent))
        parent = parent->getParent();
    return parent;
}

// Numbers beyond the range of a double (and the words for infinity) place
// nothing anywhere: they read as 0.
double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

double plainNumber(const QXmlStreamAttributes &attributes, const char *name)
{
    const QString value = attributes.value(QLatin1String(name)).toString();
    const QChar *cursor = value.constData();
    while (cursor->isSpace())
        ++cursor;
    const double v = SvgParser::parseNumber(cursor);
    while (cursor->isSpace())
        ++cursor;
    // A number followed by anything else (a unit, for example) reads as 0,
    // and so does one beyond the range of a double.
    return cursor->isNull() && std::isfinite(v) ? v : 0.0;
}

// Which length of the viewport a length in percent is a share of.
enum class Along { X, Y, Diagonal };

// A length of a shape's geometry: a plain number, or a number with a unit
// or a percentage of the viewport (the drawing's, or the nested drawing's
// it stands in), as other programs write them; else 0.
double geometryLength(const QXmlStreamAttributes &attributes, const char *name, Along along, SvgParser *parser)
{
    const QStringRef text = attributes.value(QLatin1String(name));
    if (text.isEmpty())
        return 0;
    const QChar last = text.at(text.size() - 1);
    if (last.isDigit() || last == QLatin1Char('.') || last.isSpace())
        return plainNumber(attributes, name);
    SvgParser::LengthUnit unit;
    bool ok = false;
    const double v = SvgParser::parseLength(text.toString(), unit, nullptr, &ok);
    if (!ok)
        return 0;
    double length = SvgParser::lengthToPixels(v, unit);
    if (unit == SvgParser::UnitPercent) {
        const QSizeF viewport = parser ? parser->viewportSize() : QSizeF();
        // Outside any viewport the number stands for itself.
        if (viewport.isEmpty())
            return std::isfinite(v) ? v : 0.0;
        const double whole = along == Along::X   ? viewport.width()
                             : along == Along::Y ? viewport.height()
                                                 : std::sqrt((viewport.width() * viewport.width()
                                                              + viewport.height() * viewport.height()) / 2);
        length = v / 100.0 * whole;
    }
    return std::isfinite(length) ? length : 0.0;
}

double lengthInPixels(const QXmlStreamAttributes &attributes, const char *name, SvgParser *parser)
{
    SvgParser::LengthUnit unit;
    const double v = SvgParser::parseLength(attributes.value(QLatin1String(name)).toString(), unit, parser);
    // A length that grows beyond the range of a double in pixels reads as 0.
    const double pixels = SvgParser::lengthToPixels(v, unit);
    return std::isfinite(pixels) ? pixels : 0.0;
}

double numberOrPercent(const QXmlStreamAttributes &attributes, const char *name, double missing)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
        return missing;
    SvgParser::LengthUnit unit;
    double v = SvgParser::parseLength(attributes.value(QLatin1String(name)).toString(), unit, nullptr);
    if (unit == SvgParser::UnitPercent)
        v /= 100.0;
    return v;
}

int intAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toInt();
}

// The transform that puts a view box into a viewport, as the
// "preserveAspectRatio" text says (centred and whole when it says nothing).
QTransform viewBoxTransform(const QRectF &viewBox, const QRectF &viewport, const QString &aspect)
{
    if (viewBox.width() <= 0 || viewBox.height() <= 0 || viewport.width() <= 0 || viewport.height() <= 0)
        return QTransform::fromTranslate(viewport.x(), viewport.y());
    QStringList words = aspect.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.front() == QLatin1String("defer"))
        words.removeFirst();
    const QString align = words.isEmpty() ? QStringLiteral("xMidYMid") : words.front();
    double sx = viewport.width() / viewBox.width(), sy = viewport.height() / viewBox.height();
    double tx = viewport.x(), ty = viewport.y();
    if (align != QLatin1String("none")) {
        sx = sy = words.value(1) == QLatin1String("slice") ? std::max(sx, sy) : std::min(sx, sy);
        const double freeX = viewport.width() - viewBox.width() * sx;
        const double freeY = viewport.height() - viewBox.height() * sy;
        if (align.contains(QLatin1String("xMid")))
            tx += freeX / 2;
        else if (align.contains(QLatin1String("xMax")))
            tx += freeX;
        if (align.contains(QLatin1String("YMid")))
            ty += freeY / 2;
        else if (align.contains(QLatin1String("YMax")))
            ty += freeY;
    }
    return QTransform(sx, 0, 0, sy, tx - viewBox.x() * sx, ty - viewBox.y() * sy);
}

// The "preserveAspectRatio" text in the form viewBoxTransform takes: an
// alignment and "meet" or "slice", without "defer"; empty (centred whole)
// when it cannot be read.
QString readableAspect(const QString &aspect)
{
    QStringList words = aspect.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.front() == QLatin1String("defer"))
        words.removeFirst();
    static const QRegularExpression align(QStringLiteral("^(none|x(Min|Mid|Max)Y(Min|Mid|Max))$"));
    const bool readable = words.size() <= 2 && (words.isEmpty() || align.match(words.front()).hasMatch())
                          && (words.size() < 2 || words[1] == QLatin1String("meet") || words[1] == QLatin1String("slice"));
    return readable ? words.join(QLatin1Char(' ')) : QString();
}

// A view box of another shape than the drawing's size is fitted into it as
// "preserveAspectRatio" says (centred whole when it says nothing or what it
// says cannot be read): the document's view box becomes the part of the
// user space the drawing's size shows, so that its units are as wide as they
// are tall. Only "none" stretches the view box over the size. Returns the
// part shown when the view box is cut to fill the size ("slice"), else an
// empty rectangle.
QRectF fitViewBox(SvgDoc *doc, const QString &aspect)
{
    const QRectF box = doc->getViewBox();
    const QSizeF size = doc->getSize();
    if (!(box.width() > 0 && box.height() > 0 && size.width() > 0 && size.height() > 0))
        return QRectF();
    const double sx = size.width() / box.width(), sy = size.height() / box.height();
    // Units that differ by less than a part in ten thousand (a view box
    // rounded when it was written) are taken as they are.
    if (!std::isfinite(sx) || !std::isfinite(sy) || std::abs(sx - sy) <= 1e-4 * std::max(sx, sy))
        return QRectF();
    const QString readable = readableAspect(aspect);
    if (readable.startsWith(QLatin1String("none")))
        return QRectF();
    const QRectF viewport(QPointF(0, 0), size);
    const QTransform place = viewBoxTransform(box, viewport, readable);
    const QRectF shown = place.inverted().mapRect(viewport);
    doc->setViewBox(shown.x(), shown.y(), shown.width(), shown.height());
    const bool cut = shown.width() < box.width() * (1 - 1e-9) || shown.height() < box.height() * (1 - 1e-9);
    return cut ? shown : QRectF();
}

QRectF viewBoxOf(const QXmlStreamAttributes &attributes)
{
    const QStringList parts = attributes.value(QLatin1String("viewBox")).toString().simplified().split(QLatin1Char(' '));
    if (parts.size() != 4)
        return QRectF();
    return QRectF(finiteOrZero(parts[0].toDouble()), finiteOrZero(parts[1].toDouble()),
                  finiteOrZero(parts[2].toDouble()), finiteOrZero(parts[3].toDouble()));
}

// A presentation property that the style record does not keep: its
// declaration in the "style" attribute (the last one, the last important
// one where one is marked "!important"), which wins, else the attribute.
// `important` tells whether the declaration was marked so.
QString ownProperty(const QXmlStreamAttributes &attributes, const char *name, bool *important = nullptr)
{
    const QStringRef styleText = attributes.value(QLatin1String("style"));
    QString declared;
    bool declaredImportant = false;
    // Declarations end at semicolons outside quotes.
    QChar quote;
    for (int from = 0, i = 0; i <= styleText.size(); ++i) {
        const bool last = i == styleText.size();
        const QChar c = last ? QChar() : styleText.at(i);
        if (!last && !quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        if (!last && c != QLatin1Char(';'))
            continue;
        const QStringRef declaration = styleText.mid(from, i - from);
        from = i + 1;
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon <= 0 || declaration.left(colon).trimmed() != QLatin1String(name))
            continue;
        QStringRef value = declaration.mid(colon + 1).trimmed();
        bool marked = false;
        // A value ends at a "!" outside quotes: "!important", else it is no
        // declaration.
        if (const int bang = value.lastIndexOf(QLatin1Char('!'));
            bang >= 0 && value.indexOf(QLatin1Char('"'), bang) < 0 && value.indexOf(QLatin1Char('\''), bang) < 0) {
            marked = value.mid(bang + 1).trimmed().compare(QLatin1String("important"), Qt::CaseInsensitive) == 0;
            if (!marked)
                continue;
            value = value.left(bang).trimmed();
        }
        if (marked || !declaredImportant) {
            declared = value.toString();
            declaredImportant = marked;
        }
    }
    if (important)
        *important = declaredImportant;
    if (!declared.isEmpty() || !attributes.hasAttribute(QLatin1String(name)))
        return declared;
    return attributes.value(QLatin1String(name)).toString().trimmed();
}

// An opacity (from 0 to 1, a percent too); 1 for none or none that can be
// read.
double opacityLevel(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 1.0;
    const bool percent = text.endsWith(QLatin1Char('%'));
    if (percent)
        text.chop(1);
    bool ok = false;
    const double value = text.toDouble(&ok) / (percent ? 100.0 : 1.0);
    if (!ok || !std::isfinite(value))
        return 1.0;
    return std::clamp(value, 0.0, 1.0);
}

// The properties of paint that an element given no value of its own takes
// from where it is drawn (for a used element, from the use).
constexpr Style::Field lentPaint[] = {
    Style::Fill, Style::FillOpacity, Style::FillRule, Style::Stroke, Style::StrokeOpacity, Style::StrokeWidth,
    Style::StrokeDasharray, Style::StrokeDashoffset, Style::StrokeLinecap, Style::StrokeLinejoin,
    Style::StrokeMiterlimit};

// A path that letters follow, as the straight pieces that make it up, each
// with the length along the path where it starts: a place along it is
// found by halving, however long the path and the text.
class Baseline {
public:
    explicit Baseline(const QPainterPath &path)
    {
        for (const QPolygonF &part : path.toSubpathPolygons())
            for (int i = 1; i < part.size(); ++i) {
                const double step = QLineF(part[i - 1], part[i]).length();
                if (!(step > 0) || !std::isfinite(step))
                    continue;
                pieces.push_back({part[i - 1], part[i], total});
                total += step;
            }
    }
    double length() const { return total; }
    // The point at that length along the path and the path's direction
    // there; false when the path has no length.
    bool at(double along, QPointF &point, QPointF &direction) const
    {
        if (pieces.empty())
            return false;
        auto piece = std::upper_bound(pieces.begin(), pieces.end(), along,
                                      [](double s, const Piece &p) { return s < p.start; });
        if (piece != pieces.begin())
            --piece;
        const QLineF line(piece->from, piece->to);
        const double t = std::clamp((along - piece->start) / line.length(), 0.0, 1.0);
        point = line.pointAt(t);
        direction = (piece->to - piece->from) / line.length();
        return true;
    }

private:
    struct Piece {
        QPointF from, to;
        double start;
    };
    std::vector<Piece> pieces;
    double total = 0;
};

// Clips a node, within its own clip, to a rectangle of the space that
// `toOuter` (invertible) maps the node's own units to.
void clipToRect(SNode *node, const QRectF &rect, const QTransform &toOuter)
{
    QPainterPath clip;
    clip.addRect(rect);
    clip = toOuter.inverted().map(clip);
    if (const QPainterPath *own = node->getClipPath())
        clip = own->intersected(clip);
    node->setClipPath(clip);
}

// The box of a part's geometry (a group's: of its content) in the units
// that `t` maps its own to. A picture's box is the one it is fitted into
// (in its pixels' units) when it is not that of its pixels.
QRectF geometryBox(const SNode *node, const QTransform &t, const QHash<const SNode *, QRectF> &pictureBoxes)
{
    if (Nodes::isGraphicsNode(node))
        return t.mapRect(node->shape().boundingRect());
    if (Nodes::isImage(node)) {
        const auto fitted = pictureBoxes.find(node);
        return fitted != pictureBoxes.end() ? t.mapRect(*fitted) : node->boundingRect(true, t);
    }
    QRectF box;
    for (const SNode *child : node->childList())
        box |= geometryBox(child, child->localTransform() * t, pictureBoxes);
    return box;
}

// The outline a clip path clips to, with its rule.
QPainterPath clipOutline(const SNode *clip)
{
    QPainterPath path = clip->combinedPath(false, true, true, false);
    const QString rule = clip->getStyle()[Style::FillRule];
    if (!rule.isEmpty()) {
        if (rule == QLatin1String("nonzero")) {
            path.setFillRule(Qt::WindingFill);
        } else if (rule == QLatin1String("evenodd")) {
            path.setFillRule(Qt::OddEvenFill);
        } else {
            // Read as no rule: written back, it would be none.
            qWarning() << "Not an acceptable clip-rule:" << rule;
        }
    }
    return path;
}

// A clip path in units of the part's box, laid over the box (and over the
// part's clip so far); of a part without a box nothing shows.
void applyBoxClip(SNode *node, const SNode *clip, const QRectF &box)
{
    QPainterPath path;
    if (!box.isEmpty())
        path = QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()).map(clipOutline(clip));
    const QPainterPath *own = node->getClipPath();
    node->setClipPath(own ? own->intersected(path) : path);
}

// The clip path or mask that waited for the element ending at that depth.
const SNode *takePending(QHash<SNode *, std::pair<const SNode *, int>> &pending, SNode *node, int depth)
{
    const auto found = pending.isEmpty() ? pending.end() : pending.find(node);
    if (found == pending.end() || found->second != depth)
        return nullptr;
    const SNode *waiting = found->first;
    pending.erase(found);
    return waiting;
}

// The most shades of a mask told apart.
constexpr size_t maxMaskLevels = 8;

// Text placed by the letters' outlines: the font a style names, at a size
// of `reference` pixels (outlines are scaled from it, unhinted).
constexpr int referenceFontPixels = 1024;

QFont fontOf(const Style &style)
{
    QFont font;
    QStringList families;
    for (QString family : style[Style::FontFamily].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        family = family.trimmed();
        if (family.size() > 1 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')))
            family = family.mid(1, family.size() - 2).trimmed();
        static const std::pair<const char *, QFont::StyleHint> generic[] = {
            {"serif", QFont::Serif}, {"sans-serif", QFont::SansSerif}, {"monospace", QFont::Monospace}};
        const auto hint = std::find_if(std::begin(generic), std::end(generic),
                                       [&](const auto &g) { return family == QLatin1String(g.first); });
        if (hint != std::end(generic))
            font.setStyleHint(hint->second);
        else if (!family.isEmpty())
            families << family;
    }
    if (!families.isEmpty()) {
        font.setFamily(families.front());
        font.setFamilies(families);
    }
    font.setPixelSize(referenceFontPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    const QString weight = style[Style::FontWeight].trimmed();
    bool numeric = false;
    const int w = weight.toInt(&numeric);
    if (weight == QLatin1String("bold") || weight == QLatin1String("bolder") || (numeric && w >= 600))
        font.setWeight(numeric && w >= 800 ? QFont::ExtraBold : QFont::Bold);
    else if (weight == QLatin1String("lighter") || (numeric && w <= 300))
        font.setWeight(QFont::Light);
    else if (numeric && w == 500)
        font.setWeight(QFont::Medium);
    const QString slant = style[Style::FontStyle].trimmed();
    if (slant == QLatin1String("italic"))
        font.setStyle(QFont::StyleItalic);
    else if (slant == QLatin1String("oblique"))
        font.setStyle(QFont::StyleOblique);
    return font;
}

// The font size in user units; 16 where none is given or it cannot be read.
double fontSizeOf(const Style &style)
{
    const QString text = style[Style::FontSize].trimmed();
    if (text.isEmpty())
        return 16;
    SvgParser::LengthUnit unit;
    bool ok = false;
    const double v = SvgParser::parseLength(text, unit, nullptr, &ok);
    if (!ok || !std::isfinite(v))
        return 16;
    const double size = unit == SvgParser::UnitPercent ? v / 100.0 * 16 : SvgParser::lengthToPixels(v, unit);
    // Letters beyond any page draw nothing.
    return std::isfinite(size) && size < 1e6 ? size : 0.0;
}

// The room added after each letter, in user units; 0 for "normal" and for
// what cannot be read.
double letterSpacingOf(const Style &style, double fontSize)
{
    QString text = style[Style::LetterSpacing].trimmed();
    if (text.isEmpty() || text == QLatin1String("normal"))
        return 0;
    double perUnit = 0;
    if (text.endsWith(QLatin1String("em")))
        perUnit = fontSize;
    else if (text.endsWith(QLatin1String("ex")))
        perUnit = fontSize / 2;
    double v = 0;
    bool ok = false;
    if (perUnit > 0) {
        text.chop(2);
        v = text.trimmed().toDouble(&ok) * perUnit;
    } else {
        SvgParser::LengthUnit unit;
        v = SvgParser::parseLength(text, unit, nullptr, &ok);
        if (unit == SvgParser::UnitPercent)
            ok = false;
        v = SvgParser::lengthToPixels(v, unit);
    }
    // More room than a page holds draws nothing useful.
    return ok && std::isfinite(v) && std::abs(v) < 1e6 ? v : 0.0;
}

SNode *finishShape(SNode *node, SvgParser *)
{
    if (GraphicsNode *g = Nodes::asGraphicsNode(node)) {
        g->setPen(SvgParser::defaultPen());
        g->setBrush(SvgParser::defaultBrush());
    }
    return node;
}

SNode *createConstructionLine(SNode *, const QXmlStreamAttributes &a, SvgParser *parser)
{
    if (!parser->document())
        return nullptr;
    auto group = parser->document()->constructionGroup();
    return new ConstructionLineNode(QPointF(plainNumber(a, "x1"), plainNumber(a, "y1")),
                                    QPointF(plainNumber(a, "x2"), plainNumber(a, "y2")), group.get());
}

SNode *createDefs(SNode *parent, const QXmlStreamAttributes &, SvgParser *parser)
{
    if (parser->document())
        if (DefsNode *defs = parser->document()->defsNode())
            return defs;
    return new DefsNode(parent);
}

SNode *createPage(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    const bool ignore = a.value(QLatin1String("ignore")) == QLatin1String("1");
    auto *page = new PageNode(ignore, parent);
    page->setVisible(false);
    page->setOffset(QPointF(plainNumber(a, "x"), plainNumber(a, "y")));
    page->requestUpdate();
    if (parser->document())
        parser->document()->addPageCount();
    return page;
}

SNode *createPageSet(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    auto *set = new PageSetNode(parent);
    set->setOffset(QPointF(plainNumber(a, "x"), plainNumber(a, "y")));
    set->requestUpdate();
    return set;
}

SNode *createEllipse(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    const double cx = geometryLength(a, "cx", Along::X, parser), cy = geometryLength(a, "cy", Along::Y, parser);
    double rx, ry;
    if (a.hasAttribute(QLatin1String("r"))) {
        rx = ry = geometryLength(a, "r", Along::Diagonal, parser);
    } else {
        rx = geometryLength(a, "rx", Along::X, parser);
        ry = geometryLength(a, "ry", Along::Y, parser);
    }
    return finishShape(new EllipseNode(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), intAttribute(a, "isVector") != 0,
                                       parent),
                       parser);
}

// Numbers are written with six significant digits: a value the reader
// derived from others (half a side, a focal point moved into its circle) and
// that is read back within that precision is kept as read, or it would
// change in the sixth digit at every read-write.
constexpr double writtenPrecision = 1e-5;

// Half a unit in the sixth significant digit of v: how far v may lie from
// its written text.
double halfSixthDigit(double v)
{
    v = std::abs(v);
    if (v == 0 || !std::isfinite(v))
        return 0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(v)) - 5);
}

// A corner radius limited to half its side.
double limitRadius(double radius, double side)
{
    const double half = side / 2.0;
    return radius > half + std::abs(half) * writtenPrecision ? half : radius;
}

SNode *createRect(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    const double x = geometryLength(a, "x", Along::X, parser), y = geometryLength(a, "y", Along::Y, parser);
    const double w = geometryLength(a, "width", Along::X, parser), h = geometryLength(a, "height", Along::Y, parser);
    const bool hasRx = a.hasAttribute(QLatin1String("rx")), hasRy = a.hasAttribute(QLatin1String("ry"));
    double rx = limitRadius(plainNumber(a, "rx"), w);
    double ry = limitRadius(plainNumber(a, "ry"), h);
    // A radius taken over from the other one is limited by its own side as
    // well, so that a rectangle written back and read again keeps its radii.
    if (!hasRx && hasRy)
        rx = limitRadius(ry, w);
    if (!hasRy && hasRx)
        ry = limitRadius(rx, h);
    const bool vector = intAttribute(a, "isVector") != 0;
    SNode *node;
    if (rx > 0 || ry > 0)
        node = new RoundedRectNode(QRectF(x, y, w, h), rx, ry, vector, parent);
    else
        node = new RectNode(QRectF(x, y, w, h), vector, parent);
    return finishShape(node, parser);
}

// The path is taken by reference: a copy would share its elements, and
// setting the fill rule would then copy them all.
SNode *makePathNode(SNode *parent, QPainterPath &&path, const QXmlStreamAttributes &a, const QPointF &offset)
{
    path.setFillRule(Qt::WindingFill);
    auto *node = new PathNode(path, intAttribute(a, "isVector") != 0, parent);
    finishShape(node, nullptr);
    node->setOffset(offset);
    node->requestUpdate();
    return node;
}

SNode *createLine(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    QPainterPath path;
    path.moveTo(geometryLength(a, "x1", Along::X, parser), geometryLength(a, "y1", Along::Y, parser));
    path.lineTo(geometryLength(a, "x2", Along::X, parser), geometryLength(a, "y2", Along::Y, parser));
    return makePathNode(parent, std::move(path), a, QPointF());
}

QPainterPath pointsPath(const QXmlStreamAttributes &a)
{
    const QString text = a.value(QLatin1String("points")).toString();
    const QChar *cursor = text.constData();
    const QVector<double> v = SvgParser::parseNumberList(cursor);
    QPainterPath path;
    for (int i = 0; i + 1 < v.size(); i += 2) {
        if (i == 0)
            path.moveTo(v[i], v[i + 1]);
        else
            path.lineTo(v[i], v[i + 1]);
    }
    return path;
}

SNode *createPolygon(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    QPainterPath path = pointsPath(a);
    path.closeSubpath();
    return makePathNode(parent, std::move(path), a, QPointF());
}

SNode *createPolyline(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    return makePathNode(parent, pointsPath(a), a, QPointF());
}

// Where path data ends once a final move of at most one point is left out:
// such a move adds nothing a path node keeps (its trailing moves are removed
// when it is stored), and converters end most paths with one.
int withoutFinalMove(QStringView d)
{
    int i = int(d.size());
    while (i > 0) {
        const QChar c = d[i - 1];
        if (c.isDigit() || c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
            || c == QLatin1Char(',') || c == QLatin1Char('e') || c == QLatin1Char('E'))
            --i;
        else
            break;
    }
    if (i == 0 || (d[i - 1] != QLatin1Char('M') && d[i - 1] != QLatin1Char('m')))
        return int(d.size());
    // The tail, ended by a null character as the number reader needs.
    QVarLengthArray<QChar, 128> tail(int(d.size()) - i + 1);
    std::copy(d.begin() + i, d.end(), tail.begin());
    tail[tail.size() - 1] = QChar();
    const QChar *cursor = tail.constData();
    if (SvgParser::countNumbers(cursor) > 2)
        return int(d.size());
    return i - 1;
}

SNode *createPath(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    QPainterPath path;
    const QStringRef d = a.value(QLatin1String("d"));
    const int end = withoutFinalMove(d);
    SvgParser::parsePathData(QStringView(d.constData(), end), path);
    return makePathNode(parent, std::move(path), a, QPointF(plainNumber(a, "x"), plainNumber(a, "y")));
}

SNode *createText(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    SvgParser::LengthUnit unit;
    const double x = SvgParser::parseLength(a.value(QLatin1String("x")).toString(), unit, nullptr);
    const double y = SvgParser::parseLength(a.value(QLatin1String("y")).toString(), unit, nullptr);
    auto *text = new TextNode(false, parent);
    text->setOffset(QPointF(x, y));
    text->requestUpdate();
    return text;
}

SNode *createClipPath(SNode *parent, const QXmlStreamAttributes &, SvgParser *)
{
    auto *group = new GroupNode(parent, true);
    group->setVisible(false);
    return group;
}

SNode *createSolidColor(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    QString opacity = a.value(QLatin1String("solid-opacity")).toString();
    if (!a.hasAttribute(QLatin1String("solid-opacity")))
        opacity = a.value(QLatin1String("opacity")).toString();
    QColor color;
    if (!SvgParser::parseColorAndOpacity(a.value(QLatin1String("solid-color")).toString(), opacity, color, parser))
        return nullptr;
    return new FillStyleNode(QBrush(color, Qt::SolidPattern), QTransform(), parent);
}

SNode *createLinearGradient(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    QLinearGradient gradient(numberOrPercent(a, "x1", 0), numberOrPercent(a, "y1", 0), numberOrPercent(a, "x2", 1),
                             numberOrPercent(a, "y2", 0));
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    return new FillStyleNode(QBrush(gradient), QTransform(), parent);
}

SNode *createRadialGradient(SNode *parent, const QXmlStreamAttributes &a, SvgParser *)
{
    const double cx = numberOrPercent(a, "cx", 0.5), cy = numberOrPercent(a, "cy", 0.5);
    const double r = numberOrPercent(a, "r", 0.5);
    const QPointF focal(numberOrPercent(a, "fx", cx), numberOrPercent(a, "fy", cy));
    QRadialGradient gradient(QPointF(cx, cy), r, focal);
    // Qt moves a focal point on or outside the circle to just inside it; one
    // that it put there (and that was written and read back) stays where it is.
    // The written centre, focal point and radius are each rounded to their
    // own six digits: their distance is known only to the sum of those.
    const double inside = std::abs(r) * 0.999;
    const double rounding = 1.01
        * (halfSixthDigit(cx) + halfSixthDigit(cy) + halfSixthDigit(focal.x()) + halfSixthDigit(focal.y())
           + halfSixthDigit(r));
    if (QLineF(QPointF(cx, cy), focal).length() <= inside + std::max(inside * writtenPrecision, rounding))
        gradient.setFocalPoint(focal);
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    return new FillStyleNode(QBrush(gradient), QTransform(), parent);
}

const FactoryEntry constructionTable[] = {
    {"constructionGroup", &SvgParser::createConstructionGroup},
    {"constructionLine", &createConstructionLine},
};
const FactoryEntry groupTable[] = {
    {"defs", &createDefs}, {"g", &SvgParser::createGroup}, {"page", &createPage}, {"pageSet", &createPageSet},
};
const FactoryEntry shapeTable[] = {
    {"circle", &createEllipse}, {"ellipse", &createEllipse}, {"image", &SvgParser::createImageNode},
    {"line", &createLine}, {"path", &createPath}, {"polygon", &createPolygon},
    {"polyline", &createPolyline}, {"rect", &createRect}, {"text", &createText},
};
const FactoryEntry paintTable[] = {
    {"clipPath", &createClipPath}, {"linearGradient", &createLinearGradient}, {"marker", &createClipPath},
    {"mask", &createClipPath}, {"pattern", &createClipPath},
    {"radialGradient", &createRadialGradient}, {"solidcolor", &createSolidColor},
};

// First letter exact (lower case), the rest without regard to case.
template <size_t N>
Factory lookup(const FactoryEntry (&table)[N], const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    const ushort first = name.at(0).unicode();
    for (const auto &entry : table) {
        if (first != ushort(entry.name[0]))
            continue;
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.factory;
    }
    return nullptr;
}

// What a gradient takes from the one it links to: the stops (its own
// stops, read after it, replace them), the spread and units, and the
// points it does not give when both are of one kind.
void inheritGradient(QGradient &gradient, const QGradient &base, const QXmlStreamAttributes &a)
{
    gradient.setStops(base.stops());
    gradient.setSpread(base.spread());
    gradient.setCoordinateMode(base.coordinateMode());
    const auto given = [&](const char *n) { return a.hasAttribute(QLatin1String(n)); };
    if (gradient.type() == QGradient::LinearGradient && base.type() == QGradient::LinearGradient) {
        auto &own = static_cast<QLinearGradient &>(gradient);
        const auto &from = static_cast<const QLinearGradient &>(base);
        own.setStart(given("x1") ? own.start().x() : from.start().x(), given("y1") ? own.start().y() : from.start().y());
        own.setFinalStop(given("x2") ? own.finalStop().x() : from.finalStop().x(),
                         given("y2") ? own.finalStop().y() : from.finalStop().y());
    } else if (gradient.type() == QGradient::RadialGradient && base.type() == QGradient::RadialGradient) {
        auto &own = static_cast<QRadialGradient &>(gradient);
        const auto &from = static_cast<const QRadialGradient &>(base);
        const QPointF centre(given("cx") ? own.center().x() : from.center().x(),
                             given("cy") ? own.center().y() : from.center().y());
        // A focal point not given is the centre's (or the linked one's).
        const QPointF focal(given("fx") ? own.focalPoint().x() : given("cx") ? centre.x() : from.focalPoint().x(),
                            given("fy") ? own.focalPoint().y() : given("cy") ? centre.y() : from.focalPoint().y());
        own.setCenter(centre);
        own.setRadius(given("r") ? own.radius() : from.radius());
        own.setFocalPoint(focal);
    }
}

bool isStop(const QString &name)
{
    return !name.isEmpty() && name.at(0) == QLatin1Char('s') && name.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0;
}

// Reads the file an image link names: only regular local files up to the
// size limit; devices, pipes, sockets and remote locations are refused.
QByteArray readLinkedImage(const QString &link)
{
    QString path = link;
    if (link.contains(QLatin1String("://"))) {
        const QUrl url(link);
        if (!url.isLocalFile()) {
            qWarning() << "SvgParser::createImageNode: Refused non-local image link:" << link;
            return QByteArray();
        }
        path = url.toLocalFile();
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        qWarning() << "SvgParser::createImageNode: Image link is not a regular file:" << link;
        return QByteArray();
    }
    if (st.st_size > SvgParser::maxLinkedImageBytes) {
        qWarning() << "SvgParser::createImageNode: Image file too large:" << link << st.st_size;
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // Re-check what was actually opened: the name may have changed meanwhile.
    struct stat opened;
    if (::fstat(file.handle(), &opened) != 0 || !S_ISREG(opened.st_mode)
        || opened.st_size > SvgParser::maxLinkedImageBytes)
        return QByteArray();
    const QByteArray bytes = file.read(qint64(opened.st_size) + 1);
    if (bytes.size() > SvgParser::maxLinkedImageBytes)
        return QByteArray();
    // The pixel count from the header, before decoding: a small file can
    // claim a huge image.
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > ImageNode::maxPixels) {
        qWarning() << "SvgParser::createImageNode: Image too large:" << link << claimed;
        return QByteArray();
    }
    const QImage image = reader.read();
    if (image.isNull())
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A fill or stroke colour: every form the Qt colour parser knows, and also
// the functional rgb() form that other programs write.
QColor paintColor(const QString &text, SvgParser *parser)
{
    QColor color;
    if (text.startsWith(QLatin1String("rgb(")) && SvgParser::parseColor(text, color, parser))
        return color;
    color.setNamedColor(text);
    if (!color.isValid())
        SvgParser::parseColor(text, color, parser);
    return color;
}

// The colour with its alpha fraction from an opacity text; an unreadable
// text is reported and counts as 0.
QColor withOpacity(QColor color, const QString &text, const char *complaint)
{
    bool ok = false;
    double opacity = text.toDouble(&ok);
    if (!ok) {
        qWarning() << complaint << text;
        opacity = 0;
    }
    color.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return color;
}

} // namespace

SvgParser::SvgParser(std::shared_ptr<SvgDoc> doc)
    : doc(std::move(doc)), progressClock(std::chrono::steady_clock::now())
{
}

QPen SvgParser::defaultPen()
{
    // Made once: every node read starts with a shared copy of it.
    static const QPen pen = [] {
        QPen made(QBrush(Qt::transparent, Qt::SolidPattern), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        made.setMiterLimit(4);
        return made;
    }();
    return pen;
}

QBrush SvgParser::defaultBrush()
{
    static const QBrush brush(Qt::transparent, Qt::SolidPattern);
    return brush;
}

void SvgParser::parse(const QByteArray &data)
{
    prepare(data);
    while (!parseUntilEndElement(data)) {
    }
    clearReader();
}

void SvgParser::prepare(const QByteArray &data)
{
    if (doc) {
        doc->resetIds();
        doc->sourceData = data;
        doc->leftOut.clear();
    }
    blankText = data.trimmed().isEmpty();
    markersUsed.clear();
    markersDefined.clear();
    someMarkerNamed = false;
    // The reader takes the bytes through a buffer device, a block at a time:
    // given them whole, it would first decode all of them into one string
    // twice their size.
    xml.clear();
    input.close();
    input.setData(data);
    input.open(QIODevice::ReadOnly);
    xml.setDevice(&input);
    xml.setNamespaceProcessing(false);
    unit = UnitPixel;
    progressClock = std::chrono::steady_clock::now();
    nodeStack.clear();
    nodeStack.push_back(doc.get());
    depth = 0;
    nestingReported = false;
    elementCount = 0;
    elementLimitHit = false;
    outlines.clear();
    symbolDepth = 0;
    svgOpen = 0;
    viewports.clear();
    patterns.clear();
    copiedNodes = 0;
    nodesById.clear();
    masks.clear();
    pendingMasks.clear();
    pendingOpacities.clear();
    drawingOpacity = 1.0;
    inheritedPaint.clear();
    drawnBy.clear();
    drawnBeside.clear();
    wrappers.clear();
    fadedLevels.clear();
    symbolViews.clear();
    textNode = nullptr;
    textMask = nullptr;
    textClip = nullptr;
    textOpacity = 1.0;
    boxClips.clear();
    pendingClips.clear();
    rootViewport = QRectF();
    textRuns.clear();
    textSpans.clear();
    openSpans.clear();
    laterDefinitions.clear();
    laterAt.clear();
    pendingUses.clear();
    pendingHolders.clear();
    readAhead.clear();
    readAheadDepth = 0;
    styleOpen = false;
    hiddenFrom = 0;
    definingFrom = 0;
    findLaterDefinitions(data);
    readStyleSheets(data);
}

// The rules of the drawing's style sheets, wherever they stand: they paint
// every part, those before them too (some programs write their style sheet
// at the end of the file). Read up to the end of the last one.
void SvgParser::readStyleSheets(const QByteArray &data)
{
    // Most drawings have none: a quick look for one first (memmem looks far
    // faster than a byte array's search).
    if (!doc || !::memmem(data.constData(), size_t(data.size()), "<style", 6))
        return;
    const int last = data.lastIndexOf("</style");
    if (last < 0)
        return;
    const int end = data.indexOf('>', last);
    QByteArray head = QByteArray::fromRawData(data.constData(), end < 0 ? data.size() : end + 1);
    QBuffer source(&head);
    source.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&source);
    reader.setNamespaceProcessing(false);
    int open = 0; // the depth within a style element
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open > 0 || reader.name() == QLatin1String("style"))
                ++open;
            break;
        case QXmlStreamReader::EndElement:
            if (open > 0 && --open == 0) {
                parseStyleSheet(doc->styleSheet, text);
                text.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (open > 0)
                text += reader.text();
            break;
        default:
            break;
        }
    }
}

void SvgParser::reportProgress(const QByteArray &data)
{
    const auto now = std::chrono::steady_clock::now();
    if (progressClock < now) {
        progressClock = now + std::chrono::milliseconds(100);
        const double percent = data.isEmpty() ? 100.0 : double(xml.characterOffset()) / data.size() * 100.0;
        qDebug() << "Parsing Svg:" << percent << "%";
    }
}

bool SvgParser::parseUntilEndElement(const QByteArray &data)
{
    if (xml.atEnd() || elementLimitHit)
        return true;
    bool svgEnded = false;
    bool endProcessed = false;
    while (!xml.atEnd() && !svgEnded && !endProcessed) {
        reportProgress(data);
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::StartElement: {
            if (++elementCount > maxElements) {
                elementLimitHit = true;
                qCritical().noquote() << QStringLiteral(
                    "SvgParser: the drawing has more than %1 elements and is not read").arg(maxElements);
                return true;
            }
            if (depth >= maxNestingDepth) {
                // Content nested deeper than the limit is not read: the
                // element is passed over with everything inside it.
                if (doc)
                    doc->leftOut.noteDeepContent();
                if (!nestingReported) {
                    nestingReported = true;
                    qWarning().noquote() << QStringLiteral(
                        "SvgParser: elements nested deeper than %1 levels are not read (first at line %2, element %3)")
                        .arg(maxNestingDepth).arg(xml.lineNumber()).arg(xml.name().toString());
                }
                xml.skipCurrentElement();
                endProcessed = true;
                break;
            }
            if (!laterDefinitions.isEmpty() || !readAhead.isEmpty()) {
                const qint64 at = xml.characterOffset();
                if (readAhead.contains(at)) {
                    // Read already, where it was first referred to.
                    --elementCount;
                    xml.skipCurrentElement();
                    endProcessed = true;
                    break;
                }
                // Not referred to before its place after all: read here.
                const auto waiting = laterAt.constFind(at);
                if (waiting != laterAt.constEnd())
                    laterDefinitions.remove(waiting.value());
                const QXmlStreamAttributes attributes = xml.attributes();
                readDefinitionsFor(xml.name().toString(), attributes);
                if (elementLimitHit)
                    return true;
            }
            // Runs of the same element keep one shared name.
            const QStringRef name = xml.name();
            if (name != lastElementName)
                lastElementName = name.toString();
            openElement(lastElementName, xml.attributes(), true);
            break;
        }
        case QXmlStreamReader::EndElement:
            svgEnded = closeElement(xml.name(), true);
            endProcessed = true;
            break;
        case QXmlStreamReader::Characters:
            characters(xml.text().toString());
            break;
        default:
            qDebug() << "Unhandled SVG element" << xml.tokenString() << xml.text();
            break;
        }
    }
    const bool done = xml.atEnd() || svgEnded;
    // Text that is not well-formed ends the reading where it is damaged:
    // what follows is not in the drawing (a blank text holds nothing).
    if (xml.hasError() && !svgEnded && !blankText && doc)
        doc->leftOut.noteDamageAt(xml.lineNumber());
    if (done) {
        if (doc && (markersUsed.intersects(markersDefined) || (someMarkerNamed && !markersDefined.isEmpty())))
            doc->leftOut.noteMarkers();
        placePendingUses();
        fadeDrawing();
        cutToRootViewport();
    }
    return done;
}

// Whether the element is a part of the drawing that is not displayed
// ("display" none, as an attribute, a declaration or a class rule, as
// exporters write hidden layers). Definitions are read whatever they say.
bool SvgParser::notDisplayed(const QString &name, const QXmlStreamAttributes &attributes) const
{
    const QStringRef styleText = attributes.value(QLatin1String("style"));
    const bool byRules = doc && !doc->styleSheet.isEmpty();
    if (!byRules && !attributes.hasAttribute(QLatin1String("display")) && !styleText.contains(QLatin1String("display")))
        return false;
    const bool part = lookup(groupTable, name) || lookup(shapeTable, name) || name == QLatin1String("use")
                      || name == QLatin1String("svg") || name == QLatin1String("a") || name == QLatin1String("switch");
    if (!part || name == QLatin1String("defs"))
        return false;
    bool important = false;
    QString display = ownProperty(attributes, "display", &important);
    if (byRules && !important) {
        const Style rules = classRules(name, attributes);
        if (display.isEmpty() || rules.isImportant(Style::Display))
            display = rules[Style::Display].trimmed();
    }
    return display == QLatin1String("none");
}

namespace {

// Whether the element is one a switch may choose to draw.
bool isSwitchChoice(const QString &name)
{
    return lookup(groupTable, name) || lookup(shapeTable, name) || name == QLatin1String("use")
           || name == QLatin1String("svg") || name == QLatin1String("a") || name == QLatin1String("switch")
           || name == QLatin1String("foreignObject");
}

// Whether the conditions the element states hold here: no extension is
// known, every feature of static drawings is, and a language holds when it
// is that of the program.
bool conditionsHold(const QXmlStreamAttributes &attributes)
{
    if (attributes.hasAttribute(QLatin1String("requiredExtensions")))
        return false;
    if (attributes.hasAttribute(QLatin1String("requiredFeatures"))) {
        const QStringList features = attributes.value(QLatin1String("requiredFeatures")).toString().split(
            QLatin1Char(' '), Qt::SkipEmptyParts);
        if (features.isEmpty())
            return false;
        for (const QString &feature : features)
            if (!feature.startsWith(QLatin1String("http://www.w3.org/TR/SVG11/feature#")))
                return false;
    }
    if (attributes.hasAttribute(QLatin1String("systemLanguage"))) {
        // The primary language is what counts ("en" holds for "en-GB").
        const auto primary = [](const QString &tag) {
            return tag.trimmed().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        };
        QStringList own;
        for (const QString &tag : QLocale().uiLanguages())
            own << (tag == QLatin1String("C") ? QStringLiteral("en") : primary(tag));
        const QStringList stated = attributes.value(QLatin1String("systemLanguage")).toString().split(
            QLatin1Char(','), Qt::SkipEmptyParts);
        const bool holds = std::any_of(stated.begin(), stated.end(), [&](const QString &tag) {
            const QString language = primary(tag);
            return !language.isEmpty() && own.contains(language);
        });
        if (!holds)
            return false;
    }
    return true;
}

} // namespace

void SvgParser::openElement(const QString &name, const QXmlStreamAttributes &attributes, bool inPlace)
{
    ++depth;
    // A part whose conditions do not hold is not drawn, nor what it holds
    // but for the definitions in it. A switch draws the first of its parts
    // whose conditions hold, and nothing else. What a foreign object holds
    // is not drawn here: the part after it in a switch (the drawing an
    // exporter gives for other viewers) is.
    if (hiddenFrom == 0 && svgOpen > 0 && isSwitchChoice(name)) {
        const bool inSwitch = !switches.empty() && switches.back().depth == depth - 1;
        if ((inSwitch && (switches.back().chosen || name == QLatin1String("foreignObject")))
            || !conditionsHold(attributes))
            hiddenFrom = depth;
        else if (inSwitch)
            switches.back().chosen = true;
    }
    if (hiddenFrom == 0 && svgOpen > 0 && name == QLatin1String("switch"))
        switches.push_back({depth, false});
    // A part not displayed (a hidden layer) is no part of the drawing, nor
    // is what it holds, but for the definitions in it.
    if (hiddenFrom == 0 && svgOpen > 0 && notDisplayed(name, attributes))
        hiddenFrom = depth;
    if (hiddenFrom > 0 && definingFrom == 0) {
        if (!lookup(paintTable, name) && name != QLatin1String("defs") && name != QLatin1String("style")
            && name != QLatin1String("symbol")) {
            nodeStack.push_back(nodeStack.isEmpty() ? nullptr : nodeStack.back());
            return;
        }
        definingFrom = depth;
    }
    // Definitions read ahead are no drawing parts wherever they stand.
    if (inPlace && name == QLatin1String("defs") && doc)
        doc->setIdRegistration(false);
    if (name == QLatin1String("svg"))
        ++svgOpen;
    noteMarkers(name, attributes);
    startElement(name, attributes);
}

namespace {
// The rules of a style sheet for an element of the name, classes and id
// given, an earlier class's winning.
Style rulesFor(const StyleSheet &sheet, const QString &name, const QString &classText, const QString &idText)
{
    Style classStyle;
    QList<QPair<QString, QString>> classPairs;
    const QString lowerName = name.toLower();
    const QStringList classes = classText.simplified().toLower().split(QLatin1Char(' '));
    for (const QString &cls : classes) {
        if (!cls.contains(QLatin1Char('.'))) {
            classPairs.append({lowerName, cls});
        } else {
            const QStringList parts = cls.split(QLatin1Char('.'));
            if (parts.size() >= 2)
                classPairs.append({parts[0].isEmpty() ? lowerName : parts[0].toLower(), parts[1].toLower()});
        }
    }
    // A rule for the element's id wins over those of its classes.
    const QString id = idText.trimmed().toLower();
    if (!id.isEmpty())
        classStyle = sheet.value(QLatin1Char('#') + id);
    for (const auto &pair : classPairs)
        fillFromRule(classStyle, styleForClass(sheet, pair.first, pair.second));
    return classStyle;
}
} // namespace

// Markers are not drawn: a line that names a marker the drawing defines is
// drawn without it (its arrowheads or dots are left out).
void SvgParser::noteMarkers(const QString &name, const QXmlStreamAttributes &attributes)
{
    if (name == QLatin1String("marker")) {
        const QString id = attributes.value(QLatin1String("id")).trimmed().toString();
        if (!id.isEmpty())
            markersDefined.insert(id);
        return;
    }
    static const char *const properties[] = {"marker-start", "marker-mid", "marker-end", "marker"};
    if (!attributes.value(QLatin1String("style")).contains(QLatin1String("marker"))) {
        bool named = false;
        for (const char *property : properties)
            named = named || attributes.hasAttribute(QLatin1String(property));
        if (!named)
            return;
    }
    const bool line = name == QLatin1String("path") || name == QLatin1String("line") || name == QLatin1String("polyline")
                      || name == QLatin1String("polygon") || lookup(groupTable, name) || name == QLatin1String("use")
                      || name == QLatin1String("svg") || name == QLatin1String("a") || name == QLatin1String("switch");
    if (!line)
        return;
    for (const char *property : properties)
        noteMarkerNamed(ownProperty(attributes, property));
}

// The marker a marker property names, its id in quotes or not. A value
// that names a marker the style text kept only in part (quotes end a
// declaration's value there) names one of the drawing's markers.
void SvgParser::noteMarkerNamed(const QString &value)
{
    if (!value.contains(QLatin1String("url")))
        return;
    QString unquoted = value;
    unquoted.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const QString id = referencedId(unquoted);
    if (!id.isEmpty())
        markersUsed.insert(id);
    else
        someMarkerNamed = true;
}

// The markers a line's style names, however they came to it: its own
// attributes and declarations, the rules of the style sheet, or a group
// it lies in.
void SvgParser::noteMarkersOf(const Style &style)
{
    for (const Style::Field field : {Style::MarkerStart, Style::MarkerMid, Style::MarkerEnd})
        noteMarkerNamed(style[field]);
}

bool SvgParser::closeElement(QStringView name, bool inPlace)
{
    if (!switches.empty() && switches.back().depth == depth)
        switches.pop_back();
    const bool passedOver = hiddenFrom > 0 && definingFrom == 0;
    if (definingFrom == depth)
        definingFrom = 0;
    if (hiddenFrom == depth)
        hiddenFrom = 0;
    if (passedOver) {
        --depth;
        if (!nodeStack.isEmpty())
            nodeStack.pop_back();
        return false;
    }
    --depth;
    // Its rules were read before the parts.
    if (styleOpen && name == QLatin1String("style"))
        styleOpen = false;
    if (inPlace && name == QLatin1String("defs") && doc)
        doc->setIdRegistration(true);
    // A symbol read as a group ends (the one read as an outline ends
    // within endElement).
    const bool viewedSymbol = symbolDepth == 0 && name == QLatin1String("symbol") && !nodeStack.isEmpty()
                              && symbolViews.contains(nodeStack.back());
    endElement();
    if (viewedSymbol && !viewports.isEmpty())
        viewports.pop_back();
    // A drawing nested in the drawing ends; the drawing goes on.
    if (name != QLatin1String("svg"))
        return false;
    if (!viewports.isEmpty())
        viewports.pop_back();
    return --svgOpen <= 0;
}

namespace {

// The ids that the value refers to by url(#id), each once.
void addUrlReferences(QStringView value, QStringList &ids)
{
    for (qsizetype at = value.indexOf(QLatin1String("url(")); at >= 0;
         at = value.indexOf(QLatin1String("url("), at + 4)) {
        const QString id = SvgParser::referencedId(value.mid(at).toString());
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
}

// The ids of definitions an element refers to: its paint, clip and mask
// (as attributes or declarations), and the definition a pattern or a
// gradient takes from.
QStringList referencesOf(QStringView name, const QXmlStreamAttributes &attributes)
{
    QStringList ids;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef value = attribute.value();
        if (value.contains(QLatin1String("url(")))
            addUrlReferences(value, ids);
    }
    if (name == QLatin1String("pattern") || name == QLatin1String("linearGradient")
        || name == QLatin1String("radialGradient")) {
        QStringRef link = attributes.value(QLatin1String("xlink:href"));
        if (link.isEmpty())
            link = attributes.value(QLatin1String("href"));
        const QString id = link.trimmed().toString();
        if (id.size() > 1 && id.front() == QLatin1Char('#') && !ids.contains(id.mid(1)))
            ids << id.mid(1);
    }
    return ids;
}

// Whether the text may refer to a definition before it defines it: a
// quick look at the bytes for a reference (url(#id), or the href="#id" of a
// pattern or a gradient) that comes before the first id attribute of that
// id. Ids are looked up where they stand in the bytes, without copies.
bool mayReferAhead(const QByteArray &data)
{
    const char *bytes = data.constData();
    const int size = data.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The bytes from..to without the blanks around them.
    const auto idAt = [&](int from, int to) {
        while (from < to && blank(bytes[from]))
            ++from;
        while (to > from && blank(bytes[to - 1]))
            --to;
        return QByteArray::fromRawData(bytes + from, to - from);
    };
    // Where the text next holds the word from there on, or -1 (memmem
    // looks far faster than a byte array's search).
    const auto find = [&](const char *word, int from) {
        const size_t length = std::strlen(word);
        if (from >= size)
            return -1;
        const void *found = ::memmem(bytes + from, size_t(size - from), word, length);
        return found ? int(static_cast<const char *>(found) - bytes) : -1;
    };
    QHash<QByteArray, int> firstReference;
    // The id from there on to the end character (or, for one in quotes, to
    // its closing quote, written as it stands or as an entity).
    const auto note = [&](int from, char end, bool quoted = false) {
        int to = from;
        while (to < size && bytes[to] != end && to - from < 256
               && !(quoted && (bytes[to] == '"' || bytes[to] == '\'' || bytes[to] == '&')))
            ++to;
        const QByteArray id = idAt(from, to);
        if (!id.isEmpty() && !firstReference.contains(id))
            firstReference.insert(id, from);
    };
    for (int at = find("url(", 0); at >= 0; at = find("url(", at + 4)) {
        int i = at + 4;
        while (i < size && blank(bytes[i]))
            ++i;
        bool quoted = false;
        for (const char *quote : {"\"", "'", "&quot;", "&apos;", "&#34;", "&#39;"}) {
            const int length = int(std::strlen(quote));
            if (!quoted && i + length <= size && std::memcmp(bytes + i, quote, size_t(length)) == 0) {
                i += length;
                quoted = true;
            }
        }
        if (i < size && bytes[i] == '#')
            note(i + 1, ')', quoted);
    }
    static const QByteArray taking[] = {"pattern", "linearGradient", "radialGradient"};
    for (int at = find("href=", 0); at >= 0; at = find("href=", at + 5)) {
        const int i = at + 5;
        if (i + 1 >= size || (bytes[i] != '"' && bytes[i] != '\'') || bytes[i + 1] != '#')
            continue;
        // Only the elements that take from another (uses of elements read
        // later draw nothing).
        int start = at;
        while (start > 0 && bytes[start] != '<' && at - start < 4096)
            --start;
        if (bytes[start] != '<')
            continue;
        const QByteArray name = QByteArray::fromRawData(bytes + start + 1, std::min(size - start - 1, 16));
        if (std::any_of(std::begin(taking), std::end(taking), [&](const QByteArray &n) {
                return name.startsWith(n) && name.size() > n.size() && blank(name[n.size()]);
            }))
            note(i + 2, bytes[i]);
    }
    if (firstReference.isEmpty())
        return false;
    for (int at = find("id=", 0); at >= 0; at = find("id=", at + 3)) {
        const char before = at > 0 ? bytes[at - 1] : ' ';
        const int i = at + 3;
        if ((!blank(before) && before != ':') || i >= size || (bytes[i] != '"' && bytes[i] != '\''))
            continue;
        const int end = data.indexOf(bytes[i], i + 1);
        if (end < 0)
            break;
        const auto found = firstReference.constFind(idAt(i + 1, end));
        if (found != firstReference.constEnd() && found.value() < at)
            return true;
    }
    return false;
}

} // namespace

// Definitions that parts refer to before the file defines them (browsers
// draw such files as if the definitions came first): each is kept as read
// here and read where it is first referred to, and passed over where it
// stands. So are the definitions those refer to in turn.
void SvgParser::findLaterDefinitions(const QByteArray &data)
{
    if (!mayReferAhead(data))
        return;
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&source);
    reader.setNamespaceProcessing(false);
    QHash<QString, qint64> firstReference;
    QHash<QString, LaterDefinition> read;
    LaterDefinition current;
    QString currentId;
    std::vector<int> open; // the start tokens of the definition's open elements
    int symbols = 0;
    int elements = 0;
    qint64 styleAt = -1; // the style element being read: its rules refer from there
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++elements > maxElements)
                return;
            const qint64 at = reader.characterOffset();
            const QString name = reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QStringList refers = referencesOf(name, attributes);
            for (const QString &id : refers)
                if (!firstReference.contains(id))
                    firstReference.insert(id, at);
            if (!open.empty()) {
                for (const QString &id : refers)
                    if (!current.refers.contains(id))
                        current.refers << id;
            } else if (symbols == 0 && lookup(paintTable, name)) {
                currentId = attributes.value(QLatin1String("id")).toString().trimmed();
                if (currentId.isEmpty())
                    currentId = attributes.value(QLatin1String("xml:id")).toString().trimmed();
                if (!currentId.isEmpty() && !read.contains(currentId)) {
                    current = LaterDefinition();
                    current.offset = at;
                    current.refers = refers;
                }
            }
            if (!open.empty() || current.offset == at) {
                QXmlStreamAttributes kept;
                for (const QXmlStreamAttribute &attribute : attributes)
                    kept.append(attribute.qualifiedName().toString(), attribute.value().toString());
                open.push_back(int(current.tokens.size()));
                current.tokens.push_back({QXmlStreamReader::StartElement, name, std::move(kept), QString(), -1});
            }
            if (name == QLatin1String("symbol") || symbols > 0)
                ++symbols;
            if (name == QLatin1String("style"))
                styleAt = at;
            break;
        }
        case QXmlStreamReader::EndElement:
            styleAt = -1;
            if (symbols > 0)
                --symbols;
            if (!open.empty()) {
                current.tokens[size_t(open.back())].end = int(current.tokens.size());
                open.pop_back();
                current.tokens.push_back({QXmlStreamReader::EndElement, reader.name().toString(), {}, QString(), -1});
                if (open.empty()) {
                    read.insert(currentId, std::move(current));
                    current = LaterDefinition();
                }
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                current.tokens.push_back({QXmlStreamReader::Characters, QString(), {}, reader.text().toString(), -1});
            if (styleAt >= 0) {
                QStringList refers;
                addUrlReferences(reader.text(), refers);
                for (const QString &id : std::as_const(refers))
                    if (!firstReference.contains(id))
                        firstReference.insert(id, styleAt);
            }
            break;
        default:
            break;
        }
    }
    // Those referred to before their place, and what they refer to.
    QStringList needed;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const auto first = firstReference.constFind(it.key());
        if (first != firstReference.constEnd() && first.value() < it->offset)
            needed << it.key();
    }
    std::sort(needed.begin(), needed.end());
    while (!needed.isEmpty()) {
        const QString id = needed.takeLast();
        auto found = read.find(id);
        if (found == read.end())
            continue;
        for (const QString &further : std::as_const(found->refers))
            if (read.contains(further) && !laterDefinitions.contains(further) && further != id)
                needed << further;
        laterAt.insert(found->offset, id);
        laterDefinitions.insert(id, std::move(found.value()));
        read.erase(found);
    }
}

// Reads ahead the definitions the element refers to that the file gives
// only later.
void SvgParser::readDefinitionsFor(const QString &name, const QXmlStreamAttributes &attributes)
{
    if (svgOpen == 0)
        return;
    QStringList ids;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef value = attribute.value();
        if (value.contains(QLatin1String("url(")))
            addUrlReferences(value, ids);
    }
    // The paint, clip and mask its class rules give.
    if (doc && !doc->styleSheet.isEmpty()) {
        const Style rules = classRules(name, attributes);
        for (const Style::Field field : {Style::Fill, Style::Stroke, Style::ClipPath, Style::Mask})
            addUrlReferences(rules[field], ids);
    }
    QStringRef link = attributes.value(QLatin1String("xlink:href"));
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href"));
    if (link.startsWith(QLatin1Char('#')))
        ids << link.mid(1).trimmed().toString();
    for (const QString &id : std::as_const(ids)) {
        const auto found = laterDefinitions.find(id);
        if (found == laterDefinitions.end())
            continue;
        if (readAheadDepth >= maxReadAheadDepth) {
            qWarning().noquote() << QStringLiteral("SvgParser: %1 refers to definitions nested too deep; it is read "
                                                   "where it stands").arg(id);
            continue;
        }
        const LaterDefinition definition = std::move(found.value());
        laterDefinitions.erase(found);
        readAhead.insert(definition.offset);
        readDefinition(definition);
        if (elementLimitHit)
            return;
    }
}

void SvgParser::readDefinition(const LaterDefinition &definition)
{
    ++readAheadDepth;
    const bool registering = doc && doc->idRegistration();
    // What a definition holds is no part of the drawing.
    if (doc)
        doc->setIdRegistration(false);
    const auto done = qScopeGuard([&] {
        if (doc)
            doc->setIdRegistration(registering);
        --readAheadDepth;
    });
    const std::vector<LaterToken> &tokens = definition.tokens;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const LaterToken &token = tokens[i];
        switch (token.type) {
        case QXmlStreamReader::StartElement:
            if (++elementCount > maxElements) {
                elementLimitHit = true;
                qCritical().noquote() << QStringLiteral(
                    "SvgParser: the drawing has more than %1 elements and is not read").arg(maxElements);
                return;
            }
            if (depth >= maxNestingDepth || token.end < 0) {
                // Passed over with everything inside it, as where it stands.
                if (depth >= maxNestingDepth && doc)
                    doc->leftOut.noteDeepContent();
                if (token.end < 0)
                    return;
                i = size_t(token.end);
                break;
            }
            readDefinitionsFor(token.name, token.attributes);
            if (elementLimitHit)
                return;
            openElement(token.name, token.attributes, false);
            break;
        case QXmlStreamReader::EndElement:
            closeElement(token.name, false);
            break;
        case QXmlStreamReader::Characters:
            characters(token.text);
            break;
        default:
            break;
        }
    }
}

bool SvgParser::startElement(const QString &name, const QXmlStreamAttributes &attributes)
{
    SNode *top = nodeStack.isEmpty() ? nullptr : nodeStack.back();
    // A symbol makes no node: an outline it defines is kept for its uses.
    if (symbolDepth > 0 && readSymbolContent(name, attributes)) {
        if (name == QLatin1String("svg"))
            viewports.push_back(viewports.isEmpty() ? QSizeF() : viewports.back());
        nodeStack.push_back(top);
        return true;
    }
    if (symbolDepth > 0) {
        // More than one outline: the symbol is read as a group after all.
        readSymbolAsGroup();
        top = nodeStack.isEmpty() ? nullptr : nodeStack.back();
    }
    if (name == QLatin1String("style") && !styleOpen) {
        styleOpen = true;
        nodeStack.push_back(top);
        return true;
    }
    if (name == QLatin1String("symbol") && doc && viewBoxOf(attributes).isValid()) {
        // A symbol with a view box is drawn by its uses, scaled into their
        // boxes.
        SNode *group = openSymbolGroup(name, attributes);
        const QRectF viewBox = viewBoxOf(attributes);
        symbolViews.insert(group, {viewBox, ownProperty(attributes, "preserveAspectRatio")});
        viewports.push_back(viewBox.size());
        return true;
    }
    if (name == QLatin1String("symbol")) {
        symbolDepth = 1;
        symbolId = attributes.value(QLatin1String("id")).toString();
        // A symbol with a view box scales its content into the use's box.
        symbolUsable = !symbolId.isEmpty() && !attributes.hasAttribute(QLatin1String("viewBox"));
        symbolHasPath = false;
        symbolPath = QPainterPath();
        symbolAttributes = attributes;
        symbolPathAttributes = QXmlStreamAttributes();
        nodeStack.push_back(top);
        return true;
    }
    if (name == QLatin1String("use")) {
        const bool deferred = top && usesLaterPart(attributes);
        SNode *node = deferred ? deferUse(top, attributes) : top ? createUse(top, attributes) : nullptr;
        if (!node && top)
            node = createUseCopy(top, attributes);
        // A use with an id of its own can be used in turn.
        QString id = attributes.value(QLatin1String("id")).toString().trimmed();
        if (id.isEmpty())
            id = attributes.value(QLatin1String("xml:id")).toString().trimmed();
        if (node && !id.isEmpty())
            nodesById.insert(id, node);
        // A deferred use fades once it is drawn.
        if (node && !deferred)
            awaitOpacity(node, name, attributes);
        nodeStack.push_back(node ? node : top);
        return true;
    }
    if (name == QLatin1String("svg") && svgOpen > 1) {
        SNode *node = top ? createNestedDrawing(top, attributes) : nullptr;
        if (node) {
            applyMask(node, attributes);
            awaitOpacity(node, name, attributes);
        }
        nodeStack.push_back(node ? node : top);
        return true;
    }
    if (name == QLatin1String("svg")) {
        if (doc) {
            const QString viewBoxText = attributes.value(QLatin1String("viewBox")).toString().simplified();
            const QStringList parts = viewBoxText.split(QLatin1Char(' '));
            if (parts.size() == 4)
                doc->setViewBox(finiteOrZero(parts[0].toDouble()), finiteOrZero(parts[1].toDouble()),
                                finiteOrZero(parts[2].toDouble()), finiteOrZero(parts[3].toDouble()));
            LengthUnit u;
            const double w = parseLength(attributes.value(QLatin1String("width")).toString().simplified(), u, this);
            const double wp = finiteOrZero(lengthToPixels(w, u));
            const double h = parseLength(attributes.value(QLatin1String("height")).toString().simplified(), u, this);
            const double hp = finiteOrZero(lengthToPixels(h, u));
            doc->setSize(QSizeF(wp, hp));
            resolveStyle(doc.get(), name, attributes, false);
            // The drawing translucent as a whole fades once it is read.
            drawingOpacity = elementOpacity(name, attributes);
            // The root's clip would be written on its own tag, ahead of the
            // definitions it refers to, where no reader finds it: the
            // drawing is not clipped as a whole (a clip there can only refer
            // to a clip path read before the root, in a malformed file).
            doc->clearClipPath();
            const QRectF box = doc->getViewBox();
            viewports.push_back(box.isValid() ? box.size() : QSizeF(wp, hp));
            rootViewport = fitViewBox(doc.get(), ownProperty(attributes, "preserveAspectRatio"));
        }
        nodeStack.push_back(doc.get());
        return true;
    }

    if (!masks.isEmpty() && attributes.hasAttribute(QLatin1String("filter")))
        for (const SNode *n = top; n; n = n->getParent())
            if (masks.contains(n))
                masks[n].byOpacity = true;

    SNode *node = nullptr;
    bool madeNode = false;
    // Makes the node of a table entry; styleMode 0 applies no style, 1 the
    // style, 2 the style and a fresh id.
    auto make = [&](Factory f, SNode *parent, int styleMode) {
        node = f(parent, attributes, this);
        if (!node)
            qCritical() << "Node could not be cast to svg node type (SNode)";
        else if (styleMode > 0)
            resolveStyle(node, name, attributes, styleMode == 2);
        madeNode = node != nullptr;
    };
    if (Factory f = lookup(constructionTable, name)) {
        // Construction elements get no presentation attributes.
        make(f, nullptr, 0);
    } else if (Factory f = !textNode && (name == QLatin1String("a") || name == QLatin1String("switch"))
                               ? &SvgParser::createGroup
                               : lookup(groupTable, name)) {
        // A link and a switch draw what they hold as a group does: placed,
        // painted, clipped, masked and faded by them.
        make(f, top, 1);
        if (node) {
            applyMask(node, attributes);
            awaitOpacity(node, name, attributes);
        }
    } else if (Factory f = lookup(shapeTable, name)) {
        make(f, top, 2);
        if (node) {
            applyMask(node, attributes);
            awaitOpacity(node, name, attributes);
            if (node->getType() == SNode::TypeText) {
                textNode = node;
                textOpacity = elementOpacity(name, attributes);
                textRuns.clear();
                textSpans.clear();
                openSpans.clear();
                startTextSpan(attributes);
                TextSpan &whole = textSpans.back();
                whole.style = node->getStyle();
                // The text starts at its position, or at the origin.
                if (whole.x.isEmpty())
                    whole.x.push_back(0.0);
                if (whole.y.isEmpty())
                    whole.y.push_back(0.0);
                // The text is placed by its runs, not by an offset.
                node->setOffset(QPointF());
            } else {
                fillWithPattern(node);
            }
        }
    } else if (textNode && name == QLatin1String("tspan")) {
        startTextSpan(attributes);
    } else if (textNode && name == QLatin1String("textPath")) {
        startTextSpan(attributes, true);
    } else if (Factory f = lookup(paintTable, name)) {
        SNode *defs = doc ? static_cast<SNode *>(doc->defsNode()) : nullptr;
        if (!defs && doc)
            defs = new DefsNode(doc.get());
        make(f, defs, 1);
        if (node && name.compare(QLatin1String("clipPath"), Qt::CaseInsensitive) == 0
            && attributes.value(QLatin1String("clipPathUnits")) == QLatin1String("objectBoundingBox"))
            boxClips.insert(node);
        if (node && name.compare(QLatin1String("mask"), Qt::CaseInsensitive) == 0) {
            MaskUnits units;
            units.boxUnits = attributes.value(QLatin1String("maskUnits")) != QLatin1String("userSpaceOnUse");
            units.contentBoxUnits
                = attributes.value(QLatin1String("maskContentUnits")) == QLatin1String("objectBoundingBox");
            const auto number = [&](const char *n, double missing) {
                if (!attributes.hasAttribute(QLatin1String(n)))
                    return missing;
                // Fractions of the part's box may be written in percent.
                return finiteOrZero(units.boxUnits ? numberOrPercent(attributes, n, missing)
                                                   : lengthInPixels(attributes, n, this));
            };
            // Without a region a mask in the drawing's units reaches as far
            // as its content.
            const double huge = 1e7;
            units.region = units.boxUnits ? QRectF(number("x", -0.1), number("y", -0.1), number("width", 1.2),
                                                   number("height", 1.2))
                                          : QRectF(number("x", -huge), number("y", -huge), number("width", 2 * huge),
                                                   number("height", 2 * huge));
            units.byOpacity = !ownProperty(attributes, "filter").isEmpty();
            masks.insert(node, units);
        }
        if (node && name.compare(QLatin1String("pattern"), Qt::CaseInsensitive) == 0) {
            // A pattern may take what it does not give itself (its tile, its
            // units, its transform, its content) from one read before it,
            // as drawing programs write a turned copy of a pattern.
            QString link = attributes.value(QLatin1String("xlink:href")).toString().trimmed();
            if (link.isEmpty())
                link = attributes.value(QLatin1String("href")).toString().trimmed();
            const SNode *base = link.startsWith(QLatin1Char('#')) ? nodeFromId(link.mid(1)) : nullptr;
            if (base && !patterns.contains(base))
                base = nullptr;
            Pattern pattern;
            if (base) {
                pattern = patterns.value(base);
                if (!base->childList().empty())
                    pattern.contentFrom = base;
            }
            const auto given = [&](const char *n) { return !base || attributes.hasAttribute(QLatin1String(n)); };
            if (given("patternUnits"))
                pattern.boxUnits = attributes.value(QLatin1String("patternUnits")) != QLatin1String("userSpaceOnUse");
            if (given("patternContentUnits"))
                pattern.contentBoxUnits
                    = attributes.value(QLatin1String("patternContentUnits")) == QLatin1String("objectBoundingBox");
            const auto number = [&](const char *n, double inherited) {
                if (!given(n))
                    return inherited;
                // Fractions of the part's box may be written in percent.
                return finiteOrZero(pattern.boxUnits ? numberOrPercent(attributes, n, 0)
                                                     : lengthInPixels(attributes, n, this));
            };
            const QRectF tile = pattern.tile;
            pattern.tile = QRectF(number("x", tile.x()), number("y", tile.y()), number("width", tile.width()),
                                  number("height", tile.height()));
            if (given("patternTransform"))
                pattern.transform
                    = parseTransformList(attributes.value(QLatin1String("patternTransform")).toString());
            const QStringList box
                = attributes.value(QLatin1String("viewBox")).toString().simplified().split(QLatin1Char(' '));
            if (box.size() == 4)
                pattern.viewBox = QRectF(finiteOrZero(box[0].toDouble()), finiteOrZero(box[1].toDouble()),
                                         finiteOrZero(box[2].toDouble()), finiteOrZero(box[3].toDouble()));
            patterns.insert(node, pattern);
        }
        if (node) {
            if (node->getType() == SNode::TypeFillStyle
                && (name.compare(QLatin1String("linearGradient"), Qt::CaseInsensitive) == 0
                    || name.compare(QLatin1String("radialGradient"), Qt::CaseInsensitive) == 0)) {
                auto *fill = static_cast<FillStyleNode *>(node);
                if (const QGradient *g = fill->getBrush().gradient()) {
                    QGradient gradient = *g;
                    // A gradient takes what it does not give itself (its
                    // stops, units, spread, transform and points) from the
                    // one it links to, as drawing programs write a gradient
                    // of shared stops.
                    QString link = attributes.value(QLatin1String("xlink:href")).toString().trimmed();
                    if (link.isEmpty())
                        link = attributes.value(QLatin1String("href")).toString().trimmed();
                    const SNode *linked = link.startsWith(QLatin1Char('#')) ? nodeFromId(link.mid(1)) : nullptr;
                    const QGradient *base = linked && linked != node && linked->getType() == SNode::TypeFillStyle
                                                ? static_cast<const FillStyleNode *>(linked)->getBrush().gradient()
                                                : nullptr;
                    if (base) {
                        inheritGradient(gradient, *base, attributes);
                        fill->setPaintTransform(static_cast<const FillStyleNode *>(linked)->getPaintTransform());
                    }
                    if (attributes.hasAttribute(QLatin1String("gradientTransform")))
                        fill->setPaintTransform(
                            parseTransformList(attributes.value(QLatin1String("gradientTransform")).toString()));
                    const auto spread = attributes.value(QLatin1String("spreadMethod"));
                    if (spread == QLatin1String("pad"))
                        gradient.setSpread(QGradient::PadSpread);
                    else if (spread == QLatin1String("reflect"))
                        gradient.setSpread(QGradient::ReflectSpread);
                    else if (spread == QLatin1String("repeat"))
                        gradient.setSpread(QGradient::RepeatSpread);
                    // Coordinates of the shape's box, the gradient's own
                    // transform applied within that box (as a shape's brush
                    // transform is in this mode) before it is stretched over
                    // the shape.
                    const auto units = attributes.value(QLatin1String("gradientUnits"));
                    if (!base || !units.isEmpty())
                        gradient.setCoordinateMode(units.isEmpty() || units == QLatin1String("objectBoundingBox")
                                                       ? QGradient::ObjectMode
                                                       : QGradient::LogicalMode);
                    fill->setBrush(QBrush(gradient));
                }
            }
        }
    } else if (isStop(name)) {
        if (addStop(top, attributes)) {
            nodeStack.push_back(doc.get());
            return true;
        }
        qWarning("Problem parsing %s", qPrintable(name));
    }
    // Only ids the drawing gives can be used (made-up ones are many, and no
    // element names them).
    if (madeNode && !node->getId().isEmpty()
        && (attributes.hasAttribute(QLatin1String("id")) || attributes.hasAttribute(QLatin1String("xml:id"))))
        nodesById.insert(node->getId(), node);
    nodeStack.push_back(madeNode ? node : top);
    return true;
}

// Reads an element inside a symbol read as an outline; false when the
// symbol holds more than that one outline and is to be read as a group
// from this element on.
bool SvgParser::readSymbolContent(const QString &name, const QXmlStreamAttributes &attributes)
{
    ++symbolDepth;
    if (symbolDepth != 2 || name != QLatin1String("path") || symbolHasPath) {
        if (symbolUsable && doc)
            return false;
        symbolUsable = false;
        return true;
    }
    symbolHasPath = true;
    const QStringRef d = attributes.value(QLatin1String("d"));
    parsePathData(QStringView(d.constData(), withoutFinalMove(d)), symbolPath);
    symbolStyle = Style(attributes);
    symbolPathAttributes = attributes;
    return true;
}

// A symbol drawn by its uses: its content is read as a hidden group of the
// definitions.
SNode *SvgParser::openSymbolGroup(const QString &name, const QXmlStreamAttributes &attributes)
{
    SNode *defs = doc->defsNode();
    if (!defs)
        defs = new DefsNode(doc.get());
    auto *group = new GroupNode(defs, true);
    group->setVisible(false);
    resolveStyle(group, name, attributes, false);
    if (!group->getId().isEmpty())
        nodesById.insert(group->getId(), group);
    nodeStack.push_back(group);
    return group;
}

// The symbol being read as an outline holds more: it is read as a group,
// its path (still open when the element being read lies inside it) made
// again in it.
void SvgParser::readSymbolAsGroup()
{
    const bool pathOpen = symbolDepth > 2;
    symbolDepth = 0;
    symbolUsable = false;
    nodeStack.pop_back(); // the symbol's place
    if (pathOpen)
        nodeStack.pop_back();
    openSymbolGroup(QStringLiteral("symbol"), symbolAttributes);
    if (symbolHasPath) {
        startElement(QStringLiteral("path"), symbolPathAttributes);
        if (!pathOpen)
            endElement();
    }
    symbolHasPath = false;
    symbolPath = QPainterPath();
    symbolStyle = Style();
}

void SvgParser::finishSymbol()
{
    if (symbolUsable && symbolHasPath) {
        symbolPath.setFillRule(Qt::WindingFill);
        Outline outline;
        outline.winding = std::make_shared<const QPainterPath>(Nodes::withoutTrailingMoves(symbolPath));
        outline.own = std::move(symbolStyle);
        outlines.insert(symbolId, std::move(outline));
    }
    symbolPath = QPainterPath();
    symbolStyle = Style();
}

// A use of an outline: a path node that shares it, placed by the use's x
// and y after its transform. Its style is the outline's own, then the use's,
// then what it inherits. A use of anything else draws nothing.
SNode *SvgParser::createUse(SNode *parent, const QXmlStreamAttributes &attributes)
{
    QString link = attributes.value(QLatin1String("xlink:href")).toString().trimmed();
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href")).toString().trimmed();
    if (!link.startsWith(QLatin1Char('#')))
        return nullptr;
    const auto found = outlines.find(link.mid(1));
    if (found == outlines.end())
        return nullptr;
    Outline &outline = found.value();
    Style effective(attributes);
    const Style &own = outline.own;
    for (int f = 0; f < Style::FieldCount; ++f) {
        const auto field = Style::Field(f);
        if (f == Style::Id || f == Style::Transform || f == Style::Rotation || f == Style::ClipPath
            || f == Style::Mask || f == Style::IsVector || own[field].isEmpty())
            continue;
        effective[field] = own[field];
    }
    const QString ownTransform = effective[Style::Transform];
    const QString ownRotation = effective[Style::Rotation];
    if (const SNode *from = styleParent(parent))
        effective.fillFrom(from->getStyle());
    effective[Style::Transform] = ownTransform;
    effective[Style::Rotation] = ownRotation;
    noteMarkersOf(effective);
    // The uses of a glyph in a run of text come out alike but for their ids.
    if (effective.sameFieldsAs(outline.lastUse))
        effective.shareFieldsOf(outline.lastUse);
    else
        outline.lastUse = effective;

    auto *node = new PathNode(intAttribute(attributes, "isVector") != 0, parent);
    finishShape(node, this);
    // The outline with the fill rule the node is drawn with, made once.
    std::shared_ptr<const QPainterPath> shared = outline.winding;
    if (std::as_const(effective)[Style::FillRule] == QLatin1String("evenodd")) {
        if (!outline.oddEven) {
            QPainterPath oddEven = *outline.winding;
            oddEven.setFillRule(Qt::OddEvenFill);
            outline.oddEven = std::make_shared<const QPainterPath>(std::move(oddEven));
        }
        shared = outline.oddEven;
    }
    node->setSharedOutline(shared);
    if (doc)
        registerNodeId(doc.get(), node, effective);
    node->setStyle(std::move(effective));
    applyStyle(node, node->getStyle(), this);
    const QTransform &t = node->getTransform();
    const QPointF position(plainNumber(attributes, "x"), plainNumber(attributes, "y"));
    node->setOffset(t.map(position) - t.map(QPointF(0, 0)));
    node->requestUpdate();
    applyMask(node, attributes);
    fillWithPattern(node);
    return node;
}

// A drawing nested in the drawing: a group that places its content by the
// drawing's box and view box, as its viewport does, and clips it to that
// box unless its overflow is visible.
SNode *SvgParser::createNestedDrawing(SNode *parent, const QXmlStreamAttributes &attributes)
{
    const QSizeF outer = viewports.isEmpty() ? QSizeF() : viewports.back();
    const auto length = [&](const char *name, double whole, double missing) {
        if (!attributes.hasAttribute(QLatin1String(name)))
            return missing;
        LengthUnit u;
        bool ok = false;
        const double v = parseLength(attributes.value(QLatin1String(name)).toString().simplified(), u, this, &ok);
        if (!ok)
            return missing;
        return finiteOrZero(u == UnitPercent ? v / 100.0 * whole : lengthToPixels(v, u));
    };
    const QRectF box(length("x", outer.width(), 0), length("y", outer.height(), 0),
                     length("width", outer.width(), outer.width()), length("height", outer.height(), outer.height()));
    const QRectF viewBox = viewBoxOf(attributes);
    const bool boxed = viewBox.width() > 0 && viewBox.height() > 0;
    const QTransform place = boxed ? viewBoxTransform(viewBox, box, ownProperty(attributes, "preserveAspectRatio"))
                                   : QTransform::fromTranslate(box.x(), box.y());
    viewports.push_back(boxed ? viewBox.size() : box.size());

    auto *group = new GroupNode(parent, true);
    resolveStyle(group, QStringLiteral("svg"), attributes, false);
    // Its own transform acts after the placing in its box.
    group->setTransform(place * group->getTransform());
    const QString overflow = ownProperty(attributes, "overflow");
    if (overflow != QLatin1String("visible") && overflow != QLatin1String("auto") && box.width() > 0
        && box.height() > 0 && place.isInvertible()) {
        clipToRect(group, box, place);
    }
    group->requestUpdate();
    return group;
}

// How many nodes a copy of the subtree makes.
static qint64 subtreeSize(const SNode *root)
{
    qint64 count = 0;
    for (std::vector<const SNode *> pending{root}; !pending.empty();) {
        const SNode *n = pending.back();
        pending.pop_back();
        ++count;
        pending.insert(pending.end(), n->childList().begin(), n->childList().end());
    }
    return count;
}

// A mask shows the masked part as far as what it holds is drawn, by the
// luminance of its fills and strokes laid one over the other (in a mask
// that a filter turns into one of opacity, as converters write a
// translucent part, by their opacity alone), within the mask's region and
// the content's own clips; pictures and gradients count as light. A mask
// that holds nothing painted leaves the part as it is. The part is clipped to
// where the mask lets anything of it through.
void SvgParser::applyMask(SNode *node, const QXmlStreamAttributes &attributes)
{
    // Its own mask, else the one its class rules give (resolved into its style).
    QString id = referencedId(ownProperty(attributes, "mask"));
    if (id.isEmpty())
        id = referencedId(node->getStyle()[Style::Mask]);
    SNode *mask = id.isEmpty() ? nullptr : nodeFromId(id);
    if (!mask || !masks.contains(mask))
        return;
    // A text's letters are known once it ends.
    if (node->getType() == SNode::TypeText) {
        textMask = mask;
        return;
    }
    // A group's box and content are known once it is read.
    if (node->getType() == SNode::TypeGroup && node->childList().empty()) {
        pendingMasks.insert(node, {mask, int(nodeStack.size()) + 1});
        return;
    }
    applyMask(node, mask);
}

void SvgParser::applyMask(SNode *node, const SNode *mask, const QRectF *ofBox)
{
    const MaskUnits &units = masks[mask];
    QRectF box;
    if (units.needsBox()) {
        box = ofBox ? *ofBox : geometryBox(node, QTransform(), pictureBoxes);
        // Of a part without a box nothing shows.
        if (box.isEmpty()) {
            node->setClipPath(QPainterPath());
            return;
        }
    }
    QRectF region = units.region;
    if (units.boxUnits)
        region = QRectF(box.x() + region.x() * box.width(), box.y() + region.y() * box.height(),
                        region.width() * box.width(), region.height() * box.height());
    // Lengths of the drawing's units are where the part stands: a glyph's
    // use or a picture holds its outline at its origin, placed by an
    // offset (after its transform).
    const QTransform &t = node->getTransform();
    const QTransform turn(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    const QPointF at = turn.isInvertible() ? turn.inverted().map(node->getOffset()) : QPointF();
    QTransform toOwn = QTransform::fromTranslate(-at.x(), -at.y());
    const auto placed = node->getType() == SNode::TypeImage ? picturePlaces.constFind(node) : picturePlaces.cend();
    if (placed != picturePlaces.cend()) {
        // A picture of another drawing: the drawing's lengths fall on its
        // pixels as its box is placed.
        toOwn = placed->inverted();
    } else if (node->getType() == SNode::TypeImage) {
        // A picture this program stored: its pixels are scaled to the size
        // it is drawn at inside the part (its transform is its own
        // transform, then that scale), and the drawing's lengths fall on
        // them through the scale.
        const QTransform own = parseTransformList(node->getStyle()[Style::Transform].trimmed());
        const QTransform scale = own.isInvertible() ? own.inverted() * t : QTransform();
        if (scale.isInvertible())
            toOwn = scale.inverted() * toOwn;
    }
    const QTransform content = units.contentBoxUnits
                                   ? QTransform(box.width(), 0, 0, box.height(), box.x(), box.y())
                                   : toOwn;
    const bool byOpacity = units.byOpacity;
    // Where the mask has each level (from 0, nothing through, to 1, all of
    // it), in parts that do not overlap.
    std::vector<std::pair<QPainterPath, double>> levels;
    bool filled = false;
    struct Item {
        const SNode *node;
        QTransform toMask;
        double opacity;
        std::optional<QPainterPath> clip; // in the mask's units
    };
    std::vector<Item> pending;
    for (auto it = mask->childList().rbegin(); it != mask->childList().rend(); ++it)
        pending.push_back({*it, content, 1.0, std::nullopt});
    while (!pending.empty()) {
        Item item = std::move(pending.back());
        pending.pop_back();
        const QTransform toMask = item.node->localTransform() * item.toMask;
        const double opacity = item.opacity * item.node->getOpacity();
        std::optional<QPainterPath> clip = std::move(item.clip);
        if (const QPainterPath *own = item.node->isClipEnabled() ? item.node->getClipPath() : nullptr) {
            const QPainterPath mapped = toMask.map(*own);
            clip = clip ? clip->intersected(mapped) : mapped;
        }
        const auto &kids = item.node->childList();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            pending.push_back({*it, toMask, opacity, clip});
        // What the node lays over the mask: its fill, then its stroke,
        // each an area with its value and opacity.
        struct Coat {
            QPainterPath area;
            double value, alpha;
        };
        std::vector<Coat> coats;
        const auto shadeOf = [&](const QColor &color) {
            return byOpacity ? 1.0 : 0.2125 * color.redF() + 0.7154 * color.greenF() + 0.0721 * color.blueF();
        };
        if (item.node->getType() == SNode::TypeImage) {
            QPainterPath box;
            box.addRect(item.node->boundingRect(true, QTransform()));
            coats.push_back({box, 1, opacity});
        } else if (Nodes::isGraphicsNode(item.node) && opacity > 0) {
            const QBrush brush = Nodes::getBrush(item.node, QBrush(Qt::NoBrush));
            // The shape keeps its own fill rule: a self-crossing outline
            // filled even-odd lets the mask's shade through where it crosses.
            if (brush.gradient())
                coats.push_back({item.node->shape(), 1, opacity});
            else if (brush.style() != Qt::NoBrush && brush.color().alpha() != 0)
                coats.push_back({item.node->shape(), shadeOf(brush.color()), opacity * brush.color().alphaF()});
            const QPen pen = Nodes::getPen(item.node, QPen(Qt::NoPen));
            // A stroke painted by a gradient or a pattern counts as light,
            // as a fill by a gradient does.
            const bool served = !referencedId(item.node->getStyle()[Style::Stroke]).isEmpty();
            if (pen.style() != Qt::NoPen && pen.widthF() > 0.00002
                && (served || (pen.color().isValid() && pen.color().alpha() != 0))) {
                QPainterPathStroker stroker(pen);
                QPainterPath stroke = stroker.createStroke(item.node->shape());
                stroke.setFillRule(Qt::WindingFill);
                if (served)
                    coats.push_back({stroke, 1, opacity});
                else
                    coats.push_back({stroke, shadeOf(pen.color()), opacity * pen.color().alphaF()});
            }
        }
        for (Coat &coat : coats) {
            const double value = coat.value, alpha = coat.alpha;
            QPainterPath area = toMask.map(coat.area);
            if (clip)
                area = area.intersected(*clip);
            filled = true;
            // Laid over what is there: the level becomes value * alpha + level * (1 - alpha).
            std::vector<std::pair<QPainterPath, double>> next;
            QPainterPath covered;
            for (auto &[part, level] : levels) {
                const QPainterPath inside = part.intersected(area);
                const QPainterPath outside = part.subtracted(area);
                if (!inside.isEmpty())
                    next.push_back({inside, value * alpha + level * (1 - alpha)});
                if (!outside.isEmpty())
                    next.push_back({outside, level});
                covered = covered.united(part);
            }
            const QPainterPath fresh = covered.isEmpty() ? area : area.subtracted(covered);
            if (!fresh.isEmpty())
                next.push_back({fresh, value * alpha});
            // Parts of one level (to a step of the colour's) are one.
            std::sort(next.begin(), next.end(), [](const auto &x, const auto &y) { return x.second < y.second; });
            levels.clear();
            for (auto &[part, level] : next) {
                if (!levels.empty() && std::round(levels.back().second * 255) == std::round(level * 255))
                    levels.back().first = levels.back().first.united(part);
                else
                    levels.push_back({std::move(part), level});
            }
        }
        // A mask of many shades is taken as showing or not, so that a mask
        // of many fills costs no more than a few steps for each.
        if (levels.size() > maxMaskLevels) {
            QPainterPath through;
            for (const auto &[part, level] : levels)
                if (level * 255 >= 0.5)
                    through = through.united(part);
            levels.clear();
            if (!through.isEmpty())
                levels.push_back({through, 1.0});
        }
    }
    if (!filled)
        return;
    // Where the part shows whole, and where in part.
    QPainterPath whole, shown;
    whole.setFillRule(Qt::WindingFill);
    shown.setFillRule(Qt::WindingFill);
    std::vector<std::pair<QPainterPath, double>> faint;
    for (const auto &[part, level] : levels) {
        if (level * 255 < 0.5)
            continue;
        shown = shown.united(part);
        if (level * 255 >= 254.5)
            whole = whole.united(part);
        else
            faint.push_back({part, level});
    }
    QPainterPath inRegion;
    inRegion.addRect(region);
    if (!units.boxUnits)
        inRegion = toOwn.map(inRegion);
    const std::optional<QPainterPath> own
        = node->getClipPath() ? std::optional<QPainterPath>(*node->getClipPath()) : std::nullopt;
    const auto clipTo = [&](SNode *n, const QPainterPath &area) {
        QPainterPath inside = area.intersected(inRegion);
        if (own)
            inside = own->intersected(inside);
        // Without crossing edges, in the rule a clip is read back with.
        n->setClipPath(inside.simplified());
    };
    if (faint.empty() || !fadeable(node)) {
        clipTo(node, shown);
        return;
    }
    // A group in the part's place holds the part where it shows whole and
    // a copy of it, as translucent as the mask, for each shade.
    SNode *group = wrapInPlace(node);
    clipTo(node, whole);
    copiedNodes += subtreeSize(node) * qint64(faint.size());
    for (const auto &[part, level] : faint) {
        SNode *copy = node->clone(group);
        noteCopy(node, copy);
        // A use of the part lends its paint to the copy anew, as faint.
        fadedLevels.insert(copy, level);
        clipTo(copy, part);
        fade(copy, level);
        giveCopyIds(copy);
        copy->requestUpdate();
    }
    group->requestUpdate();
}

// Whether a part can be drawn in part by translucent copies: not a text
// (drawn as letters only once it ends), a picture, or a part filled or
// stroked with a pattern (its tiles are laid beside it).
bool SvgParser::fadeable(const SNode *node) const
{
    if (!node->getParent() || node->getType() == SNode::TypeText || node->getType() == SNode::TypeImage)
        return false;
    if (subtreeSize(node) * 4 + copiedNodes > maxCopiedNodes)
        return false;
    return !patternOf(node, Style::Fill) && !patternOf(node, Style::Stroke);
}

// A part translucent as a whole ("opacity" of its own) is drawn so
// translucent once what it holds is read: every pen and brush of it, and
// of what draws it in its place, fades by the opacity (overlapping parts
// inside it show through one another). The fade is kept in the paint, so
// that the part is written and read back as translucent.
void SvgParser::awaitOpacity(SNode *node, const QString &name, const QXmlStreamAttributes &attributes)
{
    // A text fades as its letters, once it ends.
    if (node->getType() == SNode::TypeText)
        return;
    const double level = elementOpacity(name, attributes);
    if (level < 1.0)
        pendingOpacities.insert(node, {level, int(nodeStack.size()) + 1});
}

void SvgParser::applyOpacity(SNode *node, double level)
{
    for (auto by = drawnBy.constFind(node); by != drawnBy.constEnd(); by = drawnBy.constFind(node))
        node = by.value();
    fade(node, level);
    // Uses inside it still waiting for what they use fade once drawn.
    if (pendingHolders.contains(node))
        for (PendingUse &use : pendingUses)
            for (const SNode *up = use.place; up; up = up->getParent())
                if (up == node) {
                    use.opacity *= level;
                    break;
                }
    // A use of the part lends its paint to the copy as faint.
    const auto faint = fadedLevels.find(node);
    if (faint != fadedLevels.end())
        faint.value() *= level;
    else
        fadedLevels.insert(node, level);
}

// Every pen and brush of a part made so much more translucent.
void SvgParser::fade(SNode *root, double level)
{
    std::vector<SNode *> pending{root};
    while (!pending.empty()) {
        SNode *n = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), n->childList().begin(), n->childList().end());
        fadeShape(n, level);
    }
}

// The pen and the brush of one shape made so much more translucent.
void SvgParser::fadeShape(SNode *node, double level)
{
    if (node->getType() == SNode::TypeImage) {
        fadePicture(static_cast<ImageNode *>(node), level);
        return;
    }
    GraphicsNode *g = Nodes::asGraphicsNode(node);
    if (!g)
        return;
    const auto faded = [level](QColor c) {
        c.setAlphaF(c.alphaF() * level);
        return c;
    };
    QPen pen = g->getPen();
    pen.setColor(faded(pen.color()));
    g->setPen(pen);
    QBrush brush = g->getBrush();
    if (const QGradient *gradient = brush.gradient()) {
        QGradient lighter = *gradient;
        QGradientStops stops = lighter.stops();
        for (QGradientStop &stop : stops)
            stop.second = faded(stop.second);
        lighter.setStops(stops);
        const QTransform t = brush.transform();
        brush = QBrush(lighter);
        brush.setTransform(t);
    } else {
        brush.setColor(faded(brush.color()));
    }
    g->setBrush(brush);
}

// A picture made so much more translucent: the fade is kept in its pixels
// (a photo is then kept as PNG), so that it is written and read back as
// faint as it is drawn.
void SvgParser::fadePicture(ImageNode *picture, double level)
{
    QImage image = picture->getImage();
    if (image.isNull())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int alpha = std::clamp(int(std::lround(level * 256)), 0, 256);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), (qAlpha(row[x]) * alpha) >> 8);
    }
    picture->setImage(image);
    picture->requestUpdate();
}

// The parts of the drawing, once it is read, as translucent as the drawing
// is as a whole (its definitions are drawn only by what uses them, which
// fades as it is drawn).
void SvgParser::fadeDrawing()
{
    const double level = std::exchange(drawingOpacity, 1.0);
    if (level >= 1.0 || !doc)
        return;
    for (SNode *child : doc->getChildren())
        if (child->getType() != SNode::TypeDefs)
            applyOpacity(child, level);
}

// A drawing whose view box is cut to fill its page shows nothing beyond the
// page: each part that reaches past the part of the user space shown is
// clipped to it (within its own clip), and so neither shown nor burned
// there.
void SvgParser::cutToRootViewport()
{
    const QRectF shown = std::exchange(rootViewport, QRectF());
    if (shown.isEmpty() || !doc)
        return;
    std::vector<std::pair<SNode *, QTransform>> pending;
    for (SNode *child : doc->getChildren())
        pending.push_back({child, QTransform()});
    while (!pending.empty()) {
        auto [node, outer] = pending.back();
        pending.pop_back();
        const QTransform toRoot = node->localTransform() * outer;
        if (node->getType() == SNode::TypeDefs)
            continue;
        if (node->getType() == SNode::TypePageSet || node->getType() == SNode::TypePage) {
            for (SNode *child : node->getChildren())
                pending.push_back({child, toRoot});
            continue;
        }
        // Its box with its strokes' widths, and the box of its geometry as
        // a picture is fitted.
        const QRectF box = node->boundingRect(true, toRoot) | geometryBox(node, toRoot, pictureBoxes);
        if (box.isNull() || shown.contains(box) || !toRoot.isInvertible())
            continue;
        clipToRect(node, shown, toRoot);
        node->requestUpdate();
    }
}

// A copy made of a part read keeps knowing which paint each of its nodes
// takes from where it is drawn.
void SvgParser::noteCopy(const SNode *original, const SNode *copy)
{
    std::vector<std::pair<const SNode *, const SNode *>> pending{{original, copy}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (const quint64 inherited = inheritedPaint.value(from))
            inheritedPaint.insert(to, inherited);
        const auto &fromKids = from->childList();
        const auto &toKids = to->childList();
        for (size_t i = 0; i < fromKids.size() && i < toKids.size(); ++i)
            pending.push_back({fromKids[i], toKids[i]});
    }
}

// Each shape and picture of a copy is a part of its own in the drawing,
// with an id of its own (a process holds a part by its id: a copy under its
// original's id would be left out of it).
void SvgParser::giveCopyIds(SNode *copy)
{
    std::vector<SNode *> pending{copy};
    while (!pending.empty()) {
        SNode *n = pending.back();
        pending.pop_back();
        if (Nodes::isGraphicsNode(n) || Nodes::isImage(n)) {
            Style st = n->getStyle();
            st[Style::Id] = QString();
            registerNodeId(doc.get(), n, st);
            n->setStyle(std::move(st));
        }
        pending.insert(pending.end(), n->childList().begin(), n->childList().end());
    }
}

// A copy takes the paint it does not give itself from where it is drawn,
// not from where its original stands: each node of the copy inherits anew
// from its parent in the copy (its root from the use). A group the reader
// put in a part's place (for the translucent copies a mask lets through, or
// a pattern's tiles) passes on what it is lent, and a translucent copy
// stays as faint as it was.
void SvgParser::lendPaint(const SNode *original, SNode *copy)
{
    struct Pair {
        const SNode *from;
        SNode *to;
        const SNode *lender;
        double level;
    };
    std::vector<Pair> pending{{original, copy, styleParent(copy->getParent()), 1.0}};
    while (!pending.empty()) {
        Pair at = pending.back();
        pending.pop_back();
        const auto faint = fadedLevels.constFind(at.from);
        if (faint != fadedLevels.constEnd()) {
            at.level *= faint.value();
            fadedLevels.insert(at.to, faint.value());
        }
        const bool wrapper = wrappers.contains(at.from);
        if (wrapper)
            wrappers.insert(at.to);
        const quint64 inherited = inheritedPaint.value(at.from);
        if (inherited && at.lender) {
            Style st = at.to->getStyle();
            const Style &lent = at.lender->getStyle();
            for (const Style::Field f : lentPaint)
                if (inherited & (quint64(1) << f))
                    st[f] = lent[f];
            at.to->setStyle(std::move(st));
            inheritedPaint.insert(at.to, inherited);
            if (GraphicsNode *shape = Nodes::asGraphicsNode(at.to)) {
                finishShape(shape, this);
                applyPaint(shape, shape->getStyle(), this);
                if (at.level < 1.0)
                    fadeShape(shape, at.level);
            }
        }
        // What a shape holds (in a malformed file) inherits from the
        // shape's container, as when it was read.
        const SNode *lender = wrapper || Nodes::isGraphicsNode(at.from) ? at.lender : at.to;
        const auto &fromKids = at.from->childList();
        const auto &toKids = at.to->childList();
        for (size_t i = 0; i < fromKids.size() && i < toKids.size(); ++i)
            pending.push_back({fromKids[i], toKids[i], lender, at.level});
    }
}

// A use of an element read before it (not of an outline, which is shared):
// a group that places a copy of the element by the use's transform, x and
// y. The copy is of all that draws the element: the group that took its
// place (with what a mask lets through of it in part, or its pattern's
// tiles), and each path of a text.
SNode *SvgParser::createUseCopy(SNode *parent, const QXmlStreamAttributes &attributes)
{
    QString link = attributes.value(QLatin1String("xlink:href")).toString().trimmed();
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href")).toString().trimmed();
    SNode *target = link.startsWith(QLatin1Char('#')) && doc ? nodesById.value(link.mid(1)) : nullptr;
    if (!target)
        return nullptr;
    std::vector<SNode *> originals{target};
    const auto beside = drawnBeside.constFind(target);
    if (beside != drawnBeside.constEnd())
        originals.insert(originals.end(), beside->begin(), beside->end());
    qint64 size = 0;
    for (SNode *&original : originals) {
        for (auto by = drawnBy.constFind(original); by != drawnBy.constEnd(); by = drawnBy.constFind(original))
            original = by.value();
        // A use inside what it uses would copy itself without end.
        for (const SNode *n = parent; n; n = n->getParent())
            if (n == original)
                return nullptr;
        size += subtreeSize(original);
    }
    if (size + copiedNodes > maxCopiedNodes) {
        qWarning().noquote() << QStringLiteral("SvgParser: the use of %1 would copy too much; it is not drawn").arg(link);
        if (doc)
            doc->leftOut.noteCopies();
        return nullptr;
    }
    copiedNodes += size;
    auto *group = new GroupNode(parent, true);
    resolveStyle(group, QStringLiteral("use"), attributes, false);
    group->setTransform(QTransform::fromTranslate(plainNumber(attributes, "x"), plainNumber(attributes, "y"))
                        * group->getTransform());
    applyMask(group, attributes);
    const auto view = symbolViews.constFind(target);
    for (const SNode *original : originals) {
        SNode *copy = original->clone(group);
        copy->setVisible(true);
        if (view != symbolViews.constEnd() && original == target) {
            // The symbol's view box in the use's box (all of the viewport
            // where the use gives no size), clipped to that box.
            const QSizeF viewport = viewportSize();
            const auto length = [&](const char *n, double whole) {
                if (!attributes.hasAttribute(QLatin1String(n)))
                    return whole;
                const QString text = attributes.value(QLatin1String(n)).toString().trimmed();
                LengthUnit u;
                bool ok = false;
                const double v = parseLength(text, u, this, &ok);
                return !ok ? whole : finiteOrZero(u == UnitPercent ? v / 100.0 * whole : lengthToPixels(v, u));
            };
            const QRectF box(0, 0, length("width", viewport.width()), length("height", viewport.height()));
            const QTransform place = viewBoxTransform(view->viewBox, box, view->aspect);
            copy->setTransform(copy->getTransform() * place);
            if (box.width() > 0 && box.height() > 0 && place.isInvertible()) {
                QPainterPath clip;
                clip.addRect(box);
                copy->setClipPath(place.inverted().map(clip));
            }
            copy->requestUpdate();
        }
        lendPaint(original, copy);
        giveCopyIds(copy);
    }
    group->requestUpdate();
    return group;
}

// Whether the use refers to a part not read yet (which may come later).
bool SvgParser::usesLaterPart(const QXmlStreamAttributes &attributes) const
{
    if (!doc)
        return false;
    const QString id = linkedId(attributes);
    if (id.isEmpty() || outlines.contains(id))
        return false;
    // A use of a use still waiting, or of a part holding one, waits too.
    const SNode *target = nodesById.value(id);
    return !target || pendingHolders.contains(target);
}

// The id a use links to ("#id"), or nothing.
QString SvgParser::linkedId(const QXmlStreamAttributes &attributes)
{
    QStringRef link = attributes.value(QLatin1String("xlink:href"));
    if (link.isEmpty())
        link = attributes.value(QLatin1String("href"));
    link = link.trimmed();
    return link.size() < 2 || !link.startsWith(QLatin1Char('#')) ? QString() : link.mid(1).toString();
}

// A use waits for the end of the drawing in its place.
SNode *SvgParser::deferUse(SNode *parent, const QXmlStreamAttributes &attributes)
{
    auto *place = new GroupNode(parent, true);
    pendingUses.push_back({place, attributes, viewportSize(), doc->idRegistration(), 1.0});
    for (const SNode *n = place; n && !pendingHolders.contains(n); n = n->getParent())
        pendingHolders.insert(n);
    return place;
}

// The uses of parts given after them, once the whole drawing is read (as
// browsers draw them), each in its place. What a use copies is drawn
// first: the use it uses, and uses inside the part it uses. A use of what
// the drawing does not hold draws nothing.
void SvgParser::placePendingUses()
{
    std::vector<PendingUse> uses;
    uses.swap(pendingUses);
    QHash<const SNode *, size_t> waiting;
    for (size_t i = 0; i < uses.size(); ++i)
        waiting.insert(uses[i].place, i);
    // The uses still waiting that a use's copy would hold.
    const auto waitedFor = [&](const PendingUse &use) {
        std::vector<size_t> found;
        const SNode *target = nodesById.value(linkedId(use.attributes));
        if (!target || !pendingHolders.contains(target))
            return found;
        std::vector<const SNode *> pending{target};
        while (!pending.empty()) {
            const SNode *n = pending.back();
            pending.pop_back();
            const auto w = waiting.constFind(n);
            if (w != waiting.constEnd())
                found.push_back(w.value());
            else if (pendingHolders.contains(n))
                pending.insert(pending.end(), n->childList().begin(), n->childList().end());
        }
        return found;
    };
    // 0 waiting, 1 waiting for what it copies, 2 drawn (a use met again on
    // its own way, in a cycle, is drawn as far as it is).
    std::vector<char> state(uses.size(), 0);
    std::vector<std::pair<size_t, std::vector<size_t>>> way;
    for (size_t first = uses.size(); first-- > 0;) {
        if (state[first] != 0)
            continue;
        state[first] = 1;
        way.push_back({first, waitedFor(uses[first])});
        while (!way.empty()) {
            std::vector<size_t> &before = way.back().second;
            if (!before.empty()) {
                const size_t next = before.back();
                before.pop_back();
                if (state[next] == 0) {
                    state[next] = 1;
                    way.push_back({next, waitedFor(uses[next])});
                }
                continue;
            }
            const size_t i = way.back().first;
            way.pop_back();
            state[i] = 2;
            waiting.remove(uses[i].place);
            placeUse(uses[i]);
        }
    }
    pendingHolders.clear();
}

void SvgParser::placeUse(const PendingUse &use)
{
    const bool registering = doc && doc->idRegistration();
    SNode *place = use.place;
    SNode *parent = place->getParent();
    std::vector<SNode *> order = parent->getChildren();
    const auto at = std::find(order.begin(), order.end(), place) - order.begin();
    place->setParent(nullptr);
    viewports.push_back(use.viewport);
    if (doc)
        doc->setIdRegistration(use.registering);
    SNode *node = createUse(parent, use.attributes);
    if (!node)
        node = createUseCopy(parent, use.attributes);
    if (doc)
        doc->setIdRegistration(registering);
    viewports.pop_back();
    if (node) {
        order[size_t(at)] = node;
        parent->orderChildren(order);
        const double level = elementOpacity(QStringLiteral("use"), use.attributes) * use.opacity;
        if (level < 1.0)
            applyOpacity(node, level);
    }
    // A use with an id of its own can be used in turn.
    QString id = use.attributes.value(QLatin1String("id")).toString().trimmed();
    if (id.isEmpty())
        id = use.attributes.value(QLatin1String("xml:id")).toString().trimmed();
    const auto own = nodesById.find(id);
    if (own != nodesById.end() && own.value() == place) {
        if (node)
            own.value() = node;
        else
            nodesById.erase(own);
    }
    delete place;
}

// A group in the node's place among its siblings that holds the node.
SNode *SvgParser::wrapInPlace(SNode *node)
{
    SNode *parent = node->getParent();
    std::vector<SNode *> order = parent->getChildren();
    auto *group = new GroupNode(parent, true);
    wrappers.insert(group);
    std::replace(order.begin(), order.end(), node, static_cast<SNode *>(group));
    node->setParent(group);
    parent->orderChildren(order);
    // A part wrapped twice is drawn by the outer group.
    if (SNode *outer = drawnBy.value(node))
        drawnBy.insert(group, outer);
    drawnBy.insert(node, group);
    return group;
}

// The pattern a paint of the node refers to, when it is one.
SNode *SvgParser::patternOf(const SNode *node, Style::Field paint) const
{
    const QString id = referencedId(node->getStyle()[paint]);
    SNode *content = id.isEmpty() ? nullptr : nodeFromId(id);
    return content && patterns.contains(content) ? content : nullptr;
}

// A shape filled or stroked with a pattern: the pattern's tile repeated
// over the shape's fill (or its stroke's outline) and clipped to it, in a
// group that takes the shape's place and holds the shape too, for what it
// does not paint with a pattern.
void SvgParser::fillWithPattern(SNode *node)
{
    GraphicsNode *shape = Nodes::asGraphicsNode(node);
    SNode *fillContent = shape ? patternOf(node, Style::Fill) : nullptr;
    SNode *strokeContent = shape ? patternOf(node, Style::Stroke) : nullptr;
    SNode *parent = node->getParent();
    if ((!fillContent && !strokeContent) || !parent || !doc)
        return;
    for (const SNode *n = parent; n; n = n->getParent())
        if (n->getType() == SNode::TypeDefs)
            return;
    const QPainterPath outline = shape->shape();
    // Tiles in units of the part's box take the box of its geometry, its
    // stroke left out.
    const QRectF bounds = outline.boundingRect();
    QPainterPath strokeOutline;
    if (strokeContent) {
        QPen pen = shape->getPen();
        pen.setColor(Qt::black);
        strokeOutline = QPainterPathStroker(pen).createStroke(outline);
        strokeOutline.setFillRule(Qt::WindingFill);
        // The stroke is drawn by the tiles alone.
        pen.setColor(Qt::transparent);
        shape->setPen(pen);
        Style st = node->getStyle();
        st[Style::Stroke] = QStringLiteral("none");
        node->setStyle(std::move(st));
    }
    SNode *whole = nullptr;
    const auto tiles = [&](SNode *content, const QPainterPath &area) -> SNode * {
        const QString id = content->getId();
        const Pattern &pattern = patterns[content];
        // The tiles hold the content of the pattern it takes its own from.
        const SNode *source = content->childList().empty() && pattern.contentFrom ? pattern.contentFrom : content;
        QRectF tile = pattern.tile;
        if (pattern.boxUnits)
            tile = QRectF(bounds.x() + tile.x() * bounds.width(), bounds.y() + tile.y() * bounds.height(),
                          tile.width() * bounds.width(), tile.height() * bounds.height());
        // Of a part without a box, tiles in units of its box fill nothing.
        if (tile.width() <= 0 || tile.height() <= 0 || area.isEmpty() || !pattern.transform.isInvertible()
            || ((pattern.boxUnits || pattern.contentBoxUnits) && bounds.isEmpty()))
            return nullptr;
        // The content within one tile, its origin at the tile's corner.
        QTransform inTile;
        if (pattern.viewBox.width() > 0 && pattern.viewBox.height() > 0)
            inTile = viewBoxTransform(pattern.viewBox, QRectF(QPointF(), tile.size()), QString());
        else if (pattern.contentBoxUnits)
            inTile = QTransform::fromScale(bounds.width(), bounds.height());
        const QRectF covered = pattern.transform.inverted().mapRect(area.boundingRect());
        const double firstColumn = std::floor((covered.left() - tile.x()) / tile.width());
        const double firstRow = std::floor((covered.top() - tile.y()) / tile.height());
        const double columns = std::ceil((covered.right() - tile.x()) / tile.width()) - firstColumn;
        const double rows = std::ceil((covered.bottom() - tile.y()) / tile.height()) - firstRow;
        // The copies a drawing's patterns and uses may make, all together.
        constexpr double maxTiles = 10000;
        const double copies = columns * rows * double(subtreeSize(source));
        if (!(columns * rows <= maxTiles) || !(copies + copiedNodes <= maxCopiedNodes)) {
            qWarning().noquote() << QStringLiteral("SvgParser: the pattern %1 needs too many tiles to fill %2; the "
                                                   "part is left unfilled")
                                        .arg(id, node->getId());
            if (doc)
                doc->leftOut.noteCopies();
            return nullptr;
        }
        copiedNodes += qint64(copies);
        if (!whole)
            whole = wrapInPlace(node);
        auto *fill = new GroupNode(whole, true);
        // Placed as the shape is, by a transform alone, which any reader of
        // the stored drawing places alike.
        fill->setTransform(node->localTransform());
        // The shape's own clip (or mask) holds for its tiles too; without
        // crossing edges, in the rule a clip is read back with.
        QPainterPath clip = node->getClipPath() ? node->getClipPath()->intersected(area) : area;
        if (clip.fillRule() == Qt::WindingFill)
            clip = clip.simplified();
        fill->setClipPath(clip);
        QPainterPath tileClip;
        tileClip.addRect(QRectF(QPointF(), tile.size()));
        if (inTile.isInvertible())
            tileClip = inTile.inverted().map(tileClip);
        // Only tiles that reach the area: the others would be clipped away
        // whole, and a turned grid reaches far beyond the part, where a
        // touch would choose it.
        const QRectF reach = area.boundingRect();
        for (int row = 0; row < int(rows); ++row)
            for (int column = 0; column < int(columns); ++column) {
                const QPointF corner(tile.x() + (firstColumn + column) * tile.width(),
                                     tile.y() + (firstRow + row) * tile.height());
                QPainterPath cell;
                cell.addRect(QRectF(corner, tile.size()));
                cell = pattern.transform.map(cell);
                if (!cell.boundingRect().intersects(reach) || !area.intersects(cell))
                    continue;
                auto *one = new GroupNode(fill, true);
                one->setTransform(inTile * QTransform::fromTranslate(corner.x(), corner.y()) * pattern.transform);
                one->setClipPath(tileClip);
                for (const SNode *child : source->childList())
                    giveCopyIds(child->clone(one));
                one->requestUpdate();
            }
        fill->requestUpdate();
        return fill;
    };
    // The fill's tiles, the shape (for a paint of its own), the stroke's tiles.
    SNode *filled = fillContent ? tiles(fillContent, outline) : nullptr;
    SNode *stroked = strokeContent ? tiles(strokeContent, strokeOutline) : nullptr;
    if (whole) {
        std::vector<SNode *> order;
        for (SNode *n : {filled, node, stroked})
            if (n)
                order.push_back(n);
        whole->orderChildren(order);
        whole->requestUpdate();
    }
}

// A text is drawn as the outline of its letters: a path node in its place,
// with its style, which is shown, chosen, moved, saved and printed as any
// path is. Without a font database (no GUI application) it stays as read.
void SvgParser::finishText()
{
    SNode *text = std::exchange(textNode, nullptr);
    const SNode *mask = std::exchange(textMask, nullptr);
    const SNode *boxClip = std::exchange(textClip, nullptr);
    const double opacity = std::exchange(textOpacity, 1.0);
    QVector<TextRun> runs = std::exchange(textRuns, {});
    const auto spansDone = qScopeGuard([this] {
        textSpans.clear();
        openSpans.clear();
    });
    SNode *parent = text ? text->getParent() : nullptr;
    if (!parent)
        return;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qWarning() << "SvgParser: no fonts to draw the text" << text->getId() << "with";
        return;
    }
    // White space as drawn: runs of it one space, none at the ends.
    bool afterSpace = true;
    int last = -1;
    for (int i = 0; i < runs.size(); ++i) {
        QString collapsed;
        for (QChar c : std::as_const(runs[i].text)) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                continue;
            const bool space = c == QLatin1Char(' ') || c == QLatin1Char('\t');
            if (space && afterSpace)
                continue;
            collapsed += space ? QLatin1Char(' ') : c;
            afterSpace = space;
        }
        runs[i].text = collapsed;
        if (!collapsed.isEmpty())
            last = i;
    }
    if (last >= 0 && runs[last].text.endsWith(QLatin1Char(' ')))
        runs[last].text.chop(1);

    // The characters in pieces laid out as one: a piece ends where the next
    // character is placed or turned on its own, and every character laid
    // along a path is a piece of its own.
    struct Piece {
        int run = 0;
        QString text;
        double x = qQNaN(), y = qQNaN(), dx = 0, dy = 0, rotate = 0;
        int path = -1; // the span whose path it follows
        bool pathStart = false;
        QPainterPath letters;
        double start = 0, advance = 0; // along the base line, once laid out
    };
    std::vector<Piece> pieces;
    int previousPath = -1;
    for (int i = 0; i < runs.size(); ++i) {
        const QString &text = runs[i].text;
        for (int c = 0; c < text.size();) {
            const int length = text.at(c).isHighSurrogate() && c + 1 < text.size() ? 2 : 1;
            Piece at;
            at.run = i;
            at.text = text.mid(c, length);
            c += length;
            // Each value from the nearest span that has one for this
            // character; a turn from the nearest that turns, its last
            // value for the characters beyond its list.
            // Letters along a path are placed along it, whatever the text
            // around the path gives.
            bool xFound = false, yFound = false, dxFound = false, dyFound = false, turnFound = false;
            for (int k = runs[i].span; k >= 0; k = textSpans[k].parent) {
                if (at.path >= 0)
                    xFound = yFound = true;
                TextSpan &span = textSpans[k];
                const int n = span.used++;
                const auto take = [n](const QVector<double> &list, bool &found, double &value) {
                    if (!found && n < list.size()) {
                        value = list[n];
                        found = true;
                    }
                };
                take(span.x, xFound, at.x);
                take(span.y, yFound, at.y);
                take(span.dx, dxFound, at.dx);
                take(span.dy, dyFound, at.dy);
                if (!turnFound && !span.rotate.isEmpty()) {
                    at.rotate = span.rotate[std::min(n, int(span.rotate.size()) - 1)];
                    turnFound = true;
                }
                if (at.path < 0 && span.onPath && k != 0)
                    at.path = k;
            }
            at.pathStart = at.path >= 0 && at.path != previousPath;
            previousPath = at.path;
            const bool own = !std::isnan(at.x) || !std::isnan(at.y) || at.dx != 0 || at.dy != 0 || at.rotate != 0
                             || at.path >= 0;
            if (!pieces.empty() && pieces.back().run == i && !own && pieces.back().rotate == 0
                && pieces.back().path < 0)
                pieces.back().text += at.text;
            else
                pieces.push_back(std::move(at));
        }
    }

    std::map<int, Baseline> followed;
    const auto pathOf = [&](int span) -> const Baseline & {
        auto found = followed.find(span);
        if (found == followed.end())
            found = followed.emplace(span, Baseline(textPathOutline(textSpans[span].pathId))).first;
        return found->second;
    };
    // Pieces of one chunk (from one absolute position to the next) move
    // together by their anchor.
    size_t chunkFirst = 0;
    QPointF pen;
    double chunkStart = 0;
    QString anchor;
    const auto endChunk = [&](size_t end) {
        const double advance = pen.x() - chunkStart;
        const double shift = anchor == QLatin1String("middle") ? -advance / 2
                             : anchor == QLatin1String("end")  ? -advance
                                                               : 0.0;
        for (size_t i = chunkFirst; i < end; ++i) {
            pieces[i].letters.translate(shift, 0);
            pieces[i].start += shift;
        }
        chunkFirst = end;
    };
    int fontRun = -1;
    QFont font;
    std::optional<QFontMetricsF> metrics;
    double scale = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece &piece = pieces[i];
        const Style &style = textSpans[runs[piece.run].span].style;
        if (piece.path < 0 && i > 0 && pieces[i - 1].path >= 0) {
            // After a path the text goes on where the path's letters end.
            QPointF point, direction;
            if (pathOf(pieces[i - 1].path).at(pen.x(), point, direction))
                pen = point;
        }
        if (i == 0 || !std::isnan(piece.x) || !std::isnan(piece.y) || piece.pathStart) {
            endChunk(i);
            if (piece.pathStart) {
                // Along a path the base line is the path: x is the length
                // along it, y the distance from it.
                const TextSpan &span = textSpans[piece.path];
                double offset = span.startOffset;
                if (span.startRelative)
                    offset *= pathOf(piece.path).length();
                pen = QPointF(offset, 0);
            }
            if (!std::isnan(piece.x))
                pen.setX(piece.x);
            if (!std::isnan(piece.y))
                pen.setY(piece.y);
            chunkStart = pen.x() + piece.dx;
            anchor = style[Style::TextAnchor].trimmed();
        }
        pen += QPointF(piece.dx, piece.dy);
        // The pieces of a run share its font.
        if (piece.run != fontRun) {
            fontRun = piece.run;
            font = fontOf(style);
            scale = fontSizeOf(style) / referenceFontPixels;
            if (const double spacing = letterSpacingOf(style, fontSizeOf(style)); spacing != 0 && scale > 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, spacing / scale);
            metrics.emplace(font);
        }
        piece.start = pen.x();
        if (!(scale > 0))
            continue;
        QPainterPath glyphs;
        glyphs.addText(QPointF(), font, piece.text);
        QTransform place(scale, 0, 0, scale, 0, 0);
        if (piece.rotate != 0)
            place *= QTransform().rotate(piece.rotate);
        piece.letters = (place * QTransform::fromTranslate(pen.x(), pen.y())).map(glyphs);
        piece.advance = metrics->horizontalAdvance(piece.text) * scale;
        pen.rx() += piece.advance;
    }
    endChunk(pieces.size());

    // Letters along a path: each stands where its middle falls on the path,
    // turned with it; letters beyond either end of the path are not drawn.
    for (Piece &piece : pieces) {
        if (piece.path < 0)
            continue;
        const Baseline &baseline = pathOf(piece.path);
        const double middle = piece.start + piece.advance / 2;
        QPointF point, direction;
        if (middle < 0 || middle > baseline.length() || !baseline.at(middle, point, direction)) {
            piece.letters = QPainterPath();
            continue;
        }
        const QTransform turn(direction.x(), direction.y(), -direction.y(), direction.x(), 0, 0);
        piece.letters = (QTransform::fromTranslate(-middle, 0) * turn * QTransform::fromTranslate(point.x(), point.y()))
                            .map(piece.letters);
    }
    std::vector<QPainterPath> letters(size_t(runs.size()));
    for (const Piece &piece : pieces)
        letters[size_t(piece.run)].addPath(piece.letters);

    // One path for each run of spans painted alike: the first keeps the
    // text's id, the others get ids of their own.
    static constexpr Style::Field paintFields[] = {Style::Fill, Style::FillOpacity, Style::Stroke,
                                                   Style::StrokeOpacity, Style::StrokeWidth, Style::StrokeDasharray};
    const auto paintOf = [&](const Style &st) {
        QStringList key;
        for (const Style::Field f : paintFields)
            key << st[f];
        return key;
    };
    std::vector<SNode *> order = parent->getChildren();
    parent->removeChild(text);
    if (doc)
        doc->unregisterNode(text);
    std::vector<SNode *> made;
    for (int i = 0; i < runs.size();) {
        QPainterPath outline;
        const QStringList paint = paintOf(textSpans[runs[i].span].style);
        const Style &runStyle = textSpans[runs[i].span].style;
        int next = i;
        for (; next < runs.size() && paintOf(textSpans[runs[next].span].style) == paint; ++next)
            outline.addPath(letters[size_t(next)]);
        i = next;
        if (outline.isEmpty())
            continue;
        // The letters' points as a written drawing holds them, so that a
        // copy or a saved job read back has the same outline.
        for (int e = 0; e < outline.elementCount(); ++e) {
            const QPainterPath::Element at = outline.elementAt(e);
            outline.setElementPositionAt(e, TagWriter::numberText(at.x).toDouble(),
                                         TagWriter::numberText(at.y).toDouble());
        }
        outline.setFillRule(Qt::WindingFill);
        auto *path = new PathNode(outline, static_cast<GraphicsNode *>(text)->isVectorCut(), parent);
        finishShape(path, this);
        Style st = text->getStyle();
        for (const Style::Field f : paintFields)
            st[f] = runStyle[f];
        if (!made.empty())
            st[Style::Id] = QString();
        if (doc)
            registerNodeId(doc.get(), path, st);
        path->setStyle(std::move(st));
        if (const quint64 inherited = inheritedPaint.value(text))
            inheritedPaint.insert(path, inherited);
        applyStyle(path, path->getStyle(), this);
        if (const QPainterPath *clip = text->getClipPath())
            path->setClipPath(*clip);
        path->requestUpdate();
        made.push_back(path);
    }
    SNode *path = made.empty() ? nullptr : made.front();
    if (nodesById.value(text->getId()) == text) {
        if (path)
            nodesById.insert(text->getId(), path);
        else
            nodesById.remove(text->getId());
    }
    // Letters painted in more than one way are still one word: they are
    // held together, so that a click on any of them takes them all.
    std::vector<SNode *> placedHere = made;
    if (made.size() > 1) {
        auto *word = new GroupNode(parent, true);
        for (SNode *letters : made)
            letters->setParent(word);
        placedHere = {word};
    }
    const auto at = std::find(order.begin(), order.end(), text);
    if (at != order.end())
        order.insert(order.erase(at), placedHere.begin(), placedHere.end());
    parent->orderChildren(order);
    // A clip or a mask over the text holds for its letters as one part.
    QRectF box;
    for (const SNode *letters : made)
        box |= letters->shape().boundingRect();
    for (SNode *letters : made) {
        if (boxClip) {
            letters->clearClipPath();
            applyBoxClip(letters, boxClip, box);
        }
        if (mask)
            applyMask(letters, mask, &box);
        fillWithPattern(letters);
        if (opacity < 1.0)
            applyOpacity(letters, opacity);
    }
    if (made.size() > 1)
        drawnBeside.insert(made.front(), std::vector<SNode *>(made.begin() + 1, made.end()));
    // Elements still open inside the text (none once it has ended) no
    // longer refer to it.
    std::replace(nodeStack.begin(), nodeStack.end(), text, path ? path : parent);
    inheritedPaint.remove(text);
    delete text;
}

void SvgParser::endElement()
{
    if (symbolDepth > 0 && --symbolDepth == 0)
        finishSymbol();
    if (textNode && !openSpans.isEmpty() && textSpans[openSpans.back()].depth == nodeStack.size()) {
        openSpans.pop_back();
        if (openSpans.isEmpty())
            finishText();
    }
    if (!nodeStack.isEmpty()) {
        // What waited for the content of the element that ends: its clip
        // first, then its mask.
        SNode *top = nodeStack.back();
        if (const SNode *clip = takePending(pendingClips, top, int(nodeStack.size())))
            applyBoxClip(top, clip, geometryBox(top, QTransform(), pictureBoxes));
        if (const SNode *mask = takePending(pendingMasks, top, int(nodeStack.size())))
            applyMask(top, mask);
        const auto translucent = pendingOpacities.isEmpty() ? pendingOpacities.end() : pendingOpacities.find(top);
        if (translucent != pendingOpacities.end() && translucent->second == int(nodeStack.size())) {
            const double level = translucent->first;
            pendingOpacities.erase(translucent);
            applyOpacity(top, level);
        }
    }
    if (!nodeStack.isEmpty())
        nodeStack.pop_back();
}

void SvgParser::characters(const QString &text)
{
    if (styleOpen)
        return;
    SNode *top = nodeStack.isEmpty() ? nullptr : nodeStack.back();
    if (top && top->getType() == SNode::TypeText) {
        top->addChild(new TSpanNode(text));
        if (top == textNode && !openSpans.isEmpty())
            textRuns.push_back({text, openSpans.back()});
    }
}

void SvgParser::startTextSpan(const QXmlStreamAttributes &attributes, bool onPath)
{
    TextSpan span;
    if (!openSpans.isEmpty()) {
        span.parent = openSpans.back();
        // A span is painted by its class rules too, as exporters write text.
        span.style = Style(attributes, classRules(onPath ? QStringLiteral("textPath") : QStringLiteral("tspan"), attributes));
        span.style[Style::Id] = QString();
        span.style[Style::Transform] = QString();
        span.style.fillFrom(textSpans[span.parent].style);
    }
    // Lists of positions, one for each character in turn.
    const auto list = [&](const char *name) {
        const QString value = attributes.value(QLatin1String(name)).toString();
        const QChar *cursor = value.constData();
        QVector<double> numbers = parseNumberList(cursor);
        for (double &v : numbers)
            v = finiteOrZero(v);
        return numbers;
    };
    span.x = list("x");
    span.y = list("y");
    span.dx = list("dx");
    span.dy = list("dy");
    span.rotate = list("rotate");
    if (onPath) {
        span.onPath = true;
        QString link = attributes.value(QLatin1String("xlink:href")).toString().trimmed();
        if (link.isEmpty())
            link = attributes.value(QLatin1String("href")).toString().trimmed();
        span.pathId = link.startsWith(QLatin1Char('#')) ? link.mid(1) : QString();
        const QString offset = attributes.value(QLatin1String("startOffset")).toString().trimmed();
        LengthUnit u;
        bool ok = false;
        const double v = offset.isEmpty() ? 0.0 : parseLength(offset, u, this, &ok);
        if (ok && std::isfinite(v)) {
            span.startRelative = u == UnitPercent;
            span.startOffset = span.startRelative ? v / 100.0 : finiteOrZero(lengthToPixels(v, u));
        }
    }
    span.depth = nodeStack.size() + 1;
    textSpans.push_back(std::move(span));
    openSpans.push_back(int(textSpans.size()) - 1);
}

// The outline a text laid along a path follows, in the text's units.
QPainterPath SvgParser::textPathOutline(const QString &id) const
{
    const SNode *node = id.isEmpty() ? nullptr : nodesById.value(id);
    if (!node)
        return QPainterPath();
    if (!Nodes::isGraphicsNode(node))
        return QPainterPath();
    const QPainterPath outline
        = node->getType() == SNode::TypePath ? static_cast<const PathNode *>(node)->getPath() : node->shape();
    return node->localTransform().map(outline);
}

SNode *SvgParser::nodeFromId(const QString &id) const
{
    if (!doc) {
        qCritical() << "The svg document was null";
        return nullptr;
    }
    DefsNode *defs = doc->defsNode();
    if (!defs)
        return nullptr;
    return defs->idMap.value(id, nullptr);
}

SNode *SvgParser::createConstructionGroup(SNode *, const QXmlStreamAttributes &, SvgParser *parser)
{
    if (!parser || !parser->doc) {
        qCritical() << "Cannot create construction group, null document.";
        return nullptr;
    }
    auto group = std::make_shared<GroupNode>(nullptr, true);
    parser->doc->setConstructionGroup(group);
    return group.get();
}

SNode *SvgParser::createGroup(SNode *parent, const QXmlStreamAttributes &attributes, SvgParser *)
{
    auto *group = new GroupNode(parent, true);
    group->setOffset(QPointF(plainNumber(attributes, "x"), plainNumber(attributes, "y")));
    group->requestUpdate();
    return group;
}

SNode *SvgParser::createImageNode(SNode *parent, const QXmlStreamAttributes &a, SvgParser *parser)
{
    const double x = geometryLength(a, "x", Along::X, parser), y = geometryLength(a, "y", Along::Y, parser);
    const double w = geometryLength(a, "width", Along::X, parser), h = geometryLength(a, "height", Along::Y, parser);
    const QString link = a.value(QLatin1String("xlink:href")).toString().trimmed();
    const bool predithered = a.value(QLatin1String("predithered")) == QLatin1String("1");
    QByteArray bytes;
    const bool fromDataUrl = link.startsWith(QLatin1String("data"));
    // Whether the link names a picture at all: an empty one, or inline data
    // that holds none (as a picture that could not be read is written
    // back), draws nothing anywhere.
    bool namesPicture = !link.isEmpty();
    if (fromDataUrl) {
        const int at = link.lastIndexOf(QLatin1String("base64,"));
        namesPicture = at < 0 || !QStringView(link).mid(at + 7).trimmed().isEmpty();
        if (at < 0) {
            qWarning() << "SvgParser::createImageNode: Unrecognized inline image format!";
        } else if (qint64(link.size() - at - 7) / 4 * 3 > maxInlineImageBytes) {
            // The same cap as for an image file, checked before decoding.
            qWarning() << "SvgParser::createImageNode: Inline image too large:" << (link.size() - at - 7) / 4 * 3
                       << "bytes";
        } else {
            bytes = QByteArray::fromBase64(QStringView(link).mid(at + 7).toLatin1());
            // The media type says PNG, not some run of the data (a JPEG's
            // Base64 text may well hold "png").
            const QStringView mediaType = QStringView(link).left(at);
            if (!bytes.isEmpty() && uchar(bytes[0]) != 0x89
                && (mediaType.contains(QLatin1String("png")) || mediaType.contains(QLatin1String("PNG")))) {
                qWarning() << "Invalid png command type:" << uchar(bytes[0]);
                bytes[0] = char(0x89);
            }
        }
    } else {
        bytes = readLinkedImage(link);
    }
    auto *node = new ImageNode(bytes, predithered, QSizeF(w, h), parent);
    QPointF at(x, y);
    if (parser) {
        parser->pictureBoxes.remove(node);
        parser->picturePlaces.remove(node);
    }
    // Pixels of another shape than the box are fitted into it as
    // "preserveAspectRatio" says: centred whole when it says nothing,
    // stretched over it only for "none" (as this program writes pictures
    // the operator resized), cut to the box for "slice".
    const QSize pixels = node->pixelSize();
    const double sx = w / std::max(pixels.width(), 1), sy = h / std::max(pixels.height(), 1);
    // Scales that differ by less than a part in ten thousand (a size
    // written rounded) are taken as they are.
    const QString aspect = readableAspect(ownProperty(a, "preserveAspectRatio"));
    if (w > 0 && h > 0 && pixels.width() > 0 && pixels.height() > 0 && std::isfinite(sx) && std::isfinite(sy)
        && std::abs(sx - sy) > 1e-4 * std::max(sx, sy) && !aspect.startsWith(QLatin1String("none"))) {
        const QRectF box(x, y, w, h);
        const QTransform place = viewBoxTransform(QRectF(QPointF(), QSizeF(pixels)), box, aspect);
        node->setTransform(QTransform::fromScale(place.m11(), place.m22()));
        at = QPointF(place.dx(), place.dy());
        if (parser)
            parser->pictureBoxes.insert(node, place.inverted().mapRect(box));
    }
    // A picture linked or held that gives nothing to draw is left out.
    if (namesPicture && node->isEmpty() && parser && parser->doc)
        parser->doc->leftOut.notePicture();
    // The kept text's run of this picture can be held as the picture.
    if (fromDataUrl && parser && parser->doc)
        parser->doc->sourceData.notePicture(node->encodedImage());
    node->setOffset(at);
    // This program's drawings (its stored jobs, with the word "predithered"
    // on their pictures, and what its converter writes, in pages of a page
    // set) keep a picture's place after its transform; a picture of any
    // other drawing is placed in its box first and then moved by its
    // transform, as viewers do.
    bool ownForm = a.hasAttribute(QLatin1String("predithered"));
    for (const SNode *n = parent; n && !ownForm; n = n->getParent())
        ownForm = n->getType() == SNode::TypePageSet;
    if (parser && !ownForm)
        parser->picturePlaces.insert(node, node->localTransform());
    node->requestUpdate();
    return node;
}

// A picture that fills its box and more (fitted to cover it) is cut to the
// box, within its clip so far.
void SvgParser::cutPictureToBox(SNode *node)
{
    const auto fitted = pictureBoxes.find(node);
    if (fitted == pictureBoxes.end())
        return;
    const QRectF own(QPointF(), QSizeF(static_cast<const ImageNode *>(node)->pixelSize()));
    if (fitted->contains(own))
        return;
    QPainterPath box;
    box.addRect(*fitted);
    const QPainterPath *clip = node->getClipPath();
    node->setClipPath(clip ? clip->intersected(box) : box);
}

bool SvgParser::addStop(SNode *target, const QXmlStreamAttributes &attributes)
{
    if (!target || target->getType() != SNode::TypeFillStyle)
        return false;
    auto *fill = static_cast<FillStyleNode *>(target);
    const QGradient *existing = fill->getBrush().gradient();
    if (!existing)
        return false;
    QGradient gradient = *existing;
    const Style stopStyle(attributes);
    LengthUnit u;
    bool ok = false;
    double offset = parseLength(stopStyle[Style::Offset], u, this, &ok);
    if (!ok || !std::isfinite(offset))
        offset = 0;
    else if (u == UnitPercent)
        offset /= 100.0;
    QString colorText = stopStyle[Style::StopColor];
    if (colorText.isEmpty())
        colorText = QStringLiteral("#000000");
    QColor color;
    parseColorAndOpacity(colorText, stopStyle[Style::StopOpacity], color, this);
    offset = std::clamp(offset, 0.0, 1.0);
    QGradientStops stops = gradient.stops();
    constexpr double step = 1.1920928955078125e-07;
    if (fill->stopsSet && !stops.isEmpty() && stops.last().first >= offset)
        offset = stops.last().first + step;
    if (offset > 1.0) {
        if (stops.size() == 1 || (stops.size() >= 2 && stops[stops.size() - 2].first < 1.0 - step))
            stops.last().first = 1.0 - step;
        offset = 1.0;
    }
    if (!fill->stopsSet)
        stops.clear();
    stops.append(QGradientStop(offset, color));
    gradient.setStops(stops);
    fill->setBrush(QBrush(gradient));
    fill->stopsSet = true;
    return true;
}

// The class rules of the document's style sheet that the element names,
// an earlier class's winning.
Style SvgParser::classRules(const QString &name, const QXmlStreamAttributes &attributes) const
{
    // With no style sheet there is nothing to look up.
    if (!doc || doc->styleSheet.isEmpty())
        return Style();
    return rulesFor(doc->styleSheet, name, attributes.value(QLatin1String("class")).toString(),
                    attributes.value(QLatin1String("id")).toString());
}

// The element's own opacity: its declaration or attribute, else that of the
// class rules it names (as exporters write translucent parts).
double SvgParser::elementOpacity(const QString &name, const QXmlStreamAttributes &attributes) const
{
    bool important = false;
    const QString own = ownProperty(attributes, "opacity", &important);
    if (important || !doc || doc->styleSheet.isEmpty())
        return opacityLevel(own);
    const Style rules = classRules(name, attributes);
    if (!own.isEmpty() && !rules.isImportant(Style::Opacity))
        return opacityLevel(own);
    return opacityLevel(rules[Style::Opacity]);
}

void SvgParser::resolveStyle(SNode *node, const QString &name, const QXmlStreamAttributes &attributes, bool newId)
{
    const Style classStyle = classRules(name, attributes);
    // As in every viewer: the "style" declarations win over the class
    // rules, and those over the presentation attributes.
    Style own(attributes, classStyle);
    const QString ownTransform = own[Style::Transform];
    const QString ownRotation = own[Style::Rotation];
    // The paint fields the element does not give itself: a use of it lends
    // them anew.
    quint64 inherited = 0;
    for (const Style::Field f : lentPaint)
        if (std::as_const(own)[f].isEmpty())
            inherited |= quint64(1) << f;
    if (inherited)
        inheritedPaint.insert(node, inherited);
    else
        inheritedPaint.remove(node);
    Style effective = std::move(own);
    if (const SNode *parentNode = styleParent(node->getParent()))
        effective.fillFrom(parentNode->getStyle());
    effective[Style::Transform] = ownTransform;
    effective[Style::Rotation] = ownRotation;
    if (name == QLatin1String("path") || name == QLatin1String("line") || name == QLatin1String("polyline")
        || name == QLatin1String("polygon") || name == QLatin1String("use")) {
        noteMarkersOf(effective);
    }
    if (newId && doc)
        registerNodeId(doc.get(), node, effective);
    node->setStyle(std::move(effective));
    applyStyle(node, node->getStyle(), this);
}

void SvgParser::applyToNode(SNode *node, Style s, SvgParser *parser)
{
    applyStyle(node, s, parser);
}

void SvgParser::applyStyle(SNode *node, const Style &s, SvgParser *parser)
{
    if (!node)
        return;
    node->clearClipPath();

    const QString clipId = referencedId(s[Style::ClipPath]);
    if (!clipId.isEmpty() && parser) {
        if (SNode *clip = parser->nodeFromId(clipId)) {
            const auto placed = node->getType() == SNode::TypeImage ? parser->picturePlaces.constFind(node)
                                                                     : parser->picturePlaces.cend();
            if (!parser->boxClips.contains(clip) && placed != parser->picturePlaces.cend())
                // A picture's clip is drawn where its box lies, not over its pixels.
                node->setClipPath(placed->inverted().map(clipOutline(clip)));
            else if (!parser->boxClips.contains(clip))
                node->setClipPath(clipOutline(clip));
            else if (node->getType() == SNode::TypeText)
                // A text's box is known once its letters are drawn.
                parser->textClip = clip;
            else if (node->getType() == SNode::TypeGroup && node->childList().empty())
                // A group's box is known once its content is read.
                parser->pendingClips.insert(node, {clip, int(parser->nodeStack.size()) + 1});
            else
                applyBoxClip(node, clip, geometryBox(node, QTransform(), parser->pictureBoxes));
        }
    }
    if (parser && node->getType() == SNode::TypeImage)
        parser->cutPictureToBox(node);
    applyPaint(node, s, parser);

    if (!s[Style::Transform].isEmpty()) {
        // Drawings repeat one transform text on many elements: the last one read is kept.
        const QString &text = s[Style::Transform];
        QTransform own;
        if (parser && parser->lastTransformRead && parser->lastTransformText == text) {
            own = parser->lastTransform;
        } else {
            own = parseTransformList(text.trimmed());
            if (parser) {
                parser->lastTransformText = text;
                parser->lastTransform = own;
                parser->lastTransformRead = true;
            }
        }
        if (parser && node->getType() == SNode::TypeImage && parser->picturePlaces.contains(node)) {
            // The picture's place in its box is moved by the transform too.
            const QTransform turn(own.m11(), own.m12(), own.m21(), own.m22(), 0, 0);
            node->setTransform(node->getTransform() * own);
            node->setOffset(turn.map(node->getOffset()));
        } else {
            node->setTransform(own * node->getTransform());
        }
        node->requestUpdate();
    }
    if (!s[Style::Rotation].isEmpty())
        node->setRotation(finiteOrZero(s[Style::Rotation].toDouble()));
}

// The pen, the brush and the fill rule a style gives a node.
void SvgParser::applyPaint(SNode *node, const Style &s, SvgParser *parser)
{
    GraphicsNode *graphics = Nodes::asGraphicsNode(node);
    QPen pen = graphics ? graphics->getPen() : QPen();
    // The stroke colour and its opacity make one colour, set once below.
    QColor strokeColor = pen.color();
    // Values of a style declaration keep the blanks before its end (and
    // before a "!important"), which name no colour or keyword.
    const QString stroke = s[Style::Stroke].trimmed();
    const bool strokeColorGiven = !stroke.isEmpty() || !s[Style::StrokeOpacity].isEmpty();
    if (!stroke.isEmpty()) {
        if (stroke == QLatin1String("none"))
            strokeColor = QColor(Qt::transparent);
        else
            strokeColor = paintColor(stroke, parser);
    }
    if (!s[Style::StrokeWidth].isEmpty()) {
        // A length: a unit converts to pixels, a plain number stays as it is.
        bool ok = false;
        LengthUnit widthUnit;
        const double length = parseLength(s[Style::StrokeWidth], widthUnit, parser, &ok);
        double w = lengthToPixels(length, widthUnit);
        if (!ok || !std::isfinite(w)) {
            qWarning() << "Not an acceptable stroke-width:" << s[Style::StrokeWidth];
            w = 0.00002;
        }
        pen.setWidthF(std::max(w, 0.00002));
    }
    pen.setJoinStyle(Qt::SvgMiterJoin);
    const QString join = s[Style::StrokeLinejoin].trimmed();
    if (join == QLatin1String("bevel"))
        pen.setJoinStyle(Qt::BevelJoin);
    else if (join == QLatin1String("round"))
        pen.setJoinStyle(Qt::RoundJoin);
    pen.setMiterLimit(4);
    if (!s[Style::StrokeMiterlimit].isEmpty()) {
        bool ok = false;
        const double limit = s[Style::StrokeMiterlimit].toDouble(&ok);
        if (!ok)
            qWarning() << "Not an acceptable stroke-miterlimit:" << s[Style::StrokeMiterlimit];
        pen.setMiterLimit(ok ? limit : 0.0);
    }
    pen.setCapStyle(Qt::FlatCap);
    const QString cap = s[Style::StrokeLinecap].trimmed();
    if (cap == QLatin1String("square"))
        pen.setCapStyle(Qt::SquareCap);
    else if (cap == QLatin1String("round"))
        pen.setCapStyle(Qt::RoundCap);
    if (!s[Style::StrokeOpacity].isEmpty())
        strokeColor = withOpacity(strokeColor, s[Style::StrokeOpacity], "Not an acceptable value for stroke-opacity:");
    if (strokeColorGiven)
        pen.setColor(strokeColor);
    // A stroke painted by a gradient strokes with it, as a fill by it does
    // (with the gradient's own transform too).
    if (const QString ref = referencedId(stroke); !ref.isEmpty() && parser) {
        const SNode *server = parser->nodeFromId(ref);
        if (server && server->getType() == SNode::TypeFillStyle) {
            const auto *paint = static_cast<const FillStyleNode *>(server);
            QBrush brush = paint->getBrush();
            if (brush.gradient()) {
                brush.setTransform(paint->getPaintTransform());
                pen.setBrush(brush);
            }
        }
    }
    if (!s[Style::StrokeDasharray].isEmpty()) {
        static const QRegularExpression separators(QStringLiteral("[ ,]"));
        const QString value = s[Style::StrokeDasharray];
        QVector<qreal> pattern;
        for (const QString &part : value.split(separators)) {
            bool ok = false;
            const double v = part.toDouble(&ok);
            if (!ok) {
                qWarning() << "Issue parsing dash pattern array:" << value << "(" << part
                           << "cannot be converted to double" << ")";
                continue;
            }
            pattern.append(v / pen.widthF());
        }
        pen.setDashPattern(pattern);
    }
    if (!s[Style::HasDashedPath].isEmpty() && !s[Style::DashedPath].isEmpty()
        && s[Style::HasDashedPath].toInt() != 0) {
        QPainterPath dashed;
        parsePathData(s[Style::DashedPath], dashed);
        node->setDashedPath(dashed);
    }
    if (!s[Style::StrokeDashoffset].isEmpty()) {
        bool ok = false;
        const double o = s[Style::StrokeDashoffset].toDouble(&ok);
        if (!ok)
            qWarning() << "Not an acceptable value for stroke-dashoffset:" << s[Style::StrokeDashoffset];
        else
            pen.setDashOffset(o / pen.widthF());
    }
    if (!s[Style::IsVector].isEmpty()) {
        bool ok = false;
        const int v = s[Style::IsVector].toInt(&ok);
        if (!ok)
            qWarning() << "Not an acceptable value for isVector:" << s[Style::IsVector];
        else if (graphics)
            graphics->setVectorCut(v != 0);
    }
    // A part not visible (itself or by what holds it, unless it is made
    // visible again) takes its place but paints nothing, as in viewers.
    const QString visibility = s[Style::Visibility].trimmed();
    const bool invisible = visibility == QLatin1String("hidden") || visibility == QLatin1String("collapse");
    if (invisible)
        pen.setColor(Qt::transparent);
    if (invisible && node->getType() == SNode::TypeImage)
        fadePicture(static_cast<ImageNode *>(node), 0.0);
    if (graphics) {
        // Nodes read with equal pens share one.
        if (parser)
            pen = parser->recentPens.shared(pen);
        graphics->setPen(pen);
    }

    QBrush brush = graphics ? graphics->getBrush() : QBrush();
    const QString fill = s[Style::Fill].trimmed();
    if (!fill.isEmpty()) {
        const QString ref = referencedId(fill);
        if (!ref.isEmpty()) {
            SNode *server = parser ? parser->nodeFromId(ref) : nullptr;
            if (server && server->getType() == SNode::TypeFillStyle) {
                // The shape paints with the gradient's own transform too.
                const auto *paint = static_cast<FillStyleNode *>(server);
                brush = paint->getBrush();
                if (brush.gradient())
                    brush.setTransform(paint->getPaintTransform());
            }
        } else if (fill == QLatin1String("none")) {
            brush.setColor(Qt::transparent);
        } else {
            brush.setColor(paintColor(fill, parser));
        }
    }
    if (!s[Style::FillOpacity].isEmpty())
        brush.setColor(withOpacity(brush.color(), s[Style::FillOpacity], "Not an acceptable value for fill-opacity:"));
    if (invisible)
        brush = QBrush(Qt::transparent, Qt::SolidPattern);
    if (graphics) {
        if (parser)
            brush = parser->recentBrushes.shared(brush);
        graphics->setBrush(brush);
    }

    if (PathNode *path = Nodes::asPath(node)) {
        const QString rule = s[Style::FillRule].trimmed();
        Qt::FillRule fillRule = Qt::WindingFill;
        if (rule == QLatin1String("evenodd"))
            fillRule = Qt::OddEvenFill;
        else if (!rule.isEmpty() && rule != QLatin1String("nonzero"))
            qWarning() << "Not an acceptable fill-rule:" << rule;
        if (path->getPath().fillRule() != fillRule) {
            // Taken from the node first, so that the rule is set without a
            // copy of the elements.
            QPainterPath p = path->getPath();
            path->setPath(QPainterPath());
            p.setFillRule(fillRule);
            path->setPath(p);
        }
    }
}
