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
//
// It also keeps count of the room that the lists, sets and maps of one
// message make before their entries are read: the reader makes room for
// every announced entry at once, and an entry that is a record takes a few
// hundred bytes in memory and a single byte on the wire. A list of a million
// records announced in a few bytes (or a record in each entry of a list that
// announces a list again) took hundreds of megabytes before the call failed.
class BoundedReadProtocol : public apache::thrift::protocol::TProtocolDecorator
{
public:
    // maxBytes: the largest string or binary a reply may carry (0: no cap).
    // maxContainerRoom: the most room, in bytes, that the containers of one
    // message may claim together (0: no cap).
    BoundedReadProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol, int32_t maxBytes,
                        int64_t maxContainerRoom = 0);

    // The room an entry of the type is counted with: at least what any
    // value of our interfaces takes in memory.
    static int64_t roomOf(apache::thrift::protocol::TType type);

    // A reply's name is a method's name; no longer than this.
    static constexpr int32_t maxNameBytes = 4096;

    uint32_t readMessageBegin_virt(std::string &name, apache::thrift::protocol::TMessageType &messageType,
                                   int32_t &seqid) override;
    uint32_t readString_virt(std::string &str) override;
    uint32_t readBinary_virt(std::string &str) override;
    uint32_t readListBegin_virt(apache::thrift::protocol::TType &elemType, uint32_t &size) override;
    uint32_t readSetBegin_virt(apache::thrift::protocol::TType &elemType, uint32_t &size) override;
    uint32_t readMapBegin_virt(apache::thrift::protocol::TType &keyType, apache::thrift::protocol::TType &valType,
                               uint32_t &size) override;
    // A skipped value makes no room: its containers are not counted.
    uint32_t skip_virt(apache::thrift::protocol::TType type) override;

private:
    uint32_t readSized(std::string &str, int32_t limit);
    uint32_t readBody(std::string &str, int32_t size, int32_t limit);

    void claim(uint32_t entries, int64_t entryRoom);

    int32_t m_maxBytes;
    int64_t m_maxContainerRoom;
    int64_t m_containerRoom = 0; // claimed so far in the message being read
    int m_skipping = 0;
};
