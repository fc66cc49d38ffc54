#pragma once

#include <thrift/protocol/TProtocolDecorator.h>

#include <cstdint>
#include <memory>
#include <string>

// Sits on a connection's binary protocol and reads strings, binaries and the
// names of replies so that the room for them grows with the bytes that
// arrive. The binary protocol makes room for the whole announced size before
// it reads a byte: a broken answer (or whatever else answers on the port, a
// web page) that announces close to a gigabyte in its first four bytes made
// the program take that much memory, to fail the call a moment later.
class BoundedReadProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    // maxBytes: the largest string or binary a reply may carry (0: no cap).
    BoundedReadProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol, int32_t maxBytes);

    // A reply's name is a method's name; no longer than this.
    static constexpr int32_t maxNameBytes = 4096;

    uint32_t readMessageBegin_virt(std::string &name, apache::thrift::protocol::TMessageType &messageType,
                                   int32_t &seqid) override;
    uint32_t readString_virt(std::string &str) override;
    uint32_t readBinary_virt(std::string &str) override;

private:
    uint32_t readSized(std::string &str, int32_t limit);
    uint32_t readBody(std::string &str, int32_t size, int32_t limit);

    int32_t m_maxBytes;
};
