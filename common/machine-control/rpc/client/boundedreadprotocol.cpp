#include "common/machine-control/rpc/client/boundedreadprotocol.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>

#include <algorithm>

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;

namespace {
// The first piece read; every later one as large as what came before, so
// that a large archive is read in few steps and at most twice the bytes that
// arrived are ever held.
constexpr uint32_t firstPiece = 64 * 1024;
} // namespace

BoundedReadProtocol::BoundedReadProtocol(std::shared_ptr<TProtocol> protocol, int32_t maxBytes)
    : TProtocolDecorator(std::move(protocol)), m_maxBytes(maxBytes)
{
}

uint32_t BoundedReadProtocol::readMessageBegin_virt(std::string &name, TMessageType &messageType, int32_t &seqid)
{
    // The binary protocol's message header, strict or of the older form
    // without a version.
    int32_t first = 0;
    uint32_t result = readI32(first);
    if (first < 0) {
        if ((first & TBinaryProtocol::VERSION_MASK) != TBinaryProtocol::VERSION_1)
            throw TProtocolException(TProtocolException::BAD_VERSION, "Bad version identifier");
        messageType = TMessageType(first & 0x000000ff);
        result += readSized(name, maxNameBytes);
        result += readI32(seqid);
        return result;
    }
    result += readBody(name, first, maxNameBytes);
    int8_t type = 0;
    result += readByte(type);
    messageType = TMessageType(type);
    result += readI32(seqid);
    return result;
}

uint32_t BoundedReadProtocol::readString_virt(std::string &str)
{
    return readSized(str, m_maxBytes);
}

uint32_t BoundedReadProtocol::readBinary_virt(std::string &str)
{
    return readSized(str, m_maxBytes);
}

uint32_t BoundedReadProtocol::readSized(std::string &str, int32_t limit)
{
    int32_t size = 0;
    const uint32_t result = readI32(size);
    return result + readBody(str, size, limit);
}

uint32_t BoundedReadProtocol::readBody(std::string &str, int32_t size, int32_t limit)
{
    if (size < 0)
        throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
    if (limit > 0 && size > limit)
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
    str.clear();
    const uint32_t total = uint32_t(size);
    uint32_t have = 0;
    while (have < total) {
        const uint32_t piece = std::min(total - have, std::max(firstPiece, have));
        str.resize(have + piece);
        getTransport()->readAll(reinterpret_cast<uint8_t *>(&str[have]), piece);
        have += piece;
    }
    return total;
}
