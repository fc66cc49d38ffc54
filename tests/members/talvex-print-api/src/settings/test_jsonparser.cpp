/*
 * Checks the settings' JSON parser from both sides: bad texts must give an exact message with line
 * and column, and good texts must keep their numbers, keys and characters. The errors run as one
 * parameterized test over a table, the rest as single tests. One test changes the locale of the
 * whole process and has to put it back before it can end.
 */
#include "members/talvex-print-api/src/settings/jsonparser.h"

#include "tests/support/commalocale.h"

#include <gtest/gtest.h>

#include <clocale>

using settings::parse_json;

namespace {
// One bracket more than the depth that AcceptsDepthOf128 allows. It is a named constant because
// the table keeps a pointer to its characters, which must stay alive until the tests run.
const std::string kTooDeep(129, '[');
}

struct ParseCase
{
    // Becomes the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char *name;
    const char *text;
    const char *error;
};

class JsonParseErrors : public ::testing::TestWithParam<ParseCase> {};

TEST_P(JsonParseErrors, GiveMessageWithLineAndColumn)
{
    auto r = parse_json(GetParam().text);
    ASSERT_FALSE(r.ok());
    // The whole message is compared, so a change of wording or position in the parser shows up
    // here.
    EXPECT_EQ(r.error(), GetParam().error);
}

// Columns count bytes from 1 within a line, and an empty text reports column 0. A text that ends
// too early reports its last byte, as "tru" does with column 3. Invalid UTF-8 is reported at the
// closing quote of the string and not at the bad byte: in the overlong case the two bad bytes are
// 2 and 3, and the message says column 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParseErrors,
    ::testing::Values(
        ParseCase{"Empty", "", "EOF while parsing a value at line 1 column 0"},
        ParseCase{"Garbage", "x", "expected value at line 1 column 1"},
        ParseCase{"Trailing", "{} x", "trailing characters at line 1 column 4"},
        ParseCase{"TrailingSecondLine", "{}\n  1", "trailing characters at line 2 column 3"},
        ParseCase{"OpenObject", "{", "EOF while parsing an object at line 1 column 1"},
        ParseCase{"OpenList", "[1", "EOF while parsing a list at line 1 column 2"},
        ParseCase{"OpenString", "\"ab", "EOF while parsing a string at line 1 column 3"},
        ParseCase{"MissingColon", "{\"a\" 1}", "expected `:` at line 1 column 6"},
        ParseCase{"ListComma", "[1 2]", "expected `,` or `]` at line 1 column 4"},
        ParseCase{"ObjectComma", "{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        ParseCase{"BadIdent", "tru", "EOF while parsing a value at line 1 column 3"},
        ParseCase{"WrongIdent", "nul1", "expected ident at line 1 column 4"},
        ParseCase{"TrailingCommaList", "[1,]", "trailing comma at line 1 column 4"},
        ParseCase{"TrailingCommaObject", "{\"a\":1,}", "trailing comma at line 1 column 8"},
        ParseCase{"KeyNotString", "{1:2}", "key must be a string at line 1 column 2"},
        ParseCase{"LeadingZero", "01", "invalid number at line 1 column 2"},
        ParseCase{"MinusAlone", "-x", "invalid number at line 1 column 2"},
        ParseCase{"FractionWithoutDigits", "1.x", "invalid number at line 1 column 3"},
        ParseCase{"ExponentWithoutDigits", "1ex", "invalid number at line 1 column 3"},
        ParseCase{"OutOfRange", "1e400", "number out of range at line 1 column 5"},
        ParseCase{"InvalidEscape", "\"\\x\"", "invalid escape at line 1 column 3"},
        ParseCase{"ControlCharacter", "\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        ParseCase{"LoneTrailingSurrogate", "\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
        ParseCase{"UnpairedLeadingSurrogate", "\"\\ud800x\"", "unexpected end of hex escape at line 1 column 8"},
        ParseCase{"ShortHexEscape", "\"\\u12", "EOF while parsing a string at line 1 column 5"},
        ParseCase{"InvalidUtf8", "[\"a\xb8\"]", "invalid unicode code point at line 1 column 5"},
        ParseCase{"OverlongUtf8", "\"\xc0\xaf\"", "invalid unicode code point at line 1 column 4"},
        ParseCase{"EncodedSurrogate", "\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 5"},
        ParseCase{"Recursion", kTooDeep.c_str(), "recursion limit exceeded at line 1 column 129"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonParser, KeepsNumberFormsAndLaterKeysInByteOrder)
{
    auto r = parse_json(R"({"b": 1, "a": -2, "B": 2.5, "b": 3, "z": 18446744073709551615, "m": -0, "e": "\u00e9\ud83d\ude00"})");
    ASSERT_TRUE(r.ok()) << r.error();
    const auto &j = r.value();
    EXPECT_EQ(j.dump(), R"({"B":2.5,"a":-2,"b":3,"e":"é😀","m":-0.0,"z":18446744073709551615})");
    EXPECT_TRUE(j["b"].is_number_unsigned());
    EXPECT_TRUE(j["a"].is_number_integer());
    // An integer has no negative zero, so -0 is held as a float to keep its sign.
    EXPECT_TRUE(j["m"].is_number_float());
}

TEST(JsonParser, AcceptsDepthOf128)
{
    std::string deep = std::string(128, '[') + std::string(128, ']');
    EXPECT_TRUE(parse_json(deep).ok());
}

// The engine is called by programs whose C library may run under a locale
// with a decimal comma (a German shop's system): the settings' numbers are
// read with their decimal point all the same (0.5 was read as 0).
TEST(JsonParser, ReadsDecimalPointsUnderACallersLocaleWithADecimalComma)
{
    const std::string comma = CommaLocale::make();
    // The empty name is tested first because setlocale would take it as a request for the system's
    // default locale. When setlocale fails it returns null and leaves the locale as it was, so
    // skipping here needs no clean-up.
    if (comma.empty() || !std::setlocale(LC_ALL, comma.c_str()))
        GTEST_SKIP() << "no locale with a decimal comma could be made on this machine";
    auto r = parse_json(R"({"power": 0.5, "speed": 12.75, "tiny": 2.5e-3, "turn": -1.5})");
    // Must come before the first ASSERT, which returns from the test on failure and would leave
    // the comma locale set for the tests that follow.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(r.ok()) << r.error();
    const auto &j = r.value();
    EXPECT_EQ(j["power"].get<double>(), 0.5);
    EXPECT_EQ(j["speed"].get<double>(), 12.75);
    EXPECT_EQ(j["tiny"].get<double>(), 2.5e-3);
    EXPECT_EQ(j["turn"].get<double>(), -1.5);
}
