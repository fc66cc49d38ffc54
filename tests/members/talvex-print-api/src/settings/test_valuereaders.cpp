#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/settingsvalue.h"
#include "members/talvex-print-api/src/settings/valueparsing.h"
#include "tests/support/commalocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <variant>

using namespace settings;
using namespace settings_value;

namespace {

Json parsed(const std::string &text)
{
    auto r = parse_json(text);
    EXPECT_TRUE(r.ok()) << text << ": " << r.error();
    return r.ok() ? r.value() : Json();
}

// Runs a reader on a JSON text; gives the value text or "error: <text>".
std::string run(const std::function<std::string(const Json &)> &reader, const std::string &json)
{
    try {
        return reader(parsed(json));
    } catch (const ReadError &e) {
        return "error: " + e.text;
    }
}

std::string f(float v) { return "f" + std::to_string(static_cast<double>(v)); }

struct ValueCase
{
    const char *name;
    std::function<std::string(const Json &)> reader;
    const char *json;
    std::string expected;
};

std::string speed(const Json &v) { return f(deserialize_speed(v)); }
std::string percent(const Json &v) { return f(deserialize_percent(v)); }
std::string frequency(const Json &v) { return f(deserialize_frequency(v)); }
std::string duration(const Json &v) { return f(deserialize_duration(v)); }
std::string length(const Json &v) { return f(length_to_mm(v)); }
std::string percentInt(const Json &v) { return std::to_string(deserialize_percent_int(v)); }
std::string frequencyInt(const Json &v) { return std::to_string(deserialize_frequency_int(v)); }
std::string plain(const Json &v) { return std::to_string(deserialize_plain_u16(v)); }
std::string optIndex(const Json &v)
{
    auto r = deserialize_optional_index(v);
    return r ? std::to_string(*r) : "none";
}
std::string speedPoa(const Json &v)
{
    auto s = deserialize_speed_percent_or_absolute(v);
    return (s.kind == SpeedDecimalPercentOrAbsolute::Kind::Range ? "range " : "abs ") + f(s.value);
}
std::string freqPoa(const Json &v)
{
    auto s = deserialize_frequency_percent_or_absolute(v);
    return (s.kind == FrequencyDecimalPercentOrAbsolute::Kind::Range ? "range " : "abs ") + f(s.value);
}
std::string waveform(const Json &v)
{
    auto w = deserialize_optional_waveform(v);
    if (!w)
        return "none";
    return w->kind == WaveformIndexOrAbsolute::Kind::Range ? "index " + std::to_string(w->index) : "abs " + f(w->duration);
}
std::string bytes(const Json &v)
{
    auto b = deserialize_base64_bytes(v);
    if (!b)
        return "none";
    return std::string(b->begin(), b->end());
}

} // namespace

class ValueReaders : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueReaders, ReadNumbersAndTextsWithUnits)
{
    EXPECT_EQ(run(GetParam().reader, GetParam().json), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ValueReaders,
    ::testing::Values(
        ValueCase{"SpeedNumber", speed, "25", f(25)},
        ValueCase{"SpeedCm", speed, "\"2.5cm/s\"", f(25)},
        ValueCase{"SpeedCmBlank", speed, "\"2.5 cm/s\"", f(25)},
        ValueCase{"SpeedInch", speed, "\"1in/s\"", f(25.4f)},
        ValueCase{"SpeedNegative", speed, "\"-5mm/s\"", f(-5)},
        ValueCase{"SpeedTrailingBlank", speed, "\"5 mm/s \"", "error: Matching variant not found"},
        ValueCase{"SpeedUpperCase", speed, "\"5MM/S\"", "error: Matching variant not found"},
        ValueCase{"SpeedSearchedNotAnchored", speed, "\"speed 5mm/s\"", f(5)},
        ValueCase{"SpeedUnitEndsAtDigit", speed, "\"5mm/s10\"", f(5)},
        ValueCase{"SpeedUnitWithX", speed, "\"5mm/s x\"", "error: Matching variant not found"},
        ValueCase{"SpeedExponentIsUnit", speed, "\"1e3\"", "error: Matching variant not found"},
        ValueCase{"SpeedEmpty", speed, "\"\"", "error: Unable to get number and unit from input: "},
        ValueCase{"SpeedNoNumber", speed, "\"fast\"", "error: Unable to get number and unit from input: fast"},
        ValueCase{"SpeedTwoPoints", speed, "\"1.2.3mm/s\"", "error: invalid float literal"},
        ValueCase{"SpeedComma", speed, "\"1,5mm/s\"", "error: invalid float literal"},
        ValueCase{"SpeedBoolean", speed, "true", "error: data did not match any variant of untagged enum StringOrNumber"},
        ValueCase{"SpeedNull", speed, "null", "error: data did not match any variant of untagged enum StringOrNumber"},
        ValueCase{"FrequencyKilo", frequency, "\"20kHz\"", f(20000)},
        ValueCase{"FrequencyMega", frequency, "\"1.5MHz\"", f(1500000)},
        ValueCase{"FrequencyLowerCase", frequency, "\"5khz\"", "error: Matching variant not found"},
        ValueCase{"PercentText", percent, "\"40 %\"", f(40)},
        ValueCase{"PercentFraction", percent, "40.5", f(40.5f)},
        ValueCase{"PercentWord", percent, "\"50 percent\"", "error: Matching variant not found"},
        ValueCase{"DurationNs", duration, "\"200ns\"", f(200)},
        ValueCase{"DurationMicro", duration, "\"0.2us\"", "error: Matching variant not found"},
        ValueCase{"LengthInch", length, "\"1in\"", f(25.4f)},
        ValueCase{"LengthPixel", length, "\"1px\"", f(0.26458332f)},
        ValueCase{"LengthPoints", length, "\"12pt\"", f(12.0f * 0.35277778f)},
        ValueCase{"LengthFoot", length, "\"1 ft\"", "error: Matching variant not found"},
        ValueCase{"LengthUnitText", length, "\"mm\"", "error: Unable to get number and unit from input: mm"},
        ValueCase{"LengthBeforeText", length, "\"abc10mm\"", f(10)},
        ValueCase{"PercentIntMax", percentInt, "65535", "65535"},
        ValueCase{"PercentIntOver", percentInt, "65536", "error: data did not match any variant of untagged enum StringOrNumber"},
        ValueCase{"PercentIntNegative", percentInt, "-1", "error: data did not match any variant of untagged enum StringOrNumber"},
        ValueCase{"PercentIntFraction", percentInt, "40.5", "error: data did not match any variant of untagged enum StringOrNumber"},
        ValueCase{"PercentIntFractionText", percentInt, "\"40.5%\"", "error: invalid digit found in string"},
        ValueCase{"PercentIntPlus", percentInt, "\"+7\"", "7"},
        ValueCase{"PercentIntMinus", percentInt, "\"-7\"", "error: invalid digit found in string"},
        ValueCase{"PercentIntLarge", percentInt, "\"70000\"", "error: number too large to fit in target type"},
        ValueCase{"FrequencyIntKilo", frequencyInt, "\"2kHz\"", "2000"},
        ValueCase{"FrequencyIntHz", frequencyInt, "\"2000Hz\"", "2000"},
        ValueCase{"FrequencyIntLargestKilo", frequencyInt, "\"65kHz\"", "65000"},
        ValueCase{"FrequencyIntKiloOverflow", frequencyInt, "\"66kHz\"", "error: Frequency does not fit in 16 bits (at most 65535Hz): 66kHz"},
        ValueCase{"FrequencyIntMegaOverflow", frequencyInt, "\"1MHz\"", "error: Frequency does not fit in 16 bits (at most 65535Hz): 1MHz"},
        ValueCase{"IndexText", plain, "\"3\"", "3"},
        ValueCase{"IndexWithUnit", plain, "\"3ns\"", "error: Matching variant not found"},
        ValueCase{"OptionalIndexNull", optIndex, "null", "none"},
        ValueCase{"OptionalIndexObject", optIndex, "{}", "error: data did not match any variant of untagged enum OptionalStringOrNumber"},
        ValueCase{"SpeedPoaNumber", speedPoa, "50", "range " + f(50)},
        ValueCase{"SpeedPoaPercentText", speedPoa, "\"50%\"", "range " + f(50)},
        ValueCase{"SpeedPoaBareText", speedPoa, "\"50\"", "range " + f(50)},
        ValueCase{"SpeedPoaAbsolute", speedPoa, "\"3 cm/s\"", "abs " + f(30)},
        ValueCase{"SpeedPoaInch", speedPoa, "\"2 in/s\"", "abs " + f(2.0f * 25.4f)},
        ValueCase{"SpeedPoaUnknownUnit", speedPoa, "\"3 ft/s\"", "error: Matching variant not found"},
        ValueCase{"SpeedPoaNoNumber", speedPoa, "\"fast\"", "error: Unable to get number and unit from input: fast"},
        ValueCase{"SpeedPoaTaggedAbsolute", speedPoa, R"({"value": "20 cm/s", "_of": "absolute"})", "abs " + f(200)},
        ValueCase{"SpeedPoaTaggedIntegerTag", speedPoa, R"({"_of": 0, "value": 12})", "range " + f(12)},
        ValueCase{"SpeedPoaTaggedBadTag", speedPoa, R"({"_of": "Percent", "value": 12})", "error: data did not match any variant of untagged enum StringNumberOrType"},
        ValueCase{"SpeedPoaEmptyObject", speedPoa, "{}", "error: data did not match any variant of untagged enum StringNumberOrType"},
        ValueCase{"FreqPoaKilo", freqPoa, "\"20 kHz\"", "abs " + f(20000)},
        ValueCase{"FreqPoaMega", freqPoa, "\"2MHz\"", "abs " + f(2000000)},
        ValueCase{"FreqPoaPercent", freqPoa, R"({"_of": "percent", "value": "12%"})", "range " + f(12)},
        ValueCase{"WaveformNumber", waveform, "3", "index 3"},
        ValueCase{"WaveformText", waveform, "\"3\"", "index 3"},
        ValueCase{"WaveformTextFraction", waveform, "\"3.0\"", "abs " + f(3)},
        ValueCase{"WaveformDuration", waveform, "\"200ns\"", "abs " + f(200)},
        ValueCase{"WaveformNumberFraction", waveform, "3.0", "error: data did not match any variant of untagged enum OptionalStringNumberOrType"},
        ValueCase{"WaveformArrayTag", waveform, R"(["index", 3])", "index 3"},
        ValueCase{"WaveformNull", waveform, "null", "none"},
        ValueCase{"Base64Padded", bytes, "\"YWI=\"", "ab"},
        ValueCase{"Base64Unpadded", bytes, "\"YWI\"", "ab"},
        ValueCase{"Base64Length1", bytes, "\"YWJjZ\"", "error: Invalid input length: 5"},
        ValueCase{"Base64Symbol", bytes, "\"YW!=\"", "error: Invalid symbol 33, offset 2."},
        ValueCase{"Base64LastSymbol", bytes, "\"YWJ\"", "error: Invalid last symbol 74, offset 2."},
        ValueCase{"Base64WrongType", bytes, "5", "error: wrong type"}),
    [](const auto &info) { return std::string(info.param.name); });

// Values written as text ("12.5mm/s", "0.75mm", "37.5") are read with their
// decimal point under a caller whose locale writes a decimal comma, as the
// programs run in a German shop (12.5 was read as 12, and "0.75" as 0).
TEST(ValueTexts, DecimalPointsAreReadUnderACallersLocaleWithADecimalComma)
{
    using namespace value_parsing;
    const std::string comma = CommaLocale::make();
    if (comma.empty() || !std::setlocale(LC_ALL, comma.c_str()))
        GTEST_SKIP() << "no locale with a decimal comma could be made on this machine";
    const auto speed = parse_speed("12.5mm/s");
    const auto length = parse_length("0.75mm");
    const auto percent = parse_percent("37.5");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE((std::holds_alternative<Parsed<float, SpeedUnit>>(speed)));
    EXPECT_EQ((std::get<Parsed<float, SpeedUnit>>(speed).number), 12.5f);
    ASSERT_TRUE((std::holds_alternative<Parsed<float, LengthUnit>>(length)));
    EXPECT_EQ((std::get<Parsed<float, LengthUnit>>(length).number), 0.75f);
    ASSERT_TRUE((std::holds_alternative<Parsed<float, NoUnit>>(percent)));
    EXPECT_EQ((std::get<Parsed<float, NoUnit>>(percent).number), 37.5f);
}
