#include <cstdint>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

// Processes-family print files generated through the C interface, as a
// program binds the library.
class ProcessesPrintFile : public ::testing::Test {
protected:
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
    };
    Outcome run(const std::string& settings, const std::string& svg, int32_t model = 4)
    {
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        EXPECT_NE(g, nullptr);
        if (!g)
            return {};
        CApiResult r = prn_gen_run_until_complete_(g);
        Outcome o;
        if (r.data)
            o.bytes.assign(reinterpret_cast<const char*>(r.data), r.len);
        if (r.error)
            o.error = r.error;
        EXPECT_TRUE(free_c_api_result_(r));
        EXPECT_TRUE(free_prn_gen_(g));
        return o;
    }
};

std::string mask_uuid(std::string s)
{
    return std::regex_replace(s, std::regex("@PJL SET JOB_UUID=[^\r]*\r\n|@PJL [A-Z_]*UUID[^\r]*\r\n"), "<uuid>");
}

TEST_F(ProcessesPrintFile, Probe)
{
    const std::string settings = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2"}]})";
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><path d="M 10 10 L 20 10 L 20 30" stroke="black" fill="none"/></svg>)";
    auto o = run(settings, svg);
    std::string shown;
    for (unsigned char c : o.bytes)
        shown += c == 0x1b ? std::string("<ESC>") : std::string(1, char(c));
    std::cerr << "ERR: " << o.error << "\nOUT: " << shown << "\n";
}

} // namespace
