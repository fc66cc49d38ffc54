#include "common/machine-control/rpc/client/sequencecheckingprotocol.h"

#include <thrift/TApplicationException.h>

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;

SequenceCheckingProtocol::SequenceCheckingProtocol(std::shared_ptr<TProtocol> protocol)
    : TProtocolDecorator(std::move(protocol))
{
}

uint32_t SequenceCheckingProtocol::writeMessageBegin_virt(const std::string &name, const TMessageType messageType,
                                                          const int32_t seqid)
{
    m_sent = seqid;
    return TProtocolDecorator::writeMessageBegin_virt(name, messageType, seqid);
}

uint32_t SequenceCheckingProtocol::readMessageBegin_virt(std::string &name, TMessageType &messageType, int32_t &seqid)
{
    const uint32_t bytes = TProtocolDecorator::readMessageBegin_virt(name, messageType, seqid);
    if (seqid != m_sent)
        throw TApplicationException(TApplicationException::BAD_SEQUENCE_ID,
                                    "The machine answered call " + std::to_string(m_sent) + " with sequence id "
                                        + std::to_string(seqid));
    return bytes;
}
