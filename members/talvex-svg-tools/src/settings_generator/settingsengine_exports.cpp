// The C interface of the settings engine library.
#include "members/talvex-common/src/capiresult.h"
#include "members/talvex-common/src/exportmacro.h"
#include "members/talvex-common/src/utf8text.h"
#include "members/talvex-svg-tools/src/settings_generator/settingsengine.h"

#include <cstring>
#include <exception>

namespace {

// Both exported functions end here and differ only in the output they ask for.
CApiResult run(const char *request, std::int32_t machine, settings_generator::Output output)
{
    // No exception may leave a C function, so the handlers cover everything, and they run from the
    // narrowest type to the widest: bad_alloc is itself a std::exception and would be taken by the
    // second handler if that came first.
    try {
        // strlen below needs a valid, zero-terminated text, so null is turned away first.
        if (!request)
            return talvex::c_api_result_from_error("The request text is missing.");
        const std::string text = talvex::sanitize_utf8(std::string_view(request, std::strlen(request)));
        auto outcome = settings_generator::generate(text, machine, output);
        if (!outcome.ok())
            return talvex::c_api_result_from_error(outcome.error());
        const std::string &s = outcome.value();
        // The bytes are those of the string alone, with no terminating zero added.
        return talvex::c_api_result_from_bytes(std::vector<std::uint8_t>(s.begin(), s.end()));
    } catch (const std::bad_alloc &) {
        return talvex::c_api_result_from_error("Out of memory while generating the test grid.");
    } catch (const std::exception &e) {
        return talvex::c_api_result_from_error(std::string("Internal error: ") + e.what());
    } catch (...) {
        return talvex::c_api_result_from_error("Internal error while generating the test grid.");
    }
}

} // namespace

TALVEX_C_EXPORT CApiResult settings_generator_alloc_and_generate_c(const char *request, std::int32_t machine)
{
    return run(request, machine, settings_generator::Output::Settings);
}

TALVEX_C_EXPORT CApiResult settings_generator_alloc_and_generate_artwork_c(const char *request, std::int32_t machine)
{
    return run(request, machine, settings_generator::Output::Artwork);
}
