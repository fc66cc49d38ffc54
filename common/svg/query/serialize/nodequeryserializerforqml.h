#pragma once

#include "common/svg/query/serialize/inodequeryserializer.h"

#include <QXmlStreamWriter>

// A flat list of display tokens of a query for the process summary.
class NodeQuerySerializerForQml : public INodeQuerySerializer {
public:
    QString serialize(const std::shared_ptr<INodeQuery> &query) override;
    void writeQuery(const std::shared_ptr<INodeQuery> &query, QXmlStreamWriter &writer);
    void writeEntries(const INodeQuery::InfoNode &info, QXmlStreamWriter &writer);
};
