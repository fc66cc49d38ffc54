/*
 * Parses setting texts such as "250 mm/s" and converts base64 in both directions. The public parse
 * functions choose a unit table and share one path: split cuts the text into number and unit,
 * toFloat or toU16 checks the number, and matchUnit looks up the unit. Results keep the value in
 * the unit as written; the factor functions supply the multiplier for a caller that wants the base
 * unit.
 */
#include "members/talvex-print-api/src/settings/valueparsing.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <locale.h>
#include <type_traits>

namespace value_parsing {
namespace {

// The range from '+' to '.' also covers the comma and the minus sign. A comma thus stays in the
// number, and "12,5mm" fails as a bad number instead of being read as 12.
bool isNumberChar(char c) { return (c >= '0' && c <= '9') || (c >= '+' && c <= '.'); }
bool isUnitStop(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

struct Pieces
{
    std::string_view number;
    std::string_view unit;
};

// Text before the first number character is skipped, blanks between number and unit are dropped,
// and the unit ends at the next digit, point or sign. "10 mm/s" gives "10" and "mm/s". The pieces
// are views into the input, so it must outlive them. Whether they are well formed is checked
// later.
std::variant<Pieces, ValueParseError> split(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && !isNumberChar(text[i]))
        ++i;
    if (i == text.size())
        return ValueParseError{ParseErrorKind::NoMatch, "Unable to get number and unit from input: " + std::string(text)};
    std::size_t j = i;
    while (j < text.size() && isNumberChar(text[j]))
        ++j;
    Pieces p;
    p.number = text.substr(i, j - i);
    std::size_t k = j;
    while (k < text.size() && isBlank(text[k]))
        ++k;
    std::size_t u = k;
    while (u < text.size() && !isUnitStop(text[u]))
        ++u;
    p.unit = text.substr(k, u - k);
    return p;
}

// Decimal float with optional sign, digits, optional point and digits; at
// least one digit. Converted to the nearest single-precision value.
std::optional<float> toFloat(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Rejects leftovers such as the second point in "1.2.3" and input without digits such as "-"
    // or ".". Both "5." and ".5" pass.
    if (i != s.size() || digits == 0)
        return std::nullopt;
    // strtof needs a terminated string, which a view into a longer text does not offer.
    const std::string copy(s);
    // A decimal point whatever the locale of the program that calls us (the
    // programs take the system's, a decimal comma in many shops).
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return c ? strtof_l(copy.c_str(), nullptr, c) : std::strtof(copy.c_str(), nullptr);
}

// A leading plus is allowed, a minus is not, so "-5" reports an invalid digit.
std::variant<std::uint16_t, ValueParseError> toU16(std::string_view s)
{
    std::size_t i = 0;
    if (!s.empty() && s[0] == '+')
        ++i;
    if (i == s.size())
        return ValueParseError{ParseErrorKind::Number, "invalid digit found in string"};
    std::uint32_t v = 0;
    bool tooLarge = false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return ValueParseError{ParseErrorKind::Number, "invalid digit found in string"};
        // Once the limit is passed the value is no longer updated, so v stays at or below 655359
        // and cannot overflow. The loop goes on, since a later bad character takes precedence:
        // "70000.5" reports an invalid digit, not a number that is too large.
        if (!tooLarge) {
            v = v * 10 + static_cast<std::uint32_t>(s[i] - '0');
            if (v > 65535)
                tooLarge = true;
        }
    }
    if (tooLarge)
        return ValueParseError{ParseErrorKind::Number, "number too large to fit in target type"};
    return static_cast<std::uint16_t>(v);
}

// An empty unit is not an error but an empty optional, which lets the caller tell "80" from "80%".
// For an enum the array index becomes the enumerator, so the tables must follow the order of the
// enum. The comparison is exact, including case.
template <class Unit, std::size_t N>
std::variant<std::optional<Unit>, ValueParseError> matchUnit(std::string_view unit, const std::array<std::string_view, N> &names)
{
    if (unit.empty())
        return std::optional<Unit>{};
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == unit) {
            if constexpr (std::is_enum_v<Unit>)
                return std::optional<Unit>{static_cast<Unit>(i)};
            else
                return std::optional<Unit>{Unit{}};
        }
    return ValueParseError{ParseErrorKind::Unit, "Matching variant not found"};
}

// The number is checked before the unit, so a text with both wrong reports the number.
template <class Unit, std::size_t N>
ParseResult<float, Unit> parseFloatKind(std::string_view text, const std::array<std::string_view, N> &units)
{
    auto pieces = split(text);
    if (auto *e = std::get_if<ValueParseError>(&pieces))
        return *e;
    const auto &p = std::get<Pieces>(pieces);
    const auto number = toFloat(p.number);
    if (!number)
        return ValueParseError{ParseErrorKind::Number, "invalid float literal"};
    auto unit = matchUnit<Unit>(p.unit, units);
    if (auto *e = std::get_if<ValueParseError>(&unit))
        return *e;
    return Parsed<float, Unit>{*number, std::get<0>(unit)};
}

template <class Unit, std::size_t N>
ParseResult<std::uint16_t, Unit> parseU16Kind(std::string_view text, const std::array<std::string_view, N> &units)
{
    auto pieces = split(text);
    if (auto *e = std::get_if<ValueParseError>(&pieces))
        return *e;
    const auto &p = std::get<Pieces>(pieces);
    auto number = toU16(p.number);
    if (auto *e = std::get_if<ValueParseError>(&number))
        return *e;
    auto unit = matchUnit<Unit>(p.unit, units);
    if (auto *e = std::get_if<ValueParseError>(&unit))
        return *e;
    return Parsed<std::uint16_t, Unit>{std::get<0>(number), std::get<0>(unit)};
}

constexpr std::array<std::string_view, 3> kSpeedUnits{"mm/s", "cm/s", "in/s"};
constexpr std::array<std::string_view, 3> kFrequencyUnits{"Hz", "kHz", "MHz"};
constexpr std::array<std::string_view, 7> kLengthUnits{"mm", "cm", "q", "in", "pc", "pt", "px"};
constexpr std::array<std::string_view, 1> kPercentUnits{"%"};
constexpr std::array<std::string_view, 1> kDurationUnits{"ns"};
// With no names to match, a text with any unit fails, and only a bare number passes.
constexpr std::array<std::string_view, 0> kNoUnits{};

} // namespace

ParseResult<float, SpeedUnit> parse_speed(std::string_view t) { return parseFloatKind<SpeedUnit>(t, kSpeedUnits); }
ParseResult<float, FrequencyUnit> parse_frequency(std::string_view t) { return parseFloatKind<FrequencyUnit>(t, kFrequencyUnits); }
ParseResult<float, LengthUnit> parse_length(std::string_view t) { return parseFloatKind<LengthUnit>(t, kLengthUnits); }
ParseResult<float, NoUnit> parse_percent(std::string_view t) { return parseFloatKind<NoUnit>(t, kPercentUnits); }
ParseResult<std::uint16_t, NoUnit> parse_percent_u16(std::string_view t) { return parseU16Kind<NoUnit>(t, kPercentUnits); }
ParseResult<float, NoUnit> parse_duration(std::string_view t) { return parseFloatKind<NoUnit>(t, kDurationUnits); }
ParseResult<std::uint16_t, FrequencyUnit> parse_frequency_u16(std::string_view t) { return parseU16Kind<FrequencyUnit>(t, kFrequencyUnits); }
ParseResult<std::uint16_t, NoUnit> parse_plain_number(std::string_view t) { return parseU16Kind<NoUnit>(t, kNoUnits); }

// Multiplier to millimetres per second: 2 in/s is 2 × 25.4 = 50.8 mm/s.
float speed_factor(SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::CentimetresPerSecond: return 10.0f;
    case SpeedUnit::InchesPerSecond: return 25.4f;
    default: return 1.0f;
    }
}

float frequency_factor(FrequencyUnit unit)
{
    switch (unit) {
    case FrequencyUnit::Kilohertz: return 1000.0f;
    case FrequencyUnit::Megahertz: return 1000000.0f;
    default: return 1.0f;
    }
}

// Multiplier to millimetres. Pica, point and pixel are 1/6, 1/72 and 1/96 of an inch, so 72 pt
// comes to about 25.4 mm.
float length_factor(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Centimetre: return 10.0f;
    case LengthUnit::QuarterMillimetre: return 0.25f;
    case LengthUnit::Inch: return 25.4f;
    case LengthUnit::Pica: return 4.233333f;
    case LengthUnit::Point: return 0.35277778f;
    case LengthUnit::Pixel: return 0.26458332f;
    default: return 1.0f;
    }
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int symbolValue(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Gives the decimal byte value, so '=' appears as 61 in messages. The cast keeps bytes above 127
// from becoming negative.
std::string symbolText(char c) { return std::to_string(static_cast<unsigned char>(c)); }
} // namespace

// Accepts padded and unpadded input. "QQ" is completed to "QQ==", its symbols are 16 and 16, and
// the result is the single byte 0x41. Empty input gives an empty vector.
talvex::ErrorOr<std::vector<std::uint8_t>> decode_base64(std::string_view input)
{
    using R = talvex::ErrorOr<std::vector<std::uint8_t>>;
    std::string text(input);
    if (text.size() % 4 == 2)
        text += "==";
    else if (text.size() % 4 == 3)
        text += "=";
    // Only a remainder of 1 gets here, which no byte count can produce. The message gives the
    // length of the input as received.
    if (text.size() % 4 != 0)
        return R::failure("Invalid input length: " + std::to_string(input.size()));
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t g = 0; g < text.size(); g += 4) {
        const bool last = g + 4 == text.size();
        int vals[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[g + k];
            if (c == '=') {
                // Padding only at the end of the last group, after two symbols at least.
                if (!last || k < 2)
                    return R::failure("Invalid symbol " + symbolText(c) + ", offset " + std::to_string(g + k) + ".");
                ++padding;
                vals[k] = 0;
                continue;
            }
            // A symbol after '=' in the same group, as in "QQ=A".
            if (padding)
                return R::failure("Invalid padding");
            vals[k] = symbolValue(c);
            if (vals[k] < 0)
                return R::failure("Invalid symbol " + symbolText(c) + ", offset " + std::to_string(g + k) + ".");
        }
        const std::uint32_t n = (static_cast<std::uint32_t>(vals[0]) << 18) | (static_cast<std::uint32_t>(vals[1]) << 12) |
                                (static_cast<std::uint32_t>(vals[2]) << 6) | static_cast<std::uint32_t>(vals[3]);
        // The bits after the last full byte must be zero (canonical form).
        if (padding == 2 && (vals[1] & 0x0F) != 0)
            return R::failure("Invalid last symbol " + symbolText(text[g + 1]) + ", offset " + std::to_string(g + 1) + ".");
        if (padding == 1 && (vals[2] & 0x03) != 0)
            return R::failure("Invalid last symbol " + symbolText(text[g + 2]) + ", offset " + std::to_string(g + 2) + ".");
        // The 24 bits hold three bytes, highest first; each padding character removes one from the
        // end.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

// Writes no '=' at the end: the byte 0x41 becomes "QQ". decode_base64 adds the missing padding
// itself, so its output can be read back there.
std::string encode_base64(const std::vector<std::uint8_t> &bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    // One leftover byte needs two symbols and two bytes need three. The unused low bits are zero,
    // as the decoder demands of the last symbol.
    if (bytes.size() - i == 1) {
        const std::uint32_t n = bytes[i] << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
    } else if (bytes.size() - i == 2) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
    }
    return out;
}

} // namespace value_parsing
