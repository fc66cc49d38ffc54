/*
 * Converts queries to XML and back, either as text or within a larger document through a reader or
 * writer owned by the caller. The reading side works from InfoNode trees: deserialize fills one,
 * and the create functions expect it complete, with its children attached. Reading can return
 * null, both for a query that is absent and for one that could not be built.
 */
#pragma once

#include "common/svg/query/serialize/inodequeryserializer.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <deque>

// The stored XML form of a node query, written and read back.
class NodeQuerySerializerXml : public INodeQuerySerializer {
public:
    // Deepest element nesting of a stored query that is read; a deeper query
    // is refused (null).
    static constexpr int maxNestingDepth = 256;

    QString serialize(const std::shared_ptr<INodeQuery> &query) override;
    void writeQuery(const std::shared_ptr<INodeQuery> &query, QXmlStreamWriter &writer);
    void writeInfo(const INodeQuery::InfoNode &info, QXmlStreamWriter &writer);

    std::shared_ptr<INodeQuery> deserialize(QXmlStreamReader &reader);
    std::shared_ptr<INodeQuery> deserialize(const QString &text);
    std::shared_ptr<INodeQuery> readQuery(QXmlStreamReader &reader) { return deserialize(reader); }

    // Calls the create functions below, which come back to it for nested queries through
    // buildChildren.
    std::shared_ptr<INodeQuery> createQueryFromInfo(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryContainer(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryIntersect(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryUnion(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryAttributeColor(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryAttributeStrokeWidth(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryIsImage(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryAll(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQuerySelection(const INodeQuery::InfoNode &info);
    std::shared_ptr<INodeQuery> createNodeQueryPastedItems(const INodeQuery::InfoNode &info);

    static QString attributeValue(const INodeQuery::InfoNode &info, const QString &name);
    static INodeQuery::InfoNode infoFromElement(const QXmlStreamReader &reader);

private:
    std::vector<std::shared_ptr<INodeQuery>> buildChildren(const INodeQuery::InfoNode &info);

    // Levels of siblings still being read, the innermost last. It is reset at the start of each
    // deserialize call, so one object must not read two queries at the same time.
    std::deque<std::vector<INodeQuery::InfoNode>> parseStack;
};
