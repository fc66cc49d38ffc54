#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "members/talvex-common/src/capiresult.h"
#include "tests/members/talvex-common/clibrary.h"

namespace settings_engine_test {

using Generate = CApiResult(const char *, std::int32_t);
using FreeResult = bool(CApiResult);

// The settings engine bound as the job manager binds it: by path, with its
// own handle, every result freed by the library that made it.
struct SettingsEngineLibrary
{
    CLibrary lib{TALVEX_SETTINGS_ENGINE_SO};
    Generate *settings = lib.fn<Generate>("settings_generator_alloc_and_generate_c");
    Generate *artwork = lib.fn<Generate>("settings_generator_alloc_and_generate_artwork_c");
    FreeResult *release = lib.fn<FreeResult>("free_c_api_result");

    // Data and error texts of one call.
    std::pair<std::string, std::string> call(Generate *f, const char *request, std::int32_t model) const
    {
        CApiResult r = f(request, model);
        EXPECT_NE(r.data, nullptr);
        EXPECT_NE(r.error, nullptr);
        std::string data = r.data ? std::string(reinterpret_cast<const char *>(r.data), r.len) : std::string();
        if (r.data) {
            EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(r.data)), r.len);
        }
        std::string error = r.error ? std::string(r.error) : std::string();
        EXPECT_TRUE(release(r));
        return {data, error};
    }
};

} // namespace settings_engine_test
