#pragma once

#include "common/svg/nodes/groupnode.h"

#include <QMap>

// The document's definitions; paint servers and clip paths are found here by id.
class DefsNode : public GroupNode {
public:
    explicit DefsNode(SNode *parent = nullptr);
    SNode *clone(SNode *parent) const override;

    QMap<QString, SNode *> idMap;
};
