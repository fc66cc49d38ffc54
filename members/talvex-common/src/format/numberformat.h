// Number and text forms shared by every part of the print engine.
//
// All text that the engine produces byte for byte (printer-language
// commands, settings JSON, messages) takes its numbers from here, so the
// same value is always written the same way.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <string>
#include <string_view>

namespace talvex::format {

// Shortest decimal text that reads back to the same single-precision value,
// never with an exponent; whole values have no fraction ("100", "0.5",
// "0.0000001", "-3"). Not-a-number is "NaN", infinities "inf" and "-inf".
std::string shortest(float value);
// The same for double precision.
std::string shortest(double value);

// Debug form: like `shortest`, but a whole value keeps one fraction digit
// ("20.0"), and very small or very large magnitudes (below 1e-4 or from
// 1e16 on) are written with an exponent ("1e-5", "1.5e16").
std::string debug(float value);
std::string debug(double value);

// JSON number form of a finite value: shortest digits, a whole value keeps
// ".0"; single precision switches to an exponent below 1e-5 and from 1e13
// on, double precision below 1e-5 and from 1e16 on ("45.0", "0.5", "1e20",
// "1.5e-7").
std::string json_number(float value);
std::string json_number(double value);

// Exactly `decimals` fraction digits ("{:.3}"), the decimal value of the
// binary number rounded to nearest with exact ties to the even neighbour;
// with 0 decimals there is no decimal point ("{:.0}").
std::string fixed(double value, int decimals);
inline std::string fixed(float value, int decimals) { return fixed(static_cast<double>(value), decimals); }
// The same text written into [first, last), as std::to_chars writes: the
// end of the text, or nullptr when it does not fit (a single-precision
// value with up to 9 decimals takes at most 50 characters).
char* fixed_to(char* first, char* last, double value, int decimals);

// Decimal digits of an integer, with a minus sign when negative.
template <std::integral T>
std::string integer(T value)
{
    if constexpr (std::is_signed_v<T>)
        return std::to_string(static_cast<long long>(value));
    else
        return std::to_string(static_cast<unsigned long long>(value));
}

// Rounding to a whole number with halves away from zero (2.5 -> 3, -2.5 -> -3).
double round_half_away(double value);
float round_half_away(float value);

// Float to integer, cut toward zero, saturating at the target's limits;
// not-a-number gives 0.
std::int32_t saturate_i32(double value);
std::int64_t saturate_i64(double value);
std::uint32_t saturate_u32(double value);
std::uint16_t saturate_u16(double value);
std::uint8_t saturate_u8(double value);

// Replaces every control character (bytes below 0x20 and 0x7F) by a blank,
// so that a name placed in a PJL line cannot end the line or start another.
std::string printable_line_text(std::string_view text);

} // namespace talvex::format
