#pragma once

#include <thrift/protocol/TProtocolDecorator.h>

#include <cstdint>
#include <memory>
#include <string>

// Sits on a connection's binary protocol and numbers the calls: the
// generated client sends every call under the sequence id 0, so an answer
// that comes after its call was given up looked like the answer to the next
// one. Each call goes out under an id of its own, which the machine's reply
// carries back; a reply under another id is no answer to the call just sent
// (a late answer, or a machine that mixes up its replies) and fails the call
// as a bad sequence id instead of being taken.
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
