/*
 * Builds two texts for a material preset: a process list from the columns of an entry, and a hatch
 * list rewritten from its own XML. In both, attributes pass through a QMap, which sorts them by
 * name, so equal settings give equal text in whatever order they arrive.
 */
#include "common/machine-control/machinelist/presetprocesswriter.h"

#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString PresetProcessWriter::processListXml(const EntryStructure &process)
{
    // Keyed by column name: should a name occur twice, the later column's value is kept.
    QMap<QString, QString> attributes;
    for (const EntryColumn &column : process)
        attributes.insert(column.name, column.value.toString());
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("list"));
    writer.writeStartElement(QStringLiteral("process"));
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        writer.writeAttribute(it.key(), it.value());
    writer.writeEmptyElement(QStringLiteral("query"));
    writer.writeEmptyElement(QStringLiteral("objects"));
    // Closes process only; the list element is closed by writeEndDocument, which ends every
    // element still open.
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

QString PresetProcessWriter::hatchListXml(const QString &hatchText)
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
            // Attributes in a fixed (ascending) order.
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
    // An unclosed tag may be noticed only after earlier elements were written, so the partial text
    // is given up.
    if (reader.hasError())
        return QString();
    writer.writeEndDocument();
    return out;
}
