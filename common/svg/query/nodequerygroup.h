#pragma once

#include "common/svg/query/nodequerybase.h"

// A query made of child queries.
class NodeQueryGroup : public NodeQueryBase {
public:
    NodeQueryGroup(std::vector<std::shared_ptr<INodeQuery>> children, Operator op)
        : NodeQueryBase(op), childQueries(std::move(children))
    {
    }
    bool isGroup() const override { return true; }
    ProcessQueryCategories::Process_Query_Categories category() const override
    {
        return ProcessQueryCategories::Process_Query_Categories::QueryComplex;
    }
    InfoNode info() const override;
    QString defaultProcessName() const override;
    virtual QString separator() const = 0;
    std::vector<std::shared_ptr<INodeQuery>> children() const { return childQueries; }

protected:
    // The result for the operator: the matched nodes for Equal, the rest of
    // the selection for NotEqual, nothing (and a message naming the class)
    // for any other operator.
    NodeSet byOperator(const NodeSet &selection, NodeSet matched, const char *className) const;

    std::vector<std::shared_ptr<INodeQuery>> childQueries;
};
