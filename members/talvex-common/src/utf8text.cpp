#include "members/talvex-common/src/utf8text.h"

#include <cstdint>
#include <cstring>

namespace talvex {

namespace {

// Length of the valid sequence starting at `i`, or the length of the maximal
// invalid subpart as a negative number.
int sequence_length(std::string_view s, size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return 1;
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k <= need; ++k) {
        if (i + k >= s.size())
            return -k;
        const auto b = static_cast<unsigned char>(s[i + k]);
        const unsigned char l = k == 1 ? lo : 0x80;
        const unsigned char h = k == 1 ? hi : 0xBF;
        if (b < l || b > h)
            return -k;
    }
    return need + 1;
}

// The end of the run of ASCII bytes from `i` on (eight bytes at a time).
size_t ascii_end(std::string_view s, size_t i)
{
    while (s.size() - i >= 8) {
        uint64_t eight;
        std::memcpy(&eight, s.data() + i, sizeof eight);
        if (eight & 0x8080808080808080ull)
            break;
        i += 8;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

std::string sanitize_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    // Valid bytes are copied a run at a time: from `kept` up to the next
    // invalid part, which becomes one replacement character.
    size_t i = 0, kept = 0;
    while ((i = ascii_end(bytes, i)) < bytes.size()) {
        const int n = sequence_length(bytes, i);
        if (n > 0) {
            i += static_cast<size_t>(n);
            continue;
        }
        out.append(bytes.substr(kept, i - kept));
        out.append("\xEF\xBF\xBD");
        i += static_cast<size_t>(-n);
        kept = i;
    }
    out.append(bytes.substr(kept));
    return out;
}

bool is_valid_utf8(std::string_view bytes)
{
    size_t i = 0;
    while ((i = ascii_end(bytes, i)) < bytes.size()) {
        const int n = sequence_length(bytes, i);
        if (n < 0)
            return false;
        i += static_cast<size_t>(n);
    }
    return true;
}

} // namespace talvex
