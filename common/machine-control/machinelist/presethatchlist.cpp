/*
 * Brings a hatch list text into one stored form by copying it token by token from an XML reader to
 * a writer, so that texts differing only in attribute order or in blanks between elements come out
 * equal.
 */
#include "common/machine-control/machinelist/presethatchlist.h"

#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString PresetHatchList::canonicalXml(const QString &hatchText)
{
    if (hatchText.trimmed().isEmpty())
        return QString();
    QXmlStreamReader reader(hatchText);
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(false);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.name().toString());
            // QMap iterates in key order, so attributes read as z, b are written as b, z.
            QMap<QString, QString> attributes;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                attributes.insert(attribute.name().toString(), attribute.value().toString());
            for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
                writer.writeAttribute(it.key(), it.value());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    // After an error out holds only part of the list, so it is dropped whole.
    if (reader.hasError())
        return QString();
    writer.writeEndDocument();
    return out;
}
