#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The DNS message format as multicast DNS uses it: writing one question and
// walking the records of a received datagram. Every read is bounds-checked
// against the datagram.
class MdnsPacket
{
public:
    enum class Section { Question = 0, Answer = 1, Authority = 2, Additional = 3 };

    static constexpr uint16_t TypeA = 1;
    static constexpr uint16_t TypePtr = 12;
    static constexpr uint16_t TypeTxt = 16;
    static constexpr uint16_t TypeAaaa = 28;
    static constexpr uint16_t TypeSrv = 33;
    static constexpr uint16_t ClassIn = 1;
    static constexpr uint16_t UnicastResponse = 0x8000;
    static constexpr int MaxPointers = 16;
    static constexpr std::size_t MaxDatagram = 2048;

    // Writes a query with one question for name (e.g. "_x._tcp.local") into
    // buffer; returns its length, or -1 when it does not fit (the buffer must
    // hold the name's length plus 18 bytes) or a label is empty or too long.
    static int writeQuestion(uint8_t *buffer, std::size_t capacity, const std::string &name,
                             uint16_t recordType, uint16_t recordClass, uint16_t queryId);

    // Moves offset past the name that starts there (labels, or a pointer);
    // false when the name runs past the end or is malformed.
    static bool skipName(const uint8_t *data, std::size_t size, std::size_t &offset);

    // Decodes the name at offset as text, each label followed by ".", into out
    // (at most capacity - 1 characters), following at most MaxPointers
    // compression pointers. False when it is malformed, loops or does not fit.
    static bool decodeName(const uint8_t *data, std::size_t size, std::size_t offset,
                           std::string &out, std::size_t capacity);

    struct Record
    {
        Section section;
        uint16_t type;
        uint16_t rclass;
        uint32_t ttl;
        std::size_t nameOffset;
        std::size_t nameLength;
        std::size_t dataOffset;
        std::size_t dataLength;
    };

    // Walks the answer, authority and additional records of a datagram
    // (after its single question) and calls handler for each. Datagrams with
    // two or more questions, or whose id differs from a non-zero queryId,
    // are dropped. Returns the number of records handed on.
    static int walkRecords(const uint8_t *data, std::size_t size, uint16_t queryId,
                           const std::function<void(const Record &)> &handler);

    // Decodes the strings of a TXT record: key=value with a printable key;
    // at most maxStrings, stopping at a string that runs past the data.
    static int decodeTxt(const uint8_t *data, std::size_t size, std::size_t offset, std::size_t length,
                         const std::function<void(const std::string &key, const std::string &value)> &handler,
                         int maxStrings = 128);

    static uint16_t read16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }
    static uint32_t read32(const uint8_t *p)
    {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }
};
