// The drawing's number reader against the standard library's reader, which
// it must match in value and in where the number ends, on millions of
// texts: signs, leading and trailing points, long mantissas, exponents
// (well-formed and not), values at and around the middle between two
// doubles, and what follows a number in path data.
#include "members/talvex-print-api/src/svg_prep/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

struct Reading {
    bool ok = false;
    double value = 0;
    size_t length = 0;
};

Reading standard(const std::string& s)
{
    Reading r;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), r.value);
    r.ok = ec == std::errc() && p != s.data();
    r.length = r.ok ? size_t(p - s.data()) : 0;
    if (!r.ok)
        r.value = 0;
    return r;
}

Reading ours(const std::string& s)
{
    Reading r;
    const char* p = talvex::svg::read_number(s.data(), s.data() + s.size(), r.value);
    r.ok = p != nullptr;
    r.length = r.ok ? size_t(p - s.data()) : 0;
    if (!r.ok)
        r.value = 0;
    return r;
}

bool same(const Reading& a, const Reading& b)
{
    return a.ok == b.ok && a.length == b.length && std::memcmp(&a.value, &b.value, sizeof(double)) == 0;
}

class Comparison {
public:
    void check(const std::string& s)
    {
        ++checked_;
        if (!same(ours(s), standard(s)) && differ_++ < 5)
            first_ += "\"" + s + "\" ";
    }
    void expect_none_differ() const
    {
        EXPECT_EQ(differ_, 0u) << "of " << checked_ << ", first " << first_;
        EXPECT_GT(checked_, 1'000'000u);
    }

private:
    size_t checked_ = 0, differ_ = 0;
    std::string first_;
};

TEST(NumberText, ReadsAsTheStandardReaderOnTextsOfEveryShape)
{
    Comparison c;
    for (const char* s : {"", "-", "+", ".", "-.", "0", "-0", "-0.0", ".5", "-.5", "5.", "-5.", "1.2.3", "1e", "1e+",
             "1e-", "1E5", "1e5x", ".e5", "0x10", "inf", "-inf", "nan", "infinity", "1e400", "-1e400", "1e-400",
             "4.9e-324", "2.4e-324", "1.7976931348623157e308", "1.7976931348623159e308", "9007199254740992",
             "9007199254740993", "9007199254740993.0", "900719925474099.3", "18446744073709551615",
             "18446744073709551616", "0.0000000000000000000001", "0.00000000000000000000001",
             "1234567890123456789", "12345678901234567890", "00000000000000000001", "1,2", "1 2", "1-2", "10.5.5",
             "0.1", "0.3", "0.7", "123.456", "-99999.99999", "1.0000000000000002", "0.30000000000000004"})
        c.check(s);
    std::mt19937_64 rng(2027);
    std::uniform_int_distribution<int> length(1, 24), coin(0, 7), exponent(-340, 340), small_exponent(-25, 25);
    const std::string tails[] = {"", ",", " ", "-", ".", "e", "E", "e+", "x", "L", "0", "..5"};
    for (int i = 0; i < 1'500'000; ++i) {
        // Digits with a point somewhere (or none), a sign, an exponent, and
        // what may follow in path data.
        const int n = length(rng);
        std::string digits;
        for (int k = 0; k < n; ++k)
            digits.push_back(char('0' + rng() % 10));
        std::string s = coin(rng) < 3 ? "-" : "";
        const int point = int(rng() % (n + 2)) - 1; // -1: none
        if (point < 0)
            s += digits;
        else
            s += digits.substr(0, point) + "." + digits.substr(point);
        const int e = coin(rng);
        if (e == 0)
            s += "e" + std::to_string(exponent(rng));
        else if (e == 1)
            s += (coin(rng) < 4 ? "E+" : "e") + std::to_string(small_exponent(rng));
        s += tails[rng() % std::size(tails)];
        c.check(s);
    }
    c.expect_none_differ();
}

TEST(NumberText, ReadsAsTheStandardReaderAroundTheMiddlesBetweenDoubles)
{
    Comparison c;
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> page(0, 5000);
    std::uniform_int_distribution<int> scale(-12, 12);
    char buf[128];
    for (int i = 0; i < 250'000; ++i) {
        // A double of page coordinates (or another magnitude), the middle
        // between it and its neighbour (held exactly in a long double), and
        // their decimals at 15 to 21 significant digits and in full.
        const double v = page(rng) * std::pow(10.0, scale(rng));
        const long double mid = (static_cast<long double>(v) + std::nextafter(v, 2 * v + 1)) / 2;
        for (const int digits : {15, 16, 17, 18, 19, 20, 21}) {
            std::snprintf(buf, sizeof buf, "%.*Lg", digits, mid);
            c.check(buf);
            std::snprintf(buf, sizeof buf, "%.*f", digits - 12 > 0 ? digits - 12 : 0, v);
            c.check(buf);
        }
        std::snprintf(buf, sizeof buf, "%.40Lf", mid);
        c.check(buf);
        std::snprintf(buf, sizeof buf, "-%.17Lg", mid);
        c.check(buf);
        // The shortest text of the double, as a writer of drawings makes it.
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        c.check(std::string(buf, r.ptr));
    }
    c.expect_none_differ();
}

} // namespace
