/*
 * Drives a whole print job through the engine's shared library and copies out what it returns, so
 * that tests can compare plain strings. The fixture looks up the C functions by name, and run
 * takes one job from creation through its chunks to the final result, freeing whatever the library
 * handed over.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"

namespace printfile_test {

// A print file generated through the C interface, run chunk by chunk with
// its stage reports, as a program binds the library.
class PrintFileRun : public ::testing::Test {
protected:
    // Must stay ahead of the function pointers: members are initialised in order of declaration,
    // and each pointer is looked up in lib.
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_run_until_complete);
    TALVEX_BIND(prn_gen_get_progress);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_progress_report);
    TALVEX_BIND(free_c_api_result);
#undef TALVEX_BIND

    struct Outcome {
        std::string bytes;
        std::string error;
        std::vector<std::string> stages;
    };
    Outcome run(const std::string& settings, const std::string& svg, int32_t model)
    {
        Outcome o;
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_NE(g, nullptr);
        if (!g)
            return o;
        // The guard ends the loop after 1000 chunks even if the engine keeps reporting more work.
        for (int guard = 0; guard < 1000 && prn_gen_run_chunk_(g); ++guard) {
            CProgressReport p = prn_gen_get_progress_(g);
            if (p.kind == 1 && p.stage_json)
                o.stages.push_back(p.stage_json);
            // The stage text was copied above, so the report can go.
            EXPECT_TRUE(free_c_progress_report_(p));
        }
        CApiResult r = prn_gen_run_until_complete_(g);
        // Copied by length, because print data may contain zero bytes.
        if (r.data)
            o.bytes.assign(reinterpret_cast<const char*>(r.data), r.len);
        if (r.error)
            o.error = r.error;
        EXPECT_TRUE(free_c_api_result_(r));
        EXPECT_TRUE(free_prn_gen_(g));
        return o;
    }
};

// A black and a blue square of 0.1 inch, a red line and a short green line.
inline const std::string kSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                               R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="black"/>)"
                               R"(<rect x="28.8" y="9.6" width="9.6" height="9.6" fill="blue"/>)"
                               R"(<path d="M 0 90 L 5 90" stroke="green"/>)"
                               R"(<path d="M 48 48 L 96 48" stroke="red" fill="none"/></svg>)";


} // namespace printfile_test
