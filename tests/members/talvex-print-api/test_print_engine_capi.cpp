/*
 * Drives the print engine's C interface through function pointers looked up in the shared library,
 * from creating a generator to freeing it, along with null handles, aborts and refused sends. The
 * order a caller must keep shows in the lifecycle test: add fonts before the first chunk, run
 * chunks until one returns false, read the outcome, free the handle once. Texts and results handed
 * out by the library go back to it through its own free functions, which the fixture's helpers
 * take care of.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

// The generator C interface, bound the way an outside caller binds it.
class PrintEngine : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in order of declaration, and the
    // pointers below are looked up through it.
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
    decltype(&prn_gen_new) gen_new = lib.fn<std::remove_pointer_t<decltype(&prn_gen_new)>>("prn_gen_new");
// Makes a member with a trailing underscore, so free_cstring becomes free_cstring_, typed from the
// header's declaration and looked up under the bare name.
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_add_font_data);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_run_until_complete);
    TALVEX_BIND(prn_gen_get_progress);
    TALVEX_BIND(prn_gen_get_result);
    TALVEX_BIND(prn_gen_has_error);
    TALVEX_BIND(prn_gen_is_complete);
    TALVEX_BIND(prn_gen_was_aborted);
    TALVEX_BIND(prn_gen_request_abort);
    TALVEX_BIND(prn_gen_error_string);
    TALVEX_BIND(prn_gen_send_file);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_prn_gen_internal);
    TALVEX_BIND(free_c_progress_report);
    TALVEX_BIND(free_c_api_result);
    TALVEX_BIND(free_cstring);
#undef TALVEX_BIND

    // Copies the text before giving it back, as the pointer is dead afterwards. A null becomes
    // "<null>", so a comparison fails readably; std::string cannot be built from null.
    std::string take(char* text)
    {
        std::string s = text ? text : "<null>";
        EXPECT_TRUE(free_cstring_(text));
        return s;
    }
    // For results that should be errors: these carry no data, hence the zero length. The result is
    // freed here, so the caller must not use it again.
    std::string result_error(CApiResult r)
    {
        std::string s = r.error ? r.error : "<null>";
        EXPECT_EQ(r.len, 0u);
        EXPECT_TRUE(free_c_api_result_(r));
        return s;
    }
};

TEST_F(PrintEngine, NullHandleAnswers)
{
    // Complete and in error, with no chunk to run: a loop that polls a null handle ends instead of
    // spinning.
    EXPECT_TRUE(prn_gen_is_complete_(nullptr));
    EXPECT_TRUE(prn_gen_has_error_(nullptr));
    EXPECT_FALSE(prn_gen_was_aborted_(nullptr));
    EXPECT_FALSE(prn_gen_run_chunk_(nullptr));
    EXPECT_FALSE(prn_gen_request_abort_(nullptr));
    EXPECT_EQ(take(prn_gen_error_string_(nullptr)), "Invalid pointer.");
    EXPECT_EQ(take(prn_gen_add_font_data_(nullptr, nullptr, 0)), "Failed to get pointer.");
    EXPECT_EQ(result_error(prn_gen_get_result_(nullptr)), "Failed to get pointer.");
    EXPECT_EQ(result_error(prn_gen_run_until_complete_(nullptr)), "Failed to get pointer.");
    CProgressReport p = prn_gen_get_progress_(nullptr);
    EXPECT_EQ(p.kind, 3);
    EXPECT_FALSE(p.has_stage);
    EXPECT_TRUE(free_c_progress_report_(p));
    EXPECT_FALSE(free_prn_gen_(nullptr));
}

TEST_F(PrintEngine, NullTextsAndBadModelGiveNoGenerator)
{
    EXPECT_EQ(gen_new(nullptr, "<svg/>", 0), nullptr);
    EXPECT_EQ(gen_new("{}", nullptr, 0), nullptr);
    // 29 and -1 get a fallback schema when the schema is chosen by model, but here they yield no
    // generator.
    EXPECT_EQ(gen_new("{}", "<svg/>", 29), nullptr);
    EXPECT_EQ(gen_new("{}", "<svg/>", -1), nullptr);
}

TEST_F(PrintEngine, LifecycleThroughTheInterface)
{
    // Creation accepts the empty settings; they are judged while the chunks run.
    PrnGenHandle* g = gen_new("{}", "<svg/>", 16);
    ASSERT_NE(g, nullptr);
    const uint8_t font[] = {0, 1, 0, 0};
    EXPECT_EQ(take(prn_gen_add_font_data_(g, font, sizeof(font))), "");
    // Asking too early gives an error result but does not spoil the generator, which still runs
    // below.
    EXPECT_EQ(result_error(prn_gen_get_result_(g)), "Print file generation not yet complete.");
    EXPECT_TRUE(prn_gen_run_chunk_(g)); // builds the task, no work yet
    CProgressReport p = prn_gen_get_progress_(g);
    EXPECT_EQ(p.kind, 3);
    EXPECT_TRUE(free_c_progress_report_(p));
    EXPECT_EQ(take(prn_gen_add_font_data_(g, font, sizeof(font))),
        "Unable to add font data after print file generation has begun.");
    // False means there is no more work, not that the work succeeded, so the error has to be asked
    // for separately.
    while (prn_gen_run_chunk_(g)) {
    }
    EXPECT_TRUE(prn_gen_is_complete_(g));
    // Settings that fail the family's schema: an error, never success.
    EXPECT_TRUE(prn_gen_has_error_(g));
    const std::string error = take(prn_gen_error_string_(g));
    EXPECT_EQ(error.rfind("Settings validation error!\n", 0), 0u) << error;
    // The error is kept, not used up by reading: three calls in a row give the same text.
    EXPECT_EQ(result_error(prn_gen_get_result_(g)), error);
    EXPECT_EQ(result_error(prn_gen_run_until_complete_(g)), error);
    EXPECT_FALSE(prn_gen_run_chunk_(g));
    EXPECT_TRUE(prn_gen_request_abort_(g)); // a finished generator keeps its outcome
    EXPECT_FALSE(prn_gen_run_chunk_(g));
    EXPECT_FALSE(prn_gen_was_aborted_(g));
    EXPECT_TRUE(free_prn_gen_(g));
    EXPECT_FALSE(free_prn_gen_(g)); // already freed
}

TEST_F(PrintEngine, AbortBeforeTheFirstChunk)
{
    PrnGenHandle* g = gen_new("{}", "<svg/>", 16);
    ASSERT_NE(g, nullptr);
    // The request alone is enough: the first chunk then returns false without the task being run.
    EXPECT_TRUE(prn_gen_request_abort_(g));
    EXPECT_FALSE(prn_gen_run_chunk_(g));
    EXPECT_TRUE(prn_gen_was_aborted_(g));
    // An abort is not an error: the error text stays empty, and the result alone says "Aborted.",
    // so a caller tells the two apart by the aborted flag.
    EXPECT_FALSE(prn_gen_has_error_(g));
    EXPECT_EQ(take(prn_gen_error_string_(g)), "");
    EXPECT_EQ(result_error(prn_gen_get_result_(g)), "Aborted.");
    CProgressReport p = prn_gen_get_progress_(g);
    EXPECT_EQ(p.kind, 2);
    EXPECT_FLOAT_EQ(p.fraction, 1.0f);
    EXPECT_TRUE(free_c_progress_report_(p));
    EXPECT_TRUE(free_prn_gen_(g));
}

TEST_F(PrintEngine, InternalFreeLeavesNothingToFreeTwice)
{
    PrnGenHandle* g = gen_new("{}", "<svg/>", 0);
    free_prn_gen_internal_(g);
    EXPECT_FALSE(free_prn_gen_(g));
    int local = 0;
    // The address of a local variable was never handed out as a handle, and the free must answer
    // false for it.
    EXPECT_FALSE(free_prn_gen_(reinterpret_cast<PrnGenHandle*>(&local)));
    free_prn_gen_internal_(reinterpret_cast<PrnGenHandle*>(&local)); // foreign: left alone
}

TEST_F(PrintEngine, SendFileRefusals)
{
    const uint8_t data[] = {'x'};
    EXPECT_FALSE(prn_gen_send_file_(0, data, 1, nullptr));
    // A length of 5 with no data behind it is refused.
    EXPECT_FALSE(prn_gen_send_file_(0, nullptr, 5, "127.0.0.1"));
    EXPECT_FALSE(prn_gen_send_file_(0, data, 1, "not an address"));
    // A well-formed address is not enough: the IPv6 loopback is refused for model 18.
    EXPECT_FALSE(prn_gen_send_file_(18, data, 1, "::1"));
    EXPECT_FALSE(prn_gen_send_file_(21, data, 1, "127.0.0.1"));
}

} // namespace
