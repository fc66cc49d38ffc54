/*
 * Turns message bytes into hex text and back, captures what generated code writes, and opens
 * loopback connections for real calls. Encoder and Connection both keep one plain binary protocol
 * and wrap it in a multiplexing layer for each service name asked for. Clients made from one
 * Connection therefore share its socket and must take turns.
 */
#pragma once

// Small helpers of the interface wire tests: message bytes as hex, an
// in-memory encoder, and a client connection to a peer on loopback.
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <memory>
#include <string>

namespace wiretest {

// The loop variable is unsigned so that a byte such as 0xff gives the indexes 15 and 15; a
// negative char would index outside the digits.
inline std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes two digits at a time and drops an odd last one, so "1b0" gives the single byte 0x1b. stoi
// throws on a pair that does not start like a number.
inline std::string unhex(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out += char(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

struct Encoder
{
    std::shared_ptr<apache::thrift::transport::TMemoryBuffer> buffer =
        std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    // Must stay declared after buffer, which its initializer uses.
    std::shared_ptr<apache::thrift::protocol::TBinaryProtocol> protocol =
        std::make_shared<apache::thrift::protocol::TBinaryProtocol>(buffer);
    std::shared_ptr<apache::thrift::protocol::TProtocol> service(const std::string& name)
    {
        return std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(protocol, name);
    }
    std::string bytes() { return buffer->getBufferAsString(); }
};

struct Connection
{
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    std::shared_ptr<apache::thrift::protocol::TBinaryProtocol> protocol;

    explicit Connection(int port)
    {
        socket = std::make_shared<apache::thrift::transport::TSocket>("127.0.0.1", port);
        socket->setConnTimeout(5000);
        socket->setRecvTimeout(5000);
        socket->setSendTimeout(5000);
        protocol = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(socket);
        socket->open();
    }
    template <typename Client> Client client(const std::string& service)
    {
        return Client(std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(protocol, service));
    }
};

} // namespace wiretest
