/*
 * Walks GoogleTest's results once the whole program has run and prints one line for each failed
 * assertion, so a test with several failures gets several lines. Nothing is printed when no test
 * failed.
 */
#include "failurerecap.h"

#include <cstdio>
#include <string>

namespace {

constexpr size_t kMessageChars = 900;

std::string oneLine(const char *text)
{
    std::string out;
    // The length is tested before each append and a line break adds three characters, so a break
    // met at 899 characters gives 902.
    for (const char *c = text; *c && out.size() < kMessageChars; ++c)
        out += (*c == '\n' || *c == '\r') ? std::string(" | ") : std::string(1, *c);
    if (out.size() >= kMessageChars)
        out += " [...]";
    return out;
}

}

void FailureRecap::OnTestProgramEnd(const ::testing::UnitTest &unitTest)
{
    if (unitTest.failed_test_count() == 0)
        return;
    std::printf("[ RECAP    ] where the failed tests failed:\n");
    for (int s = 0; s < unitTest.total_test_suite_count(); ++s) {
        const ::testing::TestSuite *suite = unitTest.GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const ::testing::TestInfo *info = suite->GetTestInfo(t);
            const ::testing::TestResult *result = info->result();
            if (!result->Failed())
                continue;
            for (int p = 0; p < result->total_part_count(); ++p) {
                const ::testing::TestPartResult &part = result->GetTestPartResult(p);
                if (!part.failed())
                    continue;
                std::printf("[ RECAP    ] %s.%s %s:%d: %s\n", suite->name(), info->name(),
                            part.file_name() ? part.file_name() : "?", part.line_number(),
                            oneLine(part.message()).c_str());
            }
        }
    }
    // Redirected output is usually held in a buffer; flushing puts the recap out ahead of whatever
    // is written next by other means.
    std::fflush(stdout);
}
