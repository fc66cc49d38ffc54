/*
 * Opens each of four shared libraries by path and calls their C functions through symbols looked
 * up by name, so the checks see what a C caller sees. A fixture opens one library per test, and
 * the same five tests run against each of the four. A last test holds all four open at once and
 * offers each one's block to the others.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-common/src/capiresult.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

using ApiVersion = char*();
using FreeCString = bool(char*);
using FreeCStringInternal = void(char*);
using FreeCArray = bool(uint8_t*, uint64_t);
using FreeCApiResult = bool(CApiResult);
using FreeCApiError = bool(CApiError*);
using GeneratorType = uint32_t(uint32_t);

struct Lib {
    // Doubles as the test name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::string path;
};

const std::vector<Lib>& libraries()
{
    // Built on first use, so it is ready whenever the suite instantiation asks for it.
    static const std::vector<Lib> libs = {
        {"talvex_common", TALVEX_COMMON_SO},
        {"talvex_print_api", TALVEX_PRINT_API_SO},
        {"talvex_svg_tools", TALVEX_SVG_TOOLS_SO},
        {"talvex_print_engine", TALVEX_PRINT_ENGINE_SO},
    };
    return libs;
}

class CommonFunctions : public ::testing::TestWithParam<Lib> {
protected:
    void SetUp() override { lib = std::make_unique<CLibrary>(GetParam().path); }
    std::unique_ptr<CLibrary> lib;
};

TEST_P(CommonFunctions, VersionIsANewRecordedBlockFreedOnce)
{
    auto version = lib->fn<ApiVersion>("api_version");
    auto free_cstring = lib->fn<FreeCString>("free_cstring");
    char* a = version();
    char* b = version();
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a, "1.2.1");
    // Compared while both blocks are live: once a is freed, the allocator could hand out its
    // address again.
    EXPECT_NE(a, b);
    EXPECT_TRUE(free_cstring(a));
    EXPECT_FALSE(free_cstring(a)); // second free refused
    EXPECT_TRUE(free_cstring(b));
}

TEST_P(CommonFunctions, ForeignNullAndWrongKindAreRefused)
{
    auto free_carray = lib->fn<FreeCArray>("free_carray");
    auto free_cstring = lib->fn<FreeCString>("free_cstring");
    auto free_error = lib->fn<FreeCApiError>("free_c_api_error");
    auto free_result = lib->fn<FreeCApiResult>("free_c_api_result");
    EXPECT_FALSE(free_carray(nullptr, 0));
    EXPECT_FALSE(free_cstring(nullptr));
    EXPECT_FALSE(free_error(nullptr));
    // Readable text at an address the library never issued, so the refusal has to rest on the
    // address.
    char local[4] = "abc";
    EXPECT_FALSE(free_cstring(local));
    EXPECT_FALSE(free_result(CApiResult{nullptr, 0, nullptr}));

    // A C string given to the byte-array free is refused and stays valid.
    char* v = lib->fn<ApiVersion>("api_version")();
    // 6 is the five characters of "1.2.1" plus the ending zero, so the length fits and only the
    // kind of block is wrong.
    EXPECT_FALSE(free_carray(reinterpret_cast<uint8_t*>(v), 6));
    EXPECT_STREQ(v, "1.2.1");
    CApiError err{v};
    EXPECT_TRUE(free_error(&err));
}

TEST_P(CommonFunctions, InternalFreeRemovesTheAddress)
{
    char* v = lib->fn<ApiVersion>("api_version")();
    // Returns nothing, so the answer to the second free is the only evidence of what it did.
    lib->fn<FreeCStringInternal>("free_cstring_internal")(v);
    // The address left the registry with the internal free: a second free
    // is refused instead of releasing the block again.
    EXPECT_FALSE(lib->fn<FreeCString>("free_cstring")(v));
}

TEST_P(CommonFunctions, GeneratorTypeByModel)
{
    auto type = lib->fn<GeneratorType>("generator_type_from_machine_c");
    // Pairs of model and expected type, set around the steps: 14, 15 and 16 give 0, 1 and 2, and
    // the next change falls between 20 and 21.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {14, 0}, {15, 1}, {16, 2}, {20, 2}, {21, 3}, {28, 3}};
    for (auto [model, expected] : cases)
        EXPECT_EQ(type(model), expected) << "model " << model;
}

TEST_P(CommonFunctions, ExportsOnlyTheCInterface)
{
    EXPECT_FALSE(lib->has("_ZN6talvex14MemoryRegistry8instanceEv"));
    EXPECT_FALSE(lib->has("alloc_cstring"));
    // Comparing two booleans checks both directions: present in the print engine, absent from the
    // other three.
    EXPECT_EQ(lib->has("prn_gen_new"), GetParam().name == "talvex_print_engine");
}

INSTANTIATE_TEST_SUITE_P(Libraries, CommonFunctions, ::testing::ValuesIn(libraries()),
    [](const ::testing::TestParamInfo<Lib>& info) { return info.param.name; });

// Each library keeps its own registry: a block made by one library is
// refused by every other library and freed only by its maker.
TEST(CommonFunctionsAcrossLibraries, BlockIsFreedOnlyByItsOwnLibrary)
{
    std::vector<std::unique_ptr<CLibrary>> libs;
    for (const auto& l : libraries())
        libs.push_back(std::make_unique<CLibrary>(l.path));
    for (size_t maker = 0; maker < libs.size(); ++maker) {
        char* v = libs[maker]->fn<ApiVersion>("api_version")();
        ASSERT_NE(v, nullptr);
        for (size_t other = 0; other < libs.size(); ++other) {
            // The maker is skipped because its free would succeed and leave v dangling for the
            // checks that follow.
            if (other != maker)
                EXPECT_FALSE(libs[other]->fn<FreeCString>("free_cstring")(v))
                    << libraries()[other].name << " freed a block of " << libraries()[maker].name;
        }
        EXPECT_STREQ(v, "1.2.1");
        EXPECT_TRUE(libs[maker]->fn<FreeCString>("free_cstring")(v));
    }
}

} // namespace
