/*
 * Builds a zip archive in memory in one pass over the entries. Each entry's header, name and bytes
 * go straight to the output while its directory record gathers in a second string, which is
 * appended after the last entry and closed by the end record. Numbers pass through put16, so they
 * come out low byte first whatever the host's byte order. An empty list gives just the 22-byte end
 * record.
 */
#include "tests/support/fakecontroller/storedzip.h"

#include <cstdint>

namespace talvex::test {

namespace {

uint32_t crc32(const std::string& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The fields the local header and the directory entry share: version 1.0
// needed, no flags, stored, 1 Jan 2020 00:00, checksum, sizes, name length,
// no extra field.
void putEntryFields(std::string& out, uint32_t crc, uint32_t size, uint32_t nameSize)
{
    put16(out, 10);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    // Years count from 1980 above bit 9, months from bit 5: 2020 gives 40.
    put16(out, (40 << 9) | (1 << 5) | 1);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, nameSize);
    put16(out, 0);
}

} // namespace

std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string out, directory;
    for (const auto& [name, content] : entries) {
        // Taken before the header is appended. After a first entry "a" holding "hi", the second
        // starts at 30 + 1 + 2 = 33.
        const uint32_t offset = uint32_t(out.size());
        const uint32_t crc = crc32(content);
        put32(out, 0x04034b50);
        putEntryFields(out, crc, uint32_t(content.size()), uint32_t(name.size()));
        out += name;
        out += content;
        put32(directory, 0x02014b50);
        put16(directory, 20); // made by version 2.0
        putEntryFields(directory, crc, uint32_t(content.size()), uint32_t(name.size()));
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    const uint32_t directoryOffset = uint32_t(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, uint32_t(entries.size()));
    put16(out, uint32_t(entries.size()));
    put32(out, uint32_t(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

} // namespace talvex::test
