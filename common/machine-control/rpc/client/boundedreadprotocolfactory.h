#pragma once

#include <thrift/protocol/TProtocol.h>

#include <cstdint>
#include <memory>

// Makes the binary protocol under a BoundedReadProtocol for each connection a
// server serves: a peer's strings get room as their bytes arrive, and the
// lists of one call claim bounded room, whatever the peer announces.
class BoundedReadProtocolFactory : public apache::thrift::protocol::TProtocolFactory
{
public:
    // maxBytes: the longest string or binary; maxEntries: the most entries of
    // one container; maxContainerRoom: the room the containers of one message
    // may claim together, in bytes.
    BoundedReadProtocolFactory(int32_t maxBytes, int32_t maxEntries, int64_t maxContainerRoom);

    std::shared_ptr<apache::thrift::protocol::TProtocol> getProtocol(
        std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

private:
    int32_t m_maxBytes;
    int32_t m_maxEntries;
    int64_t m_maxContainerRoom;
};
