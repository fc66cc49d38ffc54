/*
 * Holds a shared query and answers most questions with that query's own answers, so callers need
 * not unwrap it first. The held query may be null, and the forwarding methods check for that.
 */
#pragma once

#include "common/svg/query/inodequery.h"

// Wraps the query of a process; containers never nest.
class NodeQueryContainer : public INodeQuery {
public:
    explicit NodeQueryContainer(std::shared_ptr<INodeQuery> query);

    QString typeName() const override { return QStringLiteral("container"); }
    bool isGroup() const override { return false; }
    bool isSelectionQuery() const override { return inner && inner->isSelectionQuery(); }
    ProcessQueryCategories::Process_Query_Categories category() const override;
    InfoNode info() const override;
    // The name lives in the inner query, so it is shared with other holders of that query.
    QString customName() const override { return inner ? inner->customName() : QString(); }
    void setCustomName(const QString &name) override;
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const override;
    QString defaultProcessName() const override;
    std::shared_ptr<INodeQuery> query() const { return inner; }

private:
    std::shared_ptr<INodeQuery> inner;
};
