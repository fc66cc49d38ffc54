/*
 * Tests the text forms of stages, the progress lookup and the running of a generation in steps.
 * install puts a fake coroutine family into the shared registry; PrnGen builds a task on its first
 * run_step, and later steps resume it up to the next yielded stage or the end. Progress comes from
 * finding the yielded stage in the list the family installed beforehand. The outcome can be asked
 * for afterwards, and the registry is emptied after each Generation test.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "members/talvex-common/src/libcpp_common.h"
#include "members/talvex-common/src/memoryregistry.h"

#include "members/talvex-print-api/src/prn_generation/generationstage.h"
#include "members/talvex-print-api/src/prn_generation/prngen.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "tests/members/talvex-print-api/src/temporaryfolder.h"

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

// A stage without indexes is a bare JSON string; one with indexes is an object whose single key is
// the stage's name. The display text leaves the indexes out, so tile 3 of process 0 shows as
// EngraveTileOutput alone.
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
    // The tile stands third of five, and the fraction counts the stages before it: 2 / 5 = 0.4.
    auto r = stage_progress(list, GenerationStage::engrave_tile(1, 1));
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.stage_index, 2u);
    EXPECT_EQ(r.stage_count, 5u);
    EXPECT_FLOAT_EQ(r.fraction, 0.4f);
    // This stage is in the list twice, at 3 and at 4; the first place counts.
    EXPECT_EQ(stage_progress(list, GenerationStage::process(K::VectorOutput, 2)).stage_index, 3u);
    // Kind 3 means that there is no position to report: the stage is not in the list, or there is
    // no list.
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
    // Where the coroutine writes the model number as it starts; the target must outlive the run.
    // Null leaves the number unrecorded.
    int* model_seen = nullptr;
    // When set, the print file is this many bytes of pattern_byte(i).
    size_t file_size = 0;
};

uint8_t pattern_byte(size_t i)
{
    // The value depends on more than the low byte of i, so a block copied to the wrong place shows
    // up, where plain i would repeat every 256 bytes.
    return uint8_t((i * 2654435761u) >> 13 ^ i);
}

// f is held by value in the coroutine's frame, but settings, svg and fonts are references read
// after the last yield, so the caller must keep them alive until the task ends.
Task<GenerationOutcome> fake_family(YieldState& ys, const std::string& settings, const std::string& svg,
    const FontFiles& fonts, int32_t model, FakeFamily f)
{
    if (f.model_seen)
        *f.model_seen = model;
    std::vector<GenerationStage> list;
    for (int i = 0; i < f.stages; ++i)
        list.push_back(GenerationStage::process(K::VectorOutput, static_cast<uint64_t>(i)));
    // The list goes in before the first yield, because a stage yielded without it has no position
    // to report.
    if (f.install_list)
        set_stage_list(ys, list);
    // Each stage suspends once, so n stages take n steps that return true, besides the step that
    // builds the task.
    for (const auto& s : list)
        co_await yield_stage(ys, s);
    if (f.throw_fault)
        throw std::runtime_error("boom");
    if (f.fail)
        co_return GenerationOutcome::failure("settings broken");
    if (f.file_size) {
        Bytes file(f.file_size);
        for (size_t i = 0; i < file.size(); ++i)
            file[i] = pattern_byte(i);
        co_return GenerationOutcome(std::move(file));
    }
    std::string out = settings + "|" + svg + "|" + std::to_string(fonts.size());
    co_return GenerationOutcome(Bytes(out.begin(), out.end()));
}

void install(FakeFamily f)
{
    // All four slots get the same entry for both output modes, so the fake runs whichever one a
    // test selects. The lambda is no coroutine itself: it copies f into fake_family's frame, so
    // the task does not lean on the capture.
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
    // Nothing is installed here. The first step still returns true, as it just builds the task,
    // and the error comes with the second.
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
    // Four stages report 0, 0.25, 0.5 and 0.75. The step that finishes returns false, so its
    // fraction of 1 is not collected but checked further down.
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
    // The 1 is the number of fonts: the one offered after the first step was refused and did not
    // get in.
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
    // The first step builds the task and the second runs to the first yield, so the abort meets a
    // suspended task. An aborted run is not an error, and its progress kind is 2, as for a
    // finished one.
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
    // A yield without a list still counts as a step, and run_to_completion carries on from the
    // point the steps reached.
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

    // The registry is emptied first, so the second generation can meet no family but the throwing
    // one.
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

// A finished file just under, at and over the size from which it is kept in
// a temporary file, and ones ending at or beside a page's end, comes to the
// caller whole, with the zero byte after it, as often as it is asked for:
// each copy the caller's own to write to, and each given back through the
// library's free function. Where the temporary folder cannot take the file,
// it is kept in memory and given the same.
TEST_F(Generation, PrintFilesAroundTheKeptSizeComeBackWholeEachTime)
{
    const test::TemporaryFolder folder("talvex-test-kept-size");
    ASSERT_FALSE(folder.dir().empty());
    constexpr size_t kFrom = KeptPrintFile::kKeptOnDiskFrom;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t sizes[] = {kFrom - 1, kFrom, kFrom + 1, kFrom + page - 1, kFrom + 3 * page, kFrom + 5 * page + 7};
    // Bytes of a copy other than the file's.
    const auto wrong_bytes = [](const uint8_t* copy, size_t size) {
        // Differences are counted, so a bad copy gives one failure with a figure and not one for
        // each byte.
        size_t wrong = 0;
        for (size_t i = 0; i < size; ++i)
            wrong += copy[i] != pattern_byte(i);
        return wrong;
    };
    // A copy as the library's interface hands it over.
    const auto caller_copy = [](const KeptPrintFile& file) -> uint8_t* {
        uint8_t* data = alloc_carray_unfilled(file.size());
        // Copying can fail after the buffer is allocated. The buffer is then given back here,
        // since a null result leaves the caller nothing to free.
        if (data && !file.copy_to(data)) {
            free_carray_unguarded(data, file.size());
            return nullptr;
        }
        return data;
    };
    for (const std::string tmpdir : {folder.usable(), folder.missing()})
        for (const size_t size : sizes) {
            SCOPED_TRACE(testing::Message() << tmpdir << ", " << size << " bytes");
            folder.use_as_tmpdir(tmpdir);
            // TearDown runs after the whole loop, so each round itself clears the family of the
            // round before, which had its own file size.
            unregister_families();
            install(FakeFamily{1, true, false, false, nullptr, size});
            // The base for the counts at the end of the round: one more while late is held, and
            // the same again once it is freed.
            const size_t recorded = MemoryRegistry::instance().size();
            uint8_t* late = nullptr;
            {
                PrnGen g("S", "V", 0);
                const auto& o = g.run_to_completion();
                ASSERT_EQ(o.kind, PrnGen::Outcome::Kind::PrintFile);
                ASSERT_EQ(o.file.size(), size);
                // A file of kFrom - 1 bytes stays in memory and one of kFrom bytes goes to disk,
                // provided the folder can be used.
                EXPECT_EQ(o.file.on_disk(), size >= kFrom && tmpdir == folder.usable());
                uint8_t* first = caller_copy(o.file);
                ASSERT_NE(first, nullptr);
                // The caller writes over its copy, first and last bytes too.
                first[0] ^= 0xff;
                first[size / 2] ^= 0xff;
                first[size - 1] ^= 0xff;
                // Two more copies are made while the first, now altered, is still held: they must
                // show the file's bytes and not the caller's changes.
                for (int ask = 0; ask < 2; ++ask) {
                    SCOPED_TRACE(testing::Message() << "asking " << ask);
                    uint8_t* copy = caller_copy(o.file);
                    ASSERT_NE(copy, nullptr);
                    EXPECT_TRUE(copy != first);
                    EXPECT_EQ(wrong_bytes(copy, size), 0u);
                    // The zero byte lies just past the file's size, and the size given to the free
                    // function does not count it.
                    EXPECT_EQ(copy[size], 0);
                    EXPECT_TRUE(free_carray_guarded(copy, size));
                }
                EXPECT_EQ(first[0], uint8_t(pattern_byte(0) ^ 0xff));
                EXPECT_EQ(first[size - 1], uint8_t(pattern_byte(size - 1) ^ 0xff));
                EXPECT_EQ(first[size], 0);
                EXPECT_TRUE(free_carray_guarded(first, size));
                const auto bytes = o.file.bytes();
                ASSERT_TRUE(bytes);
                EXPECT_EQ(bytes->size(), size);
                EXPECT_EQ((*bytes)[size - 1], pattern_byte(size - 1));
                // Taken while the generator lives, and read and freed after it is gone.
                late = caller_copy(o.file);
                ASSERT_NE(late, nullptr);
            }
            // A copy outlives its generator, which leaves nothing in the temporary folder.
            EXPECT_TRUE(std::filesystem::is_empty(folder.dir()));
            EXPECT_EQ(MemoryRegistry::instance().size(), recorded + 1);
            EXPECT_EQ(wrong_bytes(late, size), 0u);
            EXPECT_EQ(late[size], 0);
            EXPECT_TRUE(free_carray_guarded(late, size));
            EXPECT_EQ(MemoryRegistry::instance().size(), recorded);
        }
}

} // namespace
