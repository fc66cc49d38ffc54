// Readers of the numeric settings fields: a JSON number in the field's base
// unit, or a text of a number and a unit (valueparsing.h). They throw the
// reading framework's ReadError (reader.h) on failure.
#pragma once

#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace settings_value {

using settings::Json;

float deserialize_speed(const Json &v);          // mm/s
float deserialize_percent(const Json &v);        // percent
float deserialize_frequency(const Json &v);      // Hz
float deserialize_duration(const Json &v);       // ns
std::uint16_t deserialize_percent_int(const Json &v);
// Hertz in 16 bits; a text whose value in hertz does not fit is refused.
std::uint16_t deserialize_frequency_int(const Json &v);
std::uint16_t deserialize_plain_u16(const Json &v);
std::optional<std::uint16_t> deserialize_optional_percent_int(const Json &v);
std::optional<std::uint16_t> deserialize_optional_frequency_int(const Json &v);
std::optional<std::uint16_t> deserialize_optional_index(const Json &v);

// Lengths in millimetres: a number, or a text with "mm", "cm", "q", "in",
// "pc", "pt" or "px".
float length_to_mm(const Json &v);
std::optional<float> deserialize_optional_length(const Json &v);

// A number (a percentage), a text (percentage first, then an absolute
// quantity with a unit) or the tagged form.
settings::SpeedDecimalPercentOrAbsolute deserialize_speed_percent_or_absolute(const Json &v);
settings::FrequencyDecimalPercentOrAbsolute deserialize_frequency_percent_or_absolute(const Json &v);
std::optional<settings::FrequencyDecimalPercentOrAbsolute> deserialize_optional_frequency_percent_or_absolute(const Json &v);
std::optional<settings::WaveformIndexOrAbsolute> deserialize_optional_waveform(const Json &v);

// Standard base64 text (padding optional); null gives none.
std::optional<settings::Bytes> deserialize_base64_bytes(const Json &v);

} // namespace settings_value
