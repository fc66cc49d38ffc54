/*
 * Checks packed raster rows and the PCL command strings that go with them. Rows are tested against
 * bytes worked out by hand, by decoding them back to the input, and against a plain byte-by-byte
 * packer that must agree exactly. The hand-made and reference rows go through pad, because
 * compress_row is expected to fill its output to a multiple of 8 bytes. The other tests compare
 * whole command strings, with their rounding and escape bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace {

using namespace talvex;
using B = std::vector<uint8_t>;

// Read as a signed header 0x80 is -128, which a decoder skips, so it fills the row without adding
// data. {0xFE, 7} gets six of them; an empty row stays empty.
B pad(B v)
{
    while (v.size() % 8)
        v.push_back(0x80);
    return v;
}

B repeat(uint8_t b, size_t n)
{
    return B(n, b);
}

struct PackCase {
    const char* name;
    B in;
    B out;
};

class PackBits : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackBits, Compresses)
{
    EXPECT_EQ(pack_bits::compress_row(GetParam().in), GetParam().out);
}

B distinct(size_t n)
{
    B v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i);
    return v;
}

// No two neighbours are equal, so all 200 bytes are literal, cut at the limit of 128: header 0x7F
// (127) for the first 128 bytes, then 0x47 (71) for the other 72.
B literal_200()
{
    B v = distinct(200);
    B out = {0x7F};
    out.insert(out.end(), v.begin(), v.begin() + 128);
    out.push_back(0x47);
    out.insert(out.end(), v.begin() + 128, v.end());
    return pad(out);
}

// A run of n has the header 257 - n, so 3 gives 0xFE and 128 gives 0x81. The 129th byte no longer
// fits the run and becomes a literal of one, header 0.
INSTANTIATE_TEST_SUITE_P(Rows, PackBits,
    ::testing::Values(PackCase{"empty", {}, {}}, PackCase{"run3", {7, 7, 7}, pad({0xFE, 7})},
        PackCase{"pair", {1, 1}, pad({0xFF, 1})}, PackCase{"literal4", {1, 2, 3, 4}, pad({3, 1, 2, 3, 4})},
        PackCase{"pair_inside", {1, 2, 2, 3}, pad({0, 1, 0xFF, 2, 0, 3})},
        PackCase{"run128", repeat(9, 128), pad({0x81, 9})}, PackCase{"run129", repeat(9, 129), pad({0x81, 9, 0, 9})},
        PackCase{"literal200", distinct(200), literal_200()}, PackCase{"single", {5}, pad({0, 5})}),
    [](const auto& info) { return std::string(info.param.name); });

// Decoding the output gives the row back (a property over many rows).
TEST(PackBitsRoundTrip, DecodesToTheInput)
{
    uint32_t seed = 12345;
    for (int n = 0; n < 300; ++n) {
        B row(static_cast<size_t>(n));
        for (auto& b : row) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<uint8_t>((seed >> 16) % 3);
        }
        const B packed = pack_bits::compress_row(row);
        ASSERT_EQ(packed.size() % 8, 0u);
        B back;
        for (size_t i = 0; i < packed.size();) {
            const int8_t h = static_cast<int8_t>(packed[i++]);
            if (h == -128)
                continue;
            if (h >= 0) {
                back.insert(back.end(), packed.begin() + i, packed.begin() + i + h + 1);
                i += h + 1;
            } else {
                // h = -1 stands for 2 copies and h = -127 for 128.
                back.insert(back.end(), static_cast<size_t>(1 - h), packed[i++]);
            }
        }
        EXPECT_EQ(back, row) << n;
    }
}

// The compression step by step, one byte at a time, as the format defines it.
B reference_pack(const B& in)
{
    B out;
    size_t i = 0;
    while (i < in.size()) {
        size_t run = 1;
        while (i + run < in.size() && run < 128 && in[i + run] == in[i])
            ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(257 - run));
            out.push_back(in[i]);
            i += run;
            continue;
        }
        size_t len = 1;
        // A literal stops before a byte that begins a pair: in {1, 2, 2, 3} it ends after the 1,
        // and the 2s become a run. The row's last byte has no neighbour to pair with and is taken.
        while (i + len < in.size() && len < 128 && !(i + len + 1 < in.size() && in[i + len] == in[i + len + 1]))
            ++len;
        out.push_back(static_cast<uint8_t>(len - 1));
        out.insert(out.end(), in.begin() + static_cast<long>(i), in.begin() + static_cast<long>(i + len));
        i += len;
    }
    return pad(out);
}

// The fast scans give the same bytes as the plain steps, for rows of every
// length up to a few hundred bytes over small and full byte alphabets.
TEST(PackBitsReference, SameBytesAsThePlainSteps)
{
    uint32_t seed = 99;
    for (unsigned alphabet : {2u, 3u, 17u, 256u})
        for (size_t n = 0; n < 400; ++n) {
            B row(n);
            for (auto& b : row) {
                seed = seed * 1103515245u + 12345u;
                b = static_cast<uint8_t>((seed >> 16) % alphabet);
            }
            ASSERT_EQ(pack_bits::compress_row(row), reference_pack(row)) << "alphabet " << alphabet << ", length " << n;
        }
}

// 10.5 is written as 11, and -0.4 as -0 with its sign kept. The W command gives the number of raw
// data bytes after it, so an empty row ends at 0W.
TEST(RasterRow, CommandsAndData)
{
    const B data = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string row = language::write_raster_row(10.5f, 3.2f, data, 5, language::RowCompression::Bits, false);
    EXPECT_EQ(row, std::string("\x1b*b2M\x1b*p11X\x1b*p3Y\x1b*b-5A\x1b*b8W") + std::string(data.begin(), data.end()));
    const std::string neg = language::write_raster_row(-0.4f, 0.0f, {}, 0, language::RowCompression::EightBit, true);
    EXPECT_EQ(neg, "\x1b*b7M\x1b*p-0X\x1b*p0Y\x1b*b0A\x1b*b0W");
}

TEST(RasterSize, FromBounds)
{
    // 100 mm at 500 per inch is just over 1968.5 and 50 mm is 984.25: the fraction is dropped, not
    // rounded.
    EXPECT_EQ(pcl::raster_size_for_bounds(BoundsMm{0, 0, 100, 50}, 500), "*r1968T\x1b*r984S");
    EXPECT_EQ(pcl::raster_size_commands(0, 2147483647), "*r2147483647T\x1b*r0S");
}

TEST(JobAlignmentCommands, AbsentAndCentred)
{
    EXPECT_EQ(pcl::job_alignment_commands(std::nullopt, BoundsMm{}, 500), "&y0Z\x1b&l0U\x1b&l0Z");
    JobAlignment a{settings::CenteringPoint::CenterCenter, std::nullopt};
    // 40 mm at 1000 per inch is 1574.8 and comes out as 1575, so distances here are rounded,
    // unlike the raster size.
    EXPECT_EQ(pcl::job_alignment_commands(a, BoundsMm{10, 20, 30, 60}, 1000),
        "\x1b&y1Z\x1b&l0U\x1b&l0Z\x1b&l787U\x1b&l1575Z\x1b&l394W\x1b&l787V");
    JobAlignment c{settings::CenteringPoint::Custom, settings::Position{1.0f, 2.0f}};
    EXPECT_EQ(pcl::job_alignment_commands(c, BoundsMm{0, 0, 0, 0}, 254), "\x1b&y1Z\x1b&l0U\x1b&l0Z\x1b&l10U\x1b&l20Z\x1b&l0W\x1b&l0V");
}

TEST(AppendPcl, EscOnlyWhereMissing)
{
    EXPECT_EQ(join_pcl_commands({"*v0A", "", "\x1b&l0U"}), "\x1b*v0A\x1b&l0U");
}

} // namespace
