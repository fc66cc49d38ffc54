/*
 * Wraps a Thrift protocol so that sizes announced by a message cannot by themselves make the
 * reader take much memory. Strings are checked against a limit and grown only as their bytes
 * arrive, while containers add their estimated room to one total per message. That total restarts
 * in readMessageBegin_virt, so each message has to be begun through this object. String bodies
 * come straight from the transport, which requires the wrapped protocol to use the binary layout
 * of a four-byte length followed by raw bytes.
 */
#include "common/machine-control/rpc/client/boundedreadprotocol.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>

#include <algorithm>

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using namespace apache::thrift::protocol; // the type codes

namespace {
// The first piece read; every later one as large as what came before, so
// that a large archive is read in few steps and at most twice the bytes that
// arrived are ever held.
constexpr uint32_t firstPiece = 64 * 1024;
} // namespace

BoundedReadProtocol::BoundedReadProtocol(std::shared_ptr<TProtocol> protocol, int32_t maxBytes,
                                         int64_t maxContainerRoom)
    : TProtocolDecorator(std::move(protocol)), m_maxBytes(maxBytes), m_maxContainerRoom(maxContainerRoom)
{
}

int64_t BoundedReadProtocol::roomOf(TType type)
{
    switch (type) {
    case T_BOOL:
    case T_BYTE:
        return 1;
    case T_I16:
        return 2;
    case T_I32:
        return 4;
    case T_I64:
    case T_DOUBLE:
        return 8;
    case T_STRING:
        return int64_t(sizeof(std::string));
    case T_LIST:
    case T_SET:
    case T_MAP:
        return 48;
    default:
        // A record: more than the largest of our interfaces takes.
        return 512;
    }
}

// Runs as soon as a container's header is read, so the exception comes before the caller learns
// the size and can reserve for it. A list of 1,000,000 T_I64 entries claims 8,000,000 bytes.
// Nested containers add their own entries when their headers are read. A limit of zero or less
// turns the check off.
void BoundedReadProtocol::claim(uint32_t entries, int64_t entryRoom)
{
    if (m_skipping > 0 || m_maxContainerRoom <= 0)
        return;
    m_containerRoom += int64_t(entries) * entryRoom;
    if (m_containerRoom > m_maxContainerRoom)
        throw TProtocolException(TProtocolException::SIZE_LIMIT,
                                 "The containers of the message claim more room than allowed");
}

uint32_t BoundedReadProtocol::readListBegin_virt(TType &elemType, uint32_t &size)
{
    const uint32_t result = TProtocolDecorator::readListBegin_virt(elemType, size);
    claim(size, roomOf(elemType));
    return result;
}

uint32_t BoundedReadProtocol::readSetBegin_virt(TType &elemType, uint32_t &size)
{
    const uint32_t result = TProtocolDecorator::readSetBegin_virt(elemType, size);
    claim(size, roomOf(elemType));
    return result;
}

uint32_t BoundedReadProtocol::readMapBegin_virt(TType &keyType, TType &valType, uint32_t &size)
{
    const uint32_t result = TProtocolDecorator::readMapBegin_virt(keyType, valType, size);
    claim(size, roomOf(keyType) + roomOf(valType));
    return result;
}

// Skipped containers are not stored, so they claim no room; strings inside them still pass through
// the limited reads of this object. The count must go back down on an exception too, or later
// containers would go unchecked.
uint32_t BoundedReadProtocol::skip_virt(TType type)
{
    ++m_skipping;
    try {
        const uint32_t result = TProtocol::skip_virt(type);
        --m_skipping;
        return result;
    } catch (...) {
        --m_skipping;
        throw;
    }
}

uint32_t BoundedReadProtocol::readMessageBegin_virt(std::string &name, TMessageType &messageType, int32_t &seqid)
{
    m_containerRoom = 0;
    // The binary protocol's message header, strict or of the older form
    // without a version.
    int32_t first = 0;
    uint32_t result = readI32(first);
    // The strict form sets the top bit, making the number negative: 0x80010001 is version 1 with
    // message type 1. Otherwise the number is already the length of the name, and the type follows
    // the name as a byte.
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
        // Pieces for 300 KiB are 64, 64, 128 and 44 KiB. When the data ends early, readAll throws
        // before the next piece is allocated.
        const uint32_t piece = std::min(total - have, std::max(firstPiece, have));
        str.resize(have + piece);
        getTransport()->readAll(reinterpret_cast<uint8_t *>(&str[have]), piece);
        have += piece;
    }
    return total;
}
