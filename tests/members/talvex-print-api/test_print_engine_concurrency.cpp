// Several print jobs generated at the same time through the C interface, each
// on a thread of its own, as a job queue of a program runs them: every print
// file must be the one the same job gives when it is printed alone. The jobs
// cover what runs on the render pool (engrave strips, a picture decoded band
// by band, kerf offsets, hatching, thumbnails) in three generator families.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"
#include "tests/members/talvex-print-api/src/jpegtestdata.h"

namespace {

class PrintEngineConcurrency : public ::testing::Test {
public:
    struct Job {
        std::string settings;
        std::string svg;
        int32_t model;
    };

protected:
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_get_progress);
    TALVEX_BIND(prn_gen_get_result);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_progress_report);
    TALVEX_BIND(free_c_api_result);
#undef TALVEX_BIND

    // The print file of one job run chunk by chunk with a progress report
    // read after every chunk, or "error: " and the error; `tiles`, when
    // given, counts the engrave tiles written. No assertion runs here: this
    // is called from many threads at once.
    std::string print(const Job& job, int* tiles = nullptr)
    {
        PrnGenHandle* g = prn_gen_new_(job.settings.c_str(), job.svg.c_str(), job.model);
        if (!g)
            return "error: no generator";
        while (prn_gen_run_chunk_(g)) {
            CProgressReport p = prn_gen_get_progress_(g);
            if (tiles && p.stage_json && std::string(p.stage_json).find("EngraveTileOutput") != std::string::npos)
                ++*tiles;
            free_c_progress_report_(p);
        }
        CApiResult r = prn_gen_get_result_(g);
        std::string out = r.error && *r.error ? std::string("error: ") + r.error
                                              : std::string(reinterpret_cast<const char*>(r.data), r.len);
        free_c_api_result_(r);
        free_prn_gen_(g);
        return out;
    }

    void expect_same_together(const std::vector<Job>& all, int copies, int rounds);
};

// Every print file has a fresh job UUID.
std::string masked(const std::string& file)
{
    return std::regex_replace(file, std::regex("@PJL UUID=[0-9a-f-]{36}\r\n"), "@PJL UUID=<uuid>\r\n");
}

// A drawing three inches wide: a grey-level picture (a JPEG, decoded by
// bands), a line of text, filled and outlined shapes.
std::string drawing()
{
    const int w = 240, h = 60;
    std::vector<uint8_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = uint8_t((x * 255 / w) ^ (y * 4));
    const std::string jpeg = jpeg_test::base64_of(jpeg_test::encode_jpeg(px, w, h, 1, 90));
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="288" height="72" viewBox="0 0 288 72">)"
           R"(<image x="4" y="4" width="160" height="40" xlink:href="data:image/jpeg;base64,)" + jpeg + R"("/>)"
           R"(<text x="170" y="30" style="font-family:sans-serif;font-size:20px;fill:#000000">Talvex</text>)"
           R"(<circle cx="250" cy="50" r="16" fill="black"/>)"
           R"(<rect x="20" y="50" width="120" height="16" fill="blue"/>)"
           R"(<rect x="2" y="2" width="284" height="68" fill="none" stroke="red" stroke-width="0.1"/>)"
           R"(<path d="M 170 40 C 190 70 210 20 230 60" fill="none" stroke="red" stroke-width="0.1"/></svg>)";
}

const std::string kHatch = R"({"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,)"
                           R"("isolate_shapes":false,"optimize_hatch_sort":true,"patterns":[{"name":"P","pattern_type":)"
                           R"({"_of":"sweep","spacing":0.254,"angle":30},"passes":1,"speed":20,"power":30,"frequency":40}]})";
const std::string kLaserSide = R"("laser_side":{"closed":{"_of":"outside"},"open":{"_of":"left_hand_rule"},)"
                               R"("kerf":{"offset":2,"line_join":{"_of":"round"}}})";

std::vector<PrintEngineConcurrency::Job> jobs()
{
    const std::string svg = drawing();
    return {
        // Processes family: kerf-offset vectors, a hatch and two engravings
        // (the second with an operation, so drawn through a pixmap; it takes
        // what the others leave: the picture).
        {R"({"job_name":"P","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
         R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,)"
         R"("vector_sorting":"optimize","beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2",)"
            + kLaserSide + R"(},{"laser_type":"co2",)" + kHatch.substr(1) + ","
         R"({"_of":"engrave_process","name":"E","filter":{"_of":"color_filter","colors":["black"]},"cycles":1,)"
         R"("resolution":600,"engrave_direction":"down","dithering":"standard","operations":[],)"
         R"("precision_sync":false,"unidirectional":true,"speed":50,"power":80,"laser_type":"co2"},)"
         R"({"_of":"engrave_process","name":"F","filter":{"_of":"all_filter"},"cycles":1,)"
         R"("resolution":300,"engrave_direction":"up","dithering":"jarvis","operations":[{"_of":"threshold","value":0.5},{"_of":"dilate","distance":0.1}],)"
         R"("precision_sync":false,"unidirectional":false,"speed":50,"power":80,"laser_type":"co2"}]})",
            svg, 4},
        // Sorvek family: engraving, vectors and hatch.
        {R"({"job_name":"S","copies":1,"autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
         R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":true,"processes":[)"
         R"({"_of":"engrave_process","name":"E","filter":{"_of":"color_filter","colors":["black"]},"cycles":1,"dithering":"floyd_steinberg",)"
         R"("operations":[],"precision_sync":false,"speed":50,"power":40},)"
         R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,)"
         R"("vector_sorting":"inside_out","beziers":false,"speed":50,"power":50,"frequency":50},)"
            + kHatch + "]}",
            svg, 18},
        // K5 family: kerf-offset vectors and hatch.
        {R"({"job_name":"K","copies":1,"autofocus":false,"processes":[{"_of":"vector_process","name":"V",)"
         R"("filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",)"
         R"("speed":12.5,"power":80,"frequency":30,)"
            + kLaserSide + "}," + kHatch + "]}",
            svg, 15},
    };
}

// Every job alone, then `copies` times at once in each of `rounds` rounds:
// a race between jobs, or between the pool's workers of one job, shows as a
// file different from the one printed alone.
void PrintEngineConcurrency::expect_same_together(const std::vector<Job>& all, int copies, int rounds)
{
    std::vector<std::string> alone;
    for (const auto& job : all) {
        alone.push_back(masked(print(job)));
        ASSERT_NE(alone.back().rfind("error: ", 0), 0u) << "job " << alone.size() - 1 << ": " << alone.back();
    }
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::string> together(all.size() * size_t(copies));
        std::vector<std::thread> threads;
        for (size_t i = 0; i < together.size(); ++i)
            threads.emplace_back([&, i] { together[i] = print(all[i % all.size()]); });
        for (auto& t : threads)
            t.join();
        for (size_t i = 0; i < together.size(); ++i)
            EXPECT_TRUE(masked(together[i]) == alone[i % all.size()])
                << "job " << i % all.size() << " round " << round << ": " << together[i].size() << " bytes against "
                << alone[i % all.size()].size();
    }
}

TEST_F(PrintEngineConcurrency, JobsPrintedTogetherGiveThePrintFilesOfJobsPrintedAlone)
{
    expect_same_together(jobs(), 2, 2);
}

// An engraving of two tiles, engraved upward: the second tile renders on the
// pool while the first is dithered and written, and the band pass lets go of
// the picture rows the first has passed. Two copies at once give one file.
TEST_F(PrintEngineConcurrency, EngravingOfTwoTilesPrintedTwiceAtOnce)
{
    std::string svg = drawing();
    svg.replace(svg.find(R"(height="72" viewBox="0 0 288 72")"), 32, R"(height="240" viewBox="0 0 288 240")");
    svg.insert(svg.rfind("</svg>"), R"(<circle cx="140" cy="190" r="45" fill="black"/>)");
    const Job job{R"({"job_name":"T","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
                  R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":1200,)"
                  R"("engrave_direction":"up","dithering":"stucki","operations":[],"precision_sync":false,)"
                  R"("unidirectional":true,"speed":50,"power":80,"laser_type":"co2"}]})",
        svg, 4};
    // Two copies at once (this job is large: no third, lonely one).
    std::string files[2];
    int tiles[2] = {0, 0};
    std::thread other([&] { files[1] = print(job, &tiles[1]); });
    files[0] = print(job, &tiles[0]);
    other.join();
    ASSERT_NE(files[0].rfind("error: ", 0), 0u) << files[0];
    EXPECT_EQ(tiles[0], 2);
    EXPECT_EQ(tiles[1], 2);
    EXPECT_TRUE(masked(files[0]) == masked(files[1])) << files[0].size() << " bytes against " << files[1].size();
}

} // namespace
