/*
 * Rewrites an SVG so that pictures drawn through a mask that is itself a picture carry that mask
 * in their own alpha. apply() parses the document twice: collectMasks() first gathers the masks
 * that come down to one placed picture, keyed by id, then a second pass copies the document token
 * by token and reads an element under such a mask whole into a Node tree. readPicture() and
 * parseTransform() work out where picture and mask lie, and merged() samples both into one PNG
 * data URL. An element that does not fit is written back with its mask.
 */
#include "dashboard/ghostscript/svgimagemasks.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The largest merged picture, in pixels: beyond it the picture keeps its mask.
constexpr qint64 kMostPixels = 64ll * 1024 * 1024;

QString readerError(const QXmlStreamReader &xml)
{
    return QStringLiteral("unreadable SVG at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
}

} // namespace

void SvgImageMasks::copyOtherToken(const QXmlStreamReader &xml, QXmlStreamWriter &writer)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartDocument:
        // The reader reports a start even for a document without an XML declaration, with an empty
        // version; the output then declares 1.0.
        writer.writeStartDocument(xml.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                  : xml.documentVersion().toString());
        break;
    case QXmlStreamReader::DTD:
        writer.writeDTD(xml.text().toString());
        break;
    case QXmlStreamReader::Characters:
        if (xml.isCDATA())
            writer.writeCDATA(xml.text().toString());
        else
            writer.writeCharacters(xml.text().toString());
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(xml.text().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(xml.processingInstructionTarget().toString(),
                                          xml.processingInstructionData().toString());
        break;
    case QXmlStreamReader::EndDocument:
        writer.writeEndDocument();
        break;
    default:
        break;
    }
}

// Reads an SVG transform list into one matrix; an empty text gives the identity and true.
// QTransform works on row vectors, so the left factor acts first: for "translate(10,0) scale(2)"
// the result is scale * translate, and x = 1 goes to 2 and then to 12. Another function such as
// skewX, a wrong count of numbers or stray text between items gives false, and out then holds just
// the items read before it.
bool SvgImageMasks::parseTransform(const QString &text, QTransform &out)
{
    static const QRegularExpression item(QStringLiteral("\\s*(matrix|translate|scale|rotate)\\s*\\(([^)]*)\\)\\s*,?"));
    out = QTransform();
    int at = 0;
    const QString trimmed = text.trimmed();
    while (at < trimmed.size()) {
        const QRegularExpressionMatch m = item.match(trimmed, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchoredMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0)
            return false;
        at = m.capturedEnd();
        QVector<double> v;
        for (const QString &part : m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            v.append(part.toDouble(&ok));
            if (!ok || !std::isfinite(v.last()))
                return false;
        }
        const QString name = m.captured(1);
        // Each call on a QTransform acts before the ones already made, so rotate(90 10 10) moves
        // the centre to the origin, turns, and moves it back: the point (10, 10) stays where it
        // is.
        QTransform t;
        if (name == QLatin1String("matrix") && v.size() == 6)
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (name == QLatin1String("translate") && (v.size() == 1 || v.size() == 2))
            t = QTransform::fromTranslate(v[0], v.size() == 2 ? v[1] : 0);
        else if (name == QLatin1String("scale") && (v.size() == 1 || v.size() == 2))
            t = QTransform::fromScale(v[0], v.size() == 2 ? v[1] : v[0]);
        else if (name == QLatin1String("rotate") && v.size() == 1)
            t.rotate(v[0]);
        else if (name == QLatin1String("rotate") && v.size() == 3)
            t.translate(v[1], v[2]).rotate(v[0]).translate(-v[1], -v[2]);
        else
            return false;
        out = t * out; // the later item acts first
    }
    return true;
}

namespace {

// A missing or empty attribute counts as 0 and leaves ok alone; a malformed one, "10px" or "50%"
// included, clears it. ok is never set to true here, so a caller can pass one flag through several
// calls and test it once.
double number(const QXmlStreamAttributes &attributes, const char *name, bool *ok)
{
    const QStringRef text = attributes.value(QLatin1String(name));
    if (text.isEmpty())
        return 0;
    bool good = false;
    const double v = text.toDouble(&good);
    if (!good || !std::isfinite(v))
        *ok = false;
    return v;
}

QString href(const QXmlStreamAttributes &attributes)
{
    const QStringRef link = attributes.value(QLatin1String("xlink:href"));
    return (link.isEmpty() ? attributes.value(QLatin1String("href")) : link).toString();
}

// Takes embedded base64 data only, such as "data:image/png;base64,...". A link to a file gives a
// null image, which merged() answers with an empty string.
QImage decoded(const QString &href)
{
    const int comma = href.indexOf(QLatin1Char(','));
    if (!href.startsWith(QLatin1String("data:")) || comma < 0 || !href.leftRef(comma).endsWith(QLatin1String(";base64")))
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(href.midRef(comma + 1).toLatin1()));
}

// Attributes that make a group more than a placing of what it holds.
bool onlyPlaces(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringRef name = a.qualifiedName();
        if (name != QLatin1String("transform") && name != QLatin1String("id"))
            return false;
    }
    return true;
}

// An element read whole: name, attributes, children (text where the
// element is empty).
struct Node {
    QString name;
    QXmlStreamAttributes attributes;
    // Either an element with an empty text, or a null pointer with a run of text, in document
    // order.
    std::vector<std::pair<std::unique_ptr<Node>, QString>> children;
};

// Null when it nests deeper than the limit.
std::unique_ptr<Node> readNode(QXmlStreamReader &xml, int depth = 1)
{
    // The element itself is level 1. Reading, writing and destroying the tree each recurse once
    // per level, so this bound also limits the stack they use.
    if (depth > SvgImageMasks::kMaximumDepth)
        return nullptr;
    // The reader must stand on the element's start and is left on its end, so the caller's loop
    // never sees that end. Only elements and text are kept.
    auto node = std::make_unique<Node>();
    node->name = xml.qualifiedName().toString();
    node->attributes = xml.attributes();
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            std::unique_ptr<Node> child = readNode(xml, depth + 1);
            if (!child)
                return nullptr;
            node->children.emplace_back(std::move(child), QString());
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        } else if (token == QXmlStreamReader::Characters) {
            node->children.emplace_back(nullptr, xml.text().toString());
        }
    }
    // A reader error ends the loop too and gives a partial node; apply() tests for the error after
    // its own loop and drops the output.
    return node;
}

void writeNode(QXmlStreamWriter &writer, const Node &node)
{
    writer.writeStartElement(node.name);
    writer.writeAttributes(node.attributes);
    for (const auto &[child, text] : node.children) {
        if (child)
            writeNode(writer, *child);
        else
            writer.writeCharacters(text);
    }
    writer.writeEndElement();
}

// The one element a node holds, white space aside; null otherwise.
const Node *onlyChild(const Node &node)
{
    const Node *found = nullptr;
    for (const auto &[child, text] : node.children) {
        if (!child) {
            if (!text.trimmed().isEmpty())
                return nullptr;
            continue;
        }
        if (found)
            return nullptr;
        found = child.get();
    }
    return found;
}

// Copies the attributes in their order, leaving out the named one, or giving it the new value in
// its place when replacement is not empty.
QXmlStreamAttributes without(const QXmlStreamAttributes &attributes, const QString &name, const QString &replacement = {})
{
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.qualifiedName() == name) {
            if (!replacement.isEmpty())
                out.append(name, replacement);
            continue;
        }
        out.append(a);
    }
    return out;
}

} // namespace

// The id in a mask attribute of the form "url(#m1)", here "m1"; empty for a missing attribute or
// another form, such as a quoted reference.
QString SvgImageMasks::maskOf(const QXmlStreamAttributes &attributes)
{
    static const QRegularExpression reference(QStringLiteral("^\\s*url\\(\\s*#([^)\\s]+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch m = reference.match(attributes.value(QLatin1String("mask")).toString());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Fills in picture only as far as it gets: its fields count only when this returns true. A missing
// width or height reads as 0 and is refused, which also keeps merged() from dividing by zero.
bool SvgImageMasks::readPicture(const QXmlStreamAttributes &attributes, const QTransform &outer, Picture &picture)
{
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringRef name = a.qualifiedName();
        // Cropping, clips and effects of its own are more than a placing.
        if (name != QLatin1String("x") && name != QLatin1String("y") && name != QLatin1String("width")
            && name != QLatin1String("height") && name != QLatin1String("transform") && name != QLatin1String("id")
            && name != QLatin1String("xlink:href") && name != QLatin1String("href")
            && !(name == QLatin1String("preserveAspectRatio") && a.value() == QLatin1String("none")))
            return false;
    }
    bool ok = true;
    const double x = number(attributes, "x", &ok), y = number(attributes, "y", &ok);
    picture.width = number(attributes, "width", &ok);
    picture.height = number(attributes, "height", &ok);
    QTransform own;
    if (!ok || picture.width <= 0 || picture.height <= 0
        || !parseTransform(attributes.value(QLatin1String("transform")).toString(), own))
        return false;
    // The box's corner is applied first, then the picture's own transform, then the outer one:
    // with x = 5 and scale(2) the left edge lands at (0 + 5) * 2 = 10. The matrix thus starts from
    // a box with its corner at 0, 0.
    picture.transform = QTransform::fromTranslate(x, y) * own * outer;
    picture.href = href(attributes);
    return !picture.href.isEmpty();
}

// Starts on the mask's start element and reads through to its end even once the mask proves
// unsuitable, so that collectMasks() goes on behind it. On false, mask may be partly filled.
bool SvgImageMasks::readPictureMask(QXmlStreamReader &xml, PictureMask &mask)
{
    // Groups that only place what they hold, down to one picture.
    std::vector<QTransform> transforms{QTransform()};
    bool found = false, plain = true;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("g") && onlyPlaces(attributes)) {
                QTransform own;
                if (!parseTransform(attributes.value(QLatin1String("transform")).toString(), own))
                    plain = false;
                // Each start pushes one entry and each end pops one, so the top is the placing of
                // the enclosing element. The group's own transform is the left factor because it
                // acts before those around it.
                transforms.push_back(own * transforms.back());
            } else if (xml.qualifiedName() == QLatin1String("image") && !found) {
                Picture picture;
                if (!readPicture(attributes, transforms.back(), picture))
                    plain = false;
                mask.transform = picture.transform;
                mask.width = picture.width;
                mask.height = picture.height;
                mask.href = picture.href;
                found = true;
                transforms.push_back(transforms.back());
            } else {
                // A second picture lands here too, as does a group with more than a placing, such
                // as an opacity: one picture could not stand for the mask then.
                plain = false;
                transforms.push_back(transforms.back());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            // The mask's own start pushed nothing, so its end must leave the identity at the
            // bottom.
            if (transforms.size() > 1)
                transforms.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                plain = false;
            break;
        default:
            break;
        }
    }
    return found && plain;
}

bool SvgImageMasks::collectMasks(const QByteArray &svg, QHash<QString, PictureMask> &masks, QString &error)
{
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.qualifiedName() != QLatin1String("mask"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString id = attributes.value(QLatin1String("id")).toString();
        // Masks measured in the bounding box of what they mask are not the
        // renderer's.
        const bool userSpace = attributes.value(QLatin1String("maskContentUnits")).isEmpty()
                               || attributes.value(QLatin1String("maskContentUnits")) == QLatin1String("userSpaceOnUse");
        // readPictureMask() comes first in the condition so that the reader moves past the mask
        // whatever its id or units; a mask nested in it is therefore not collected by itself. When
        // an id is repeated, the last suitable mask replaces the earlier one.
        PictureMask mask;
        if (readPictureMask(xml, mask) && userSpace && !id.isEmpty())
            masks.insert(id, mask);
    }
    if (xml.hasError()) {
        error = readerError(xml);
        return false;
    }
    return true;
}

// The picture with the mask worked into its alpha, as a data URL. Empty when an image cannot be
// decoded, the mask's matrix has no inverse, the result would be too large or the PNG cannot be
// written; the caller then keeps the mask.
QString SvgImageMasks::merged(const Picture &picture, const PictureMask &mask)
{
    const QImage colours = decoded(picture.href).convertToFormat(QImage::Format_ARGB32);
    const QImage alpha = decoded(mask.href).convertToFormat(QImage::Format_ARGB32);
    bool invertible = false;
    // From the picture's box out to the space both share, then back into the mask's box.
    const QTransform toMask = picture.transform * mask.transform.inverted(&invertible);
    if (colours.isNull() || alpha.isNull() || !invertible)
        return QString();
    // The finer grid of the two, over the picture's box.
    const QRectF maskBox = toMask.inverted().mapRect(QRectF(0, 0, mask.width, mask.height));
    // How many mask widths fit along the picture. With a picture 100 wide and a mask of 200 pixels
    // covering 50 of it, this is 2, so 400 pixels are needed to keep the mask's detail; a picture
    // of 300 pixels is then widened to 400.
    const double alongX = maskBox.width() > 0 ? picture.width / maskBox.width() : 1;
    const double alongY = maskBox.height() > 0 ? picture.height / maskBox.height() : 1;
    // The cap comes before the cast, so a mask covering a sliver of the picture cannot overflow
    // the int. 8192 by 8192 is exactly kMostPixels and still passes; beyond that the picture's own
    // pixels must be the cause.
    const int width = qMax(colours.width(), int(std::ceil(qMin(alpha.width() * alongX, 8192.0))));
    const int height = qMax(colours.height(), int(std::ceil(qMin(alpha.height() * alongY, 8192.0))));
    if (qint64(width) * height > kMostPixels)
        return QString();
    QImage out(width, height, QImage::Format_ARGB32);
    for (int j = 0; j < height; ++j) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(j));
        // The middle of the row, not its edge: at equal sizes output row j then falls inside
        // source row j, clear of rounding into the row before.
        const double v = (j + 0.5) * picture.height / height;
        const int cy = qBound(0, int(v * colours.height() / picture.height), colours.height() - 1);
        const auto *source = reinterpret_cast<const QRgb *>(colours.constScanLine(cy));
        for (int i = 0; i < width; ++i) {
            const double u = (i + 0.5) * picture.width / width;
            const QPointF inMask = toMask.map(QPointF(u, v));
            // floor() and not a plain cast, which would turn -0.4 into 0 and count a point just
            // outside the mask as its first pixel.
            const int mx = int(std::floor(inMask.x() * alpha.width() / mask.width));
            const int my = int(std::floor(inMask.y() * alpha.height() / mask.height));
            // Stays 0 beyond the mask's picture, where nothing of the masked picture shows.
            int a = 0;
            if (mx >= 0 && my >= 0 && mx < alpha.width() && my < alpha.height()) {
                const QRgb m = reinterpret_cast<const QRgb *>(alpha.constScanLine(my))[mx];
                // A mask's luminance, times its own alpha.
                const double luminance = 0.2125 * qRed(m) + 0.7154 * qGreen(m) + 0.0721 * qBlue(m);
                // Opaque grey of 128 and white with an alpha of 128 both give 128.
                a = qBound(0, int(std::lround(luminance * qAlpha(m) / 255.0)), 255);
            }
            const QRgb c = source[qBound(0, int(u * colours.width() / picture.width), colours.width() - 1)];
            // The picture's own transparency is kept: an alpha of 128 under a mask value of 128
            // gives 16384 / 255, cut to 64. The colours stay unmultiplied, as Format_ARGB32 holds
            // them.
            line[i] = qRgba(qRed(c), qGreen(c), qBlue(c), qAlpha(c) * a / 255);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!out.save(&buffer, "PNG"))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// out holds a document only for Result::Merged and is empty otherwise, so on Unchanged the caller
// goes on with svg itself. error is set for Unreadable and TooLarge. unreadablePages holds page
// numbers counted from 0, and can be filled on Unchanged as well.
SvgImageMasks::Result SvgImageMasks::apply(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error,
                                           QSet<int> *unreadablePages)
{
    out.clear();
    if (unreadablePages)
        unreadablePages->clear();
    // A plain byte search spares a document without masks both parses.
    if (!svg.contains("mask="))
        return Result::Unchanged;
    // Collected in a pass of its own because a mask may be defined after the element that uses it.
    QHash<QString, PictureMask> masks;
    if (!collectMasks(svg, masks, error))
        return Result::Unreadable;
    if (masks.isEmpty())
        return Result::Unchanged;

    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    QXmlStreamReader xml(svg);
    // With namespaces off, xmlns declarations come through as plain attributes and names keep
    // their prefix, so writing them back as read reproduces them.
    xml.setNamespaceProcessing(false);
    int mergedCount = 0;
    int page = 0, pagesSeen = 0;
    int definitions = 0; // depth inside definitions (not drawn where they stand)
    // Writes a picture of the group (or the picture itself) with its mask
    // put into it; false when it is not a picture under a picture's mask.
    const auto mergeInto = [&](const Node &element, const PictureMask &mask) {
        const bool group = element.name == QLatin1String("g");
        if (!group && element.name != QLatin1String("image"))
            return false;
        const Node *image = group ? onlyChild(element) : &element;
        if (!image || image->name != QLatin1String("image") || !image->children.empty())
            return false;
        // Only whether the transform can be read matters here: the group keeps the attribute when
        // it is written.
        QTransform outer;
        if (group && !parseTransform(element.attributes.value(QLatin1String("transform")).toString(), outer))
            return false;
        Picture picture;
        // The group's transform places the picture and the mask alike.
        if (!readPicture(image->attributes, QTransform(), picture))
            return false;
        const QString data = merged(picture, mask);
        if (data.isEmpty())
            return false;
        const QString link = image->attributes.hasAttribute(QLatin1String("xlink:href")) ? QStringLiteral("xlink:href")
                                                                                         : QStringLiteral("href");
        // Every refusal lies above this point, before anything is written, so after a false the
        // caller can still write the element whole.
        if (group) {
            writer.writeStartElement(element.name);
            writer.writeAttributes(without(element.attributes, QStringLiteral("mask")));
            writer.writeEmptyElement(image->name);
            writer.writeAttributes(without(image->attributes, link, data));
            writer.writeEndElement();
        } else {
            writer.writeEmptyElement(image->name);
            writer.writeAttributes(without(without(image->attributes, QStringLiteral("mask")), link, data));
        }
        ++mergedCount;
        return true;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // An element without a mask looks up an empty id, which collectMasks() never stores.
            // One whose mask was not collected is not found either and is copied like the rest.
            const auto mask = masks.constFind(maskOf(xml.attributes()));
            const QStringRef name = xml.qualifiedName();
            if (name == QLatin1String("page"))
                page = pagesSeen++;
            if (mask != masks.constEnd()) {
                // The stencil: a shape painted through the picture.
                const bool stencil = (name == QLatin1String("rect") || name == QLatin1String("path")) && definitions == 0;
                // Takes in the element with its end, so neither the writer's open elements nor
                // definitions are touched by it. Masks on elements inside it are not looked up.
                // name refers to the reader's current token, so stencil has to be worked out
                // before this call.
                const std::unique_ptr<Node> element = readNode(xml);
                if (!element) {
                    out.clear();
                    error = QStringLiteral("unreadable SVG at line %1: elements nested deeper than %2 levels")
                                .arg(xml.lineNumber())
                                .arg(kMaximumDepth);
                    return Result::Unreadable;
                }
                // The mask definitions are copied to the output as well, so an element written
                // back with its mask still finds it.
                if (!mergeInto(*element, *mask)) {
                    writeNode(writer, *element);
                    // A rect or path under a collected mask gets here every time, since
                    // mergeInto() accepts only a group or an image.
                    if (unreadablePages && stencil)
                        unreadablePages->insert(page);
                }
                break;
            }
            // Once inside a definition every start counts, whatever its name, so that each end can
            // simply take one off: defs, g, rect goes 1, 2, 3 and back to 0 at the end of defs.
            if (definitions > 0 || name == QLatin1String("defs") || name == QLatin1String("mask")
                || name == QLatin1String("pattern") || name == QLatin1String("clipPath"))
                ++definitions;
            writer.writeStartElement(name.toString());
            writer.writeAttributes(xml.attributes());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (definitions > 0)
                --definitions;
            writer.writeEndElement();
            break;
        default:
            copyOtherToken(xml, writer);
            break;
        }
        // Tested after each token rather than at the end, so that many embedded pictures cannot
        // grow the output without bound.
        if (buffer.size() > limit) {
            out.clear();
            error = QStringLiteral("the SVG is larger than %1 bytes").arg(limit);
            return Result::TooLarge;
        }
    }
    if (xml.hasError()) {
        out.clear();
        error = readerError(xml);
        return Result::Unreadable;
    }
    buffer.close();
    if (mergedCount == 0) {
        // Nothing merged: the document stays as it was (the pages told
        // are still told).
        out.clear();
        return Result::Unchanged;
    }
    return Result::Merged;
}
