#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/prn_generation/generationstage.h"
#include "members/talvex-print-api/src/prn_generation/prngen.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

namespace {

using namespace talvex;
using namespace talvex::yielding_generator;
using K = GenerationStage::Kind;

struct StageCase {
    const char* name;
    GenerationStage stage;
    std::string display;
    std::string json;
    std::string debug;
};

class StageForms : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageForms, DisplayJsonAndDebug)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.stage.display_text(), c.display);
    EXPECT_EQ(c.stage.to_json(), c.json);
    EXPECT_EQ(c.stage.debug_text(), c.debug);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageForms,
    ::testing::Values(StageCase{"none", GenerationStage::plain(K::None), "None", "\"None\"", "None"},
        StageCase{"preprocess", GenerationStage::plain(K::PreProcessFinished), "PreProcessFinished",
            "\"PreProcessFinished\"", "PreProcessFinished"},
        StageCase{"tile", GenerationStage::engrave_tile(0, 3), "EngraveTileOutput",
            "{\"EngraveTileOutput\":{\"process_index\":0,\"tile_index\":3}}",
            "EngraveTileOutput(EngraveTileOutputStageInfo { process_index: 0, tile_index: 3 })"},
        StageCase{"vector", GenerationStage::process(K::VectorOutput, 2), "VectorOutput",
            "{\"VectorOutput\":{\"process_index\":2}}", "VectorOutput(BasicProcessStageInfo { process_index: 2 })"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageProgress, FirstMatchPositionAndFraction)
{
    std::vector<GenerationStage> list = {GenerationStage::plain(K::PreProcessFinished),
        GenerationStage::engrave_tile(1, 0), GenerationStage::engrave_tile(1, 1),
        GenerationStage::process(K::VectorOutput, 2), GenerationStage::process(K::VectorOutput, 2)};
    auto r = stage_progress(list, GenerationStage::engrave_tile(1, 1));
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.stage_index, 2u);
    EXPECT_EQ(r.stage_count, 5u);
    EXPECT_FLOAT_EQ(r.fraction, 0.4f);
    EXPECT_EQ(stage_progress(list, GenerationStage::process(K::VectorOutput, 2)).stage_index, 3u);
    EXPECT_EQ(stage_progress(list, GenerationStage::engrave_tile(1, 5)).kind, 3);
    EXPECT_EQ(stage_progress(std::nullopt, GenerationStage::plain(K::None)).kind, 3);
}

// A family generator for the tests: installs a list of `stages` stages (or
// not), yields each one, then ends with bytes or an error.
struct FakeFamily {
    int stages = 3;
    bool install_list = true;
    bool fail = false;
    bool throw_fault = false;
    int* model_seen = nullptr;
};

Task<GenerationOutcome> fake_family(YieldState& ys, const std::string& settings, const std::string& svg,
    const FontFiles& fonts, int32_t model, FakeFamily f)
{
    if (f.model_seen)
        *f.model_seen = model;
    std::vector<GenerationStage> list;
    for (int i = 0; i < f.stages; ++i)
        list.push_back(GenerationStage::process(K::VectorOutput, static_cast<uint64_t>(i)));
    if (f.install_list)
        set_stage_list(ys, list);
    for (const auto& s : list)
        co_await yield_stage(ys, s);
    if (f.throw_fault)
        throw std::runtime_error("boom");
    if (f.fail)
        co_return GenerationOutcome::failure("settings broken");
    std::string out = settings + "|" + svg + "|" + std::to_string(fonts.size());
    co_return GenerationOutcome(Bytes(out.begin(), out.end()));
}

void install(FakeFamily f)
{
    for (uint32_t t = 0; t < 4; ++t) {
        auto entry = [f](YieldState& ys, const std::string& s, const std::string& v, const FontFiles& fonts,
                         int32_t m) { return fake_family(ys, s, v, fonts, m, f); };
        register_family(t, entry, entry);
    }
}

class Generation : public ::testing::Test {
protected:
    void TearDown() override { unregister_families(); }
};

TEST_F(Generation, MissingFamilyEndsWithNotAvailable)
{
    PrnGen g("{}", "<svg/>", 15);
    EXPECT_TRUE(g.run_step());
    EXPECT_FALSE(g.run_step());
    EXPECT_TRUE(g.has_error());
    EXPECT_NE(g.error_text().find("not available"), std::string::npos);
}

TEST_F(Generation, ChunksReportRisingProgressThenThePrintFile)
{
    install(FakeFamily{4});
    PrnGen g("S", "V", 0);
    ASSERT_FALSE(g.add_font({1, 2}).has_value());
    EXPECT_TRUE(g.run_step()); // builds the task only
    EXPECT_EQ(g.progress_snapshot().kind, 3);
    EXPECT_TRUE(g.add_font({3}).has_value()); // refused once begun
    std::vector<float> fractions;
    while (g.run_step())
        fractions.push_back(g.progress_snapshot().fraction);
    ASSERT_EQ(fractions.size(), 4u);
    for (size_t i = 1; i < fractions.size(); ++i)
        EXPECT_GT(fractions[i], fractions[i - 1]);
    EXPECT_LT(fractions.back(), 1.0f);
    auto o = g.outcome_copy();
    ASSERT_TRUE(o);
    auto bytes = o->file.bytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "S|V|1");
    EXPECT_EQ(g.progress_snapshot().kind, 2);
    EXPECT_FLOAT_EQ(g.progress_snapshot().fraction, 1.0f);
    EXPECT_FALSE(g.run_step()); // already finished
}

TEST_F(Generation, ModelSelectsTheFamilyEntry)
{
    int seen = -1;
    install(FakeFamily{1, true, false, false, &seen});
    PrnGen g("S", "V", 21);
    g.run_to_completion();
    EXPECT_EQ(seen, 21);
}

TEST_F(Generation, AbortBetweenChunksAndBeforeTheFirst)
{
    install(FakeFamily{5});
    PrnGen g("S", "V", 0);
    g.run_step();
    g.run_step();
    g.request_abort();
    EXPECT_FALSE(g.run_step());
    EXPECT_TRUE(g.was_aborted());
    EXPECT_FALSE(g.has_error());
    EXPECT_EQ(g.error_text(), "");
    EXPECT_EQ(g.progress_snapshot().kind, 2);

    PrnGen early("S", "V", 0);
    early.request_abort();
    EXPECT_FALSE(early.run_step());
    EXPECT_TRUE(early.was_aborted());
}

TEST_F(Generation, YieldWithoutStageListReportsNothingAndGoesOn)
{
    install(FakeFamily{2, false});
    PrnGen g("S", "V", 0);
    g.run_step();
    EXPECT_TRUE(g.run_step());
    EXPECT_EQ(g.progress_snapshot().kind, 3);
    auto o = g.run_to_completion();
    EXPECT_EQ(o.kind, PrnGen::Outcome::Kind::PrintFile);
}

TEST_F(Generation, ErrorsAndFaultsBecomeTheOutcome)
{
    install(FakeFamily{1, true, true});
    PrnGen g("S", "V", 0);
    auto o = g.run_to_completion();
    EXPECT_EQ(o.kind, PrnGen::Outcome::Kind::Error);
    EXPECT_EQ(o.text, "settings broken");
    EXPECT_EQ(g.progress_snapshot().kind, 3);

    unregister_families();
    install(FakeFamily{1, true, false, true});
    PrnGen f("S", "V", 0);
    auto fault = f.run_to_completion();
    EXPECT_EQ(fault.kind, PrnGen::Outcome::Kind::Error);
    EXPECT_NE(fault.text.find("boom"), std::string::npos);
}

TEST_F(Generation, AbandonedSuspendedTaskIsReleased)
{
    install(FakeFamily{10});
    auto g = std::make_unique<PrnGen>("S", "V", 0);
    g->run_step();
    g->run_step();
    g.reset(); // destroys the suspended coroutine chain (checked under ASan)
}

} // namespace
