#include "dashboard/ghostscript/svgpartpictures.h"

#include "dashboard/ghostscript/svgimagemasks.h"
#include "dashboard/ghostscript/svgpageclip.h"

#include <QBuffer>
#include <QRectF>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <vector>

// GLib names a member `signals`, a word Qt's headers take for themselves.
#pragma push_macro("signals")
#undef signals
#include <cairo.h>
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

namespace {

// Dots to the inch of the page a part is drawn at, lowered for a part too
// large for that many pixels.
constexpr double kDotsPerInch = 600;
constexpr double kMostPixels = 64.0 * 1024 * 1024;
constexpr double kMeasureSide = 2048;

QString readerError(const QXmlStreamReader &xml)
{
    return QStringLiteral("unreadable SVG at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
}

// The ids an element's paints and mask refer to ("url(#id)" in its
// attributes or its style).
QStringList references(const QXmlStreamAttributes &attributes, const char *property)
{
    static QHash<QString, QRegularExpression> patterns;
    const QString key = QLatin1String(property);
    auto it = patterns.find(key);
    if (it == patterns.end())
        it = patterns.insert(key, QRegularExpression(QStringLiteral("(?:^|[;\\s])%1\\s*:\\s*url\\(\\s*#([^)\\s]+)\\s*\\)")
                                                         .arg(QRegularExpression::escape(key))));
    QStringList ids;
    static const QRegularExpression plain(QStringLiteral("^\\s*url\\(\\s*#([^)\\s]+)\\s*\\)"));
    const QRegularExpressionMatch own = plain.match(attributes.value(key).toString());
    if (own.hasMatch())
        ids << own.captured(1);
    const QRegularExpressionMatch styled = it->match(attributes.value(QLatin1String("style")).toString());
    if (styled.hasMatch())
        ids << styled.captured(1);
    return ids;
}

bool isDefinition(const QStringRef &name)
{
    return name == QLatin1String("defs") || name == QLatin1String("clipPath") || name == QLatin1String("mask")
           || name == QLatin1String("pattern") || name == QLatin1String("symbol") || name == QLatin1String("marker")
           || name == QLatin1String("linearGradient") || name == QLatin1String("radialGradient")
           || name == QLatin1String("filter");
}

// Where the start tag the reader has just read begins: the reader's offset
// after the token before it may already be past the tag's '<'.
qint64 tagStart(const QString &text, qint64 before)
{
    return text.lastIndexOf(QLatin1Char('<'), int(qMin<qint64>(before, text.size() - 1)));
}

cairo_status_t appendPng(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), int(length));
    return CAIRO_STATUS_SUCCESS;
}

// The part drawn alone with the definitions, in the document `root`
// begins (the start tag of an SVG root with its attributes, unclosed).
QByteArray partDocument(const QString &root, const QString &definitions, const QString &part)
{
    return (root + QStringLiteral(" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
            + definitions + QStringLiteral("<g>") + part + QStringLiteral("</g></svg>"))
        .toUtf8();
}

RsvgHandle *handleOf(const QByteArray &document)
{
    GError *error = nullptr;
    RsvgHandle *handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(document.constData()),
                                                   gsize(document.size()), &error);
    if (error)
        g_error_free(error);
    return handle;
}

// The part drawn alone with the definitions: its ink's rectangle in the
// part's parent's units and the PNG of it, `perUnit` pixels to the unit;
// an empty PNG when it inks nothing, false when it cannot be drawn. `area`
// is where it may be seen (the sheet, in the parent's units).
bool drawPart(const QString &definitions, const QString &part, double perUnit, const QRectF &area, QRectF &ink,
              QByteArray &png)
{
    png.clear();
    // Measured on a picture of the area at most kMeasureSide pixels a side
    // (the renderer draws masks on pictures of the measure's size).
    const double measure = kMeasureSide / qMax(area.width(), area.height());
    const int measureWidth = qMax(1, int(std::ceil(area.width() * measure)));
    const int measureHeight = qMax(1, int(std::ceil(area.height() * measure)));
    const auto boxOf = [](const QRectF &r) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(r.x(), 0, 'g', 17)
            .arg(r.y(), 0, 'g', 17)
            .arg(r.width(), 0, 'g', 17)
            .arg(r.height(), 0, 'g', 17);
    };
    RsvgHandle *measured = handleOf(partDocument(QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"%3\" "
                                                                "preserveAspectRatio=\"none\"")
                                                     .arg(measureWidth)
                                                     .arg(measureHeight)
                                                     .arg(boxOf(area)),
                                                 definitions, part));
    if (!measured)
        return false;
    const RsvgRectangle measureViewport{0, 0, double(measureWidth), double(measureHeight)};
    RsvgRectangle inked{}, logical{};
    GError *error = nullptr;
    const bool measuredOk
        = rsvg_handle_get_geometry_for_layer(measured, nullptr, &measureViewport, &inked, &logical, &error);
    g_object_unref(measured);
    if (error)
        g_error_free(error);
    error = nullptr;
    if (!measuredOk)
        return false;
    if (!(inked.width > 0) || !(inked.height > 0))
        return true;
    // Back in the part's units, grown by two measuring pixels each way.
    ink = QRectF(area.x() + (inked.x - 2) * area.width() / measureWidth,
                 area.y() + (inked.y - 2) * area.height() / measureHeight,
                 (inked.width + 4) * area.width() / measureWidth, (inked.height + 4) * area.height() / measureHeight)
              .intersected(area);
    if (ink.isEmpty())
        return true;
    double scale = perUnit;
    if (ink.width() * scale * ink.height() * scale > kMostPixels)
        scale = std::sqrt(kMostPixels / (ink.width() * ink.height()));
    const int width = qMax(1, int(std::ceil(ink.width() * scale)));
    const int height = qMax(1, int(std::ceil(ink.height() * scale)));
    // The ink's rectangle as the document's view box, drawn onto the picture.
    const QString box = boxOf(ink);
    RsvgHandle *handle = handleOf(partDocument(
        QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"%3\" preserveAspectRatio=\"none\"").arg(width).arg(height).arg(box),
        definitions, part));
    if (!handle)
        return false;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
         && cairo_surface_write_to_png_stream(surface, appendPng, &png) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (error)
        g_error_free(error);
    g_object_unref(handle);
    return ok;
}

} // namespace

QSet<QString> SvgPartPictures::shapeMasks(const QString &svg, QSet<QString> &patterns, QString &definitions,
                                          QString &error)
{
    QSet<QString> masks;
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    int depth = 0;
    qint64 defsBegin = -1, before = 0;
    // Within a mask: its shapes and pictures, and whether anything paints
    // with a reference.
    QString mask;
    int maskDepth = 0, shapes = 0, pictures = 0, rects = 0;
    bool references = false, placing = true;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringRef name = xml.qualifiedName();
            if (depth == 2 && name == QLatin1String("defs"))
                defsBegin = tagStart(svg, before);
            // Gradients the reader takes in the units of the shape's box, with
            // no transform of their own: the renderer's, in the page's units and
            // transformed, would be read as a ramp of a unit's length.
            const bool placedGradient = (name == QLatin1String("linearGradient") || name == QLatin1String("radialGradient"))
                                        && (xml.attributes().hasAttribute(QLatin1String("gradientTransform"))
                                            || xml.attributes().value(QLatin1String("gradientUnits"))
                                                   == QLatin1String("userSpaceOnUse"));
            if (name == QLatin1String("pattern") || placedGradient)
                patterns.insert(xml.attributes().value(QLatin1String("id")).toString());
            if (maskDepth > 0) {
                if (name == QLatin1String("image"))
                    ++pictures;
                else if (name == QLatin1String("rect"))
                    ++rects;
                else if (name != QLatin1String("g"))
                    ++shapes;
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    references = references || (a.qualifiedName() != QLatin1String("filter")
                                                && a.value().contains(QLatin1String("url(")));
                    // A picture's mask holds groups that only place it.
                    placing = placing && (name != QLatin1String("g") || a.qualifiedName() == QLatin1String("transform")
                                          || a.qualifiedName() == QLatin1String("id"));
                }
            }
            if (name == QLatin1String("mask") && maskDepth == 0) {
                mask = xml.attributes().value(QLatin1String("id")).toString();
                maskDepth = depth;
                shapes = pictures = rects = 0;
                references = false;
                placing = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == maskDepth) {
                // One picture is a picture's mask; one rectangle painted
                // plainly an even translucency.
                const bool picture = pictures == 1 && rects == 0 && shapes == 0 && placing && !references;
                const bool even = rects == 1 && pictures == 0 && shapes == 0 && !references;
                if (!picture && !even && !mask.isEmpty())
                    masks.insert(mask);
                maskDepth = 0;
            }
            if (depth == 2 && defsBegin >= 0) {
                const QStringRef defs = svg.midRef(int(defsBegin), int(xml.characterOffset() - defsBegin));
                definitions += defs.left(defs.lastIndexOf(QLatin1Char('>')) + 1);
                defsBegin = -1;
            }
            --depth;
        }
        before = xml.characterOffset();
    }
    if (xml.hasError())
        error = readerError(xml);
    return masks;
}

SvgPartPictures::Result SvgPartPictures::apply(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error,
                                               const std::function<bool()> &stop)
{
    out.clear();
    if (!svg.contains("<pattern") && !svg.contains("<mask") && !svg.contains("Gradient"))
        return Result::Unchanged;
    // The reader's offsets count characters: both passes read one string.
    const QString text = QString::fromUtf8(svg);
    QSet<QString> patterns;
    QString definitions;
    const QSet<QString> masks = shapeMasks(text, patterns, definitions, error);
    if (!error.isEmpty())
        return Result::Unreadable;
    if (patterns.isEmpty() && masks.isEmpty())
        return Result::Unchanged;

    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(false);
    std::vector<QTransform> transforms{QTransform()};
    QRectF sheet(0, 0, 14400, 14400);
    int definitionDepth = 0, depth = 0, drawn = 0;
    qint64 before = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringRef name = xml.qualifiedName();
            if (depth == 0 && name == QLatin1String("svg")) {
                // What the pages can show: the root's view box.
                const QRectF box = SvgPageClip::viewBox(attributes.value(QLatin1String("viewBox")).toLatin1());
                if (!box.isNull())
                    sheet = box;
            }
            bool unreadable = false;
            if (definitionDepth == 0 && !isDefinition(name) && name != QLatin1String("svg")) {
                for (const char *paint : {"fill", "stroke"})
                    for (const QString &id : references(attributes, paint))
                        unreadable = unreadable || patterns.contains(id);
                for (const QString &id : references(attributes, "mask"))
                    unreadable = unreadable || masks.contains(id);
            }
            if (unreadable && stop && stop()) {
                out.clear();
                error = QStringLiteral("the parts of the drawing the suite cannot read were drawn as pictures");
                return Result::Stopped;
            }
            if (unreadable) {
                const qint64 begin = tagStart(text, before);
                xml.skipCurrentElement();
                QString part = text.mid(int(begin), int(xml.characterOffset() - begin));
                part.truncate(part.lastIndexOf(QLatin1Char('>')) + 1);
                const QTransform &around = transforms.back();
                const double perUnit = kDotsPerInch / 72.0 * std::sqrt(std::abs(around.determinant()));
                QRectF ink;
                QByteArray png;
                bool invertible = false;
                const QRectF area = around.inverted(&invertible).mapRect(sheet);
                if (!invertible || area.isEmpty()) {
                    ++drawn; // drawn nowhere: it is left out
                    break;
                }
                if (!drawPart(definitions, part, perUnit > 0 ? perUnit : kDotsPerInch / 72.0, area, ink, png)) {
                    error = QStringLiteral("a part painted with a pattern or a mask could not be drawn");
                    out.clear();
                    return Result::Unreadable;
                }
                if (!png.isEmpty()) {
                    writer.writeEmptyElement(QStringLiteral("image"));
                    writer.writeAttribute(QStringLiteral("x"), QString::number(ink.x(), 'g', 10));
                    writer.writeAttribute(QStringLiteral("y"), QString::number(ink.y(), 'g', 10));
                    writer.writeAttribute(QStringLiteral("width"), QString::number(ink.width(), 'g', 10));
                    writer.writeAttribute(QStringLiteral("height"), QString::number(ink.height(), 'g', 10));
                    writer.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
                    writer.writeAttribute(QStringLiteral("xlink:href"),
                                          QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
                }
                ++drawn;
                break;
            }
            ++depth;
            if (definitionDepth == 0 && isDefinition(name))
                definitionDepth = depth;
            QTransform own;
            if (!SvgImageMasks::parseTransform(attributes.value(QLatin1String("transform")).toString(), own))
                own = QTransform();
            transforms.push_back(own * transforms.back());
            writer.writeStartElement(name.toString());
            writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == definitionDepth)
                definitionDepth = 0;
            --depth;
            transforms.pop_back();
            writer.writeEndElement();
            break;
        default:
            SvgImageMasks::copyOtherToken(xml, writer);
            break;
        }
        before = xml.characterOffset();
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
    if (drawn == 0) {
        out.clear();
        return Result::Unchanged;
    }
    return Result::Drawn;
}
