// Fuzz target: the settings engine's C interface, called the way the job
// manager calls it. The input is one byte of machine model, one byte that
// picks the settings (even) or the artwork (odd) call, then the request text.
// Must never crash, hang, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "members/talvex-common/src/capiresult.h"
#include "members/talvex-common/src/common_exports.h"

extern "C" CApiResult settings_generator_alloc_and_generate_c(const char* request, std::int32_t machine);
extern "C" CApiResult settings_generator_alloc_and_generate_artwork_c(const char* request, std::int32_t machine);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Models 0 to 28 exist; a few numbers past them test the refusal.
    const std::int32_t model = static_cast<std::int32_t>(data[0] % 32);
    const std::string request(reinterpret_cast<const char*>(data + 2), size - 2);
    CApiResult r = (data[1] & 1) ? settings_generator_alloc_and_generate_artwork_c(request.c_str(), model)
                                 : settings_generator_alloc_and_generate_c(request.c_str(), model);
    free_c_api_result(r);
    return 0;
}
