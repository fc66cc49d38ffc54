#pragma once

#include "common/svg/query/inodequery.h"

// Turns a node query into text.
class INodeQuerySerializer {
public:
    virtual ~INodeQuerySerializer() = default;
    virtual QString serialize(const std::shared_ptr<INodeQuery> &query) = 0;
};
