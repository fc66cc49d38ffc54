#include "common/machine-control/rpc/client/sequencecheckingprotocol.h"

#include <thrift/TApplicationException.h>

#include <atomic>
#include <limits>

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;

SequenceCheckingProtocol::SequenceCheckingProtocol(std::shared_ptr<TProtocol> protocol)
    : TProtocolDecorator(std::move(protocol))
{
}

namespace {
// Ids are unique in the program, so that no answer that was meant for an
// earlier connection's call matches either.
int32_t nextSequenceId()
{
    static std::atomic<int32_t> last{0};
    int32_t id = last.load();
    int32_t next = 0;
    do
        next = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
    while (!last.compare_exchange_weak(id, next));
    return next;
}
} // namespace

uint32_t SequenceCheckingProtocol::writeMessageBegin_virt(const std::string &name, const TMessageType messageType,
                                                          const int32_t)
{
    m_sent = nextSequenceId();
    return TProtocolDecorator::writeMessageBegin_virt(name, messageType, m_sent);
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
