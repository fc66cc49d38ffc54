#pragma once

#include <thrift/protocol/TProtocolDecorator.h>

#include <cstdint>
#include <memory>
#include <string>

// Sits on a connection's binary protocol: a reply whose sequence id is not
// that of the call just sent is no answer to it (a machine that mixes up its
// replies) and fails the call as a bad sequence id instead of being taken.
class SequenceCheckingProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    explicit SequenceCheckingProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol);

    uint32_t writeMessageBegin_virt(const std::string &name, const apache::thrift::protocol::TMessageType messageType,
                                    const int32_t seqid) override;
    uint32_t readMessageBegin_virt(std::string &name, apache::thrift::protocol::TMessageType &messageType,
                                   int32_t &seqid) override;

private:
    int32_t m_sent = 0;
};
