/*
 * Checks number-to-text conversion, rounding, saturating casts and control-character blanking
 * against written-out results, and checks fixed-decimal text against std::to_chars as well. Case
 * tables feed the two parameterised suites. The large sweep passes finite values through
 * expect_standard, which compares both writers with the oracle and raises a counter that the sweep
 * reads at the end. Non-finite values get their own checks, since the library's spelling of
 * not-a-number differs from the one expected here.
 */
#include "members/talvex-common/src/format/numberformat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace talvex::format;

struct FloatCase
{
    // Becomes the test-name suffix, so it must be unique within its table and hold only letters,
    // digits or underscores.
    const char *name;
    float value;
    const char *shortestText;
    // Marks the value as floating point: 100.0f is "100.0" here but "100" in shortestText, and
    // 1e-7f is "1e-7" instead of "0.0000001".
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
    // Widening keeps the float's error, and the double overload needs more digits to round-trip
    // it, so the text is no longer "0.01".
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

// Ties are judged on the stored binary value. 0.0005 is held slightly above its decimal form and
// gives "0.001", while 1.0005 is held slightly below and gives "1.000". Only exact ties such as
// 2.5 go to the even digit.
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

// The standard library's fixed form of the exact binary value, the oracle.
std::string standard_fixed(double value, int decimals)
{
    // The longest text requested is 1e300 with 12 decimals: 301 digits, a point and 12 more, 314
    // characters in all.
    std::string buf(400, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    // to_chars writes no terminator, so r.ptr is the only mark of where the text ends.
    buf.resize(static_cast<size_t>(r.ptr - buf.data()));
    return buf;
}

// Every text is checked through both entries: the string and the buffer
// (which must also refuse a buffer one character short).
void expect_standard(double value, int decimals, size_t &checked)
{
    const std::string want = standard_fixed(value, decimals);
    const std::string got = fixed(value, decimals);
    if (got != want) {
        // Hexfloat shows the exact bits, so a failing value can be reproduced without decimal
        // rounding.
        ADD_FAILURE() << std::hexfloat << value << " with " << decimals << " decimals: " << got << " instead of "
                      << want;
        return;
    }
    char buf[80];
    // Texts of 80 characters or more, such as 1e300, skip the buffer check but still count as
    // checked.
    if (want.size() < sizeof buf) {
        char *end = fixed_to(buf, buf + want.size(), value, decimals);
        // A failed ASSERT leaves only this helper: the caller's loop goes on and the value is not
        // counted.
        ASSERT_NE(end, nullptr) << value;
        ASSERT_EQ(std::string(buf, end), want);
        // The text has at least one character, so the shortened length cannot drop below zero; for
        // "0" it is an empty buffer.
        ASSERT_EQ(fixed_to(buf, buf + want.size() - 1, value, decimals), nullptr) << value;
    }
    ++checked;
}

TEST(FixedText, WritesWhatTheStandardWriterWritesForMillionsOfValues)
{
    std::mt19937_64 random(20270103);
    size_t checked = 0;
    // Single-precision values of every magnitude and sign (random bits),
    // with the decimals the print files use and a few more.
    for (int i = 0; i < 3000000; ++i) {
        const auto bits = static_cast<uint32_t>(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Random bits with all exponent bits set are infinities or NaN, about one in 256.
        if (!std::isfinite(f))
            continue;
        expect_standard(f, static_cast<int>(i % 13), checked);
    }
    // Coordinates as a page holds them: within a few metres, in plotter
    // units, both signs, at 0 to 3 decimals.
    std::uniform_real_distribution<float> page(-120000.0f, 120000.0f);
    for (int i = 0; i < 2000000; ++i)
        expect_standard(page(random), i % 4, checked);
    // Halves at the last digit that binary holds exactly (k / 2^n), and
    // their neighbours on either side: ties go to the even digit.
    for (int n = 1; n <= 12; ++n)
        for (int k = -4096; k <= 4096; ++k) {
            // Exact, because k needs at most 13 bits: k = 5, n = 1 gives 2.5, which prints as "2"
            // at 0 decimals, while its upper neighbour prints as "3".
            const float v = std::ldexp(static_cast<float>(k), -n);
            for (float w : {v, std::nextafter(v, -INFINITY), std::nextafter(v, INFINITY)})
                for (int d = 0; d <= 9; ++d)
                    expect_standard(w, d, checked);
        }
    // Around the largest whole numbers the quick form writes (10^18 over the
    // decimals' power of ten), zeros, tiny and huge values, and doubles that
    // single precision does not hold.
    for (int d = 0; d <= 12; ++d) {
        const double edge = 1e18 / std::pow(10.0, d);
        for (double v : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300)}) {
            float f = static_cast<float>(v);
            // Walks 64 consecutive floats upward from the edge, so values beyond the limit are
            // covered too.
            for (int s = 0; s < 64; ++s, f = std::nextafter(f, INFINITY)) {
                expect_standard(f, d, checked);
                expect_standard(-f, d, checked);
            }
        }
        for (double v : {0.0, -0.0, 1e-45, -1e-45, 1e-40, 5e-4, -5e-4, 4.9999e-4, 0.1, 1e38, -3.4028234e38, 1e300,
                 -1e-300, 0.1 + 1e-17, 2.675, 1.0005, 123456.7890123})
            expect_standard(v, d, checked);
    }
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i)
        expect_standard(wide(random), i % 6, checked);
    // About 8.1 million checks are counted when nothing mismatches; the bar catches a sweep that
    // quietly skips a large share.
    EXPECT_GT(checked, 5000000u);
    // The sign of a NaN is dropped, whereas infinity keeps its own.
    for (double v : {std::nan(""), -std::nan("")})
        EXPECT_EQ(fixed(v, 3), "NaN");
    EXPECT_EQ(fixed(INFINITY, 2), "inf");
    EXPECT_EQ(fixed(-INFINITY, 0), "-inf");
    // A negative count acts as 0 decimals, so the tie 1.5 goes to the even 2.
    EXPECT_EQ(fixed(1.5, -2), "2");
    // "inf" needs three characters, so the size limit holds for non-finite text as well.
    char two[2];
    EXPECT_EQ(fixed_to(two, two + 2, INFINITY, 3), nullptr);
}

// Differs from fixed, which sends the tie 2.5 to "2".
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
    // NaN has no nearest limit and maps to zero.
    EXPECT_EQ(saturate_i32(std::nan("")), 0);
    EXPECT_EQ(saturate_i32(3e9), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int.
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
    // The largest unsigned 64-bit value would come out as -1 if it passed through a signed type.
    EXPECT_EQ(integer(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(integer(std::uint16_t{65535}), "65535");
}

TEST(LineText, ControlCharactersBecomeBlanks)
{
    // Each control byte gives one blank, so "\r\n" leaves two and the length stays the same.
    EXPECT_EQ(printable_line_text("Job\r\n@PJL EOJ\x7f\t"), "Job  @PJL EOJ  ");
    // Bytes from 0x80 up must survive, or UTF-8 letters break; where char is signed they are
    // negative, so a plain "less than space" test would blank them.
    EXPECT_EQ(printable_line_text("Caf\xc3\xa9"), "Caf\xc3\xa9");
}

// The switch to an exponent depends on the type: floats stay positional at 1e12 and change by
// 1e13, doubles stay at 1e15 and change by 1e16. Positional whole numbers gain ".0".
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
