// Number-with-unit texts ("250mm/s", "20kHz", "0.5in", "80%", "200ns").
//
// A text is searched for the first run of number characters (digits and
// "+", ",", "-", "."), optional blanks, and the unit: every following
// character up to the next digit, ".", "+" or "-". The unit is matched
// exactly against the kind's unit texts; no unit means the internal unit.
#pragma once

#include "members/talvex-common/src/erroror.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <string>
#include <string_view>
#include <vector>

namespace value_parsing {

enum class ParseErrorKind { Pattern, NoMatch, Number, Unit };

struct ValueParseError
{
    ParseErrorKind kind;
    std::string message;
};

enum class SpeedUnit { MillimetresPerSecond, CentimetresPerSecond, InchesPerSecond };
enum class FrequencyUnit { Hertz, Kilohertz, Megahertz };
enum class LengthUnit { Millimetre, Centimetre, QuarterMillimetre, Inch, Pica, Point, Pixel };

template <class Number, class Unit>
struct Parsed
{
    Number number{};
    std::optional<Unit> unit; // none: no unit was written
};

struct NoUnit {};

template <class Number, class Unit>
using ParseResult = std::variant<Parsed<Number, Unit>, ValueParseError>;

ParseResult<float, SpeedUnit> parse_speed(std::string_view text);
ParseResult<float, FrequencyUnit> parse_frequency(std::string_view text);
ParseResult<float, LengthUnit> parse_length(std::string_view text);
ParseResult<float, NoUnit> parse_percent(std::string_view text);
ParseResult<std::uint16_t, NoUnit> parse_percent_u16(std::string_view text);
ParseResult<float, NoUnit> parse_duration(std::string_view text);
ParseResult<std::uint16_t, FrequencyUnit> parse_frequency_u16(std::string_view text);
ParseResult<std::uint16_t, NoUnit> parse_plain_number(std::string_view text);

// Single-precision unit factors.
float speed_factor(SpeedUnit unit);
float frequency_factor(FrequencyUnit unit);
float length_factor(LengthUnit unit);

// Standard base64 (RFC 4648 alphabet with "+" and "/"). The reader takes the
// text with or without its "=" padding; the writer leaves the padding out.
talvex::ErrorOr<std::vector<std::uint8_t>> decode_base64(std::string_view text);
std::string encode_base64(const std::vector<std::uint8_t> &bytes);

} // namespace value_parsing
