/*
 * Declares the contract for node queries: subclasses filter in doFilterSelection, and the
 * non-virtual matchingNodes calls that and then drops deleted nodes.
 */
#pragma once

#include "common/processquerycategories.h"

#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

class SNode;
class SvgDoc;

// A rule that picks nodes of a document. Shared, never copied.
class INodeQuery {
public:
    // Describes a query as a tree, with nested descriptions held by value in children.
    struct InfoNode {
        QString name;
        std::map<QString, QString> attributes;
        std::vector<InfoNode> children;
    };
    using NodeSet = std::set<SNode *>;

    virtual ~INodeQuery() = default;
    virtual QString typeName() const = 0;
    virtual bool isGroup() const = 0;
    virtual bool isSelectionQuery() const = 0;
    virtual ProcessQueryCategories::Process_Query_Categories category() const = 0;
    virtual InfoNode info() const = 0;
    virtual QString customName() const = 0;
    virtual void setCustomName(const QString &name) = 0;
    virtual NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const = 0;
    virtual QString defaultProcessName() const = 0;

    // The accepted nodes of the selection, without deleted ones.
    NodeSet matchingNodes(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const;
    // The trimmed custom name, unless that is blank or equals the trimmed default; then the
    // default exactly as the subclass gives it.
    QString displayName() const;
};
