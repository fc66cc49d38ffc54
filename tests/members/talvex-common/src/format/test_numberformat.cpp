#include "members/talvex-common/src/format/numberformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace talvex::format;

struct FloatCase
{
    const char *name;
    float value;
    const char *shortestText;
    const char *debugText;
};

class ShortestFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ShortestFloat, WritesShortestRoundTripText)
{
    const auto &c = GetParam();
    EXPECT_EQ(shortest(c.value), c.shortestText);
    EXPECT_EQ(debug(c.value), c.debugText);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ShortestFloat,
    ::testing::Values(
        FloatCase{"Whole", 100.0f, "100", "100.0"},
        FloatCase{"Half", 0.5f, "0.5", "0.5"},
        FloatCase{"Tiny", 1e-7f, "0.0000001", "1e-7"},
        FloatCase{"OneHundredth", 0.01f, "0.01", "0.01"},
        FloatCase{"InchSpeed", 25.4f, "25.4", "25.4"},
        FloatCase{"Negative", -12.5f, "-12.5", "-12.5"},
        FloatCase{"NegativeZero", -0.0f, "-0", "-0.0"},
        FloatCase{"Zero", 0.0f, "0", "0.0"},
        FloatCase{"Large", 1e20f, "100000000000000000000", "1e20"},
        FloatCase{"Twenty", 20.0f, "20", "20.0"},
        FloatCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
        FloatCase{"Infinity", std::numeric_limits<float>::infinity(), "inf", "inf"},
        FloatCase{"MinusInfinity", -std::numeric_limits<float>::infinity(), "-inf", "-inf"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShortestDouble, UsesDoublePrecisionDigits)
{
    EXPECT_EQ(shortest(0.01), "0.01");
    EXPECT_EQ(shortest(static_cast<double>(0.01f)), "0.009999999776482582");
    EXPECT_EQ(shortest(25.399999618530273), "25.399999618530273");
    EXPECT_EQ(shortest(100.0), "100");
    EXPECT_EQ(debug(3.0), "3.0");
}

struct FixedCase
{
    const char *name;
    double value;
    int decimals;
    const char *text;
};

class FixedForm : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedForm, RoundsToNearestTiesToEven)
{
    EXPECT_EQ(fixed(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FixedForm,
    ::testing::Values(
        FixedCase{"HalfToEvenDown", 0.5, 0, "0"},
        FixedCase{"HalfToEvenUp", 1.5, 0, "2"},
        FixedCase{"TwoAndHalf", 2.5, 0, "2"},
        FixedCase{"NegativeHalf", -2.5, 0, "-2"},
        FixedCase{"JustAboveHalf", 2.5000001, 0, "3"},
        FixedCase{"ThreeDecimals", 1016.0 * 0.5, 3, "508.000"},
        FixedCase{"BinaryNotExactTie", 0.0005, 3, "0.001"},
        FixedCase{"BinaryBelowTie", 1.0005, 3, "1.000"},
        FixedCase{"TwoDecimals", 12.345f, 2, "12.35"},
        FixedCase{"NegativeZero", -0.0, 0, "-0"},
        FixedCase{"NotANumber", std::nan(""), 3, "NaN"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Rounding, HalvesGoAwayFromZero)
{
    EXPECT_EQ(round_half_away(2.5), 3.0);
    EXPECT_EQ(round_half_away(-2.5), -3.0);
    EXPECT_EQ(round_half_away(2.4999f), 2.0f);
}

TEST(Saturation, CutsTowardZeroAndClampsAtLimits)
{
    EXPECT_EQ(saturate_i32(1.9), 1);
    EXPECT_EQ(saturate_i32(-1.9), -1);
    EXPECT_EQ(saturate_i32(std::nan("")), 0);
    EXPECT_EQ(saturate_i32(3e9), 2147483647);
    EXPECT_EQ(saturate_i32(-3e9), -2147483647 - 1);
    EXPECT_EQ(saturate_i32(std::numeric_limits<double>::infinity()), 2147483647);
    EXPECT_EQ(saturate_u16(70000.0), 65535);
    EXPECT_EQ(saturate_u16(-5.0), 0);
    EXPECT_EQ(saturate_u8(255.9), 255);
    EXPECT_EQ(saturate_i64(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saturate_u32(4294967295.5), 4294967295u);
}

TEST(Integers, DecimalDigits)
{
    EXPECT_EQ(integer(-42), "-42");
    EXPECT_EQ(integer(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(integer(std::uint16_t{65535}), "65535");
}

TEST(LineText, ControlCharactersBecomeBlanks)
{
    EXPECT_EQ(printable_line_text("Job\r\n@PJL EOJ\x7f\t"), "Job  @PJL EOJ  ");
    EXPECT_EQ(printable_line_text("Caf\xc3\xa9"), "Caf\xc3\xa9");
}

TEST(JsonNumber, ShortestWithFractionOrExponent)
{
    EXPECT_EQ(json_number(45.0f), "45.0");
    EXPECT_EQ(json_number(0.5f), "0.5");
    EXPECT_EQ(json_number(1e20f), "1e20");
    EXPECT_EQ(json_number(1e-7f), "1e-7");
    EXPECT_EQ(json_number(0.000001f), "0.000001");
    EXPECT_EQ(json_number(1e12f), "1000000000000.0");
    EXPECT_EQ(json_number(1e13f), "1e13");
    EXPECT_EQ(json_number(-2.5f), "-2.5");
    EXPECT_EQ(json_number(1.5e-7f), "1.5e-7");
    EXPECT_EQ(json_number(0.0f), "0.0");
    EXPECT_EQ(json_number(1e15), "1000000000000000.0");
    EXPECT_EQ(json_number(1e16), "1e16");
}
