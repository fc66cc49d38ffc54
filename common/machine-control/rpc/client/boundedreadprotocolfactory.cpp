#include "common/machine-control/rpc/client/boundedreadprotocolfactory.h"

#include "common/machine-control/rpc/client/boundedreadprotocol.h"

#include <thrift/protocol/TBinaryProtocol.h>

BoundedReadProtocolFactory::BoundedReadProtocolFactory(int32_t maxBytes, int32_t maxEntries, int64_t maxContainerRoom)
    : m_maxBytes(maxBytes), m_maxEntries(maxEntries), m_maxContainerRoom(maxContainerRoom)
{
}

std::shared_ptr<apache::thrift::protocol::TProtocol> BoundedReadProtocolFactory::getProtocol(
    std::shared_ptr<apache::thrift::transport::TTransport> transport)
{
    // Strict writes, and calls of the older form without a version read too,
    // as the library's own binary protocol factory does by default.
    return std::make_shared<BoundedReadProtocol>(
        std::make_shared<apache::thrift::protocol::TBinaryProtocol>(std::move(transport), m_maxBytes, m_maxEntries,
                                                                    false, true),
        m_maxBytes, m_maxContainerRoom);
}
