// Fuzz target: the print engine's C interface, called the way a program
// calls it. The input is one byte of machine model, one byte that says after
// how many chunks the caller asks for an abort (0: never), then the settings
// JSON and the SVG text, separated by the first NUL byte. Must never crash,
// hang, leak or read out of bounds; every result is freed by the library.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "members/talvex-print-api/src/print_engine_exports.h"

namespace {

void free_text(char* text)
{
    if (text)
        free_cstring(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Models 0 to 28 exist; a few numbers past them test the refusal.
    const int32_t model = static_cast<int32_t>(data[0] % 32);
    const unsigned abort_after = data[1];
    const char* rest = reinterpret_cast<const char*>(data + 2);
    const size_t n = size - 2;
    const void* nul = std::memchr(rest, 0, n);
    const size_t split = nul ? static_cast<const char*>(nul) - rest : n;
    const std::string settings(rest, split);
    const std::string svg = nul ? std::string(rest + split + 1, n - split - 1) : std::string();

    (void)generator_type_from_machine_c(static_cast<uint32_t>(model));
    PrnGenHandle* g = prn_gen_new(settings.c_str(), svg.c_str(), model);
    if (!g)
        return 0;
    unsigned chunks = 0;
    while (prn_gen_run_chunk(g)) {
        CProgressReport p = prn_gen_get_progress(g);
        free_c_progress_report(p);
        if (abort_after != 0 && ++chunks == abort_after) {
            prn_gen_request_abort(g);
            break;
        }
    }
    (void)prn_gen_has_error(g);
    (void)prn_gen_was_aborted(g);
    free_text(prn_gen_error_string(g));
    free_c_api_result(prn_gen_run_until_complete(g));
    (void)prn_gen_is_complete(g);
    free_c_api_result(prn_gen_get_result(g));
    free_prn_gen(g);
    return 0;
}
