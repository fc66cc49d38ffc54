/*
 * Calls the internal C++ helpers directly: UTF-8 repair, the result records handed to C callers,
 * and C string conversion in both directions. Blocks made here are released through the guarded
 * frees, whose true answer also confirms that the block was known.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-common/src/libcpp_common.h"
#include "members/talvex-common/src/memoryregistry.h"
#include "members/talvex-common/src/utf8text.h"

namespace {

using namespace talvex;

struct Utf8Case {
    const char* name;
    std::string in;
    std::string out;
};

class Utf8Sanitize : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Sanitize, ReplacesEachInvalidSequence)
{
    EXPECT_EQ(sanitize_utf8(GetParam().in), GetParam().out);
    // A text is valid exactly when repair leaves it unchanged, so one table serves both functions.
    EXPECT_EQ(is_valid_utf8(GetParam().in), GetParam().in == GetParam().out);
}

// The number of replacements depends on how far a sequence was good. E2 82 is a proper start cut
// short and gives one; C0 can never start a character, so C0 AF gives two; A0 may not follow ED,
// so ED A0 80 gives three. Literals are split after an escape such as \x80 because a following hex
// digit like b would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Sanitize,
    ::testing::Values(Utf8Case{"ascii", "abc", "abc"}, Utf8Case{"two_byte", "\xC3\xA9", "\xC3\xA9"},
        Utf8Case{"lone_continuation", "a\x80" "b", "a\xEF\xBF\xBD" "b"},
        Utf8Case{"truncated_three_byte", "\xE2\x82", "\xEF\xBF\xBD"},
        Utf8Case{"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        Utf8Case{"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        Utf8Case{"four_byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        // Long ASCII runs, taken eight bytes at a time, with the bad and the
        // good sequences just before, on and after an eight-byte boundary.
        Utf8Case{"bad_after_seven", "abcdefg\xFF" "abcdefghijklmnop", "abcdefg\xEF\xBF\xBD" "abcdefghijklmnop"},
        Utf8Case{"bad_after_eight", "abcdefgh\x80\x80" "abcdefghi", "abcdefgh\xEF\xBF\xBD\xEF\xBF\xBD" "abcdefghi"},
        Utf8Case{"bad_after_nine", "abcdefghi\xE2\x82" "abcdefgh", "abcdefghi\xEF\xBF\xBD" "abcdefgh"},
        Utf8Case{"good_between_runs", "abcdefghijklmno\xC3\xA9pqrstuvwxyz012345\xF0\x9F\x98\x80",
            "abcdefghijklmno\xC3\xA9pqrstuvwxyz012345\xF0\x9F\x98\x80"},
        Utf8Case{"truncated_at_end", "abcdefghijklmnop\xF0\x9F\x98", "abcdefghijklmnop\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CApiResultRecords, SuccessAndFailureShapes)
{
    const std::vector<uint8_t> bytes = {'P', 'J', 'L'};
    CApiResult ok = c_api_result_from(ErrorOr<std::vector<uint8_t>>(bytes));
    ASSERT_NE(ok.data, nullptr);
    EXPECT_EQ(ok.len, 3u);
    EXPECT_EQ(ok.data[3], 0); // the extra zero byte
    // Success still carries an allocated empty error text, which has to be freed like the data.
    EXPECT_STREQ(ok.error, "");
    EXPECT_TRUE(free_carray_guarded(ok.data, ok.len));
    EXPECT_TRUE(free_cstring_guarded(ok.error));

    CApiResult bad = c_api_result_from_error("broken");
    EXPECT_EQ(bad.len, 0u);
    // A failure's data is a real block holding one zero byte, not null, and it is freed with
    // length 0.
    EXPECT_EQ(bad.data[0], 0);
    EXPECT_STREQ(bad.error, "broken");
    EXPECT_TRUE(free_carray_guarded(bad.data, 0));
    EXPECT_TRUE(free_cstring_guarded(bad.error));
}

TEST(CApiResultRecords, TextWithZeroByteEndsAtIt)
{
    // The explicit length 5 keeps the inner zero in the std::string; without it the constructor
    // would stop after "ab".
    char* t = alloc_cstring(std::string("ab\0cd", 5));
    EXPECT_EQ(std::strlen(t), 2u);
    EXPECT_TRUE(free_cstring_guarded(t));
}

TEST(CApiResultRecords, ReadCStringOfNullIsNothing)
{
    EXPECT_FALSE(read_cstring(nullptr).has_value());
    EXPECT_EQ(*read_cstring("a\xFF"), "a\xEF\xBF\xBD");
}

} // namespace
