/*
 * Assembles DNS messages byte by byte in network order. The record builders return a Rec whose
 * data is already encoded; response() writes a header with counts taken from its lists, then the
 * records section by section. Names are written in full without compression pointers, so a test
 * that needs pointers or false counts has to supply or patch those bytes itself.
 */
#pragma once

// Builds mDNS answer datagrams for the tests and the fuzz corpus.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace MdnsTestPackets {

inline void put16(std::vector<uint8_t> &out, uint16_t v)
{
    // High byte first: port 9191 (0x23E7) becomes 0x23, 0xE7.
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

inline void putName(std::vector<uint8_t> &out, const std::string &name)
{
    std::size_t start = 0;
    // Each label gets a length byte in front: "m.local" becomes 1, m, 5, local and the closing 0.
    // Every dot splits, even one inside an instance name, and an empty label writes a 0 that ends
    // the name early.
    while (start < name.size()) {
        std::size_t dot = name.find('.', start);
        if (dot == std::string::npos)
            dot = name.size();
        out.push_back(uint8_t(dot - start));
        out.insert(out.end(), name.begin() + long(start), name.begin() + long(dot));
        start = dot + 1;
    }
    out.push_back(0);
}

struct Rec
{
    std::string name;
    uint16_t type;
    std::vector<uint8_t> data;
    uint32_t ttl = 120;   // 0: a goodbye
};

inline Rec ptr(const std::string &instance, const std::string &service = "_talvexengraver._tcp.local")
{
    Rec r {service, 12, {}};
    putName(r.data, instance + "." + service);
    return r;
}

inline Rec srv(uint16_t port, const std::string &owner = "m._talvexengraver._tcp.local")
{
    Rec r {owner, 33, {}};
    // Priority and weight come before the port in SRV data, and the target host follows it.
    put16(r.data, 0);
    put16(r.data, 0);
    put16(r.data, port);
    putName(r.data, "m.local");
    return r;
}

inline Rec txt(const std::vector<std::string> &strings, const std::string &owner = "m._talvexengraver._tcp.local")
{
    Rec r {owner, 16, {}};
    for (const std::string &s : strings) {
        // The length is a single byte, so a string may have at most 255 bytes; "a=b" is stored as
        // 3, a, =, b.
        r.data.push_back(uint8_t(s.size()));
        r.data.insert(r.data.end(), s.begin(), s.end());
    }
    return r;
}

inline void putRecord(std::vector<uint8_t> &out, const Rec &r)
{
    putName(out, r.name);
    put16(out, r.type);
    put16(out, 1);
    // The 32-bit time to live goes out as two halves, high one first: 120 is written as 0, then
    // 120.
    put16(out, uint16_t(r.ttl >> 16));
    put16(out, uint16_t(r.ttl));
    put16(out, uint16_t(r.data.size()));
    out.insert(out.end(), r.data.begin(), r.data.end());
}

// A response with no question and the given records in the three sections.
inline std::vector<uint8_t> response(const std::vector<Rec> &answers, const std::vector<Rec> &authority = {},
                                     const std::vector<Rec> &additional = {}, uint16_t questions = 0)
{
    std::vector<uint8_t> out;
    put16(out, 0);
    // Flags of an authoritative response.
    put16(out, 0x8400);
    put16(out, questions);
    put16(out, uint16_t(answers.size()));
    put16(out, uint16_t(authority.size()));
    put16(out, uint16_t(additional.size()));
    for (uint16_t i = 0; i < questions; ++i) {
        putName(out, "_talvexengraver._tcp.local");
        put16(out, 12);
        put16(out, 1);
    }
    for (const Rec &r : answers)
        putRecord(out, r);
    for (const Rec &r : authority)
        putRecord(out, r);
    for (const Rec &r : additional)
        putRecord(out, r);
    return out;
}

inline std::vector<uint8_t> fullMachine(const std::string &instance = "Shop Engraver", uint16_t port = 9191)
{
    return response({ptr(instance)}, {srv(port)},
                    {txt({"serial_number=S1234", "machine_type=Lirra", "laser_type_1=CO2 50W",
                          "laser_type_2=Diode 10W", "ipv6=fe80::2", "field_width=24", "field_height=12"})});
}

// The records of a datagram as goodbyes (a time to live of 0).
inline std::vector<Rec> goodbyes(std::vector<Rec> records)
{
    // The list was passed by value, so the caller's records keep their time to live and can be
    // announced again.
    for (Rec &r : records)
        r.ttl = 0;
    return records;
}

} // namespace MdnsTestPackets
