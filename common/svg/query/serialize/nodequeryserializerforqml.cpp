/*
 * Flattens the description tree of a query into a run of sibling entry elements, depth first, with
 * brackets and joining signs as entries of their own. The result has no common root element, and a
 * null query gives empty text.
 */
#include "common/svg/query/serialize/nodequeryserializerforqml.h"

namespace {
void writeString(QXmlStreamWriter &writer, const QString &value)
{
    writer.writeStartElement(QStringLiteral("entry"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("string"));
    writer.writeAttribute(QStringLiteral("value"), value);
    writer.writeEndElement();
}
} // namespace

QString NodeQuerySerializerForQml::serialize(const std::shared_ptr<INodeQuery> &query)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writeQuery(query, writer);
    return text;
}

void NodeQuerySerializerForQml::writeQuery(const std::shared_ptr<INodeQuery> &query, QXmlStreamWriter &writer)
{
    if (query)
        writeEntries(query->info(), writer);
}

void NodeQuerySerializerForQml::writeEntries(const INodeQuery::InfoNode &info, QXmlStreamWriter &writer)
{
    // Only a node with several children gets brackets, so a container around a single images query
    // gives just the images entry.
    const bool bracketed = info.children.size() > 1;
    const bool isIntersection = info.name == QLatin1String("intersection");
    const bool isUnion = info.name == QLatin1String("union");
    if (bracketed)
        writeString(writer, QString(QChar(0x2768)));
    // Containers and groups show through their brackets and signs alone. An intersection of two
    // leaves becomes five entries: opening bracket, first leaf, plus sign, second leaf, closing
    // bracket.
    if (info.name != QLatin1String("container") && !isIntersection && !isUnion) {
        writer.writeStartElement(QStringLiteral("entry"));
        writer.writeAttribute(QStringLiteral("type"), info.name);
        for (const auto &attribute : info.attributes)
            writer.writeAttribute(attribute.first, attribute.second);
        writer.writeEndElement();
    }
    bool first = true;
    for (const auto &child : info.children) {
        if (!first && (isIntersection || isUnion))
            writeString(writer, isIntersection ? QStringLiteral("+") : QStringLiteral(","));
        first = false;
        writeEntries(child, writer);
    }
    if (bracketed)
        writeString(writer, QString(QChar(0x2769)));
}
