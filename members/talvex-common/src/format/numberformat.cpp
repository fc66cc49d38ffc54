#include "members/talvex-common/src/format/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <cmath>
#include <limits>
#include <system_error>

namespace talvex::format {
namespace {

// Shortest round-trip digits and decimal exponent of a finite value:
// value = 0.d1d2d3... x 10^point (point = position of the decimal point
// relative to the first digit).
struct Digits
{
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; "0" for zero
    int point = 1;       // number of digits before the decimal point
};

template <typename T>
Digits shortestDigits(T value)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    Digits d;
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    const int exponent = std::stoi(std::string(s.substr(e + 1)));
    for (char c : mantissa)
        if (c != '.')
            d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    d.point = exponent + 1;
    if (d.digits == "0")
        d.point = 1;
    return d;
}

std::string layoutFixed(const Digits &d, bool keepFraction)
{
    std::string out;
    if (d.negative)
        out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - n), '0');
        if (keepFraction)
            out += ".0";
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.point));
        out.push_back('.');
        out += d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string layoutExponent(const Digits &d)
{
    std::string out;
    if (d.negative)
        out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        out.push_back('.');
        out += d.digits.substr(1);
    }
    out.push_back('e');
    out += std::to_string(d.point - 1);
    return out;
}

template <typename T>
bool nonFinite(T value, std::string &out)
{
    if (std::isnan(value)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
        return true;
    }
    return false;
}

template <typename T>
std::string shortestImpl(T value)
{
    std::string out;
    if (nonFinite(value, out))
        return out;
    return layoutFixed(shortestDigits(value), false);
}

template <typename T>
std::string debugImpl(T value)
{
    std::string out;
    if (nonFinite(value, out))
        return out;
    const Digits d = shortestDigits(value);
    const T magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < static_cast<T>(1e-4) || magnitude >= static_cast<T>(1e16)))
        return layoutExponent(d);
    return layoutFixed(d, true);
}

// kk: the value lies in [10^(kk-1), 10^kk).
std::string jsonLayout(const Digits &d, int maxPoint, int minPoint)
{
    const int kk = d.point;
    if (d.digits == "0")
        return d.negative ? "-0.0" : "0.0";
    if (kk > minPoint && kk <= maxPoint)
        return layoutFixed(d, true);
    return layoutExponent(d);
}

template <typename I>
I saturate(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (t >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(t);
}

constexpr int kMaxQuickDecimals = 9;
constexpr double kPowersOfTen[kMaxQuickDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The digits of `n` written backwards so that they end at `end`, at least
// `width` of them (zeros in front); where they start.
template <typename U>
char* digits_back(char* end, U n, int width)
{
    char* p = end;
    while (n >= 100 || width > 2) {
        const auto pair = static_cast<unsigned>(n % 100);
        n /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
        width -= 2;
    }
    if (n >= 10 || width == 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * static_cast<unsigned>(n), 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return p;
}

} // namespace

std::string shortest(float value) { return shortestImpl(value); }
std::string shortest(double value) { return shortestImpl(value); }
std::string debug(float value) { return debugImpl(value); }
std::string debug(double value) { return debugImpl(value); }

std::string json_number(float value)
{
    std::string out;
    if (nonFinite(value, out))
        return out;
    return jsonLayout(shortestDigits(value), 13, -6);
}

std::string json_number(double value)
{
    std::string out;
    if (nonFinite(value, out))
        return out;
    return jsonLayout(shortestDigits(value), 16, -5);
}

char* fixed_to(char* first, char* last, double value, int decimals)
{
    if (std::isnan(value) || std::isinf(value)) {
        const std::string_view t = std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
        if (last - first < static_cast<std::ptrdiff_t>(t.size()))
            return nullptr;
        return std::copy(t.begin(), t.end(), first);
    }
    if (decimals < 0)
        decimals = 0;
    // A value that single precision holds times a power of ten up to 10^9
    // is exact in double precision (at most 24 + 21 bits of mantissa: 5^9
    // takes 21, the power's factors of two only move the point), so its
    // rounding to a whole number, ties to even, is that of the decimal
    // value; below 10^18 the whole number is written from its digits.
    // Every other value goes to the standard writer.
    if (decimals <= kMaxQuickDecimals && static_cast<double>(static_cast<float>(value)) == value) {
        const double scaled = std::fabs(value) * kPowersOfTen[decimals];
        if (scaled < 1e18) {
            auto n = static_cast<std::uint64_t>(scaled);
            const double rest = scaled - static_cast<double>(n);
            if (rest > 0.5 || (rest == 0.5 && (n & 1) != 0))
                ++n;
            // Written backwards: the fraction's digits, the point, then the
            // whole part and the sign.
            char text[32];
            char* const end = text + sizeof text;
            char* p = end;
            if (decimals > 0) {
                const auto unit = static_cast<std::uint64_t>(kPowersOfTen[decimals]);
                const std::uint64_t whole = decimals == 3 ? n / 1000 : n / unit;
                const std::uint64_t fraction = n - whole * unit;
                p = digits_back(p, static_cast<std::uint32_t>(fraction), decimals);
                *--p = '.';
                n = whole;
            }
            p = n <= 0xffffffffu ? digits_back(p, static_cast<std::uint32_t>(n), 1) : digits_back(p, n, 1);
            if (std::signbit(value))
                *--p = '-';
            const auto size = static_cast<std::size_t>(end - p);
            if (static_cast<std::size_t>(last - first) < size)
                return nullptr;
            std::memcpy(first, p, size);
            return first + size;
        }
    }
    const auto res = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    return res.ec == std::errc{} ? res.ptr : nullptr;
}

std::string fixed(double value, int decimals)
{
    char small[64];
    if (char* end = fixed_to(small, small + sizeof small, value, decimals))
        return std::string(small, end);
    // Large enough for any double in fixed notation (309 integer digits)
    // plus the requested decimals.
    std::string buf(static_cast<std::size_t>(330 + std::max(decimals, 0)), '\0');
    buf.resize(static_cast<std::size_t>(fixed_to(buf.data(), buf.data() + buf.size(), value, decimals) - buf.data()));
    return buf;
}

double round_half_away(double value) { return std::round(value); }
float round_half_away(float value) { return std::round(value); }

std::int32_t saturate_i32(double value) { return saturate<std::int32_t>(value); }
std::int64_t saturate_i64(double value) { return saturate<std::int64_t>(value); }
std::uint32_t saturate_u32(double value) { return saturate<std::uint32_t>(value); }
std::uint16_t saturate_u16(double value) { return saturate<std::uint16_t>(value); }
std::uint8_t saturate_u8(double value) { return saturate<std::uint8_t>(value); }

std::string printable_line_text(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            c = ' ';
    }
    return out;
}

} // namespace talvex::format
