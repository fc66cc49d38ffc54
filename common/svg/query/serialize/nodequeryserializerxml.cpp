/*
 * Writes a query as nested XML elements and builds it again from them. Writing walks the tree
 * returned by info(). Reading goes in two steps: deserialize first collects the elements into an
 * equal tree of InfoNode values, then createQueryFromInfo turns that tree into query objects,
 * calling itself through buildChildren for nested ones. Failures are logged and end in a null
 * query, so callers must check the result.
 */
#include "common/svg/query/serialize/nodequeryserializerxml.h"

#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/query/nodequerycontainer.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequeryisimage.h"
#include "common/svg/query/nodequerypasteditems.h"
#include "common/svg/query/nodequeryunion.h"

#include <QDebug>

// A null query gives empty text, without any element.
QString NodeQuerySerializerXml::serialize(const std::shared_ptr<INodeQuery> &query)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writeQuery(query, writer);
    return text;
}

void NodeQuerySerializerXml::writeQuery(const std::shared_ptr<INodeQuery> &query, QXmlStreamWriter &writer)
{
    if (query)
        writeInfo(query->info(), writer);
}

void NodeQuerySerializerXml::writeInfo(const INodeQuery::InfoNode &info, QXmlStreamWriter &writer)
{
    writer.writeStartElement(info.name);
    // Attributes have to come before the children: QXmlStreamWriter accepts them only directly
    // after the start of their element.
    for (const auto &attribute : info.attributes)
        writer.writeAttribute(attribute.first, attribute.second);
    for (const auto &child : info.children)
        writeInfo(child, writer);
    writer.writeEndElement();
}

// The reader must stand on a start element. Names are taken without their namespace prefix.
INodeQuery::InfoNode NodeQuerySerializerXml::infoFromElement(const QXmlStreamReader &reader)
{
    INodeQuery::InfoNode info;
    info.name = reader.name().toString();
    for (const auto &a : reader.attributes())
        info.attributes[a.name().toString()] = a.value().toString();
    return info;
}

// Reads up to the end tag of the container and leaves the reader there, so the caller can go on
// with what follows. The stack holds one level of siblings for each open kept element, plus a
// bottom level for the outermost one.
std::shared_ptr<INodeQuery> NodeQuerySerializerXml::deserialize(QXmlStreamReader &reader)
{
    // Drops what an earlier call left behind; the empty level added next receives the container
    // itself.
    parseStack.clear();
    parseStack.emplace_back();
    // Elements nested deeper than the limit are counted, not kept: the reader
    // still ends on the container's end tag, and the query is refused.
    int skippedDepth = 0;
    bool tooDeep = false;
    bool sawElement = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The stack holds one level more than there are open elements. The 256th nested
            // element finds 256 levels and is kept; the 257th finds 257 and is skipped, as is
            // everything inside it.
            if (skippedDepth > 0 || int(parseStack.size()) > maxNestingDepth) {
                ++skippedDepth;
                tooDeep = true;
                continue;
            }
            sawElement = true;
            // The element joins its siblings first, and only then is a new level opened for its
            // children; the end tag relies on this order.
            parseStack.back().push_back(infoFromElement(reader));
            parseStack.emplace_back();
        } else if (token == QXmlStreamReader::EndElement) {
            // Skipped elements added no level, so their end tags must not remove one.
            if (skippedDepth > 0) {
                --skippedDepth;
                continue;
            }
            // The finished level moves into its parent: a copy would make
            // the time grow with the square of the nesting.
            std::vector<INodeQuery::InfoNode> level = std::move(parseStack.back());
            parseStack.pop_back();
            // The bottom level is gone when the end tag belongs to an element that was opened
            // before this call.
            if (parseStack.empty()) {
                // An empty query element is how a process without a query is
                // written: no query, and nothing wrong.
                if (sawElement)
                    qCritical() << "Did not parse xml query correctly";
                return nullptr;
            }
            // The element now ending is the last one in the parent level, so the finished level
            // becomes its children.
            if (!parseStack.back().empty())
                parseStack.back().back().children = std::move(level);
            if (reader.name() == QLatin1String("container")) {
                // The whole query is refused, since one cut off at the limit could match other
                // nodes than the stored one.
                if (tooDeep) {
                    qCritical() << "Query nested deeper than" << maxNestingDepth << "levels is not read";
                    parseStack.clear();
                    return nullptr;
                }
                return createQueryFromInfo(parseStack.back().front());
            }
        }
    }
    // The loop also stops on malformed XML, because atEnd() is true after an error. Both ways of
    // getting here mean that no container was completed.
    if (reader.hasError())
        qCritical() << "Error deserializing xml data:" << reader.errorString();
    qCritical() << "Did not see final query tag while parsing";
    return nullptr;
}

// Expects text with a complete container element. Empty text, as written for a null query, is
// logged as an error and gives null.
std::shared_ptr<INodeQuery> NodeQuerySerializerXml::deserialize(const QString &text)
{
    QXmlStreamReader reader(text);
    return deserialize(reader);
}

// A missing attribute gives a null string, which operatorFromText reads as Equal and the attribute
// queries refuse as a value.
QString NodeQuerySerializerXml::attributeValue(const INodeQuery::InfoNode &info, const QString &name)
{
    auto it = info.attributes.find(name);
    return it == info.attributes.end() ? QString() : it->second;
}

// Chooses the factory by element name. The names must match what typeName() returns in the query
// classes, or a written query cannot be read back; a new query type needs a branch here. Attribute
// queries share one element name and are told apart by their "name" attribute.
std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createQueryFromInfo(const INodeQuery::InfoNode &info)
{
    const QString &n = info.name;
    if (n == QLatin1String("container"))
        return createNodeQueryContainer(info);
    if (n == QLatin1String("intersection"))
        return createNodeQueryIntersect(info);
    if (n == QLatin1String("union"))
        return createNodeQueryUnion(info);
    if (n == QLatin1String("attribute")) {
        const QString attr = attributeValue(info, QStringLiteral("name"));
        if (attr == QLatin1String("color"))
            return createNodeQueryAttributeColor(info);
        if (attr == QLatin1String("strokeWidth"))
            return createNodeQueryAttributeStrokeWidth(info);
        qCritical() << "Unknown attribute query:" << attr;
        return nullptr;
    }
    if (n == QLatin1String("images"))
        return createNodeQueryIsImage(info);
    if (n == QLatin1String("all"))
        return createNodeQueryAll(info);
    if (n == QLatin1String("selection"))
        return createNodeQuerySelection(info);
    if (n == QLatin1String("pasted"))
        return createNodeQueryPastedItems(info);
    qCritical() << "Unknown query:" << n;
    return nullptr;
}

// Children that cannot be built are left out, so three children with one unknown name give two
// queries, in their stored order. The callers thus have to handle an empty result.
std::vector<std::shared_ptr<INodeQuery>> NodeQuerySerializerXml::buildChildren(const INodeQuery::InfoNode &info)
{
    std::vector<std::shared_ptr<INodeQuery>> result;
    for (const auto &child : info.children)
        if (auto q = createQueryFromInfo(child))
            result.push_back(q);
    return result;
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryContainer(const INodeQuery::InfoNode &info)
{
    const auto children = buildChildren(info);
    if (children.empty()) {
        qCritical() << "Cannot create NodeQueryContainer with no children";
        return nullptr;
    }
    if (children.size() > 1)
        qWarning() << "Cannot create NodeQueryContainer with more than one child:" << int(children.size()) << "->"
                   << "Only the first child will be used";
    // The constructor unwraps a child that is itself a container.
    return std::make_shared<NodeQueryContainer>(children.front());
}

namespace {
// A group of the built children with the stored operator, or null (and the
// message) when no child could be built.
template <typename Group>
std::shared_ptr<INodeQuery> makeGroup(std::vector<std::shared_ptr<INodeQuery>> children, const QString &opText,
                                      const char *emptyMessage)
{
    if (children.empty()) {
        qCritical() << emptyMessage;
        return nullptr;
    }
    // An unknown operator text still creates the group, with Invalid; filtering then logs a
    // message and returns no nodes.
    return std::make_shared<Group>(std::move(children), NodeQueryBase::operatorFromText(opText));
}
} // namespace

// The children are built before the group, so an intersection whose children all fail gives null
// rather than one that accepts everything.
std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryIntersect(const INodeQuery::InfoNode &info)
{
    return makeGroup<NodeQueryIntersect>(buildChildren(info), attributeValue(info, QStringLiteral("operator")),
                                         "Cannot create NodeQueryIntersect with no children");
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryUnion(const INodeQuery::InfoNode &info)
{
    return makeGroup<NodeQueryUnion>(buildChildren(info), attributeValue(info, QStringLiteral("operator")),
                                     "Cannot create NodeQueryUnion with no children");
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryAttributeColor(const INodeQuery::InfoNode &info)
{
    const auto op = NodeQueryBase::operatorFromText(attributeValue(info, QStringLiteral("operator")));
    const QString value = attributeValue(info, QStringLiteral("value"));
    // An empty text would make an invalid QColor, so the query is refused before one is
    // constructed.
    if (value.isEmpty()) {
        qCritical() << "Cannot create NodeQueryAttributeColor with empty color";
        return nullptr;
    }
    return std::make_shared<NodeQueryAttributeColor>(QColor(value), op);
}

std::shared_ptr<INodeQuery>
NodeQuerySerializerXml::createNodeQueryAttributeStrokeWidth(const INodeQuery::InfoNode &info)
{
    const auto op = NodeQueryBase::operatorFromText(attributeValue(info, QStringLiteral("operator")));
    if (attributeValue(info, QStringLiteral("value")).isEmpty()) {
        qCritical() << "Cannot create NodeQueryAttributeStrokeWidth with empty line width";
        return nullptr;
    }
    return std::make_shared<NodeQueryAttributeStrokeWidth>(op);
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryIsImage(const INodeQuery::InfoNode &)
{
    return std::make_shared<NodeQueryIsImage>(NodeQueryBase::Equal);
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryAll(const INodeQuery::InfoNode &)
{
    return std::make_shared<NodeQueryAll>();
}

// Restores only the marker; the picked nodes are not part of the query's XML.
std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQuerySelection(const INodeQuery::InfoNode &)
{
    return std::make_shared<NodeQuerySelection>();
}

std::shared_ptr<INodeQuery> NodeQuerySerializerXml::createNodeQueryPastedItems(const INodeQuery::InfoNode &)
{
    return std::make_shared<NodeQueryPastedItems>();
}
