#pragma once

#include <cstdint>

#include "members/talvex-common/src/common_exports.h"

extern "C" {

// Progress of a generator between two chunks.
struct CProgressReport {
    int32_t kind;       // 1 progress, 2 finished, 3 nothing to report
    char* stage_name;
    char* stage_json;
    bool has_stage;
    float reserved;
    uint64_t stage_index;
    uint64_t stage_count;
    float fraction;
};

typedef struct PrnGenHandle PrnGenHandle;

} // extern "C"

TALVEX_C_EXPORT PrnGenHandle* prn_gen_new(const char* settings_json, const char* svg, int32_t machine_model);
TALVEX_C_EXPORT char* prn_gen_add_font_data(PrnGenHandle* handle, const uint8_t* data, uint64_t len);
TALVEX_C_EXPORT bool prn_gen_run_chunk(PrnGenHandle* handle);
TALVEX_C_EXPORT CApiResult prn_gen_run_until_complete(PrnGenHandle* handle);
TALVEX_C_EXPORT CProgressReport prn_gen_get_progress(PrnGenHandle* handle);
TALVEX_C_EXPORT CApiResult prn_gen_get_result(PrnGenHandle* handle);
TALVEX_C_EXPORT bool prn_gen_has_error(PrnGenHandle* handle);
TALVEX_C_EXPORT bool prn_gen_is_complete(PrnGenHandle* handle);
TALVEX_C_EXPORT bool prn_gen_was_aborted(PrnGenHandle* handle);
TALVEX_C_EXPORT bool prn_gen_request_abort(PrnGenHandle* handle);
TALVEX_C_EXPORT char* prn_gen_error_string(PrnGenHandle* handle);
TALVEX_C_EXPORT bool prn_gen_send_file(int32_t machine_model, const uint8_t* data, uint64_t len, const char* address);
TALVEX_C_EXPORT bool free_prn_gen(PrnGenHandle* handle);
TALVEX_C_EXPORT void free_prn_gen_internal(PrnGenHandle* handle);
TALVEX_C_EXPORT bool free_c_progress_report(CProgressReport report);
