#include "dashboard/ghostscript/svgpagepictures.h"
#include "dashboard/ghostscript/svgimagemasks.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool SvgPagePictures::apply(const QByteArray &svg, const QMap<int, Picture> &pictures, QByteArray &out, QString &error)
{
    out.clear();
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    int depth = 0, pageSetDepth = 0, pagesSeen = 0, replaced = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString name = xml.qualifiedName().toString();
            writer.writeStartElement(name);
            writer.writeAttributes(xml.attributes());
            if (name == QLatin1String("pageSet") && pageSetDepth == 0)
                pageSetDepth = depth;
            if (name != QLatin1String("page") || pageSetDepth == 0 || depth != pageSetDepth + 1)
                break;
            const auto picture = pictures.constFind(pagesSeen++);
            if (picture == pictures.constEnd())
                break;
            writer.writeEmptyElement(QStringLiteral("image"));
            writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
            writer.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
            writer.writeAttribute(QStringLiteral("width"), QString::number(picture->size.width(), 'g', 10));
            writer.writeAttribute(QStringLiteral("height"), QString::number(picture->size.height(), 'g', 10));
            writer.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
            writer.writeAttribute(QStringLiteral("xlink:href"),
                                  QStringLiteral("data:image/png;base64,") + QString::fromLatin1(picture->png.toBase64()));
            xml.skipCurrentElement();
            --depth;
            writer.writeEndElement();
            ++replaced;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == pageSetDepth)
                pageSetDepth = 0;
            --depth;
            writer.writeEndElement();
            break;
        default:
            SvgImageMasks::copyOtherToken(xml, writer);
            break;
        }
    }
    if (xml.hasError() || replaced != pictures.size()) {
        error = xml.hasError() ? QStringLiteral("unreadable SVG at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())
                               : QStringLiteral("the drawing has no page %1").arg(pictures.lastKey() + 1);
        out.clear();
        return false;
    }
    return true;
}
