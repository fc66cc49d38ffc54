#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"

namespace {

using talvex::family_output::PrintFileBuffer;

// Text of `n` bytes that shows where each byte came from.
std::string text(size_t n, char seed)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(seed + i % 23);
    return s;
}

struct AppendCase {
    const char* name;
    std::vector<size_t> sizes;
};

class PrintFileBufferAppend : public testing::TestWithParam<AppendCase> {};

// Whatever the sizes of the appends, around and across the pieces, the file
// holds every byte in order, and gathering it leaves the buffer empty.
TEST_P(PrintFileBufferAppend, KeepsEveryByteInOrder)
{
    PrintFileBuffer b;
    std::string expected;
    char seed = 'a';
    for (size_t n : GetParam().sizes) {
        const std::string t = text(n, seed++);
        b += t;
        expected += t;
    }
    EXPECT_EQ(b.size(), expected.size());
    EXPECT_EQ(b.str(), expected);
    const auto bytes = b.take_bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(b.take_bytes().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrintFileBufferAppend,
    testing::Values(AppendCase{"Nothing", {}}, AppendCase{"EmptyAppends", {0, 0}},
        AppendCase{"SmallRows", {3, 17, 250, 1}}, AppendCase{"ExactlyOnePiece", {1u << 20}},
        AppendCase{"OneByteOverAPiece", {(1u << 20) - 1, 2}},
        AppendCase{"LargerThanThreePieces", {5, 3u * (1u << 20) + 7, 11}}),
    [](const testing::TestParamInfo<AppendCase>& i) { return std::string(i.param.name); });

// An engrave block taken over by the file, once or once per cycle, among the
// header and trailer written around it.
TEST(PrintFileBuffer, BlocksTakenOverAndRepeated)
{
    for (uint16_t cycles : {0, 1, 3}) {
        PrintFileBuffer rows;
        rows += text(1500000, 'r');
        rows += text(10, 's');
        const std::string block = rows.str();

        PrintFileBuffer file("HEADER");
        file.append_repeated(std::move(rows), cycles);
        file += "TRAILER";
        file.append(4, ' ');

        std::string expected = "HEADER";
        for (int c = 0; c < std::max<int>(cycles, 1); ++c)
            expected += block;
        expected += "TRAILER    ";
        EXPECT_EQ(file.str(), expected) << cycles;
        EXPECT_EQ(file.size(), expected.size()) << cycles;
    }
}

TEST(PrintFileBuffer, MovedBufferJoinsInPlace)
{
    PrintFileBuffer a("one ");
    PrintFileBuffer b("two ");
    a += std::move(b);
    a += "three";
    EXPECT_EQ(a.str(), "one two three");
    EXPECT_TRUE(b.empty());
    a += std::move(a);
    EXPECT_EQ(a.str(), "one two three");
}

} // namespace
