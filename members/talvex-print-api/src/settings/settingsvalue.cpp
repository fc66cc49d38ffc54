#include "members/talvex-print-api/src/settings/settingsvalue.h"

#include "members/talvex-print-api/src/settings/valueparsing.h"

#include <limits>

namespace settings_value {

using namespace settings;
using namespace value_parsing;

namespace {

constexpr std::string_view kStringOrNumber = "StringOrNumber";
constexpr std::string_view kOptionalStringOrNumber = "OptionalStringOrNumber";
constexpr std::string_view kStringNumberOrType = "StringNumberOrType";
constexpr std::string_view kOptionalStringNumberOrType = "OptionalStringNumberOrType";

template <class N, class U>
Parsed<N, U> parsedOrFail(const ParseResult<N, U> &r)
{
    if (const auto *e = std::get_if<ValueParseError>(&r))
        fail(e->message);
    return std::get<0>(r);
}

std::optional<std::uint16_t> jsonU16(const Json &v)
{
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::uint16_t>::max())
        return static_cast<std::uint16_t>(v.get<std::uint64_t>());
    return std::nullopt;
}

// StringOrNumber of a 32-bit float: a text goes to `text`, a number is taken as it is.
template <class TextReader>
float floatField(const Json &v, TextReader &&text)
{
    if (v.is_string())
        return text(v.get_ref<const std::string &>());
    if (auto f = json_f32(v))
        return *f;
    fail_untagged(kStringOrNumber);
}

template <class TextReader>
std::uint16_t u16Field(const Json &v, std::string_view untagged, TextReader &&text)
{
    if (v.is_string())
        return text(v.get_ref<const std::string &>());
    if (auto n = jsonU16(v))
        return *n;
    fail_untagged(untagged);
}

std::uint16_t percentU16Text(const std::string &t) { return parsedOrFail(parse_percent_u16(t)).number; }
std::uint16_t plainU16Text(const std::string &t) { return parsedOrFail(parse_plain_number(t)).number; }

std::uint16_t frequencyU16Text(const std::string &t)
{
    const auto p = parsedOrFail(parse_frequency_u16(t));
    std::uint32_t factor = 1;
    if (p.unit == FrequencyUnit::Kilohertz)
        factor = 1000;
    else if (p.unit == FrequencyUnit::Megahertz)
        factor = 1000000;
    const std::uint64_t hz = static_cast<std::uint64_t>(p.number) * factor;
    if (hz > std::numeric_limits<std::uint16_t>::max())
        fail("Frequency does not fit in 16 bits (at most 65535Hz): " + t);
    return static_cast<std::uint16_t>(hz);
}

float speedText(const std::string &t)
{
    const auto p = parsedOrFail(parse_speed(t));
    return p.number * speed_factor(p.unit.value_or(SpeedUnit::MillimetresPerSecond));
}
float frequencyText(const std::string &t)
{
    const auto p = parsedOrFail(parse_frequency(t));
    return p.number * frequency_factor(p.unit.value_or(FrequencyUnit::Hertz));
}
float lengthText(const std::string &t)
{
    const auto p = parsedOrFail(parse_length(t));
    return p.number * length_factor(p.unit.value_or(LengthUnit::Millimetre));
}
float percentText(const std::string &t) { return parsedOrFail(parse_percent(t)).number; }
float durationText(const std::string &t) { return parsedOrFail(parse_duration(t)).number; }

struct Attempt
{
    std::optional<ValueParseError> error;
    float number = 0;
    std::uint16_t integer = 0;
};

Attempt attemptPercent(const std::string &t)
{
    auto r = parse_percent(t);
    if (auto *e = std::get_if<ValueParseError>(&r))
        return {*e};
    return {std::nullopt, std::get<0>(r).number};
}
Attempt attemptSpeed(const std::string &t)
{
    auto r = parse_speed(t);
    if (auto *e = std::get_if<ValueParseError>(&r))
        return {*e};
    const auto &p = std::get<0>(r);
    return {std::nullopt, p.number * speed_factor(p.unit.value_or(SpeedUnit::MillimetresPerSecond))};
}
Attempt attemptFrequency(const std::string &t)
{
    auto r = parse_frequency(t);
    if (auto *e = std::get_if<ValueParseError>(&r))
        return {*e};
    const auto &p = std::get<0>(r);
    return {std::nullopt, p.number * frequency_factor(p.unit.value_or(FrequencyUnit::Hertz))};
}
Attempt attemptIndex(const std::string &t)
{
    auto r = parse_plain_number(t);
    if (auto *e = std::get_if<ValueParseError>(&r))
        return {*e};
    return {std::nullopt, 0, std::get<0>(r).number};
}
Attempt attemptDuration(const std::string &t)
{
    auto r = parse_duration(t);
    if (auto *e = std::get_if<ValueParseError>(&r))
        return {*e};
    return {std::nullopt, std::get<0>(r).number};
}

const TagSpec &percentTags(const char *type)
{
    static const TagSpec speed{"SpeedDecimalPercentOrAbsolute", {"percent", "absolute"}};
    static const TagSpec frequency{"FrequencyDecimalPercentOrAbsolute", {"percent", "absolute"}};
    return std::string_view(type) == "Speed" ? speed : frequency;
}

RecordShape valueVariant(const std::string &type, const char *variant)
{
    return RecordShape{"struct variant " + type + "::" + variant, {{"value", Presence::Required}}};
}

// The tagged form {"_of": "percent"|"absolute", "value": ...}.
template <class T>
T readTaggedPercentOrAbsolute(const Json &v, const char *type, float (*absolute)(const Json &))
{
    const TagSpec &shape = percentTags(type);
    SplitTag split = split_tag(v, Path::Buffered, shape);
    T out;
    const bool range = split.variant == 0;
    out.kind = range ? T::Kind::Range : T::Kind::Absolute;
    read_variant_body(split.rest, valueVariant(shape.typeName, range ? "Range" : "Absolute"),
                      [&](std::size_t, const Json &value) { out.value = range ? deserialize_percent(value) : absolute(value); });
    return out;
}

WaveformIndexOrAbsolute readTaggedWaveform(const Json &v)
{
    static const TagSpec shape{"WaveformIndexOrAbsolute", {"index", "absolute"}};
    SplitTag split = split_tag(v, Path::Buffered, shape);
    WaveformIndexOrAbsolute out;
    const bool range = split.variant == 0;
    out.kind = range ? WaveformIndexOrAbsolute::Kind::Range : WaveformIndexOrAbsolute::Kind::Absolute;
    read_variant_body(split.rest, valueVariant(shape.typeName, range ? "Range" : "Absolute"), [&](std::size_t, const Json &value) {
        if (range)
            out.index = deserialize_plain_u16(value);
        else
            out.duration = deserialize_duration(value);
    });
    return out;
}

} // namespace

float deserialize_speed(const Json &v) { return floatField(v, speedText); }
float deserialize_percent(const Json &v) { return floatField(v, percentText); }
float deserialize_frequency(const Json &v) { return floatField(v, frequencyText); }
float deserialize_duration(const Json &v) { return floatField(v, durationText); }
float length_to_mm(const Json &v) { return floatField(v, lengthText); }

std::uint16_t deserialize_percent_int(const Json &v) { return u16Field(v, kStringOrNumber, percentU16Text); }
std::uint16_t deserialize_frequency_int(const Json &v) { return u16Field(v, kStringOrNumber, frequencyU16Text); }
std::uint16_t deserialize_plain_u16(const Json &v) { return u16Field(v, kStringOrNumber, plainU16Text); }

std::optional<std::uint16_t> deserialize_optional_percent_int(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    return u16Field(v, kOptionalStringOrNumber, percentU16Text);
}
std::optional<std::uint16_t> deserialize_optional_frequency_int(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    return u16Field(v, kOptionalStringOrNumber, frequencyU16Text);
}
std::optional<std::uint16_t> deserialize_optional_index(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    return u16Field(v, kOptionalStringOrNumber, plainU16Text);
}

std::optional<float> deserialize_optional_length(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    if (v.is_string())
        return lengthText(v.get_ref<const std::string &>());
    if (auto f = json_f32(v))
        return *f;
    fail_untagged(kOptionalStringOrNumber);
}

namespace {
// A text read as a percentage first and, when its number or unit does not
// fit a percentage, as an absolute quantity with `absolute`.
template <class T>
T percentOrAbsoluteFromText(const std::string &t, Attempt (*absolute)(const std::string &))
{
    auto pct = attemptPercent(t);
    if (!pct.error)
        return {T::Kind::Range, pct.number};
    if (pct.error->kind != ParseErrorKind::Number && pct.error->kind != ParseErrorKind::Unit)
        fail(pct.error->message);
    auto abs = absolute(t);
    if (abs.error)
        fail(abs.error->message);
    return {T::Kind::Absolute, abs.number};
}

// A number (a percentage), a text, or the tagged form; null is none when
// the field is optional.
template <class T>
std::optional<T> percentOrAbsolute(const Json &v, bool optional, const char *type, Attempt (*absoluteText)(const std::string &),
                                   float (*absoluteValue)(const Json &))
{
    if (optional && v.is_null())
        return std::nullopt;
    if (v.is_string())
        return percentOrAbsoluteFromText<T>(v.get_ref<const std::string &>(), absoluteText);
    if (auto f = json_f32(v))
        return T{T::Kind::Range, *f};
    T out;
    if (try_read([&] { out = readTaggedPercentOrAbsolute<T>(v, type, absoluteValue); }))
        return out;
    fail_untagged(optional ? kOptionalStringNumberOrType : kStringNumberOrType);
}
} // namespace

SpeedDecimalPercentOrAbsolute deserialize_speed_percent_or_absolute(const Json &v)
{
    return *percentOrAbsolute<SpeedDecimalPercentOrAbsolute>(v, false, "Speed", attemptSpeed, deserialize_speed);
}

FrequencyDecimalPercentOrAbsolute deserialize_frequency_percent_or_absolute(const Json &v)
{
    return *percentOrAbsolute<FrequencyDecimalPercentOrAbsolute>(v, false, "Frequency", attemptFrequency, deserialize_frequency);
}

std::optional<FrequencyDecimalPercentOrAbsolute> deserialize_optional_frequency_percent_or_absolute(const Json &v)
{
    return percentOrAbsolute<FrequencyDecimalPercentOrAbsolute>(v, true, "Frequency", attemptFrequency, deserialize_frequency);
}

std::optional<WaveformIndexOrAbsolute> deserialize_optional_waveform(const Json &v)
{
    using K = WaveformIndexOrAbsolute::Kind;
    if (v.is_null())
        return std::nullopt;
    if (v.is_string()) {
        const auto &t = v.get_ref<const std::string &>();
        auto idx = attemptIndex(t);
        if (!idx.error)
            return WaveformIndexOrAbsolute{K::Range, idx.integer, 0};
        if (idx.error->kind != ParseErrorKind::Number && idx.error->kind != ParseErrorKind::Unit)
            fail(idx.error->message);
        auto dur = attemptDuration(t);
        if (dur.error)
            fail(dur.error->message);
        return WaveformIndexOrAbsolute{K::Absolute, 0, dur.number};
    }
    if (auto n = jsonU16(v))
        return WaveformIndexOrAbsolute{K::Range, *n, 0};
    WaveformIndexOrAbsolute out;
    if (v.is_object() || v.is_array())
        if (try_read([&] { out = readTaggedWaveform(v); }))
            return out;
    fail_untagged(kOptionalStringNumberOrType);
}

std::optional<Bytes> deserialize_base64_bytes(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    if (!v.is_string())
        fail("wrong type");
    auto decoded = decode_base64(v.get_ref<const std::string &>());
    if (!decoded)
        fail(decoded.error());
    return std::move(decoded).value();
}

} // namespace settings_value
