/*
 * Builds a one-question DNS query and takes received datagrams apart. Record walking only steps
 * over names and hands out offsets into the datagram; names and TXT strings are decoded separately
 * from those offsets. That split matters because a compressed name may point anywhere in the
 * datagram, so decoding needs the whole of it and not just the record. Nothing is kept between
 * calls.
 */
#include "common/machine-control/mdns/mdnspacket.h"

#include <cstring>

namespace {

void write16(uint8_t *p, uint16_t value)
{
    p[0] = uint8_t(value >> 8);
    p[1] = uint8_t(value);
}

} // namespace

// The bound is exact for a name without a final dot: 12 header bytes, a length byte before the
// first label, one in place of each dot, the closing zero, and 4 bytes of type and class.
// "_x._tcp.local" has 13 characters and gives 12 + 15 + 4 = 31 bytes. After a -1 the buffer may be
// partly written.
int MdnsPacket::writeQuestion(uint8_t *buffer, std::size_t capacity, const std::string &name,
                              uint16_t recordType, uint16_t recordClass, uint16_t queryId)
{
    if (!buffer || capacity < name.size() + 18)
        return -1;
    write16(buffer, queryId);
    write16(buffer + 2, 0);   // flags: standard query
    write16(buffer + 4, 1);   // one question
    write16(buffer + 6, 0);
    write16(buffer + 8, 0);
    write16(buffer + 10, 0);
    std::size_t pos = 12;
    std::size_t start = 0;
    std::string text = name;
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // The "<=" lets an empty name, or one still ending in a dot, reach the length check as an
    // empty label and be refused. After the last label start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t dot = text.find('.', start);
        if (dot == std::string::npos)
            dot = text.size();
        const std::size_t length = dot - start;
        if (length == 0 || length > 63)
            return -1;
        buffer[pos++] = uint8_t(length);
        std::memcpy(buffer + pos, text.data() + start, length);
        pos += length;
        start = dot + 1;
    }
    buffer[pos++] = 0;
    write16(buffer + pos, recordType);
    write16(buffer + pos + 2, recordClass);
    pos += 4;
    return int(pos);
}

bool MdnsPacket::skipName(const uint8_t *data, std::size_t size, std::size_t &offset)
{
    std::size_t pos = offset;
    while (pos < size) {
        const uint8_t length = data[pos];
        // A pointer is always the last part of a name, so its two bytes end the name here without
        // being followed. On failure offset keeps its old value.
        if ((length & 0xC0) == 0xC0) {
            if (pos + 2 > size)
                return false;
            offset = pos + 2;
            return true;
        }
        if (length & 0xC0)
            return false;
        if (length == 0) {
            offset = pos + 1;
            return true;
        }
        pos += 1 + std::size_t(length);
    }
    return false;
}

bool MdnsPacket::decodeName(const uint8_t *data, std::size_t size, std::size_t offset,
                            std::string &out, std::size_t capacity)
{
    out.clear();
    std::size_t pos = offset;
    int pointers = 0;
    while (pos < size) {
        const uint8_t length = data[pos];
        if ((length & 0xC0) == 0xC0) {
            // The count of pointers is what ends a name whose pointers form a circle.
            if (pos + 2 > size || ++pointers > MaxPointers)
                return false;
            // The low 14 bits are an offset from the start of the datagram: C0 0C leads to byte
            // 12, just after the header.
            pos = (std::size_t(length & 0x3F) << 8) | data[pos + 1];
            continue;
        }
        if (length & 0xC0)
            return false;
        if (length == 0)
            return true;
        if (pos + 1 + length > size)
            return false;
        if (capacity == 0 || out.size() + length + 1 > capacity - 1)
            return false;
        out.append(reinterpret_cast<const char *>(data + pos + 1), length);
        out.push_back('.');
        pos += 1 + std::size_t(length);
    }
    return false;
}

int MdnsPacket::walkRecords(const uint8_t *data, std::size_t size, uint16_t queryId,
                            const std::function<void(const Record &)> &handler)
{
    if (!data || size < 12)
        return 0;
    const uint16_t id = read16(data);
    const uint16_t questions = read16(data + 4);
    const uint16_t counts[3] = {read16(data + 6), read16(data + 8), read16(data + 10)};
    // A queryId of 0 accepts datagrams with any id.
    if (questions > 1 || (queryId > 0 && id != queryId))
        return 0;

    std::size_t offset = 12;
    if (questions == 1) {
        if (!skipName(data, size, offset) || offset + 4 > size)
            return 0;
        offset += 4;
    }

    int handled = 0;
    const Section sections[3] = {Section::Answer, Section::Authority, Section::Additional};
    for (int s = 0; s < 3; ++s) {
        uint16_t read = 0;
        for (uint16_t i = 0; i < counts[s]; ++i) {
            const std::size_t nameOffset = offset;
            // The fixed part is 10 bytes: type 2, class 2, time to live 4 and data length 2.
            if (!skipName(data, size, offset) || offset + 10 > size)
                break;   // the fixed part does not fit: the section ends
            Record record;
            record.section = sections[s];
            record.nameOffset = nameOffset;
            record.nameLength = offset - nameOffset;
            record.type = read16(data + offset);
            record.rclass = read16(data + offset + 2);
            record.ttl = read32(data + offset + 4);
            record.dataLength = read16(data + offset + 8);
            record.dataOffset = offset + 10;
            offset = record.dataOffset + record.dataLength;
            // With offset now past the end, the next skipName fails. The section therefore counts
            // as incomplete and the later ones are not read.
            if (offset > size)
                continue;   // data runs past the end: skipped
            handler(record);
            ++handled;
            ++read;
        }
        if (read != counts[s])
            break;   // later sections are read only after a whole one
    }
    return handled;
}

int MdnsPacket::decodeTxt(const uint8_t *data, std::size_t size, std::size_t offset, std::size_t length,
                          const std::function<void(const std::string &, const std::string &)> &handler,
                          int maxStrings)
{
    // Testing offset first keeps size - offset from wrapping around.
    if (offset > size || length > size - offset)
        return 0;
    const std::size_t end = offset + length;
    std::size_t pos = offset;
    int strings = 0;
    while (pos < end && strings < maxStrings) {
        const std::size_t stringLength = data[pos];
        const std::size_t start = pos + 1;
        if (start + stringLength > end)
            break;
        pos = start + stringLength;
        ++strings;

        // Only the key is checked for printable characters, as the scan stops at the first "=";
        // the value may hold any bytes, further "=" included. A 7-byte string "port=80" gives key
        // "port" and value "80". Strings passed over here still count towards maxStrings and the
        // returned number.
        std::size_t separator = start;
        bool printable = true;
        while (separator < pos && data[separator] != '=') {
            if (data[separator] < 0x20 || data[separator] > 0x7E)
                printable = false;
            ++separator;
        }
        if (!printable || separator == pos || separator == start)
            continue;   // control bytes in the key, no "=", or an empty key
        handler(std::string(reinterpret_cast<const char *>(data + start), separator - start),
                std::string(reinterpret_cast<const char *>(data + separator + 1), pos - separator - 1));
    }
    return strings;
}
