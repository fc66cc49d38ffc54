#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-common/src/capiresult.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

using Generate = CApiResult(const char *, std::int32_t);
using FreeResult = bool(CApiResult);

struct Engine
{
    CLibrary lib{TALVEX_SETTINGS_ENGINE_SO};
    Generate *settings = lib.fn<Generate>("settings_generator_alloc_and_generate_c");
    Generate *artwork = lib.fn<Generate>("settings_generator_alloc_and_generate_artwork_c");
    FreeResult *release = lib.fn<FreeResult>("free_c_api_result");

    // Data and error texts of one call; the result is freed by this library.
    std::pair<std::string, std::string> call(Generate *f, const char *request, std::int32_t model) const
    {
        CApiResult r = f(request, model);
        EXPECT_NE(r.data, nullptr);
        EXPECT_NE(r.error, nullptr);
        std::string data(reinterpret_cast<const char *>(r.data), r.len);
        EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(r.data)), r.len);
        std::string error(r.error);
        EXPECT_TRUE(release(r));
        return {data, error};
    }
};

const char *kArtworkRequest = R"({"process_type": "engrave", "speed": {"axis": "x", "values": [10, 20, 30]}, "power": 50,
    "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";

TEST(SettingsEngineCApi, ArtworkOfThreeCells)
{
    Engine e;
    auto [svg, error] = e.call(e.artwork, kArtworkRequest, 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(svg, R"(<svg width="166.29922" height="52.913387" viewBox="0 0 166.29922 52.913387" xmlns="http://www.w3.org/2000/svg">
    <defs/>
    <path id="0-0" fill="#ff0000" stroke="none" d="M 7.5590553 7.5590553 L 45.354332 7.5590553 L 45.354332 45.354332 L 7.5590553 45.354332 Z"/>
    <path id="1-0" fill="#00ff80" stroke="none" d="M 64.25197 7.5590553 L 102.04724 7.5590553 L 102.04724 45.354332 L 64.25197 45.354332 Z"/>
    <path id="2-0" fill="#ff00ff" stroke="none" d="M 120.944885 7.5590553 L 158.74016 7.5590553 L 158.74016 45.354332 L 120.944885 45.354332 Z"/>
</svg>
)");
}

TEST(SettingsEngineCApi, VectorEllipsesAreOutlined)
{
    Engine e;
    std::string req = kArtworkRequest;
    req.replace(req.find("engrave"), 7, "vector");
    req.replace(req.find("\"grid_margins\""), 0, "\"graphic\": \"ellipse\", ");
    auto [svg, error] = e.call(e.artwork, req.c_str(), 0);
    EXPECT_EQ(error, "");
    EXPECT_NE(svg.find(R"(<path id="0-0" fill="none" stroke="#ff0000" d="M 45.354332 26.456694 Q )"), std::string::npos) << svg;
    EXPECT_NE(svg.find(R"(stroke="#ff00ff")"), std::string::npos);
}

TEST(SettingsEngineCApi, FailuresComeBackAsErrorValues)
{
    Engine e;
    struct Case
    {
        const char *request;
        std::int32_t model;
        const char *error;
    };
    const Case cases[] = {
        {kArtworkRequest, 29, "Unknown machine model index: 29"},
        {kArtworkRequest, -5, "Unknown machine model index: -5"},
        {nullptr, 0, "The request text is missing."},
        {"[1, 2]", 0, "Settings validation error!\nValidation error: [1,2] is not of type \"object\"\nInstance path: \n"},
    };
    for (const Case &c : cases) {
        for (Generate *f : {e.settings, e.artwork}) {
            auto [data, error] = e.call(f, c.request, c.model);
            EXPECT_EQ(data, "");
            EXPECT_EQ(error, c.error);
        }
    }
    auto [data, error] = e.call(e.settings, "", 0);
    EXPECT_EQ(data, "");
    EXPECT_FALSE(error.empty());
}

TEST(SettingsEngineCApi, ArtworkAcceptsWhatSettingsRefuse)
{
    Engine e;
    auto [svg, svgError] = e.call(e.artwork, kArtworkRequest, 0);
    EXPECT_EQ(svgError, "");
    auto [json, jsonError] = e.call(e.settings, kArtworkRequest, 0);
    EXPECT_EQ(json, "");
    EXPECT_EQ(jsonError, "Engrave process requires the cycles setting.");
}

TEST(SettingsEngineCApi, IllFormedUtf8IsReplaced)
{
    Engine e;
    const std::string req = std::string(R"({"process_type": "vector", "job_name": "Ash)") + "\xff" +
                            R"(", "speed": 10, "power": 20, "frequency": 30, "cycles": 1, "vector_sorting": "off", "beziers": false, "laser_type": "co2",
        "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";
    auto [json, error] = e.call(e.settings, req.c_str(), 1);
    EXPECT_EQ(error, "");
    EXPECT_NE(json.find("\"job_name\": \"Ash\xEF\xBF\xBD\""), std::string::npos) << json;
}

TEST(SettingsEngineCApi, MillionCellRequestRefusedFromManyThreads)
{
    Engine e;
    const char *req = R"({"process_type": "vector", "speed": {"axis": "x", "start": 1, "end": 100, "num_steps": 99},
        "power": {"axis": "y", "start": 1, "end": 100, "num_steps": 99}, "frequency": {"axis": "x", "start": 1, "end": 100, "num_steps": 99},
        "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";
    std::vector<std::thread> threads;
    std::vector<std::string> errors(4);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { errors[i] = e.call(i % 2 ? e.settings : e.artwork, req, 0).second; });
    for (auto &t : threads)
        t.join();
    for (const std::string &error : errors)
        EXPECT_EQ(error, "The test grid would have 1000000 cells; a test grid may have at most 40000 cells.");
}

} // namespace
