#include "members/talvex-print-api/src/svg_prep/numbertext.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace talvex::svg {

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr uint64_t kExactIntegers = uint64_t(1) << 53;

const char* read_general(const char* b, const char* e, double& value)
{
    double v = 0;
    const auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p == b)
        return nullptr;
    value = v;
    return p;
}

} // namespace

const char* read_number(const char* b, const char* e, double& value)
{
    // The numbers of drawings are mostly short decimals without an
    // exponent: up to 19 digits fit an integer, and one of up to 2^53 over
    // a power of ten up to 10^22 is two exact doubles, whose quotient is
    // rounded once, correctly, as the general reader rounds. Everything
    // else goes to the general reader.
    const char* p = b;
    const bool negative = p < e && *p == '-';
    if (negative)
        ++p;
    uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; p < e && unsigned(*p - '0') < 10; ++p, ++digits)
        mantissa = mantissa * 10 + unsigned(*p - '0');
    if (p < e && *p == '.') {
        ++p;
        for (; p < e && unsigned(*p - '0') < 10; ++p, ++digits, ++decimals)
            mantissa = mantissa * 10 + unsigned(*p - '0');
    }
    if (digits == 0 || digits > 19 || mantissa > kExactIntegers || decimals > 22 || (p < e && (*p == 'e' || *p == 'E')))
        return read_general(b, e, value);
    const double v = double(mantissa) / kExactPowers[decimals];
    value = negative ? -v : v;
    return p;
}

} // namespace talvex::svg
